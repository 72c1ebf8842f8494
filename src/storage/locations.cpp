#include "storage/locations.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "config/app_config.h"
#include "storage/story_id.h"

namespace talewright::storage {

namespace {

constexpr std::array<std::string_view, 8> slots{
    "slot-1", "slot-2", "slot-3", "autosave-1", "autosave-2", "autosave-3", "autosave-4", "autosave-5",
};
constexpr std::array<std::string_view, 2> game_files{"settings.json", "archive.json"};
constexpr std::string_view json_extension = ".json";

std::optional<std::string_view> environment_value(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) {
    return std::nullopt;
  }
  return std::string_view(value);
}

// $HOME first, as the shell and every desktop program see it; the account's
// entry only for a process started without one.
std::optional<std::string> home_folder() {
  if (const auto home = environment_value("HOME"); home && !home->empty()) {
    return std::string(*home);
  }
  std::vector<char> buffer(16 * 1024);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
      found->pw_dir == nullptr) {
    return std::nullopt;
  }
  return std::string(found->pw_dir);
}

bool is_absolute(std::optional<std::string_view> path) { return path && Path(*path).is_absolute(); }

// Shared by save_path and save_backup_dir so both test in the same order.
std::optional<StorageError> check_slot_arguments(std::string_view story_id, std::string_view slot) {
  if (!is_valid_story_id(story_id)) {
    return InvalidStoryId{std::string(story_id)};
  }
  if (!is_slot(slot)) {
    return InvalidSlot{std::string(slot)};
  }
  return std::nullopt;
}

}  // namespace

Result<Path, std::string> app_data_dir() {
  const auto home = home_folder();
  return resolve_app_data_dir(environment_value("XDG_DATA_HOME"),
                              home ? std::optional<std::string_view>(*home) : std::nullopt);
}

Result<Path, std::string> resolve_app_data_dir(std::optional<std::string_view> xdg_data_home,
                                               std::optional<std::string_view> home) {
  // A relative $XDG_DATA_HOME is invalid and ignored, as the XDG base
  // directory rules say.
  if (is_absolute(xdg_data_home)) {
    return Path(*xdg_data_home) / config::identifier;
  }
  if (is_absolute(home)) {
    return Path(*home) / ".local" / "share" / config::identifier;
  }
  return failure(std::string("unknown path"));
}

bool is_slot(std::string_view slot) { return std::ranges::find(slots, slot) != slots.end(); }

bool is_game_file(std::string_view name) { return std::ranges::find(game_files, name) != game_files.end(); }

Result<Path, StorageError> save_path(const Path& base, std::string_view story_id, std::string_view slot) {
  if (auto error = check_slot_arguments(story_id, slot)) {
    return failure(std::move(*error));
  }
  return saves_dir(base) / story_id / (std::string(slot) + std::string(json_extension));
}

Result<Path, StorageError> save_backup_dir(const Path& base, std::string_view story_id, std::string_view slot) {
  if (auto error = check_slot_arguments(story_id, slot)) {
    return failure(std::move(*error));
  }
  return base / "backups" / story_id / slot;
}

Result<Path, StorageError> game_file_path(const Path& base, std::string_view name) {
  if (!is_game_file(name)) {
    return failure(StorageError(UnknownGameFile{std::string(name)}));
  }
  return base / name;
}

Path game_file_backup_dir(const Path& base, std::string_view name) {
  if (name.ends_with(json_extension)) {
    name.remove_suffix(json_extension.size());
  }
  return base / "backups" / "_files" / name;
}

Path saves_dir(const Path& base) { return base / "saves"; }

std::string temp_name(std::string_view file_name) { return std::string(file_name) + ".tmp"; }

}  // namespace talewright::storage
