#include <iostream>

#include "gtk/gtk_window_system.h"
#include "gtk/web_view_runtime.h"
#include "shell/embedded_assets.h"
#include "shell/run.h"

int main() {
  using namespace talewright;
  gtk::GtkWindowSystem windows(gtk::installed_runtime_folder());
  return shell::exit_code(shell::run(shell::StartUp{windows, shell::generated::asset_table}), std::cerr);
}
