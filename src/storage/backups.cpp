#include "storage/backups.h"

#include <algorithm>

#include "storage/confinement.h"
#include "storage/temporary_file.h"

namespace talewright::storage {

namespace {

constexpr std::size_t backups_kept = 3;

// The copy is made under this name and renamed to its stamp's name only when
// whole, so a process killed during the copy never leaves part of a text
// under a stamp. The name is not a stamp's, so it is never listed, and it is
// the same for every copy, so one left by a kill is cut and reused by the
// next backup instead of piling up.
constexpr std::string_view copy_in_progress = "copy-in-progress.tmp";

// A flush that fails here fails the write: its target is not replaced
// before its restore point is on disk.
Result<void, StorageError> copy_to_stamp(platform::FileSystem& files, const platform::Folder& folder, Stamp stamp,
                                         std::string_view bytes) {
  TemporaryFile copy(files, folder, stamp_file_name(stamp), std::string(copy_in_progress));
  if (auto written = copy.write(bytes); !written) {
    return failure(std::move(written).error());
  }
  auto committed = copy.commit();
  if (!committed) {
    return failure(std::move(committed).error());
  }
  if (auto& unflushed = committed.value().unflushed_folder) {
    return failure(std::move(unflushed->error));
  }
  return {};
}

// A write killed after its backup but before its rename leaves the newest
// backup holding the target's very text. Copying it again would keep the
// same version twice and push a distinct, older one out.
bool newest_holds(platform::FileSystem& files, const platform::Folder& folder,
                  const std::vector<ListedBackup>& listed, std::string_view target_bytes) {
  if (listed.empty()) {
    return false;
  }
  const auto newest = files.read_file(folder, listed.front().file_name);
  return newest && newest.value() == target_bytes;
}

// Deletes, newest first, every listed backup after the first `kept`; the
// first failed deletion stops the pruning. The folder is flushed after a
// pruning that deleted anything.
Result<void, StorageError> prune(platform::FileSystem& files, const platform::Folder& folder,
                                 const std::vector<ListedBackup>& listed, std::size_t kept) {
  if (listed.size() <= kept) {
    return {};
  }
  for (std::size_t index = kept; index < listed.size(); ++index) {
    if (auto removed = files.remove_file(folder, listed[index].file_name); !removed) {
      return failure(std::move(removed).error());
    }
  }
  if (auto synced = files.sync_folder(folder); !synced) {
    return failure(std::move(synced).error());
  }
  return {};
}

platform::IoError no_stamp_after(const platform::Folder& folder, const ListedBackup& newest) {
  return platform::IoError::without_code(
      (folder.path() / newest.file_name).string() + " has the largest stamp there is, so no newer backup can follow it",
      "backup");
}

}  // namespace

Result<std::vector<ListedBackup>, StorageError> list_backup_stamps(platform::FileSystem& files,
                                                                   const platform::Folder& folder) {
  auto names = files.list_folder(folder);
  if (!names) {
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
                                           const Path& base, const Path& backup_folder,
                                           const platform::Folder& source, std::string_view target) {
  // Whatever keeps the metadata from being read, most often a target that
  // does not exist yet, there is nothing to back up.
  if (!files.read_metadata(source, target)) {
    return {};
  }
  auto folder = open_folder_within(files, base, backup_folder, platform::FileSystem::Missing::Create);
  if (!folder) {
    return failure(std::move(folder).error());
  }
  auto listed = list_backup_stamps(files, folder.value());
  if (!listed) {
    return failure(std::move(listed).error());
  }
  const auto bytes = files.read_file(source, target);
  if (!bytes) {
    return failure(bytes.error());
  }
  if (newest_holds(files, folder.value(), listed.value(), bytes.value())) {
    return prune(files, folder.value(), listed.value(), backups_kept);
  }
  const auto newest = listed.value().empty() ? std::nullopt : std::optional<Stamp>(listed.value().front().stamp);
  const auto stamp = next_stamp(newest, stamp_from_time(clock.now()));
  if (!stamp) {
    return failure(no_stamp_after(folder.value(), listed.value().front()));
  }
  if (auto copied = copy_to_stamp(files, folder.value(), *stamp, bytes.value()); !copied) {
    return copied;
  }
  return prune(files, folder.value(), listed.value(), backups_kept - 1);
}

}  // namespace talewright::storage
