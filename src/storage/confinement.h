#pragma once

#include "core/result.h"
#include "platform/file_system.h"

// The page's texts can only name paths under the application-data folder,
// but entries already in it could lead elsewhere: a folder on the way that is
// a symbolic link would send reads, writes and deletions outside. Such a
// folder is refused.
namespace talewright::storage {

using platform::Path;

// Fails with ELOOP when a folder from `base` down to `folder` (base itself
// not included) is a symbolic link. Folders that do not exist yet pass.
[[nodiscard]] Result<void, platform::IoError> refuse_linked_folders(platform::FileSystem& files, const Path& base,
                                                                    const Path& folder);

// The folder with its missing parents, once refuse_linked_folders passed.
[[nodiscard]] Result<void, platform::IoError> create_folders_within(platform::FileSystem& files, const Path& base,
                                                                    const Path& folder);

}  // namespace talewright::storage
