#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "platform/file_system.h"
#include "storage/storage_error.h"

// The read side of the storage: it finds and reads texts and never creates,
// changes or deletes anything.
namespace talewright::storage {

using platform::Path;

// One backup of a save slot: its stamp's 20-digit id and its text.
struct SaveBackup {
  std::string id;
  std::string text;

  friend bool operator==(const SaveBackup&, const SaveBackup&) = default;
};

// The text of a file under `base`, decoded leniently; none when the file or a
// folder on its path is missing. A folder on the way that is a symbolic link,
// or a file that is one, is refused.
[[nodiscard]] Result<std::optional<std::string>, StorageError> read_optional_text(platform::FileSystem& files,
                                                                                  const Path& base,
                                                                                  const Path& path);

// Every backup of the slot, newest first. A backup that vanished between the
// listing and its reading gives empty text; any other read failure fails the
// whole call.
[[nodiscard]] Result<std::vector<SaveBackup>, StorageError> list_save_backups(platform::FileSystem& files,
                                                                              const Path& base,
                                                                              std::string_view story_id,
                                                                              std::string_view slot);

}  // namespace talewright::storage
