#include "gtk/gtk_window_system.h"

#include <gtk/gtk.h>

#include <string>

#include "gtk/main_window.h"
#include "gtk/web_view_runtime.h"

namespace talewright::gtk {

Result<int, std::string> GtkWindowSystem::run(shell::Application& application) {
  // Names the web view's data folders after the program.
  g_set_prgname(std::string(application.package().internal_name).c_str());
  // The program reads no command line: GTK gets none to parse.
  if (!gtk_init_check(nullptr, nullptr)) {
    return failure(std::string("cannot open a display for the window"));
  }
  if (auto runtime = find_web_view_runtime(runtime_folder_); !runtime) {
    show_missing_runtime_dialog();
    return failure(std::move(runtime).error());
  }
  auto window = MainWindow::open(application);
  if (!window) {
    return failure(std::move(window).error());
  }
  gtk_main();
  return 0;
}

}  // namespace talewright::gtk
