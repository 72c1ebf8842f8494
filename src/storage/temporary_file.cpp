#include "storage/temporary_file.h"

#include "storage/locations.h"

namespace talewright::storage {

TemporaryFile::TemporaryFile(platform::FileSystem& files, Path target)
    : files_(files), target_(std::move(target)), path_(temp_path(target_)) {}

TemporaryFile::~TemporaryFile() {
  if (!renamed_) {
    // The write has already failed; a failure to clean up adds nothing the
    // player could act on.
    static_cast<void>(files_.remove_file(path_));
  }
}

Result<void, platform::IoError> TemporaryFile::write(std::string_view bytes) {
  auto file = files_.create_file(path_);
  if (!file) {
    return failure(std::move(file).error());
  }
  if (auto written = files_.write_all(file.value(), bytes); !written) {
    return written;
  }
  if (auto synced = files_.sync(file.value()); !synced) {
    return synced;
  }
  return files_.close(std::move(file).value());
}

Result<Written, platform::IoError> TemporaryFile::commit() {
  if (auto renamed = files_.rename(path_, target_); !renamed) {
    return failure(std::move(renamed).error());
  }
  renamed_ = true;
  // Failing the write here would tell the player the game is unsaved while
  // the new save is already the one on disk.
  if (auto synced = files_.sync_directory(target_.parent_path()); !synced) {
    return Written{UnflushedFolder{target_, std::move(synced).error()}};
  }
  return Written{};
}

}  // namespace talewright::storage
