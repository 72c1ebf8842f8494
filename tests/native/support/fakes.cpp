#include "support/fakes.h"

#include <filesystem>

namespace talewright::testing {

namespace {

std::string entry_in(const platform::Folder& folder, std::string_view name) {
  return (folder.path() / name).string();
}

}  // namespace

void PrintTo(const FileCall& call, std::ostream* out) {
  constexpr const char* names[] = {"open_base_folder", "open_folder", "create_folder", "read_file",
                                   "read_metadata",    "create_file", "write_all",     "sync",
                                   "close",            "rename",      "sync_folder",   "remove_file",
                                   "list_folder"};
  *out << names[static_cast<int>(call.operation)] << " " << call.entry;
}

std::optional<IoError> FaultyFileSystem::injected(FileOperation operation, std::string entry, std::string_view call) {
  recorded_.push_back(FileCall{operation, std::move(entry)});
  for (auto& action : actions_) {
    if (action.operation == operation && --action.calls_left == 0) {
      action.run();
    }
  }
  const int count = ++calls_[operation];
  const auto found = failures_.find(operation);
  if (found == failures_.end() || found->second.occurrence != count) {
    return std::nullopt;
  }
  return IoError::from_errno(found->second.code, call);
}

std::string FaultyFileSystem::path_of(const FileDescriptor& file) const {
  const auto found = open_files_.find(file.get());
  return found == open_files_.end() ? std::string() : found->second;
}

Result<platform::Folder, IoError> FaultyFileSystem::open_base_folder(const Path& path, Missing missing) {
  if (auto error = injected(FileOperation::OpenBaseFolder, path.string(), "open")) return failure(std::move(*error));
  return real_.open_base_folder(path, missing);
}

Result<platform::Folder, IoError> FaultyFileSystem::open_folder(const platform::Folder& parent, std::string_view name) {
  if (auto error = injected(FileOperation::OpenFolder, entry_in(parent, name), "open")) {
    return failure(std::move(*error));
  }
  return real_.open_folder(parent, name);
}

Result<void, IoError> FaultyFileSystem::create_folder(const platform::Folder& parent, std::string_view name) {
  if (auto error = injected(FileOperation::CreateFolder, entry_in(parent, name), "mkdir")) {
    return failure(std::move(*error));
  }
  return real_.create_folder(parent, name);
}

Result<std::string, IoError> FaultyFileSystem::read_file(const platform::Folder& folder, std::string_view name) {
  if (auto error = injected(FileOperation::ReadFile, entry_in(folder, name), "read")) return failure(std::move(*error));
  return real_.read_file(folder, name);
}

Result<platform::Metadata, IoError> FaultyFileSystem::read_metadata(const platform::Folder& folder,
                                                                    std::string_view name) {
  if (auto error = injected(FileOperation::ReadMetadata, entry_in(folder, name), "fstatat")) {
    return failure(std::move(*error));
  }
  return real_.read_metadata(folder, name);
}

Result<platform::NewFile, IoError> FaultyFileSystem::create_file(const platform::Folder& folder,
                                                                 std::string_view name) {
  if (auto error = injected(FileOperation::CreateFile, entry_in(folder, name), "open")) {
    return failure(std::move(*error));
  }
  auto created = real_.create_file(folder, name);
  if (created) {
    open_files_[created.value().descriptor.get()] = entry_in(folder, name);
  }
  return created;
}

Result<void, IoError> FaultyFileSystem::write_all(FileDescriptor& file, std::string_view bytes) {
  if (auto error = injected(FileOperation::WriteAll, path_of(file), "write")) {
    // Half the text reaches the file before the failure, as on a full disk.
    static_cast<void>(real_.write_all(file, bytes.substr(0, bytes.size() / 2)));
    return failure(std::move(*error));
  }
  return real_.write_all(file, bytes);
}

Result<void, IoError> FaultyFileSystem::sync(FileDescriptor& file) {
  if (auto error = injected(FileOperation::Sync, path_of(file), "fsync")) return failure(std::move(*error));
  if (skip_flushes_) return {};
  return real_.sync(file);
}

Result<void, IoError> FaultyFileSystem::close(FileDescriptor file) {
  const std::string path = path_of(file);
  open_files_.erase(file.get());
  if (auto error = injected(FileOperation::Close, path, "close")) return failure(std::move(*error));
  return real_.close(std::move(file));
}

Result<void, IoError> FaultyFileSystem::rename(const platform::Folder& folder, std::string_view from,
                                               std::string_view to, const platform::FileIdentity& from_identity) {
  if (auto error = injected(FileOperation::Rename, entry_in(folder, from) + " -> " + std::string(to), "rename")) {
    return failure(std::move(*error));
  }
  return real_.rename(folder, from, to, from_identity);
}

Result<void, IoError> FaultyFileSystem::sync_folder(const platform::Folder& folder) {
  if (auto error = injected(FileOperation::SyncFolder, folder.path().string(), "fsync")) {
    return failure(std::move(*error));
  }
  if (skip_flushes_) return {};
  return real_.sync_folder(folder);
}

Result<void, IoError> FaultyFileSystem::remove_file(const platform::Folder& folder, std::string_view name) {
  if (auto error = injected(FileOperation::RemoveFile, entry_in(folder, name), "unlink")) {
    return failure(std::move(*error));
  }
  return real_.remove_file(folder, name);
}

Result<std::vector<std::string>, IoError> FaultyFileSystem::list_folder(const platform::Folder& folder) {
  if (auto error = injected(FileOperation::ListFolder, folder.path().string(), "opendir")) {
    return failure(std::move(*error));
  }
  return real_.list_folder(folder);
}

Result<void, IoError> FakeFolderViewer::show(const Path& folder) {
  if (failure_code_) {
    return failure(IoError::from_errno(*failure_code_, "execvp"));
  }
  shown_.push_back(Shown{folder, std::filesystem::is_directory(folder)});
  return {};
}

}  // namespace talewright::testing
