#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/detached_process.h"
#include "platform/file_descriptor.h"
#include "platform/folder_viewer.h"
#include "platform/io_error.h"
#include "platform/posix_file_system.h"
#include "support/temp_folder.h"

namespace {

using namespace talewright::platform;
using talewright::testing::read_text;
using talewright::testing::TempFolder;
using talewright::testing::write_text;

TEST(IoErrorText, IsTheSystemDescriptionWithTheCode) {
  EXPECT_EQ(IoError::from_errno(ENOENT, "open").text(), "No such file or directory (os error 2)");
  EXPECT_EQ(IoError::from_errno(EIO, "fsync").text(), "Input/output error (os error 5)");
  EXPECT_EQ(IoError::without_code("failed to write whole buffer", "write").text(), "failed to write whole buffer");
}

// A folder of the test's own, opened as the data folder is.
class PosixFileSystemInAFolder : public ::testing::Test {
 protected:
  static Folder open(PosixFileSystem& files, const TempFolder& temp) {
    auto folder = files.open_base_folder(temp.path(), FileSystem::Missing::Fail);
    EXPECT_TRUE(folder);
    return std::move(folder).value();
  }

  TempFolder temp;
  PosixFileSystem files;
  Folder folder = open(files, temp);
};

// A new file of that name holding the text, closed; its identity.
FileIdentity write_new_file(PosixFileSystem& files, const Folder& folder, std::string_view name,
                            std::string_view text) {
  auto file = files.create_file(folder, name);
  if (!file) {
    ADD_FAILURE() << file.error().text();
    return {};
  }
  EXPECT_TRUE(files.write_all(file.value().descriptor, text));
  const FileIdentity identity = file.value().identity;
  EXPECT_TRUE(files.close(std::move(file).value().descriptor));
  return identity;
}

TEST_F(PosixFileSystemInAFolder, TellsNotFoundFromOtherFailures) {
  write_text(temp.path() / "file", "x");
  std::filesystem::create_directories(temp.path() / "folder");

  const auto missing_file = files.read_file(folder, "missing");
  const auto missing_folder = files.open_folder(folder, "missing");
  const auto missing_base = files.open_base_folder(temp.path() / "no" / "such", FileSystem::Missing::Fail);
  const auto a_folder = files.read_file(folder, "folder");
  const auto a_file = files.open_folder(folder, "file");
  ASSERT_FALSE(missing_file);
  ASSERT_FALSE(missing_folder);
  ASSERT_FALSE(missing_base);
  ASSERT_FALSE(a_folder);
  ASSERT_FALSE(a_file);
  EXPECT_TRUE(missing_file.error().is_not_found());
  EXPECT_TRUE(missing_folder.error().is_not_found());
  EXPECT_TRUE(missing_base.error().is_not_found());
  EXPECT_FALSE(a_folder.error().is_not_found());
  EXPECT_EQ(a_folder.error().text(), "Is a directory (os error 21)");
  EXPECT_EQ(a_file.error().text(), "Not a directory (os error 20)");
}

// Below the data folder a link is never a way through, whether it leads to
// a folder or not.
TEST_F(PosixFileSystemInAFolder, OpensNoFolderThroughALink) {
  std::filesystem::create_directories(temp.path() / "real");
  std::filesystem::create_directory_symlink(temp.path() / "real", temp.path() / "link");

  const auto linked = files.open_folder(folder, "link");

  ASSERT_FALSE(linked);
  EXPECT_EQ(linked.error().text(), "Too many levels of symbolic links (os error 40)");
  EXPECT_TRUE(files.open_folder(folder, "real"));
}

// A folder opened stays the folder used when its name is taken by a link to
// another one afterwards.
TEST_F(PosixFileSystemInAFolder, WritesIntoTheFolderOpenedWhateverTakesItsNameLater) {
  std::filesystem::create_directories(temp.path() / "saves");
  std::filesystem::create_directories(temp.path() / "elsewhere");
  auto saves = files.open_folder(folder, "saves");
  ASSERT_TRUE(saves);

  std::filesystem::rename(temp.path() / "saves", temp.path() / "moved");
  std::filesystem::create_directory_symlink(temp.path() / "elsewhere", temp.path() / "saves");
  static_cast<void>(write_new_file(files, saves.value(), "slot-1.json", "text"));

  EXPECT_EQ(read_text(temp.path() / "moved" / "slot-1.json"), "text");
  EXPECT_TRUE(std::filesystem::is_empty(temp.path() / "elsewhere"));
}

TEST_F(PosixFileSystemInAFolder, CreateFileCutsAnExistingFile) {
  write_text(temp.path() / "file", "a much longer old text");

  auto file = files.create_file(folder, "file");
  ASSERT_TRUE(file);
  ASSERT_TRUE(files.write_all(file.value().descriptor, "new"));
  ASSERT_TRUE(files.sync(file.value().descriptor));
  ASSERT_TRUE(files.close(std::move(file).value().descriptor));

  EXPECT_EQ(read_text(temp.path() / "file"), "new");
}

// Once the file is known to be regular, it is written as a file is: waiting
// for the file system rather than stopping halfway with EAGAIN.
TEST_F(PosixFileSystemInAFolder, CreateFileGivesADescriptorThatWaits) {

  auto file = files.create_file(folder, "file");

  ASSERT_TRUE(file);
  const int flags = ::fcntl(file.value().descriptor.get(), F_GETFL);
  ASSERT_GE(flags, 0);
  EXPECT_EQ(flags & O_NONBLOCK, 0);
  EXPECT_EQ(flags & O_ACCMODE, O_WRONLY);
}

// A written file takes the place of an existing target and of a missing one
// alike, and leaves nothing under its own name.
TEST_F(PosixFileSystemInAFolder, RenameReplacesATargetOrTakesAFreePlace) {
  write_text(temp.path() / "existing", "old");

  for (const auto* target : {"existing", "missing"}) {
    const FileIdentity identity = write_new_file(files, folder, "new.tmp", target);

    EXPECT_TRUE(files.rename(folder, "new.tmp", target, identity)) << target;
    EXPECT_EQ(read_text(temp.path() / target), target);
  }
  EXPECT_FALSE(std::filesystem::exists(temp.path() / "new.tmp"));
}

// What took the written file's name after it was closed is neither put in the
// target's place nor removed.
TEST_F(PosixFileSystemInAFolder, RenameRefusesAnEntryThatIsNotTheFileWritten) {
  write_text(temp.path() / "target", "old");
  const FileIdentity identity = write_new_file(files, folder, "new.tmp", "new");
  std::filesystem::remove(temp.path() / "new.tmp");
  ASSERT_EQ(::mkfifo((temp.path() / "new.tmp").c_str(), 0600), 0);

  const auto renamed = files.rename(folder, "new.tmp", "target", identity);

  ASSERT_FALSE(renamed);
  EXPECT_EQ(renamed.error().text(), (temp.path() / "new.tmp").string() +
                                        " was replaced by an entry the game did not write, so it was not put in place");
  EXPECT_EQ(read_text(temp.path() / "target"), "old");
  EXPECT_TRUE(std::filesystem::is_fifo(temp.path() / "new.tmp"));
}

TEST_F(PosixFileSystemInAFolder, ListsAFolderAfreshEachTime) {
  write_text(temp.path() / "a", "");
  write_text(temp.path() / "b", "");

  for (int round = 0; round < 2; ++round) {
    auto names = files.list_folder(folder);
    ASSERT_TRUE(names);
    std::ranges::sort(names.value());
    EXPECT_EQ(names.value(), (std::vector<std::string>{"a", "b"})) << round;
  }
}

enum class TerminalRead { Refused, NoNewSession, NoTerminal, NotRefused, TookTheTerminal };

void PrintTo(TerminalRead outcome, std::ostream* out) {
  constexpr const char* names[] = {"refused", "no new session", "no terminal to open", "not refused",
                                   "refused, but the terminal became the process's own"};
  *out << names[static_cast<int>(outcome)];
}

// A process in a session of its own has no controlling terminal, and the
// first terminal it opens would become it, unless told otherwise.
TerminalRead read_a_terminal_in_a_new_session() {
  if (::setsid() < 0) {
    return TerminalRead::NoNewSession;
  }
  const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (terminal < 0 || ::grantpt(terminal) != 0 || ::unlockpt(terminal) != 0 || ::ptsname(terminal) == nullptr) {
    return TerminalRead::NoTerminal;
  }
  PosixFileSystem files;
  const Path path = ::ptsname(terminal);
  const auto folder = files.open_base_folder(path.parent_path(), FileSystem::Missing::Fail);
  if (!folder) {
    return TerminalRead::NoTerminal;
  }
  const auto read = files.read_file(folder.value(), path.filename().string());
  if (read || read.error().code() != EINVAL) {
    return TerminalRead::NotRefused;
  }
  return ::open("/dev/tty", O_RDONLY | O_NOCTTY) < 0 ? TerminalRead::Refused : TerminalRead::TookTheTerminal;
}

TEST(PosixFileSystem, RefusesATerminalWithoutTakingItAsTheProcesssOwn) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::_exit(static_cast<int>(read_a_terminal_in_a_new_session()));
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(static_cast<TerminalRead>(WEXITSTATUS(status)), TerminalRead::Refused);
}

// Everything written into the named pipe until its writer closes it; opening
// the pipe waits for the writer to come.
std::string read_pipe(const Path& pipe) {
  std::ifstream stream(pipe, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

bool has_unreaped_child() {
  errno = 0;
  return ::waitpid(-1, nullptr, WNOHANG) != -1 || errno != ECHILD;
}

// Given no time to wait, start_detached does not wait for the program.
constexpr std::chrono::milliseconds no_patience{0};
// Given all the time there is, it answers as soon as the program has ended.
constexpr std::chrono::milliseconds all_patience = std::chrono::hours(1);

// The program is held at a pipe until the test opens the pipe's other end, so
// start_detached can only return while the program runs: one that waited for
// it would never return, and CTest's timeout would end the test.
TEST(DetachedProcess, ReturnsWhileTheProgramRunsAndLeavesNoChild) {
  TempFolder folder;
  const Path gate = folder.path() / "gate";
  ASSERT_EQ(::mkfifo(gate.c_str(), 0600), 0);

  const auto started = start_detached("sh", {"-c", "exec cat \"$0\"", gate.string()}, no_patience);
  ASSERT_TRUE(started);
  EXPECT_EQ(started.value(), std::nullopt);
  EXPECT_FALSE(has_unreaped_child());

  // Opening the gate waits for the program to open its end; closing it ends the program.
  const FileDescriptor opened(::open(gate.c_str(), O_WRONLY | O_CLOEXEC));
  EXPECT_GE(opened.get(), 0);
}

TEST(DetachedProcess, ReportsAProgramThatCannotStart) {
  const auto started = start_detached("talewright-no-such-program", {}, all_patience);
  ASSERT_FALSE(started);
  EXPECT_EQ(started.error().text(), "No such file or directory (os error 2)");
  EXPECT_FALSE(has_unreaped_child());
}

TEST(DetachedProcess, TellsHowAProgramThatEndedInTimeEnded) {
  for (const auto& [script, status] : std::vector<std::pair<std::string, int>>{
           {"exit 0", 0}, {"exit 3", 3}, {"kill -TERM $$", 128 + SIGTERM}}) {
    const auto started = start_detached("sh", {"-c", script}, all_patience);
    ASSERT_TRUE(started) << script;
    EXPECT_EQ(started.value(), std::optional<int>(status)) << script;
  }
  EXPECT_FALSE(has_unreaped_child());
}

TEST(ProgramFolderViewer, StartsTheProgramWithTheFolderAsItsOnlyArgument) {
  TempFolder folder;
  const Path program = folder.path() / "viewer";
  const Path marker = folder.path() / "arguments";
  write_text(program, "#!/bin/sh\nprintf '%s|' \"$@\" > '" + marker.string() + "'\n");
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  ASSERT_EQ(::mkfifo(marker.c_str(), 0600), 0);
  const Path shown = folder.path() / "a folder" / "saves";

  // Held at the pipe, the program still runs when the viewer lets it go.
  ASSERT_TRUE(ProgramFolderViewer(program.string(), no_patience).show(shown));

  EXPECT_EQ(read_pipe(marker), shown.string() + "|");
}

// While it lives, what this process writes to its standard streams goes to
// a file instead.
class CapturedOutput {
 public:
  explicit CapturedOutput(const Path& file)
      : capture_(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)),
        output_(::dup(STDOUT_FILENO)),
        errors_(::dup(STDERR_FILENO)) {
    ::fflush(nullptr);
    ::dup2(capture_.get(), STDOUT_FILENO);
    ::dup2(capture_.get(), STDERR_FILENO);
  }
  CapturedOutput(const CapturedOutput&) = delete;
  CapturedOutput& operator=(const CapturedOutput&) = delete;
  ~CapturedOutput() {
    ::fflush(nullptr);
    ::dup2(output_.get(), STDOUT_FILENO);
    ::dup2(errors_.get(), STDERR_FILENO);
  }

 private:
  FileDescriptor capture_;
  FileDescriptor output_;
  FileDescriptor errors_;
};

// An opener with nothing to hand the folder to complains on its streams and
// fails: the game says so in its own words, and the complaint reaches no
// terminal.
TEST(ProgramFolderViewer, SaysThatAProgramThatFailedCouldNotShowTheFolderAndKeepsItsNoiseOut) {
  TempFolder folder;
  const Path program = folder.path() / "viewer";
  write_text(program, "#!/bin/sh\necho 'viewer: no method available' >&2\necho 'viewer: giving up'\nexit 3\n");
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  const Path output = folder.path() / "output";

  const auto shown = [&] {
    const CapturedOutput capturing(output);
    return ProgramFolderViewer(program.string(), all_patience).show(folder.path());
  }();

  ASSERT_FALSE(shown);
  EXPECT_EQ(shown.error().text(), program.string() + " could not show it and ended with status 3");
  EXPECT_EQ(read_text(output), "");
}

TEST(ProgramFolderViewer, SaysThatAProgramCouldNotBeStarted) {
  const auto shown = ProgramFolderViewer("talewright-no-such-program", all_patience).show("/");
  ASSERT_FALSE(shown);
  EXPECT_EQ(shown.error().text(),
            "talewright-no-such-program could not be started: No such file or directory (os error 2)");
}

}  // namespace
