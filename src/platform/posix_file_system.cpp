#include "platform/posix_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace talewright::platform {

namespace {

Failure<IoError> errno_failure(std::string_view call) { return failure(IoError::from_errno(errno, call)); }

Failure<IoError> error_code_failure(const std::error_code& error, std::string_view call) {
  return failure(IoError::from_errno(error.value(), call));
}

Result<FileDescriptor, IoError> open_file(const Path& path, int flags) {
  int fd = -1;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    return errno_failure("open");
  }
  return FileDescriptor(fd);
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

// A symbolic link at the end of the path fails with ELOOP, a FIFO or a device
// opens without waiting for a peer, and a terminal opens without becoming the
// controlling terminal of a process that has none, so that each can be
// refused and leaves nothing behind. Only files are opened so: the data
// folder itself may be a link.
Result<RegularFile, IoError> open_regular_file(const Path& path, int flags, Use use) {
  auto file = open_file(path, flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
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

}  // namespace

Result<std::string, IoError> PosixFileSystem::read_file(const Path& path) {
  auto opened = open_regular_file(path, O_RDONLY, Use::Reading);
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

Result<Metadata, IoError> PosixFileSystem::read_metadata(const Path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) {
    return errno_failure("lstat");
  }
  return Metadata{S_ISLNK(status.st_mode)};
}

Result<void, IoError> PosixFileSystem::create_directories(const Path& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) {
    return error_code_failure(error, "mkdir");
  }
  return {};
}

Result<FileDescriptor, IoError> PosixFileSystem::create_file(const Path& path) {
  // Cut only after the checks: O_TRUNC would empty whatever was planted here.
  auto opened = open_regular_file(path, O_WRONLY | O_CREAT, Use::Writing);
  if (!opened) {
    return failure(std::move(opened).error());
  }
  if (::ftruncate(opened.value().file.get(), 0) != 0) {
    return errno_failure("ftruncate");
  }
  return std::move(opened).value().file;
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

Result<void, IoError> PosixFileSystem::rename(const Path& from, const Path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) {
    return errno_failure("rename");
  }
  return {};
}

Result<void, IoError> PosixFileSystem::sync_directory(const Path& path) {
  auto folder = open_file(path, O_RDONLY | O_DIRECTORY);
  if (!folder) {
    return failure(std::move(folder).error());
  }
  return sync(folder.value());
}

Result<void, IoError> PosixFileSystem::copy_file(const Path& from, const Path& to, const Path& via) {
  auto bytes = read_file(from);
  if (!bytes) {
    return failure(std::move(bytes).error());
  }
  auto copy = create_file(via);
  if (!copy) {
    return failure(std::move(copy).error());
  }
  if (auto written = write_all(copy.value(), bytes.value()); !written) {
    return written;
  }
  if (auto closed = close(std::move(copy).value()); !closed) {
    return closed;
  }
  return rename(via, to);
}

Result<void, IoError> PosixFileSystem::remove_file(const Path& path) {
  if (::unlink(path.c_str()) != 0) {
    return errno_failure("unlink");
  }
  return {};
}

Result<std::vector<std::string>, IoError> PosixFileSystem::list_directory(const Path& path) {
  std::error_code error;
  std::filesystem::directory_iterator entry(path, error);
  if (error) {
    return error_code_failure(error, "opendir");
  }
  std::vector<std::string> names;
  for (; entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    names.push_back(entry->path().filename().string());
  }
  if (error) {
    return error_code_failure(error, "readdir");
  }
  return names;
}

}  // namespace talewright::platform
