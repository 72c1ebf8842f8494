#include "gtk/gtk_window_system.h"

#include <gtk/gtk.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "gtk/main_window.h"
#include "gtk/web_view_runtime.h"

namespace talewright::gtk {

namespace {

shell::ShellError setup_error(std::string text) { return {shell::ShellError::Stage::Setup, std::move(text)}; }

}  // namespace

// WebKit opens a GL display in this process with its first web context, even
// for a web view that paints without compositing, and Mesa then makes its
// shader cache in the user's cache folder, though this program never compiles
// a shader into it. This can go once WebKit opens GL only for a web view that
// composites. A player who set the variable keeps their own value.
namespace mesa_shader_cache {

void leave_the_users_cache_alone() { ::setenv("MESA_SHADER_CACHE_DISABLE", "true", 0); }

}  // namespace mesa_shader_cache

namespace {

// A session without $XDG_RUNTIME_DIR (a login over ssh, a bare X server, a
// container) has GLib stand in the user's cache folder for it, and make that
// folder, when GTK asks for the session bus's address as the web view is
// made; sockets and lock files of the libraries beneath would follow it. The
// base directory rules ask for a replacement with the same qualities instead:
// here a folder of the program's own in the temporary folder, closed to
// everyone else, that goes when the window does. Set before GLib first reads
// the variable, and before any thread that could read it runs.
class SessionFolderStandIn {
 public:
  SessionFolderStandIn() {
    const char* session_folder = std::getenv("XDG_RUNTIME_DIR");
    if (session_folder != nullptr && session_folder[0] != '\0') {
      return;
    }
    std::string folder = (std::filesystem::temp_directory_path() / "talewright-session-XXXXXX").string();
    // mkdtemp makes the folder with no access for anyone else.
    if (::mkdtemp(folder.data()) == nullptr || ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1) != 0) {
      return;
    }
    folder_ = folder;
  }
  SessionFolderStandIn(const SessionFolderStandIn&) = delete;
  SessionFolderStandIn& operator=(const SessionFolderStandIn&) = delete;
  ~SessionFolderStandIn() {
    if (folder_.empty()) {
      return;
    }
    ::unsetenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace

Result<int, shell::ShellError> GtkWindowSystem::run(shell::Application& application) {
  // The window's class names the program, by which a desktop matches the
  // window to its launcher; GTK, given no command line, would not know it.
  g_set_prgname(std::string(application.package().internal_name).c_str());
  mesa_shader_cache::leave_the_users_cache_alone();
  const SessionFolderStandIn session_folder;
  // The program reads no command line: GTK gets none to parse.
  if (!gtk_init_check(nullptr, nullptr)) {
    return failure(setup_error("cannot open a display for the window"));
  }
  if (auto runtime = find_web_view_runtime(runtime_folder_); !runtime) {
    show_missing_runtime_dialog();
    return failure(setup_error(std::move(runtime).error()));
  }
  auto window = MainWindow::open(application, page_loss_clock_);
  if (!window) {
    return failure(setup_error(std::move(window).error()));
  }
  gtk_main();
  if (const auto& stopped = window.value()->stopped()) {
    return failure(shell::ShellError{shell::ShellError::Stage::Run, *stopped});
  }
  return 0;
}

}  // namespace talewright::gtk
