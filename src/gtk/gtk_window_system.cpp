#include "gtk/gtk_window_system.h"

#include <gtk/gtk.h>

#include <string>

#include "gtk/main_window.h"
#include "gtk/web_view_runtime.h"

namespace talewright::gtk {

namespace {

shell::ShellError setup_error(std::string text) { return {shell::ShellError::Stage::Setup, std::move(text)}; }

}  // namespace

Result<int, shell::ShellError> GtkWindowSystem::run(shell::Application& application) {
  // Names the web view's data folders after the program.
  g_set_prgname(std::string(application.package().internal_name).c_str());
  // The program reads no command line: GTK gets none to parse.
  if (!gtk_init_check(nullptr, nullptr)) {
    return failure(setup_error("cannot open a display for the window"));
  }
  if (auto runtime = find_web_view_runtime(runtime_folder_); !runtime) {
    show_missing_runtime_dialog();
    return failure(setup_error(std::move(runtime).error()));
  }
  auto window = MainWindow::open(application);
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
