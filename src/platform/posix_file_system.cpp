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

Result<FileDescriptor, IoError> open_file(const Path& path, int flags, std::string_view call) {
  int fd = -1;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    return errno_failure(call);
  }
  return FileDescriptor(fd);
}

}  // namespace

Result<std::string, IoError> PosixFileSystem::read_file(const Path& path) {
  auto file = open_file(path, O_RDONLY, "open");
  if (!file) {
    return failure(std::move(file).error());
  }
  std::string bytes;
  struct stat status {};
  if (::fstat(file.value().get(), &status) == 0 && status.st_size > 0) {
    bytes.reserve(static_cast<std::size_t>(status.st_size));
  }
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t count = ::read(file.value().get(), buffer, sizeof buffer);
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

Result<void, IoError> PosixFileSystem::read_metadata(const Path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    return errno_failure("stat");
  }
  return {};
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
  return open_file(path, O_WRONLY | O_CREAT | O_TRUNC, "open");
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
  auto folder = open_file(path, O_RDONLY | O_DIRECTORY, "open");
  if (!folder) {
    return failure(std::move(folder).error());
  }
  return sync(folder.value());
}

Result<void, IoError> PosixFileSystem::copy_file(const Path& from, const Path& to) {
  std::error_code error;
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
  if (error) {
    return error_code_failure(error, "copy");
  }
  return {};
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
