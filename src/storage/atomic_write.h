#pragma once

#include <string_view>

#include "core/result.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "storage/storage_error.h"
#include "storage/written.h"

// Whole-file writes: a target holds either its old text or its new text at
// every moment, and the versions it had are kept as up to three backups.
namespace talewright::storage {

using platform::Path;

// The new text is safely on disk before the old one is backed up, so a write
// that fails early leaves the backups as they were.
[[nodiscard]] Result<Written, StorageError> write_save(platform::FileSystem& files, const platform::Clock& clock,
                                                       const Path& base, std::string_view story_id,
                                                       std::string_view slot, std::string_view text);

// The old text is backed up first, so a write that fails later still leaves
// the backup made.
[[nodiscard]] Result<Written, StorageError> write_game_file(platform::FileSystem& files,
                                                            const platform::Clock& clock, const Path& base,
                                                            std::string_view name, std::string_view text);

}  // namespace talewright::storage
