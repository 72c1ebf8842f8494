#pragma once

#include <filesystem>

#include "shell/application.h"

namespace talewright::gtk {

// Hosts the application in a GTK window with a WebKitGTK web view.
class GtkWindowSystem final : public shell::WindowSystem {
 public:
  // `runtime_folder`: where the web view's helper programs are looked for.
  explicit GtkWindowSystem(std::filesystem::path runtime_folder) : runtime_folder_(std::move(runtime_folder)) {}

  [[nodiscard]] Result<int, shell::ShellError> run(shell::Application& application) override;

 private:
  std::filesystem::path runtime_folder_;
};

}  // namespace talewright::gtk
