#pragma once

#include "platform/file_system.h"

namespace talewright::platform {

// The file system of the running machine, through POSIX calls relative to
// open folders.
class PosixFileSystem final : public FileSystem {
 public:
  Result<Folder, IoError> open_base_folder(const Path& path, Missing missing) override;
  Result<Folder, IoError> open_folder(const Folder& parent, std::string_view name) override;
  Result<void, IoError> create_folder(const Folder& parent, std::string_view name) override;
  Result<std::string, IoError> read_file(const Folder& folder, std::string_view name) override;
  Result<Metadata, IoError> read_metadata(const Folder& folder, std::string_view name) override;
  Result<NewFile, IoError> create_file(const Folder& folder, std::string_view name) override;
  Result<void, IoError> write_all(FileDescriptor& file, std::string_view bytes) override;
  Result<void, IoError> sync(FileDescriptor& file) override;
  Result<void, IoError> close(FileDescriptor file) override;
  Result<void, IoError> rename(const Folder& folder, std::string_view from, std::string_view to,
                               const FileIdentity& from_identity) override;
  Result<void, IoError> sync_folder(const Folder& folder) override;
  Result<void, IoError> remove_file(const Folder& folder, std::string_view name) override;
  Result<std::vector<std::string>, IoError> list_folder(const Folder& folder) override;
};

}  // namespace talewright::platform
