#include "platform/detached_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_descriptor.h"

namespace talewright::platform {

namespace {

// What the children tell through the report pipe, each in one write.
struct Report {
  enum class Kind : int { CouldNotStart, Ended };
  Kind kind;
  // The errno of a start that failed, or the exit status.
  int value;
};

// Only async-signal-safe calls between fork and exec: the caller may be a
// threaded GUI process.
[[noreturn]] void report_and_exit(int report_fd, Report report, int exit_code) {
  const ssize_t ignored = ::write(report_fd, &report, sizeof report);
  static_cast<void>(ignored);
  ::_exit(exit_code);
}

// The program starts with the signal state of a fresh process, not with
// whatever the game's toolkit has blocked or ignored, and what it prints is
// not the player's to read: the game says itself what became of it.
[[noreturn]] void run_program(int report_fd, char* const* argv) {
  sigset_t none;
  ::sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  ::signal(SIGPIPE, SIG_DFL);
  const int nowhere = ::open("/dev/null", O_RDWR);
  if (nowhere >= 0) {
    ::dup2(nowhere, STDIN_FILENO);
    ::dup2(nowhere, STDOUT_FILENO);
    ::dup2(nowhere, STDERR_FILENO);
    if (nowhere > STDERR_FILENO) {
      ::close(nowhere);
    }
  }
  ::execvp(argv[0], argv);
  report_and_exit(report_fd, Report{Report::Kind::CouldNotStart, errno}, 127);
}

// Waits for the program and reports how it ended. The game may have stopped
// listening by then; the report is then lost, and the watcher ends anyway.
[[noreturn]] void watch_program(int report_fd, char* const* argv) {
  const pid_t program = ::fork();
  if (program < 0) {
    report_and_exit(report_fd, Report{Report::Kind::CouldNotStart, errno}, 127);
  }
  if (program == 0) {
    run_program(report_fd, argv);
  }
  int status = 0;
  while (::waitpid(program, &status, 0) < 0) {
    if (errno != EINTR) {
      ::_exit(0);
    }
  }
  const int ended = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  report_and_exit(report_fd, Report{Report::Kind::Ended, ended}, 0);
}

[[noreturn]] void run_intermediate_child(int report_fd, char* const* argv) {
  const pid_t watcher = ::fork();
  if (watcher < 0) {
    report_and_exit(report_fd, Report{Report::Kind::CouldNotStart, errno}, 127);
  }
  if (watcher == 0) {
    watch_program(report_fd, argv);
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

// The first report, or none when there is none within the time: the program
// still runs. The pipe ends without one only if the watcher itself was
// killed, which says nothing against the program.
Result<std::optional<int>, IoError> read_report(const FileDescriptor& reports, std::chrono::milliseconds patience) {
  pollfd waiting{reports.get(), POLLIN, 0};
  int ready = 0;
  do {
    ready = ::poll(&waiting, 1, static_cast<int>(patience.count()));
  } while (ready < 0 && errno == EINTR);
  if (ready < 0) {
    return failure(IoError::from_errno(errno, "poll"));
  }
  if (ready == 0) {
    return std::optional<int>();
  }
  Report report{};
  ssize_t count = 0;
  do {
    count = ::read(reports.get(), &report, sizeof report);
  } while (count < 0 && errno == EINTR);
  if (count < 0) {
    return failure(IoError::from_errno(errno, "read"));
  }
  if (count != static_cast<ssize_t>(sizeof report)) {
    return std::optional<int>();
  }
  if (report.kind == Report::Kind::CouldNotStart) {
    return failure(IoError::from_errno(report.value, "execvp"));
  }
  return std::optional<int>(report.value);
}

}  // namespace

Result<std::optional<int>, IoError> start_detached(const std::string& program,
                                                   const std::vector<std::string>& arguments,
                                                   std::chrono::milliseconds patience) {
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
  if (auto reaped = wait_for_exit(intermediate); !reaped) {
    return failure(std::move(reaped).error());
  }
  return read_report(report_reader, patience);
}

}  // namespace talewright::platform
