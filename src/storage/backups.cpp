#include "storage/backups.h"

#include <algorithm>

namespace talewright::storage {

namespace {

constexpr std::size_t earlier_backups_kept = 2;

Result<void, StorageError> copy_to_stamp(platform::FileSystem& files, const Path& target, const Path& copy) {
  auto copied = files.copy_file(target, copy);
  if (!copied) {
    // A copy that broke off would be listed as the newest backup with part
    // of the text in it.
    static_cast<void>(files.remove_file(copy));
    return failure(std::move(copied).error());
  }
  return {};
}

// Deletes, newest first, every backup listed before the copy except the two
// newest; the first failed deletion stops the pruning.
Result<void, StorageError> prune(platform::FileSystem& files, const Path& folder,
                                 const std::vector<ListedBackup>& listed_before_copy) {
  for (std::size_t index = earlier_backups_kept; index < listed_before_copy.size(); ++index) {
    if (auto removed = files.remove_file(folder / listed_before_copy[index].file_name); !removed) {
      return failure(std::move(removed).error());
    }
  }
  return {};
}

}  // namespace

Result<std::vector<ListedBackup>, StorageError> list_backup_stamps(platform::FileSystem& files, const Path& folder) {
  auto names = files.list_directory(folder);
  if (!names) {
    if (names.error().is_not_found()) {
      return std::vector<ListedBackup>{};
    }
    return failure(std::move(names).error());
  }
  std::vector<ListedBackup> backups;
  for (auto& name : names.value()) {
    if (const auto stamp = parse_stamp_file_name(name)) {
      backups.push_back(ListedBackup{*stamp, std::move(name)});
    }
  }
  // Entries with the same stamp are ordered by name so that the listing does
  // not depend on the order in which the system lists the folder.
  std::ranges::sort(backups, [](const ListedBackup& left, const ListedBackup& right) {
    return left.stamp != right.stamp ? left.stamp > right.stamp : left.file_name < right.file_name;
  });
  return backups;
}

Result<void, StorageError> backup_previous(platform::FileSystem& files, const platform::Clock& clock,
                                           const Path& backup_folder, const Path& target) {
  // Whatever keeps the metadata from being read, most often a target that
  // does not exist yet, there is nothing to back up.
  if (!files.read_metadata(target)) {
    return {};
  }
  if (auto created = files.create_directories(backup_folder); !created) {
    return failure(std::move(created).error());
  }
  auto listed = list_backup_stamps(files, backup_folder);
  if (!listed) {
    return failure(std::move(listed).error());
  }
  const auto newest = listed.value().empty() ? std::nullopt : std::optional<Stamp>(listed.value().front().stamp);
  const Stamp stamp = next_stamp(newest, stamp_from_time(clock.now()));
  if (auto copied = copy_to_stamp(files, target, backup_folder / stamp_file_name(stamp)); !copied) {
    return copied;
  }
  return prune(files, backup_folder, listed.value());
}

}  // namespace talewright::storage
