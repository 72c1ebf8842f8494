#pragma once

#include "commands/dispatch.h"
#include "platform/folder_viewer.h"
#include "platform/posix_file_system.h"

namespace talewright::commands {

// The commands wired to this machine: its files, its clock, xdg-open, the
// user's data folder and the error stream for warnings. The shell keeps one
// for the life of the process.
class SystemCommandContext {
 public:
  SystemCommandContext();
  SystemCommandContext(const SystemCommandContext&) = delete;
  SystemCommandContext& operator=(const SystemCommandContext&) = delete;

  [[nodiscard]] const CommandContext& context() const { return context_; }

 private:
  platform::PosixFileSystem files_;
  platform::SystemClock clock_;
  platform::ProgramFolderViewer folder_viewer_;
  CommandContext context_;
};

}  // namespace talewright::commands
