#include "storage/reading.h"

#include "storage/backups.h"
#include "storage/confinement.h"
#include "storage/locations.h"
#include "storage/lossy_utf8.h"

namespace talewright::storage {

namespace {

// For a path whose folders are already checked: the file itself is still
// opened without following a link.
Result<std::optional<std::string>, StorageError> read_text_if_present(platform::FileSystem& files, const Path& path) {
  auto bytes = files.read_file(path);
  if (!bytes) {
    if (bytes.error().is_not_found()) {
      return std::optional<std::string>();
    }
    return failure(std::move(bytes).error());
  }
  return std::optional<std::string>(decode_utf8_lossy(bytes.value()));
}

}  // namespace

Result<std::optional<std::string>, StorageError> read_optional_text(platform::FileSystem& files, const Path& base,
                                                                   const Path& path) {
  if (auto checked = refuse_linked_folders(files, base, path.parent_path()); !checked) {
    return failure(std::move(checked).error());
  }
  return read_text_if_present(files, path);
}

Result<std::vector<SaveBackup>, StorageError> list_save_backups(platform::FileSystem& files, const Path& base,
                                                                std::string_view story_id, std::string_view slot) {
  auto folder = save_backup_dir(base, story_id, slot);
  if (!folder) {
    return failure(std::move(folder).error());
  }
  if (auto checked = refuse_linked_folders(files, base, folder.value()); !checked) {
    return failure(std::move(checked).error());
  }
  auto listed = list_backup_stamps(files, folder.value());
  if (!listed) {
    return failure(std::move(listed).error());
  }
  std::vector<SaveBackup> backups;
  for (const auto& backup : listed.value()) {
    auto text = read_text_if_present(files, folder.value() / backup.file_name);
    if (!text) {
      return failure(std::move(text).error());
    }
    backups.push_back(SaveBackup{stamp_id(backup.stamp), std::move(text).value().value_or(std::string())});
  }
  return backups;
}

}  // namespace talewright::storage
