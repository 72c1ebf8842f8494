#include "support/fakes.h"

#include <cerrno>
#include <filesystem>

#include "support/temp_folder.h"

namespace talewright::testing {

namespace {

Failure<IoError> injected(std::string_view call) { return failure(IoError::from_errno(EIO, call)); }

}  // namespace

bool FaultyFileSystem::should_fail(FileOperation operation) {
  const int call = ++calls_[operation];
  const auto found = failures_.find(operation);
  return found != failures_.end() && found->second == call;
}

Result<std::string, IoError> FaultyFileSystem::read_file(const Path& path) {
  if (should_fail(FileOperation::ReadFile)) return injected("read");
  return real_.read_file(path);
}

Result<void, IoError> FaultyFileSystem::read_metadata(const Path& path) {
  if (should_fail(FileOperation::ReadMetadata)) return injected("stat");
  return real_.read_metadata(path);
}

Result<void, IoError> FaultyFileSystem::create_directories(const Path& path) {
  if (should_fail(FileOperation::CreateDirectories)) return injected("mkdir");
  return real_.create_directories(path);
}

Result<FileDescriptor, IoError> FaultyFileSystem::create_file(const Path& path) {
  if (should_fail(FileOperation::CreateFile)) return injected("open");
  return real_.create_file(path);
}

Result<void, IoError> FaultyFileSystem::write_all(FileDescriptor& file, std::string_view bytes) {
  if (should_fail(FileOperation::WriteAll)) {
    // Half the text reaches the file before the failure, as on a full disk.
    static_cast<void>(real_.write_all(file, bytes.substr(0, bytes.size() / 2)));
    return injected("write");
  }
  return real_.write_all(file, bytes);
}

Result<void, IoError> FaultyFileSystem::sync(FileDescriptor& file) {
  if (should_fail(FileOperation::Sync)) return injected("fsync");
  return real_.sync(file);
}

Result<void, IoError> FaultyFileSystem::close(FileDescriptor file) {
  if (should_fail(FileOperation::Close)) return injected("close");
  return real_.close(std::move(file));
}

Result<void, IoError> FaultyFileSystem::rename(const Path& from, const Path& to) {
  if (should_fail(FileOperation::Rename)) return injected("rename");
  return real_.rename(from, to);
}

Result<void, IoError> FaultyFileSystem::sync_directory(const Path& path) {
  if (should_fail(FileOperation::SyncDirectory)) return injected("fsync");
  return real_.sync_directory(path);
}

Result<void, IoError> FaultyFileSystem::copy_file(const Path& from, const Path& to) {
  if (should_fail(FileOperation::CopyFile)) {
    const std::string bytes = read_text(from);
    write_text(to, bytes.substr(0, bytes.size() / 2));
    return injected("copy");
  }
  return real_.copy_file(from, to);
}

Result<void, IoError> FaultyFileSystem::remove_file(const Path& path) {
  if (should_fail(FileOperation::RemoveFile)) return injected("unlink");
  return real_.remove_file(path);
}

Result<std::vector<std::string>, IoError> FaultyFileSystem::list_directory(const Path& path) {
  if (should_fail(FileOperation::ListDirectory)) return injected("opendir");
  return real_.list_directory(path);
}

Result<void, IoError> FakeFolderViewer::show(const Path& folder) {
  if (failure_code_) {
    return failure(IoError::from_errno(*failure_code_, "execvp"));
  }
  shown_.push_back(Shown{folder, std::filesystem::is_directory(folder)});
  return {};
}

}  // namespace talewright::testing
