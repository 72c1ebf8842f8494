#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.h"

// Last: Xlib defines macros such as None and Bool that clash with the rest.
#include <X11/Xlib.h>

extern char** environ;

namespace {

using namespace std::chrono_literals;
using talewright::testing::TempFolder;

// The environment of this process with some variables changed: a value of
// none removes the variable.
std::vector<std::string> environment_with(
    const std::vector<std::pair<std::string, std::optional<std::string>>>& changes) {
  std::vector<std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string variable(*entry);
    const std::string name = variable.substr(0, variable.find('='));
    bool changed = false;
    for (const auto& change : changes) {
      changed = changed || change.first == name;
    }
    if (!changed) {
      variables.push_back(variable);
    }
  }
  for (const auto& [name, value] : changes) {
    if (value) {
      variables.push_back(name + "=" + *value);
    }
  }
  return variables;
}

// The program started with its error stream going to a file.
class Program {
 public:
  Program(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
          const std::filesystem::path& error_file) {
    std::vector<std::string> words{TALEWRIGHT_EXECUTABLE};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& word : words) {
      argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    std::vector<std::string> variables = environment;
    std::vector<char*> envp;
    for (auto& variable : variables) {
      envp.push_back(variable.data());
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, error_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
      pid_ = -1;
    }
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }

  [[nodiscard]] bool started() const { return pid_ > 0; }

  // The exit code, or none if the program had not ended in time (it is then
  // killed).
  std::optional<int> wait(std::chrono::seconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt;
      }
      std::this_thread::sleep_for(20ms);
    }
    return std::nullopt;
  }

 private:
  pid_t pid_ = -1;
};

// A connection to the X display the tests run on.
class XConnection {
 public:
  XConnection() : display_(XOpenDisplay(nullptr)) {}
  XConnection(const XConnection&) = delete;
  XConnection& operator=(const XConnection&) = delete;
  ~XConnection() {
    if (display_ != nullptr) {
      XCloseDisplay(display_);
    }
  }

  [[nodiscard]] ::Display* get() const { return display_; }

  // The mapped top-level window of that title, waiting for it to appear.
  std::optional<Window> wait_for_window(const std::string& title, std::chrono::seconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline) {
      if (const auto found = find_window(title)) {
        return found;
      }
      std::this_thread::sleep_for(50ms);
    }
    return std::nullopt;
  }

  // Asks the window to close, as a window manager does for its close button.
  void close(Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
  }

 private:
  std::optional<Window> find_window(const std::string& title) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    std::optional<Window> found;
    if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count) == 0) {
      return found;
    }
    for (unsigned i = 0; i < count && !found; ++i) {
      XWindowAttributes attributes{};
      char* name = nullptr;
      if (XGetWindowAttributes(display_, children[i], &attributes) != 0 && attributes.map_state == IsViewable &&
          XFetchName(display_, children[i], &name) != 0 && name != nullptr) {
        if (title == name) {
          found = children[i];
        }
        XFree(name);
      }
    }
    XFree(children);
    return found;
  }

  ::Display* display_;
};

class ProcessTest : public ::testing::Test {
 protected:
  std::vector<std::pair<std::string, std::optional<std::string>>> private_folders() const {
    return {{"XDG_DATA_HOME", (temp.path() / "data").string()},
            {"XDG_CACHE_HOME", (temp.path() / "cache").string()},
            {"XDG_CONFIG_HOME", (temp.path() / "config").string()}};
  }

  std::string errors() const { return talewright::testing::read_text(error_file); }

  TempFolder temp;
  std::filesystem::path error_file = temp.path() / "errors.txt";
};

TEST_F(ProcessTest, ClosingTheWindowEndsTheProgramWithZeroWhateverTheCommandLine) {
  XConnection display;
  ASSERT_NE(display.get(), nullptr) << "the window tests need a display";
  Program program({"--help", "--display=:4242", "talewright://localhost/nowhere"}, environment_with(private_folders()),
                  error_file);
  ASSERT_TRUE(program.started());

  const auto window = display.wait_for_window("Talewright", 30s);
  ASSERT_TRUE(window) << errors();
  XWindowAttributes attributes{};
  ASSERT_NE(XGetWindowAttributes(display.get(), *window, &attributes), 0);
  EXPECT_EQ(attributes.width, 1280);
  EXPECT_EQ(attributes.height, 800);

  display.close(*window);
  EXPECT_EQ(program.wait(30s), 0) << errors();
}

TEST_F(ProcessTest, WithoutADisplayStartUpStopsWith101) {
  auto changes = private_folders();
  changes.emplace_back("DISPLAY", std::nullopt);
  changes.emplace_back("WAYLAND_DISPLAY", std::nullopt);
  Program program({}, environment_with(changes), error_file);
  ASSERT_TRUE(program.started());
  EXPECT_EQ(program.wait(30s), 101);
  EXPECT_NE(errors().find("thread 'main' panicked: Failed to setup app: cannot open a display for the window\n"),
            std::string::npos)
      << errors();
}

}  // namespace
