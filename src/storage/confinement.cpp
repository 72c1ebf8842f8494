#include "storage/confinement.h"

namespace talewright::storage {

namespace {

using Missing = platform::FileSystem::Missing;

Result<platform::Folder, platform::IoError> open_or_create(platform::FileSystem& files, const platform::Folder& parent,
                                                           const std::string& name, Missing missing) {
  auto opened = files.open_folder(parent, name);
  if (opened || missing == Missing::Fail || !opened.error().is_not_found()) {
    return opened;
  }
  if (auto created = files.create_folder(parent, name); !created) {
    return failure(std::move(created).error());
  }
  return files.open_folder(parent, name);
}

}  // namespace

Result<platform::Folder, platform::IoError> open_folder_within(platform::FileSystem& files, const Path& base,
                                                               const Path& folder, Missing missing) {
  auto opened = files.open_base_folder(base, missing);
  for (const auto& name : folder.lexically_relative(base)) {
    if (!opened) {
      return opened;
    }
    if (name != ".") {
      opened = open_or_create(files, opened.value(), name.string(), missing);
    }
  }
  return opened;
}

}  // namespace talewright::storage
