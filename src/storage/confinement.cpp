#include "storage/confinement.h"

#include <cerrno>

namespace talewright::storage {

Result<void, platform::IoError> refuse_linked_folders(platform::FileSystem& files, const Path& base,
                                                      const Path& folder) {
  Path on_the_way = base;
  for (const auto& name : folder.lexically_relative(base)) {
    if (name == ".") {
      continue;
    }
    on_the_way /= name;
    auto metadata = files.read_metadata(on_the_way);
    if (!metadata) {
      // Nothing further down can exist; a failure other than absence is the
      // system's own answer.
      if (metadata.error().is_not_found()) {
        return {};
      }
      return failure(std::move(metadata).error());
    }
    if (metadata.value().is_symbolic_link) {
      // The error a file opened without following links gives.
      return failure(platform::IoError::from_errno(ELOOP, "lstat"));
    }
  }
  return {};
}

Result<void, platform::IoError> create_folders_within(platform::FileSystem& files, const Path& base,
                                                      const Path& folder) {
  if (auto checked = refuse_linked_folders(files, base, folder); !checked) {
    return checked;
  }
  return files.create_directories(folder);
}

}  // namespace talewright::storage
