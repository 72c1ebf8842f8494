#include "platform/detached_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_descriptor.h"

namespace talewright::platform {

namespace {

// Only async-signal-safe calls between fork and exec: the caller may be a
// threaded GUI process.
[[noreturn]] void report_and_exit(int report_fd, int code) {
  const ssize_t ignored = ::write(report_fd, &code, sizeof code);
  static_cast<void>(ignored);
  ::_exit(127);
}

[[noreturn]] void run_intermediate_child(int report_fd, char* const* argv) {
  const pid_t program = ::fork();
  if (program < 0) {
    report_and_exit(report_fd, errno);
  }
  if (program == 0) {
    // The program starts with the signal state of a fresh process, not with
    // whatever the game's toolkit has blocked or ignored.
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::signal(SIGPIPE, SIG_DFL);
    ::execvp(argv[0], argv);
    report_and_exit(report_fd, errno);
  }
  ::_exit(0);
}

Result<void, IoError> wait_for_exit(pid_t child) {
  while (::waitpid(child, nullptr, 0) < 0) {
    if (errno != EINTR) {
      return failure(IoError::from_errno(errno, "waitpid"));
    }
  }
  return {};
}

// The report pipe closes on exec, so end of file means the program started.
Result<void, IoError> read_start_report(const FileDescriptor& report) {
  int code = 0;
  ssize_t count = 0;
  do {
    count = ::read(report.get(), &code, sizeof code);
  } while (count < 0 && errno == EINTR);
  if (count < 0) {
    return failure(IoError::from_errno(errno, "read"));
  }
  if (count == static_cast<ssize_t>(sizeof code)) {
    return failure(IoError::from_errno(code, "execvp"));
  }
  return {};
}

}  // namespace

Result<void, IoError> start_detached(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& word : words) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);

  int pipe_ends[2];
  if (::pipe2(pipe_ends, O_CLOEXEC) != 0) {
    return failure(IoError::from_errno(errno, "pipe2"));
  }
  FileDescriptor report_reader(pipe_ends[0]);
  FileDescriptor report_writer(pipe_ends[1]);

  const pid_t intermediate = ::fork();
  if (intermediate < 0) {
    return failure(IoError::from_errno(errno, "fork"));
  }
  if (intermediate == 0) {
    run_intermediate_child(report_writer.get(), argv.data());
  }
  // Only the children may hold the write end, or the report never ends.
  report_writer = FileDescriptor(-1);
  auto reaped = wait_for_exit(intermediate);
  auto started = read_start_report(report_reader);
  if (!started) {
    return started;
  }
  return reaped;
}

}  // namespace talewright::platform
