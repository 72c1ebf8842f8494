#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"
#include "platform/file_system.h"
#include "storage/storage_error.h"

// Where the game's files live and the checks that keep the page's texts from
// naming anything else. Pure computation: nothing here touches a file.
namespace talewright::storage {

using platform::Path;

// The per-user data folder joined with the application identifier, from the
// process environment; "unknown path" when the user has no data folder.
[[nodiscard]] Result<Path, std::string> app_data_dir();

// The same from given values: $XDG_DATA_HOME when it is an absolute path,
// else <home>/.local/share when the home folder is absolute.
[[nodiscard]] Result<Path, std::string> resolve_app_data_dir(std::optional<std::string_view> xdg_data_home,
                                                             std::optional<std::string_view> home);

[[nodiscard]] bool is_slot(std::string_view slot);
[[nodiscard]] bool is_game_file(std::string_view name);

// base/saves/<storyId>/<slot>.json; the story id is tested before the slot.
[[nodiscard]] Result<Path, StorageError> save_path(const Path& base, std::string_view story_id, std::string_view slot);
// base/backups/<storyId>/<slot>, after the same checks as save_path.
[[nodiscard]] Result<Path, StorageError> save_backup_dir(const Path& base, std::string_view story_id,
                                                         std::string_view slot);
// base/<name> for the two game files.
[[nodiscard]] Result<Path, StorageError> game_file_path(const Path& base, std::string_view name);
// base/backups/_files/<name less ".json">, for a name that passed game_file_path.
[[nodiscard]] Path game_file_backup_dir(const Path& base, std::string_view name);
// The folder open_saves_folder shows.
[[nodiscard]] Path saves_dir(const Path& base);
// The name of a file's temporary file beside it: ".tmp" appended.
[[nodiscard]] std::string temp_name(std::string_view file_name);

}  // namespace talewright::storage
