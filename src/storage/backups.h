#pragma once

#include <string>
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

// The backups in the folder, newest first; a missing folder has none.
[[nodiscard]] Result<std::vector<ListedBackup>, StorageError> list_backup_stamps(platform::FileSystem& files,
                                                                                 const Path& folder);

// Copies the target, if it exists, into the backup folder (under `base`)
// with a new stamp and prunes the folder to the new backup and the two newest
// before it. When the newest backup already holds the target's text, nothing
// is copied and the folder is pruned to three.
[[nodiscard]] Result<void, StorageError> backup_previous(platform::FileSystem& files, const platform::Clock& clock,
                                                         const Path& base, const Path& backup_folder,
                                                         const Path& target);

}  // namespace talewright::storage
