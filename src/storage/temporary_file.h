#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"
#include "platform/file_system.h"
#include "storage/written.h"

namespace talewright::storage {

// The new text of a target, written in the target's folder under a
// temporary name and flushed, until it takes the target's place. Deleted
// when dropped uncommitted, so a failed write leaves no temporary file
// behind.
//
// An entry the game did not make that holds the temporary name (a folder, a
// link, a pipe, a device, a socket, a file with other names) is left as it
// is, as every foreign entry in the data folder is, and the text is written
// under the first free one of a few numbered names after it instead, so that
// no such entry blocks the target's writes.
class TemporaryFile {
 public:
  // Both names are of entries in `folder`, which outlives this.
  TemporaryFile(platform::FileSystem& files, const platform::Folder& folder, std::string target,
                std::string temporary_name);
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile();

  // Creates or cuts the temporary file, writes the bytes unchanged with one
  // write, and flushes data and metadata before closing it.
  [[nodiscard]] Result<void, platform::IoError> write(std::string_view bytes);

  // Puts the temporary file in the target's place, provided it is still the
  // file written, then flushes the folder so that the rename itself survives
  // a power loss. The rename is the moment the new text is in place: a flush
  // that fails after it is reported beside the success, not as a failure.
  [[nodiscard]] Result<Written, platform::IoError> commit();

 private:
  struct Created {
    std::string name;
    platform::FileIdentity identity;
  };

  platform::FileSystem& files_;
  const platform::Folder& folder_;
  std::string target_;
  std::string temporary_name_;
  std::optional<Created> created_;
  bool renamed_ = false;
};

}  // namespace talewright::storage
