#pragma once

#include <chrono>
#include <string>

#include "core/result.h"
#include "platform/file_system.h"
#include "platform/io_error.h"

namespace talewright::platform {

// Shows a folder to the player in the desktop's file manager.
class FolderViewer {
 public:
  virtual ~FolderViewer() = default;
  // Fails when the folder could not be shown, with a text that says why.
  [[nodiscard]] virtual Result<void, IoError> show(const Path& folder) = 0;
};

// Starts a program with the folder's path as its single argument: an opener
// such as xdg-open, which hands the folder to the file manager and ends, with
// a failure when there is none to hand it to. The opener is waited for only
// for `patience`; one still running then (one that runs the file manager in
// its own place) is taken to show the folder, and is let go.
class ProgramFolderViewer final : public FolderViewer {
 public:
  explicit ProgramFolderViewer(std::string program, std::chrono::milliseconds patience = std::chrono::seconds(2))
      : program_(std::move(program)), patience_(patience) {}
  [[nodiscard]] Result<void, IoError> show(const Path& folder) override;

 private:
  std::string program_;
  std::chrono::milliseconds patience_;
};

}  // namespace talewright::platform
