#include "storage/temporary_file.h"

namespace talewright::storage {

namespace {

// How many numbered names after the temporary name are tried. Each stands
// for an entry someone put in the data folder by hand; a few are plenty.
constexpr int numbered_names = 8;

constexpr std::string_view temporary_extension = ".tmp";

// "copy-in-progress.tmp" numbered 2 is "copy-in-progress.2.tmp": it still
// ends in ".tmp", so it is never taken for a save or a backup.
std::string numbered(std::string_view name, int number) {
  if (name.ends_with(temporary_extension)) {
    name.remove_suffix(temporary_extension.size());
  }
  return std::string(name) + "." + std::to_string(number) + std::string(temporary_extension);
}

platform::IoError all_names_held(const platform::Folder& folder, std::string_view name) {
  return platform::IoError::without_code((folder.path() / name).string() + " and the " +
                                             std::to_string(numbered_names) +
                                             " names numbered after it are held by entries the game did not make",
                                         "open");
}

}  // namespace

TemporaryFile::TemporaryFile(platform::FileSystem& files, const platform::Folder& folder, std::string target,
                             std::string temporary_name)
    : files_(files), folder_(folder), target_(std::move(target)), temporary_name_(std::move(temporary_name)) {}

TemporaryFile::~TemporaryFile() {
  if (!created_ || renamed_) {
    return;
  }
  // Only the file written goes: whatever took its name since is left, as a
  // foreign entry is. The write has already failed; a failure to clean up
  // adds nothing the player could act on.
  const auto found = files_.read_metadata(folder_, created_->name);
  if (found && found.value().is_regular_file && found.value().identity == created_->identity) {
    static_cast<void>(files_.remove_file(folder_, created_->name));
  }
}

Result<void, platform::IoError> TemporaryFile::write(std::string_view bytes) {
  for (int number = 0; number <= numbered_names; ++number) {
    std::string name = number == 0 ? temporary_name_ : numbered(temporary_name_, number);
    auto file = files_.create_file(folder_, name);
    if (!file && file.error().is_foreign_entry()) {
      continue;
    }
    if (!file) {
      return failure(std::move(file).error());
    }
    created_ = Created{std::move(name), file.value().identity};
    if (auto written = files_.write_all(file.value().descriptor, bytes); !written) {
      return written;
    }
    if (auto synced = files_.sync(file.value().descriptor); !synced) {
      return synced;
    }
    return files_.close(std::move(file).value().descriptor);
  }
  return failure(all_names_held(folder_, temporary_name_));
}

Result<Written, platform::IoError> TemporaryFile::commit() {
  if (auto renamed = files_.rename(folder_, created_->name, target_, created_->identity); !renamed) {
    return failure(std::move(renamed).error());
  }
  renamed_ = true;
  // Failing the write here would tell the player the game is unsaved while
  // the new save is already the one on disk.
  if (auto synced = files_.sync_folder(folder_); !synced) {
    return Written{UnflushedFolder{folder_.path() / target_, std::move(synced).error()}};
  }
  return Written{};
}

}  // namespace talewright::storage
