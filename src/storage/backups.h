#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "storage/backup_stamp.h"
#include "storage/storage_error.h"

namespace talewright::storage {

using platform::Path;

// One backup found in a backup folder. The program names its backups by the
// stamp's 20-digit id, but a stray name such as "5.json" also counts; keeping
// the name it was found under lets reading and pruning reach that very file.
struct ListedBackup {
  Stamp stamp;
  std::string file_name;
};

// The backups in the open folder, newest first.
[[nodiscard]] Result<std::vector<ListedBackup>, StorageError> list_backup_stamps(platform::FileSystem& files,
                                                                                 const platform::Folder& folder);

// Copies the target, the file of that name in `source`, if it exists, into
// the backup folder (under `base`) with a new stamp, and prunes the folder to
// the new backup and the two newest before it. When the newest backup already
// holds the target's text, nothing is copied and the folder is pruned to
// three. The copy is flushed before it takes its stamp's name, and the folder
// after that rename and after the pruning, so that a power loss right after
// the write that follows still finds the copy whole, and the target is only
// replaced once its restore point is on disk.
[[nodiscard]] Result<void, StorageError> backup_previous(platform::FileSystem& files, const platform::Clock& clock,
                                                         const Path& base, const Path& backup_folder,
                                                         const platform::Folder& source, std::string_view target);

}  // namespace talewright::storage
