#pragma once

#include <string>

#include "core/result.h"
#include "platform/file_system.h"
#include "platform/io_error.h"

namespace talewright::platform {

// Shows a folder to the player in the desktop's file manager.
class FolderViewer {
 public:
  virtual ~FolderViewer() = default;
  // Returns once the viewer has been started; it is never waited for.
  [[nodiscard]] virtual Result<void, IoError> show(const Path& folder) = 0;
};

// Starts a program with the folder's path as its single argument.
class ProgramFolderViewer final : public FolderViewer {
 public:
  explicit ProgramFolderViewer(std::string program) : program_(std::move(program)) {}
  [[nodiscard]] Result<void, IoError> show(const Path& folder) override;

 private:
  std::string program_;
};

}  // namespace talewright::platform
