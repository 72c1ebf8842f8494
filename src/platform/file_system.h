#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "platform/file_descriptor.h"
#include "platform/io_error.h"

namespace talewright::platform {

using Path = std::filesystem::path;

// What read_metadata tells of an entry.
struct Metadata {
  bool is_symbolic_link;
};

// Every file operation the storage layer performs, one call each, so that the
// errors are translated in one place and a test can make any single step fail.
//
// Files are opened without following a symbolic link at the end of the path,
// without waiting and without taking a terminal as the process's own, and
// only regular files are read or written: an entry planted in the data folder
// under a file's name is refused, never followed outside and never left to
// block the window's thread.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // The whole file as bytes.
  [[nodiscard]] virtual Result<std::string, IoError> read_file(const Path& path) = 0;
  // The entry itself, a symbolic link not followed; fails when nothing is there.
  [[nodiscard]] virtual Result<Metadata, IoError> read_metadata(const Path& path) = 0;
  // The folder and every missing parent; a folder that exists already is fine.
  [[nodiscard]] virtual Result<void, IoError> create_directories(const Path& path) = 0;
  // Opens the file for writing, creating it or cutting it to zero length. A
  // file with another name linked to it is refused, since cutting it would
  // change that other file too.
  [[nodiscard]] virtual Result<FileDescriptor, IoError> create_file(const Path& path) = 0;
  [[nodiscard]] virtual Result<void, IoError> write_all(FileDescriptor& file, std::string_view bytes) = 0;
  // Flushes the file's data and metadata to stable storage.
  [[nodiscard]] virtual Result<void, IoError> sync(FileDescriptor& file) = 0;
  [[nodiscard]] virtual Result<void, IoError> close(FileDescriptor file) = 0;
  // Replaces `to` by `from` in one step.
  [[nodiscard]] virtual Result<void, IoError> rename(const Path& from, const Path& to) = 0;
  // Makes a rename inside the folder survive a power loss.
  [[nodiscard]] virtual Result<void, IoError> sync_directory(const Path& path) = 0;
  // Copies the bytes of `from` into `via`, created or cut as by create_file,
  // and renames it to `to` once the copy is whole, so that `to` never holds
  // part of them. Not flushed; on failure `via` may be left behind.
  [[nodiscard]] virtual Result<void, IoError> copy_file(const Path& from, const Path& to, const Path& via) = 0;
  [[nodiscard]] virtual Result<void, IoError> remove_file(const Path& path) = 0;
  // The names of the folder's entries, in the order the system gives them.
  [[nodiscard]] virtual Result<std::vector<std::string>, IoError> list_directory(const Path& path) = 0;
};

}  // namespace talewright::platform
