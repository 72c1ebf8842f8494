#include "storage/backups.h"

#include <algorithm>

#include "storage/confinement.h"

namespace talewright::storage {

namespace {

constexpr std::size_t backups_kept = 3;

// The copy is made under this name and renamed to its stamp's name only when
// whole, so a process killed during the copy never leaves part of a text
// under a stamp. The name is not a stamp's, so it is never listed, and it is
// the same for every copy, so one left by a kill is cut and reused by the
// next backup instead of piling up.
constexpr std::string_view copy_in_progress = "copy-in-progress.tmp";

Result<void, StorageError> copy_to_stamp(platform::FileSystem& files, const Path& target, const Path& folder,
                                         Stamp stamp) {
  const Path via = folder / copy_in_progress;
  if (auto copied = files.copy_file(target, folder / stamp_file_name(stamp), via); !copied) {
    // The write fails anyway; a copy that broke off is only clutter.
    static_cast<void>(files.remove_file(via));
    return failure(std::move(copied).error());
  }
  return {};
}

// A write killed after its backup but before its rename leaves the newest
// backup holding the target's very text. Copying it again would keep the
// same version twice and push a distinct, older one out.
bool newest_holds_target(platform::FileSystem& files, const Path& folder,
                         const std::vector<ListedBackup>& listed, const Path& target) {
  if (listed.empty()) {
    return false;
  }
  const auto newest = files.read_file(folder / listed.front().file_name);
  const auto current = files.read_file(target);
  return newest && current && newest.value() == current.value();
}

// Deletes, newest first, every listed backup after the first `kept`; the
// first failed deletion stops the pruning.
Result<void, StorageError> prune(platform::FileSystem& files, const Path& folder,
                                 const std::vector<ListedBackup>& listed, std::size_t kept) {
  for (std::size_t index = kept; index < listed.size(); ++index) {
    if (auto removed = files.remove_file(folder / listed[index].file_name); !removed) {
      return failure(std::move(removed).error());
    }
  }
  return {};
}

platform::IoError no_stamp_after(const Path& folder, const ListedBackup& newest) {
  return platform::IoError::without_code(
      (folder / newest.file_name).string() + " has the largest stamp there is, so no newer backup can follow it",
      "backup");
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
                                           const Path& base, const Path& backup_folder, const Path& target) {
  // Whatever keeps the metadata from being read, most often a target that
  // does not exist yet, there is nothing to back up.
  if (!files.read_metadata(target)) {
    return {};
  }
  if (auto created = create_folders_within(files, base, backup_folder); !created) {
    return failure(std::move(created).error());
  }
  auto listed = list_backup_stamps(files, backup_folder);
  if (!listed) {
    return failure(std::move(listed).error());
  }
  if (newest_holds_target(files, backup_folder, listed.value(), target)) {
    return prune(files, backup_folder, listed.value(), backups_kept);
  }
  const auto newest = listed.value().empty() ? std::nullopt : std::optional<Stamp>(listed.value().front().stamp);
  const auto stamp = next_stamp(newest, stamp_from_time(clock.now()));
  if (!stamp) {
    return failure(no_stamp_after(backup_folder, listed.value().front()));
  }
  if (auto copied = copy_to_stamp(files, target, backup_folder, *stamp); !copied) {
    return copied;
  }
  return prune(files, backup_folder, listed.value(), backups_kept - 1);
}

}  // namespace talewright::storage
