#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.h"

// Last: Xlib defines macros such as None and Bool that clash with the rest.
#include <X11/Xatom.h>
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
  [[nodiscard]] pid_t pid() const { return pid_; }

  // Whether it has not ended yet; an ended program is left to `wait` for.
  [[nodiscard]] bool running() const {
    siginfo_t ended{};
    return ::waitid(P_PID, static_cast<id_t>(pid_), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == 0;
  }

  // The exit code once the program has ended, or none if a signal ended it.
  // A program that never ends is stopped by CTest's timeout.
  std::optional<int> wait() {
    int status = 0;
    pid_t waited = -1;
    do {
      waited = ::waitpid(pid_, &status, 0);
    } while (waited == -1 && errno == EINTR);
    if (waited != pid_) {
      return std::nullopt;
    }
    pid_ = -1;
    return WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt;
  }

 private:
  pid_t pid_ = -1;
};

// While it lives, errors of the X server are let go instead of ending the
// process, as Xlib's own handler would, skipping every destructor: a window
// that GTK or WebKit makes and drops while starting up can be gone between
// the listing of the windows and the reading of one.
class IgnoredErrors {
 public:
  explicit IgnoredErrors(::Display* display) : display_(display), previous_(XSetErrorHandler(&ignore)) {}
  IgnoredErrors(const IgnoredErrors&) = delete;
  IgnoredErrors& operator=(const IgnoredErrors&) = delete;
  // The errors of the requests made meanwhile reach the handler only once
  // the server has answered them all.
  ~IgnoredErrors() {
    XSync(display_, False);
    XSetErrorHandler(previous_);
  }

 private:
  static int ignore(::Display*, XErrorEvent*) { return 0; }

  ::Display* display_;
  XErrorHandler previous_;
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

  // The program's mapped top-level window of that title, waiting for it to
  // appear; none if the program ends first.
  std::optional<Window> wait_for_window(const std::string& title, const Program& program) {
    while (program.running()) {
      if (const auto found = find_window(title, program.pid())) {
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
  std::optional<Window> find_window(const std::string& title, pid_t owner) {
    const IgnoredErrors ignoring(display_);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    std::optional<Window> found;
    const Atom pid_property = XInternAtom(display_, "_NET_WM_PID", False);
    if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count) == 0) {
      return found;
    }
    for (unsigned i = 0; i < count && !found; ++i) {
      XWindowAttributes attributes{};
      char* name = nullptr;
      if (XGetWindowAttributes(display_, children[i], &attributes) != 0 && attributes.map_state == IsViewable &&
          process_of(children[i], pid_property) == owner && XFetchName(display_, children[i], &name) != 0 &&
          name != nullptr) {
        if (title == name) {
          found = children[i];
        }
        XFree(name);
      }
    }
    XFree(children);
    return found;
  }

  // The process that says it made the window, as GDK notes on each of its
  // own; none for a window that does not say or is gone.
  std::optional<pid_t> process_of(Window window, Atom pid_property) const {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* value = nullptr;
    std::optional<pid_t> process;
    if (XGetWindowProperty(display_, window, pid_property, 0, 1, False, XA_CARDINAL,
                           &type, &format, &count, &left, &value) == Success &&
        type == XA_CARDINAL && format == 32 && count == 1) {
      // Xlib hands 32-bit items over as longs.
      process = static_cast<pid_t>(*reinterpret_cast<const unsigned long*>(value));
    }
    if (value != nullptr) {
      XFree(value);
    }
    return process;
  }

  ::Display* display_;
};

// The processes started below `ancestor` that are still there.
std::vector<pid_t> descendants_of(pid_t ancestor) {
  std::multimap<pid_t, pid_t> children;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    std::ifstream stat_file(entry.path() / "stat");
    std::string stat;
    // Processes go by their number; "self" is this one again.
    if (!std::isdigit(static_cast<unsigned char>(name.front())) || !std::getline(stat_file, stat) ||
        stat.rfind(')') == std::string::npos) {
      continue;
    }
    // "pid (name) state parent …"; the name may hold spaces and brackets.
    const pid_t process = std::stoi(name);
    std::istringstream rest(stat.substr(stat.rfind(')') + 1));
    char state = 0;
    pid_t parent = 0;
    rest >> state >> parent;
    children.emplace(parent, process);
  }
  std::vector<pid_t> found;
  std::vector<pid_t> parents{ancestor};
  while (!parents.empty()) {
    const pid_t parent = parents.back();
    parents.pop_back();
    for (auto [child, end] = children.equal_range(parent); child != end; ++child) {
      found.push_back(child->second);
      parents.push_back(child->second);
    }
  }
  return found;
}

// While it lives, the processes that lose their parent below this one are
// handed to it, so that it can wait for them to end.
class AdoptedOrphans {
 public:
  AdoptedOrphans() { ::prctl(PR_SET_CHILD_SUBREAPER, 1); }
  AdoptedOrphans(const AdoptedOrphans&) = delete;
  AdoptedOrphans& operator=(const AdoptedOrphans&) = delete;
  ~AdoptedOrphans() { ::prctl(PR_SET_CHILD_SUBREAPER, 0); }

  // Waits until the process has ended, if it is one of this process's
  // children by now; one that its parent has waited for is gone already.
  void wait_for(pid_t process) const { ::waitpid(process, nullptr, 0); }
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

  const auto window = display.wait_for_window("Talewright", program);
  ASSERT_TRUE(window) << errors();
  XWindowAttributes attributes{};
  ASSERT_NE(XGetWindowAttributes(display.get(), *window, &attributes), 0);
  EXPECT_EQ(attributes.width, 1280);
  EXPECT_EQ(attributes.height, 800);

  display.close(*window);
  EXPECT_EQ(program.wait(), 0) << errors();
}

TEST_F(ProcessTest, WithoutADisplayStartUpStopsWith101) {
  auto changes = private_folders();
  changes.emplace_back("DISPLAY", std::nullopt);
  changes.emplace_back("WAYLAND_DISPLAY", std::nullopt);
  Program program({}, environment_with(changes), error_file);
  ASSERT_TRUE(program.started());
  EXPECT_EQ(program.wait(), 101);
  EXPECT_NE(errors().find("thread 'main' panicked: Failed to setup app: cannot open a display for the window\n"),
            std::string::npos)
      << errors();
}

// Its own files go to the game's data folder; WebKit, GTK and the graphics
// driver beneath them keep nothing in the player's other folders, whether the
// session has a runtime folder of its own or not. Without one, what stands in
// for it goes with the program.
enum class SessionFolder { Given, Missing };

void PrintTo(SessionFolder folder, std::ostream* out) {
  *out << (folder == SessionFolder::Given ? "a runtime folder" : "no runtime folder");
}

class LeavesNothingOutside : public ProcessTest, public ::testing::WithParamInterface<SessionFolder> {};

TEST_P(LeavesNothingOutside, TheGamesDataFolder) {
  XConnection display;
  ASSERT_NE(display.get(), nullptr) << "the window tests need a display";
  // A player's home with nothing in it yet.
  const auto home = temp.path() / "home";
  std::filesystem::create_directories(home);
  // The session's folder for sockets, which goes at logout, is not the player's.
  const auto runtime = temp.path() / "runtime";
  std::filesystem::create_directories(runtime);
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
  const auto temporary = temp.path() / "temporary";
  std::filesystem::create_directories(temporary);
  AdoptedOrphans adopting;
  Program program({},
                  environment_with({{"HOME", home.string()},
                                    {"XDG_DATA_HOME", (home / ".local/share").string()},
                                    {"XDG_CACHE_HOME", (home / ".cache").string()},
                                    {"XDG_CONFIG_HOME", (home / ".config").string()},
                                    {"XDG_STATE_HOME", (home / ".local/state").string()},
                                    {"TMPDIR", temporary.string()},
                                    {"XDG_RUNTIME_DIR", GetParam() == SessionFolder::Given
                                                            ? std::optional<std::string>(runtime.string())
                                                            : std::nullopt}}),
                  error_file);
  ASSERT_TRUE(program.started());

  // The page writes its settings once it has booted in the web view, which
  // has read its browser storage by then.
  const std::string game_folder = ".local/share/dev.quillmark.talewright";
  const auto settings = home / game_folder / "settings.json";
  while (!std::filesystem::exists(settings) && program.running()) {
    std::this_thread::sleep_for(50ms);
  }
  ASSERT_TRUE(std::filesystem::exists(settings)) << errors();
  const auto helpers = descendants_of(program.pid());
  EXPECT_FALSE(helpers.empty()) << "the web view's processes";
  const auto window = display.wait_for_window("Talewright", program);
  ASSERT_TRUE(window) << errors();
  display.close(*window);
  EXPECT_EQ(program.wait(), 0) << errors();
  // Until the last of its processes has ended, the program could still write.
  for (const pid_t helper : helpers) {
    adopting.wait_for(helper);
  }

  std::set<std::string> outside;
  for (const auto& [path, text] : talewright::testing::snapshot(home)) {
    if (!path.starts_with(game_folder + "/")) {
      outside.insert(path);
    }
  }
  EXPECT_EQ(outside, (std::set<std::string>{".local", ".local/share", game_folder}));
  EXPECT_EQ(talewright::testing::snapshot(temporary), (std::map<std::string, std::string>{}));
}

INSTANTIATE_TEST_SUITE_P(Session, LeavesNothingOutside,
                         ::testing::Values(SessionFolder::Given, SessionFolder::Missing),
                         [](const auto& info) {
                           return info.param == SessionFolder::Given ? "WithARuntimeFolder"
                                                                     : "WithoutARuntimeFolder";
                         });

}  // namespace
