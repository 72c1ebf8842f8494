#pragma once

#include <string_view>

#include "core/result.h"
#include "platform/file_system.h"
#include "storage/written.h"

namespace talewright::storage {

using platform::Path;

// The new text of a target, written beside it under the target's name plus
// ".tmp" until it replaces the target. Deleted when dropped uncommitted, so a
// failed write leaves no temporary file behind.
class TemporaryFile {
 public:
  TemporaryFile(platform::FileSystem& files, Path target);
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile();

  // Creates or cuts the temporary file, writes the bytes unchanged with one
  // write, and flushes data and metadata before closing it.
  [[nodiscard]] Result<void, platform::IoError> write(std::string_view bytes);

  // Renames the temporary file over the target, then flushes the folder so
  // that the rename itself survives a power loss. The rename is the moment
  // the new text is in place: a flush that fails after it is reported beside
  // the success, not as a failure.
  [[nodiscard]] Result<Written, platform::IoError> commit();

 private:
  platform::FileSystem& files_;
  Path target_;
  Path path_;
  bool renamed_ = false;
};

}  // namespace talewright::storage
