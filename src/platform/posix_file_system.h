#pragma once

#include "platform/file_system.h"

namespace talewright::platform {

// The file system of the running machine, through POSIX calls.
class PosixFileSystem final : public FileSystem {
 public:
  Result<std::string, IoError> read_file(const Path& path) override;
  Result<Metadata, IoError> read_metadata(const Path& path) override;
  Result<void, IoError> create_directories(const Path& path) override;
  Result<FileDescriptor, IoError> create_file(const Path& path) override;
  Result<void, IoError> write_all(FileDescriptor& file, std::string_view bytes) override;
  Result<void, IoError> sync(FileDescriptor& file) override;
  Result<void, IoError> close(FileDescriptor file) override;
  Result<void, IoError> rename(const Path& from, const Path& to) override;
  Result<void, IoError> sync_directory(const Path& path) override;
  Result<void, IoError> copy_file(const Path& from, const Path& to, const Path& via) override;
  Result<void, IoError> remove_file(const Path& path) override;
  Result<std::vector<std::string>, IoError> list_directory(const Path& path) override;
};

}  // namespace talewright::platform
