#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "platform/file_descriptor.h"
#include "platform/io_error.h"

namespace talewright::platform {

using Path = std::filesystem::path;

// An open folder. Every entry is named relative to one, so that the folder
// that was opened, and checked on the way, is the one used, whatever is
// renamed or linked along its path meanwhile.
class Folder {
 public:
  Folder(FileDescriptor descriptor, Path path) : descriptor_(std::move(descriptor)), path_(std::move(path)) {}

  [[nodiscard]] const FileDescriptor& descriptor() const { return descriptor_; }
  // Where it was opened, for messages.
  [[nodiscard]] const Path& path() const { return path_; }

 private:
  FileDescriptor descriptor_;
  Path path_;
};

// Which file an entry is: equal for two names of one file, different for
// any other file as long as both exist.
struct FileIdentity {
  std::uint64_t volume;
  std::uint64_t file;

  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// What read_metadata tells of an entry. A file deleted frees its identity
// for the next entry made, which may be of another kind.
struct Metadata {
  FileIdentity identity;
  bool is_regular_file;
};

// A file just created, open for writing.
struct NewFile {
  FileDescriptor descriptor;
  FileIdentity identity;
};

// Every file operation the storage layer performs, one call each, so that the
// errors are translated in one place and a test can make any single step fail.
//
// Below the data folder nothing is followed: a folder or file that is a
// symbolic link is refused. Files are opened without waiting and without
// taking a terminal as the process's own, and only regular files are read or
// written: an entry planted in the data folder under a file's name is
// refused, never followed outside and never left to block the window's thread.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // The data folder itself, which may be a link (into a synced folder, say).
  // With `create`, the folder and its missing parents are made first.
  enum class Missing { Fail, Create };
  [[nodiscard]] virtual Result<Folder, IoError> open_base_folder(const Path& path, Missing missing) = 0;
  // A folder inside another; a link there is refused.
  [[nodiscard]] virtual Result<Folder, IoError> open_folder(const Folder& parent, std::string_view name) = 0;
  // A folder that exists already is fine.
  [[nodiscard]] virtual Result<void, IoError> create_folder(const Folder& parent, std::string_view name) = 0;

  // The whole file as bytes.
  [[nodiscard]] virtual Result<std::string, IoError> read_file(const Folder& folder, std::string_view name) = 0;
  // The entry itself, a symbolic link not followed; fails when nothing is there.
  [[nodiscard]] virtual Result<Metadata, IoError> read_metadata(const Folder& folder, std::string_view name) = 0;
  // Opens the file for writing, creating it or cutting it to zero length. A
  // file with another name linked to it is refused, since cutting it would
  // change that other file too.
  [[nodiscard]] virtual Result<NewFile, IoError> create_file(const Folder& folder, std::string_view name) = 0;
  [[nodiscard]] virtual Result<void, IoError> write_all(FileDescriptor& file, std::string_view bytes) = 0;
  // Flushes the file's data and metadata to stable storage.
  [[nodiscard]] virtual Result<void, IoError> sync(FileDescriptor& file) = 0;
  [[nodiscard]] virtual Result<void, IoError> close(FileDescriptor file) = 0;
  // Puts the file `from` in the place of `to`, replacing what is there in
  // one step, provided `from` is still the file of that identity: anything
  // else found under `from` is refused and, when it had already taken the
  // place of `to`, put back, so that `to` is never left holding it.
  [[nodiscard]] virtual Result<void, IoError> rename(const Folder& folder, std::string_view from, std::string_view to,
                                                     const FileIdentity& from_identity) = 0;
  // Makes the renames and deletions inside the folder survive a power loss.
  [[nodiscard]] virtual Result<void, IoError> sync_folder(const Folder& folder) = 0;
  [[nodiscard]] virtual Result<void, IoError> remove_file(const Folder& folder, std::string_view name) = 0;
  // The names of the folder's entries, in the order the system gives them.
  [[nodiscard]] virtual Result<std::vector<std::string>, IoError> list_folder(const Folder& folder) = 0;
};

}  // namespace talewright::platform
