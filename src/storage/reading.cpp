#include "storage/reading.h"

#include "storage/backups.h"
#include "storage/confinement.h"
#include "storage/locations.h"
#include "storage/lossy_utf8.h"

namespace talewright::storage {

namespace {

using Missing = platform::FileSystem::Missing;

// The file is opened without following a link, like the folders on its way.
Result<std::optional<std::string>, StorageError> read_text_if_present(platform::FileSystem& files,
                                                                     const platform::Folder& folder,
                                                                     std::string_view name) {
  auto bytes = files.read_file(folder, name);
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
  auto folder = open_folder_within(files, base, path.parent_path(), Missing::Fail);
  if (!folder) {
    if (folder.error().is_not_found()) {
      return std::optional<std::string>();
    }
    return failure(std::move(folder).error());
  }
  return read_text_if_present(files, folder.value(), path.filename().string());
}

Result<std::vector<SaveBackup>, StorageError> list_save_backups(platform::FileSystem& files, const Path& base,
                                                                std::string_view story_id, std::string_view slot) {
  auto path = save_backup_dir(base, story_id, slot);
  if (!path) {
    return failure(std::move(path).error());
  }
  auto folder = open_folder_within(files, base, path.value(), Missing::Fail);
  if (!folder) {
    if (folder.error().is_not_found()) {
      return std::vector<SaveBackup>{};
    }
    return failure(std::move(folder).error());
  }
  auto listed = list_backup_stamps(files, folder.value());
  if (!listed) {
    return failure(std::move(listed).error());
  }
  std::vector<SaveBackup> backups;
  for (const auto& backup : listed.value()) {
    auto text = read_text_if_present(files, folder.value(), backup.file_name);
    if (!text) {
      return failure(std::move(text).error());
    }
    backups.push_back(SaveBackup{stamp_id(backup.stamp), std::move(text).value().value_or(std::string())});
  }
  return backups;
}

}  // namespace talewright::storage
