#include "storage/atomic_write.h"

#include "storage/backups.h"
#include "storage/confinement.h"
#include "storage/locations.h"
#include "storage/temporary_file.h"

namespace talewright::storage {

namespace {

using Missing = platform::FileSystem::Missing;

Result<Written, StorageError> committed(TemporaryFile& temporary) {
  auto written = temporary.commit();
  if (!written) {
    return failure(std::move(written).error());
  }
  return std::move(written).value();
}

}  // namespace

Result<Written, StorageError> write_save(platform::FileSystem& files, const platform::Clock& clock, const Path& base,
                                         std::string_view story_id, std::string_view slot, std::string_view text) {
  auto path = save_path(base, story_id, slot);
  if (!path) {
    return failure(std::move(path).error());
  }
  auto folder = open_folder_within(files, base, path.value().parent_path(), Missing::Create);
  if (!folder) {
    return failure(std::move(folder).error());
  }
  const std::string name = path.value().filename().string();
  TemporaryFile temporary(files, folder.value(), name, temp_name(name));
  if (auto written = temporary.write(text); !written) {
    return failure(std::move(written).error());
  }
  auto backup_folder = save_backup_dir(base, story_id, slot);
  if (!backup_folder) {
    return failure(std::move(backup_folder).error());
  }
  if (auto backed_up = backup_previous(files, clock, base, backup_folder.value(), folder.value(), name); !backed_up) {
    return failure(std::move(backed_up).error());
  }
  return committed(temporary);
}

Result<Written, StorageError> write_game_file(platform::FileSystem& files, const platform::Clock& clock,
                                              const Path& base, std::string_view name, std::string_view text) {
  if (auto path = game_file_path(base, name); !path) {
    return failure(std::move(path).error());
  }
  auto folder = open_folder_within(files, base, base, Missing::Create);
  if (!folder) {
    return failure(std::move(folder).error());
  }
  if (auto backed_up = backup_previous(files, clock, base, game_file_backup_dir(base, name), folder.value(), name);
      !backed_up) {
    return failure(std::move(backed_up).error());
  }
  TemporaryFile temporary(files, folder.value(), std::string(name), temp_name(name));
  if (auto written = temporary.write(text); !written) {
    return failure(std::move(written).error());
  }
  return committed(temporary);
}

}  // namespace talewright::storage
