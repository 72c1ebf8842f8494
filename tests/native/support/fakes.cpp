#include "support/fakes.h"

#include <filesystem>

#include "support/temp_folder.h"

namespace talewright::testing {

std::optional<IoError> FaultyFileSystem::injected(FileOperation operation, std::string_view call) {
  const int count = ++calls_[operation];
  const auto found = failures_.find(operation);
  if (found == failures_.end() || found->second.occurrence != count) {
    return std::nullopt;
  }
  return IoError::from_errno(found->second.code, call);
}

Result<std::string, IoError> FaultyFileSystem::read_file(const Path& path) {
  if (auto error = injected(FileOperation::ReadFile, "read")) return failure(std::move(*error));
  return real_.read_file(path);
}

Result<platform::Metadata, IoError> FaultyFileSystem::read_metadata(const Path& path) {
  if (auto error = injected(FileOperation::ReadMetadata, "lstat")) return failure(std::move(*error));
  return real_.read_metadata(path);
}

Result<void, IoError> FaultyFileSystem::create_directories(const Path& path) {
  if (auto error = injected(FileOperation::CreateDirectories, "mkdir")) return failure(std::move(*error));
  return real_.create_directories(path);
}

Result<FileDescriptor, IoError> FaultyFileSystem::create_file(const Path& path) {
  if (auto error = injected(FileOperation::CreateFile, "open")) return failure(std::move(*error));
  return real_.create_file(path);
}

Result<void, IoError> FaultyFileSystem::write_all(FileDescriptor& file, std::string_view bytes) {
  if (auto error = injected(FileOperation::WriteAll, "write")) {
    // Half the text reaches the file before the failure, as on a full disk.
    static_cast<void>(real_.write_all(file, bytes.substr(0, bytes.size() / 2)));
    return failure(std::move(*error));
  }
  return real_.write_all(file, bytes);
}

Result<void, IoError> FaultyFileSystem::sync(FileDescriptor& file) {
  if (auto error = injected(FileOperation::Sync, "fsync")) return failure(std::move(*error));
  if (skip_flushes_) return {};
  return real_.sync(file);
}

Result<void, IoError> FaultyFileSystem::close(FileDescriptor file) {
  if (auto error = injected(FileOperation::Close, "close")) return failure(std::move(*error));
  return real_.close(std::move(file));
}

Result<void, IoError> FaultyFileSystem::rename(const Path& from, const Path& to) {
  if (auto error = injected(FileOperation::Rename, "rename")) return failure(std::move(*error));
  return real_.rename(from, to);
}

Result<void, IoError> FaultyFileSystem::sync_directory(const Path& path) {
  if (auto error = injected(FileOperation::SyncDirectory, "fsync")) return failure(std::move(*error));
  if (skip_flushes_) return {};
  return real_.sync_directory(path);
}

Result<void, IoError> FaultyFileSystem::copy_file(const Path& from, const Path& to, const Path& via) {
  if (auto error = injected(FileOperation::CopyFile, "copy")) {
    const std::string bytes = read_text(from);
    write_text(via, bytes.substr(0, bytes.size() / 2));
    return failure(std::move(*error));
  }
  return real_.copy_file(from, to, via);
}

Result<void, IoError> FaultyFileSystem::remove_file(const Path& path) {
  if (auto error = injected(FileOperation::RemoveFile, "unlink")) return failure(std::move(*error));
  return real_.remove_file(path);
}

Result<std::vector<std::string>, IoError> FaultyFileSystem::list_directory(const Path& path) {
  if (auto error = injected(FileOperation::ListDirectory, "opendir")) return failure(std::move(*error));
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
