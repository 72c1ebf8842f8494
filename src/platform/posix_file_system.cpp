#include "platform/posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <system_error>

namespace talewright::platform {

namespace {

Failure<IoError> errno_failure(std::string_view call) { return failure(IoError::from_errno(errno, call)); }

// Names reach the system as C strings.
std::string c_name(std::string_view name) { return std::string(name); }

FileIdentity identity_of(const struct stat& status) {
  return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

// Relative to the folder's descriptor, or to the working folder for AT_FDCWD.
Result<FileDescriptor, IoError> open_at(int folder, const char* name, int flags) {
  int fd = -1;
  do {
    fd = ::openat(folder, name, flags | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    return errno_failure("open");
  }
  return FileDescriptor(fd);
}

// The entry itself, a link not followed.
Result<struct stat, IoError> entry_status(const Folder& folder, const std::string& name) {
  struct stat status {};
  if (::fstatat(folder.descriptor().get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
    return errno_failure("fstatat");
  }
  return status;
}

enum class Use { Reading, Writing };

// Only a regular file holds a game's text. One that is written must have no
// other name, or cutting and writing it would change a file elsewhere. Its
// status is given back, so that a reader can size its buffer from it.
Result<struct stat, IoError> require_regular_file(const FileDescriptor& file, Use use) {
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) {
    return errno_failure("fstat");
  }
  if (S_ISDIR(status.st_mode)) {
    return failure(IoError::from_errno(EISDIR, "fstat"));
  }
  if (!S_ISREG(status.st_mode)) {
    return failure(IoError::from_errno(EINVAL, "fstat"));
  }
  if (use == Use::Writing && status.st_nlink > 1) {
    return failure(IoError::from_errno(EMLINK, "fstat"));
  }
  return status;
}

struct RegularFile {
  FileDescriptor file;
  struct stat status;
};

// Once the file is known to be regular, its reads and writes wait as a
// file's do: a file system that honours O_NONBLOCK on files (some network and
// user-space ones) could otherwise stop a write halfway with EAGAIN.
Result<void, IoError> make_blocking(const FileDescriptor& file) {
  const int flags = ::fcntl(file.get(), F_GETFL);
  if (flags < 0) {
    return errno_failure("fcntl");
  }
  if (::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
    return errno_failure("fcntl");
  }
  return {};
}

// A symbolic link fails with ELOOP, a FIFO or a device opens without waiting
// for a peer, and a terminal opens without becoming the controlling terminal
// of a process that has none, so that each can be refused and leaves nothing
// behind.
Result<RegularFile, IoError> open_regular_file(const Folder& folder, std::string_view name, int flags, Use use) {
  auto file = open_at(folder.descriptor().get(), c_name(name).c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (!file) {
    return failure(std::move(file).error());
  }
  auto status = require_regular_file(file.value(), use);
  if (!status) {
    return failure(std::move(status).error());
  }
  if (auto blocking = make_blocking(file.value()); !blocking) {
    return failure(std::move(blocking).error());
  }
  return RegularFile{std::move(file).value(), status.value()};
}

// Whether the entry under the name is the regular file of that identity.
bool holds(const Folder& folder, const std::string& name, const FileIdentity& identity) {
  const auto status = entry_status(folder, name);
  return status && S_ISREG(status.value().st_mode) && identity_of(status.value()) == identity;
}

IoError replaced(const Folder& folder, const std::string& name) {
  return IoError::without_code(
      (folder.path() / name).string() + " was replaced by an entry the game did not write, so it was not put in place",
      "rename");
}

int rename_within(const Folder& folder, const std::string& from, const std::string& to, unsigned flags) {
  return ::renameat2(folder.descriptor().get(), from.c_str(), folder.descriptor().get(), to.c_str(), flags);
}

// Some network and user-space file systems know only the plain rename.
bool renames_plainly_only(int code) { return code == EINVAL || code == ENOSYS || code == EOPNOTSUPP; }

// A swap found after a plain rename is reported, though it cannot be undone.
Result<void, IoError> rename_plainly(const Folder& folder, const std::string& from, const std::string& to,
                                     const FileIdentity& identity) {
  if (rename_within(folder, from, to, 0) != 0) {
    return errno_failure("rename");
  }
  if (!holds(folder, to, identity)) {
    return failure(replaced(folder, from));
  }
  return {};
}

// Nothing to exchange with: a first write, or a backup under a new stamp.
Result<void, IoError> rename_into_free_place(const Folder& folder, const std::string& from, const std::string& to,
                                             const FileIdentity& identity) {
  if (rename_within(folder, from, to, RENAME_NOREPLACE) != 0) {
    return renames_plainly_only(errno) ? rename_plainly(folder, from, to, identity) : errno_failure("renameat2");
  }
  if (!holds(folder, to, identity)) {
    static_cast<void>(rename_within(folder, to, from, RENAME_NOREPLACE));
    return failure(replaced(folder, from));
  }
  return {};
}

}  // namespace

Result<Folder, IoError> PosixFileSystem::open_base_folder(const Path& path, Missing missing) {
  if (missing == Missing::Create) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
      return failure(IoError::from_errno(error.value(), "mkdir"));
    }
  }
  auto opened = open_at(AT_FDCWD, path.c_str(), O_RDONLY | O_DIRECTORY);
  if (!opened) {
    return failure(std::move(opened).error());
  }
  return Folder(std::move(opened).value(), path);
}

Result<Folder, IoError> PosixFileSystem::open_folder(const Folder& parent, std::string_view name) {
  const std::string entry = c_name(name);
  auto opened = open_at(parent.descriptor().get(), entry.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
  if (!opened) {
    // A link is refused as not a folder; it is reported as a file opened
    // without following it would be.
    const auto status = entry_status(parent, entry);
    if (opened.error().code() == ENOTDIR && status && S_ISLNK(status.value().st_mode)) {
      return failure(IoError::from_errno(ELOOP, "open"));
    }
    return failure(std::move(opened).error());
  }
  return Folder(std::move(opened).value(), parent.path() / entry);
}

Result<void, IoError> PosixFileSystem::create_folder(const Folder& parent, std::string_view name) {
  if (::mkdirat(parent.descriptor().get(), c_name(name).c_str(), 0777) != 0 && errno != EEXIST) {
    return errno_failure("mkdir");
  }
  return {};
}

Result<std::string, IoError> PosixFileSystem::read_file(const Folder& folder, std::string_view name) {
  auto opened = open_regular_file(folder, name, O_RDONLY, Use::Reading);
  if (!opened) {
    return failure(std::move(opened).error());
  }
  const auto& [file, status] = opened.value();
  std::string bytes;
  if (status.st_size > 0) {
    bytes.reserve(static_cast<std::size_t>(status.st_size));
  }
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR) {
        continue;
      }
      return errno_failure("read");
    }
    if (count == 0) {
      return bytes;
    }
    bytes.append(buffer, static_cast<std::size_t>(count));
  }
}

Result<Metadata, IoError> PosixFileSystem::read_metadata(const Folder& folder, std::string_view name) {
  auto status = entry_status(folder, c_name(name));
  if (!status) {
    return failure(std::move(status).error());
  }
  return Metadata{identity_of(status.value()), S_ISREG(status.value().st_mode)};
}

Result<NewFile, IoError> PosixFileSystem::create_file(const Folder& folder, std::string_view name) {
  // Cut only after the checks: O_TRUNC would empty whatever was planted here.
  auto opened = open_regular_file(folder, name, O_WRONLY | O_CREAT, Use::Writing);
  if (!opened) {
    return failure(std::move(opened).error());
  }
  if (::ftruncate(opened.value().file.get(), 0) != 0) {
    return errno_failure("ftruncate");
  }
  const FileIdentity identity = identity_of(opened.value().status);
  return NewFile{std::move(opened).value().file, identity};
}

Result<void, IoError> PosixFileSystem::write_all(FileDescriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(file.get(), bytes.data(), bytes.size());
    if (count < 0) {
      if (errno == EINTR) {
        continue;
      }
      return errno_failure("write");
    }
    if (count == 0) {
      return failure(IoError::without_code("failed to write whole buffer", "write"));
    }
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return {};
}

Result<void, IoError> PosixFileSystem::sync(FileDescriptor& file) {
  if (::fsync(file.get()) != 0) {
    return errno_failure("fsync");
  }
  return {};
}

Result<void, IoError> PosixFileSystem::close(FileDescriptor file) {
  // Linux releases the descriptor even when close() reports an error, so it is
  // never closed twice.
  if (::close(file.release()) != 0) {
    return errno_failure("close");
  }
  return {};
}

// The two entries are exchanged in one step, so that when what took the
// place of `to` is not the file, swapping them back restores `to`; the old
// `to`, left under `from`, then goes.
Result<void, IoError> PosixFileSystem::rename(const Folder& folder, std::string_view from_name,
                                              std::string_view to_name, const FileIdentity& from_identity) {
  const std::string from = c_name(from_name);
  const std::string to = c_name(to_name);
  if (!holds(folder, from, from_identity)) {
    return failure(replaced(folder, from));
  }
  if (rename_within(folder, from, to, RENAME_EXCHANGE) != 0) {
    if (errno == ENOENT) {
      return rename_into_free_place(folder, from, to, from_identity);
    }
    return renames_plainly_only(errno) ? rename_plainly(folder, from, to, from_identity) : errno_failure("renameat2");
  }
  if (!holds(folder, to, from_identity)) {
    static_cast<void>(rename_within(folder, from, to, RENAME_EXCHANGE));
    return failure(replaced(folder, from));
  }
  // What the old target was is already in its place's backups or gone with
  // the write; a failure to delete it leaves a temporary file the next write
  // cuts and reuses.
  static_cast<void>(::unlinkat(folder.descriptor().get(), from.c_str(), 0));
  return {};
}

Result<void, IoError> PosixFileSystem::sync_folder(const Folder& folder) {
  // Some file systems cannot flush a folder at all and say so with EINVAL;
  // there is nothing more to put on disk, and failing every write there
  // would make the game unable to save.
  if (::fsync(folder.descriptor().get()) != 0 && errno != EINVAL) {
    return errno_failure("fsync");
  }
  return {};
}

Result<void, IoError> PosixFileSystem::remove_file(const Folder& folder, std::string_view name) {
  if (::unlinkat(folder.descriptor().get(), c_name(name).c_str(), 0) != 0) {
    return errno_failure("unlink");
  }
  return {};
}

Result<std::vector<std::string>, IoError> PosixFileSystem::list_folder(const Folder& folder) {
  // A descriptor of its own, read from the start: one shared with the folder
  // would share its reading position too.
  auto listing = open_at(folder.descriptor().get(), ".", O_RDONLY | O_DIRECTORY);
  if (!listing) {
    return failure(std::move(listing).error());
  }
  DIR* opened = ::fdopendir(listing.value().get());
  if (opened == nullptr) {
    return errno_failure("fdopendir");
  }
  static_cast<void>(listing.value().release());
  const std::unique_ptr<DIR, int (*)(DIR*)> directory(opened, &::closedir);
  std::vector<std::string> names;
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(directory.get());
    if (entry == nullptr) {
      if (errno != 0) {
        return errno_failure("readdir");
      }
      return names;
    }
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") {
      names.emplace_back(name);
    }
  }
}

}  // namespace talewright::platform
