#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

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

TEST(PosixFileSystem, TellsNotFoundFromOtherFailures) {
  TempFolder folder;
  PosixFileSystem files;
  write_text(folder.path() / "file", "x");

  const auto missing_file = files.read_file(folder.path() / "missing");
  const auto missing_folder = files.read_file(folder.path() / "no" / "such" / "file");
  const auto a_folder = files.read_file(folder.path());
  ASSERT_FALSE(missing_file);
  ASSERT_FALSE(missing_folder);
  ASSERT_FALSE(a_folder);
  EXPECT_TRUE(missing_file.error().is_not_found());
  EXPECT_TRUE(missing_folder.error().is_not_found());
  EXPECT_FALSE(a_folder.error().is_not_found());
  EXPECT_EQ(a_folder.error().text(), "Is a directory (os error 21)");
  EXPECT_TRUE(files.list_directory(folder.path() / "missing").error().is_not_found());
  EXPECT_FALSE(files.list_directory(folder.path() / "file").error().is_not_found());
}

TEST(PosixFileSystem, CreateFileCutsAnExistingFile) {
  TempFolder folder;
  PosixFileSystem files;
  const Path path = folder.path() / "file";
  write_text(path, "a much longer old text");

  auto file = files.create_file(path);
  ASSERT_TRUE(file);
  ASSERT_TRUE(files.write_all(file.value(), "new"));
  ASSERT_TRUE(files.sync(file.value()));
  ASSERT_TRUE(files.close(std::move(file).value()));

  EXPECT_EQ(read_text(path), "new");
}

// Once the file is known to be regular, it is written as a file is: waiting
// for the file system rather than stopping halfway with EAGAIN.
TEST(PosixFileSystem, CreateFileGivesADescriptorThatWaits) {
  TempFolder folder;
  PosixFileSystem files;

  auto file = files.create_file(folder.path() / "file");

  ASSERT_TRUE(file);
  const int flags = ::fcntl(file.value().get(), F_GETFL);
  ASSERT_GE(flags, 0);
  EXPECT_EQ(flags & O_NONBLOCK, 0);
  EXPECT_EQ(flags & O_ACCMODE, O_WRONLY);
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
  const auto read = PosixFileSystem().read_file(::ptsname(terminal));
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

// The program is held at a pipe until the test opens the pipe's other end, so
// start_detached can only return while the program runs: one that waited for
// it would never return, and CTest's timeout would end the test.
TEST(DetachedProcess, ReturnsWhileTheProgramRunsAndLeavesNoChild) {
  TempFolder folder;
  const Path gate = folder.path() / "gate";
  ASSERT_EQ(::mkfifo(gate.c_str(), 0600), 0);

  // The program lets go of the test's output, which the test runner waits on.
  ASSERT_TRUE(start_detached("sh", {"-c", "exec cat \"$0\" </dev/null >/dev/null 2>&1", gate.string()}));
  EXPECT_FALSE(has_unreaped_child());

  // Opening the gate waits for the program to open its end; closing it ends the program.
  const FileDescriptor opened(::open(gate.c_str(), O_WRONLY | O_CLOEXEC));
  EXPECT_GE(opened.get(), 0);
}

TEST(DetachedProcess, ReportsAProgramThatCannotStart) {
  const auto started = start_detached("talewright-no-such-program", {});
  ASSERT_FALSE(started);
  EXPECT_EQ(started.error().text(), "No such file or directory (os error 2)");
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

  ASSERT_TRUE(ProgramFolderViewer(program.string()).show(shown));

  EXPECT_EQ(read_pipe(marker), shown.string() + "|");
}

}  // namespace
