#pragma once

#include <filesystem>

#include "shell/application.h"
#include "shell/page_recovery.h"

namespace talewright::gtk {

// Hosts the application in a GTK window with a WebKitGTK web view.
class GtkWindowSystem final : public shell::WindowSystem {
 public:
  // `runtime_folder`: where the web view's helper programs are looked for;
  // `page_loss_clock`: what the window times a loss of its page on.
  explicit GtkWindowSystem(std::filesystem::path runtime_folder,
                           shell::PageLossClock page_loss_clock = &shell::PageRecovery::Clock::now)
      : runtime_folder_(std::move(runtime_folder)), page_loss_clock_(std::move(page_loss_clock)) {}

  [[nodiscard]] Result<int, shell::ShellError> run(shell::Application& application) override;

 private:
  std::filesystem::path runtime_folder_;
  shell::PageLossClock page_loss_clock_;
};

}  // namespace talewright::gtk
