#pragma once

#include <cerrno>
#include <chrono>
#include <map>
#include <optional>
#include <vector>

#include "platform/clock.h"
#include "platform/folder_viewer.h"
#include "platform/posix_file_system.h"

namespace talewright::testing {

using platform::FileDescriptor;
using platform::IoError;
using platform::Path;

enum class FileOperation {
  ReadFile,
  ReadMetadata,
  CreateDirectories,
  CreateFile,
  WriteAll,
  Sync,
  Close,
  Rename,
  SyncDirectory,
  CopyFile,
  RemoveFile,
  ListDirectory,
};

// The real file system, except that a chosen call of a chosen operation fails
// with EIO or a chosen code (the tests run as root, where permissions never
// fail). A failed copy first writes half of the bytes to its temporary file,
// as a copy that breaks off would.
class FaultyFileSystem final : public platform::FileSystem {
 public:
  // Fails the `occurrence`th call of the operation, counted from now.
  void fail(FileOperation operation, int occurrence = 1, int code = EIO) {
    failures_[operation] = Failing{occurrence, code};
    calls_[operation] = 0;
  }

  // From now on flushes succeed without waiting for the disk. A killed
  // process loses nothing the system already holds, so tests that only kill
  // processes need not wait for it.
  void skip_flushes() { skip_flushes_ = true; }

  Result<std::string, IoError> read_file(const Path& path) override;
  Result<platform::Metadata, IoError> read_metadata(const Path& path) override;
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

 private:
  struct Failing {
    int occurrence;
    int code;
  };

  // Counts the call and gives the error when it is the one to fail.
  std::optional<IoError> injected(FileOperation operation, std::string_view call);

  platform::PosixFileSystem real_;
  std::map<FileOperation, Failing> failures_;
  std::map<FileOperation, int> calls_;
  bool skip_flushes_ = false;
};

class FakeClock final : public platform::Clock {
 public:
  explicit FakeClock(std::chrono::system_clock::time_point now) : now_(now) {}
  [[nodiscard]] std::chrono::system_clock::time_point now() const override { return now_; }
  void set(std::chrono::system_clock::time_point now) { now_ = now; }

 private:
  std::chrono::system_clock::time_point now_;
};

// Records each folder it is asked to show and whether that folder existed.
class FakeFolderViewer final : public platform::FolderViewer {
 public:
  struct Shown {
    Path folder;
    bool existed;
    friend bool operator==(const Shown&, const Shown&) = default;
  };

  Result<void, IoError> show(const Path& folder) override;
  void fail_with(int code) { failure_code_ = code; }
  [[nodiscard]] const std::vector<Shown>& shown() const { return shown_; }

 private:
  std::optional<int> failure_code_;
  std::vector<Shown> shown_;
};

}  // namespace talewright::testing
