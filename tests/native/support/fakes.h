#pragma once

#include <cerrno>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/folder_viewer.h"
#include "platform/posix_file_system.h"

namespace talewright::testing {

using platform::FileDescriptor;
using platform::IoError;
using platform::Path;

enum class FileOperation {
  OpenBaseFolder,
  OpenFolder,
  CreateFolder,
  ReadFile,
  ReadMetadata,
  CreateFile,
  WriteAll,
  Sync,
  Close,
  Rename,
  SyncFolder,
  RemoveFile,
  ListFolder,
};

// One call as the file system received it, with the entry it named: a path
// for the folders and the files named in a folder, the file's path for a
// call on an open file, "from -> to" for a rename.
struct FileCall {
  FileOperation operation;
  std::string entry;

  friend bool operator==(const FileCall&, const FileCall&) = default;
};

void PrintTo(const FileCall& call, std::ostream* out);

// The real file system, except that a chosen call of a chosen operation fails
// with EIO or a chosen code (the tests run as root, where permissions never
// fail). It records every call, so that a test can tell the order in which
// the steps reach the disk.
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

  // Runs the action right before the `occurrence`th call of the operation,
  // counted from now, as another process might act between two steps.
  void before(FileOperation operation, int occurrence, std::function<void()> action) {
    actions_.push_back(Action{operation, occurrence, std::move(action)});
  }

  // The calls made since the last time they were taken.
  [[nodiscard]] std::vector<FileCall> take_calls() { return std::exchange(recorded_, {}); }

  Result<platform::Folder, IoError> open_base_folder(const Path& path, Missing missing) override;
  Result<platform::Folder, IoError> open_folder(const platform::Folder& parent, std::string_view name) override;
  Result<void, IoError> create_folder(const platform::Folder& parent, std::string_view name) override;
  Result<std::string, IoError> read_file(const platform::Folder& folder, std::string_view name) override;
  Result<platform::Metadata, IoError> read_metadata(const platform::Folder& folder, std::string_view name) override;
  Result<platform::NewFile, IoError> create_file(const platform::Folder& folder, std::string_view name) override;
  Result<void, IoError> write_all(FileDescriptor& file, std::string_view bytes) override;
  Result<void, IoError> sync(FileDescriptor& file) override;
  Result<void, IoError> close(FileDescriptor file) override;
  Result<void, IoError> rename(const platform::Folder& folder, std::string_view from, std::string_view to,
                               const platform::FileIdentity& from_identity) override;
  Result<void, IoError> sync_folder(const platform::Folder& folder) override;
  Result<void, IoError> remove_file(const platform::Folder& folder, std::string_view name) override;
  Result<std::vector<std::string>, IoError> list_folder(const platform::Folder& folder) override;

 private:
  struct Failing {
    int occurrence;
    int code;
  };
  struct Action {
    FileOperation operation;
    int calls_left;
    std::function<void()> run;
  };

  // Records and counts the call, and gives the error when it is the one to
  // fail.
  std::optional<IoError> injected(FileOperation operation, std::string entry, std::string_view call);
  // The path a file was created under, by its descriptor.
  [[nodiscard]] std::string path_of(const FileDescriptor& file) const;

  platform::PosixFileSystem real_;
  std::map<FileOperation, Failing> failures_;
  std::map<FileOperation, int> calls_;
  std::map<int, std::string> open_files_;
  std::vector<FileCall> recorded_;
  std::vector<Action> actions_;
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
