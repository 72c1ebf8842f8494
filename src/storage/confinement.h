#pragma once

#include "core/result.h"
#include "platform/file_system.h"

// The page's texts can only name paths under the application-data folder,
// but entries already in it could lead elsewhere: a folder on the way that
// is a symbolic link would send reads, writes and deletions outside. So the
// folders are opened one at a time from the data folder down, none of them
// followed, and every file is reached relative to the folder so opened: a
// folder swapped for a link once it is open changes nothing.
namespace talewright::storage {

using platform::Path;

// `folder`, which is `base` or lies under it, opened from `base` down. A
// folder on the way that is a link fails with ELOOP; a missing one fails as
// not found, or with Missing::Create is made.
[[nodiscard]] Result<platform::Folder, platform::IoError> open_folder_within(platform::FileSystem& files,
                                                                             const Path& base, const Path& folder,
                                                                             platform::FileSystem::Missing missing);

}  // namespace talewright::storage
