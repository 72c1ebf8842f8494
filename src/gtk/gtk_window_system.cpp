#include "gtk/gtk_window_system.h"

#include <gtk/gtk.h>

#include <cstdlib>
#include <string>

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

Result<int, shell::ShellError> GtkWindowSystem::run(shell::Application& application) {
  // The window's class names the program, by which a desktop matches the
  // window to its launcher; GTK, given no command line, would not know it.
  g_set_prgname(std::string(application.package().internal_name).c_str());
  mesa_shader_cache::leave_the_users_cache_alone();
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
