#include "storage/atomic_write.h"

#include "storage/backups.h"
#include "storage/confinement.h"
#include "storage/locations.h"
#include "storage/temporary_file.h"

namespace talewright::storage {

Result<Written, StorageError> write_save(platform::FileSystem& files, const platform::Clock& clock, const Path& base,
                                         std::string_view story_id, std::string_view slot, std::string_view text) {
  auto path = save_path(base, story_id, slot);
  if (!path) {
    return failure(std::move(path).error());
  }
  if (auto created = create_folders_within(files, base, path.value().parent_path()); !created) {
    return failure(std::move(created).error());
  }
  TemporaryFile temporary(files, path.value());
  if (auto written = temporary.write(text); !written) {
    return failure(std::move(written).error());
  }
  auto backup_folder = save_backup_dir(base, story_id, slot);
  if (!backup_folder) {
    return failure(std::move(backup_folder).error());
  }
  if (auto backed_up = backup_previous(files, clock, base, backup_folder.value(), path.value()); !backed_up) {
    return failure(std::move(backed_up).error());
  }
  auto committed = temporary.commit();
  if (!committed) {
    return failure(std::move(committed).error());
  }
  return std::move(committed).value();
}

Result<Written, StorageError> write_game_file(platform::FileSystem& files, const platform::Clock& clock,
                                              const Path& base, std::string_view name, std::string_view text) {
  auto path = game_file_path(base, name);
  if (!path) {
    return failure(std::move(path).error());
  }
  if (auto created = files.create_directories(base); !created) {
    return failure(std::move(created).error());
  }
  if (auto backed_up = backup_previous(files, clock, base, game_file_backup_dir(base, name), path.value()); !backed_up) {
    return failure(std::move(backed_up).error());
  }
  TemporaryFile temporary(files, path.value());
  if (auto written = temporary.write(text); !written) {
    return failure(std::move(written).error());
  }
  auto committed = temporary.commit();
  if (!committed) {
    return failure(std::move(committed).error());
  }
  return std::move(committed).value();
}

}  // namespace talewright::storage
