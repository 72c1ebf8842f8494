#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <thread>
#include <utility>

#include "storage/atomic_write.h"
#include "storage/backup_stamp.h"
#include "support/storage_fixture.h"

namespace {

using namespace talewright::storage;
using namespace talewright::testing;

constexpr int kills = 1000;
constexpr auto longest_delay = std::chrono::microseconds(1500);
constexpr std::size_t backups_kept = 3;

// Five texts, each of its own length, so that a copy cut off at any point
// equals none of them.
// Every write stores the text that follows the target's current one, so the
// three backups after a write are always the three texts before it.
std::vector<std::string> make_versions() {
  std::vector<std::string> versions;
  for (int index = 0; index < 5; ++index) {
    versions.push_back("version " + std::to_string(index) + ":" +
                       std::string(16 * 1024 + static_cast<std::size_t>(index) * 3000,
                                   static_cast<char>('a' + index)));
  }
  return versions;
}

const std::vector<std::string> versions = make_versions();

std::optional<std::size_t> version_of(const std::string& text) {
  const auto found = std::ranges::find(versions, text);
  if (found == versions.end()) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(found - versions.begin());
}

std::size_t before(std::size_t version, std::size_t steps) {
  return (version + versions.size() * steps - steps) % versions.size();
}

struct Target {
  std::string name;
  Path file;
  Path backup_folder;
  std::function<bool(talewright::platform::FileSystem&, const talewright::platform::Clock&, const std::string&)>
      write;
};

// What the checks found over the whole run; all of it should stay empty.
struct Findings {
  std::set<std::string> torn_backups;
  int torn_targets = 0;
  int wrong_restore_points = 0;
  std::size_t most_other_entries = 0;
};

// Where the kills landed, judged by what each left behind. A kill that left a
// temporary file or a backup copy caught a write in the middle; a run with
// few of those tested little but kills before the writers began.
struct Landings {
  int temporary_file_left = 0;
  int backup_copy_left = 0;
  int finished_steps_only = 0;
  int no_trace = 0;

  [[nodiscard]] int mid_write() const { return temporary_file_left + backup_copy_left; }
};

// The copy a backup is made in, as the file system shows it; a copy left by
// an earlier kill is told from a new one by its time and size. One cut and
// written again to the same size within the same tick of the file clock
// passes for the old one, which can only undercount.
struct CopyTrace {
  std::filesystem::file_time_type time;
  std::uintmax_t size;
  bool operator==(const CopyTrace&) const = default;
};

std::optional<CopyTrace> copy_trace(const Path& backup_folder) {
  const Path copy = backup_folder / "copy-in-progress.tmp";
  std::error_code error;
  const auto time = std::filesystem::last_write_time(copy, error);
  const auto size = error ? 0 : std::filesystem::file_size(copy, error);
  if (error) {
    return std::nullopt;
  }
  return CopyTrace{time, size};
}

// Writers running in child processes; any still alive when the owner is
// dropped are killed, so a failed test leaves none behind.
class Writers {
 public:
  Writers() = default;
  Writers(const Writers&) = delete;
  Writers& operator=(const Writers&) = delete;
  ~Writers() {
    for (const pid_t pid : pids_) {
      ::kill(pid, SIGKILL);
    }
    static_cast<void>(reap());
  }

  void add(pid_t pid) { pids_.push_back(pid); }
  [[nodiscard]] std::size_t size() const { return pids_.size(); }

  void kill(std::size_t index) const { ::kill(pids_[index], SIGKILL); }

  // Waits for every writer to end, and says whether each was killed, as it
  // should be, rather than failing on its own.
  [[nodiscard]] bool reap() {
    bool all_killed = true;
    for (const pid_t pid : std::exchange(pids_, {})) {
      int status = 0;
      all_killed = ::waitpid(pid, &status, 0) == pid && WIFSIGNALED(status) && all_killed;
    }
    return all_killed;
  }

 private:
  std::vector<pid_t> pids_;
};

class Crash : public StorageTest {
 protected:
  Crash() {
    for (const auto* slot : {"slot-1", "slot-2", "slot-3", "autosave-1", "autosave-2", "autosave-3", "autosave-4",
                             "autosave-5"}) {
      targets.push_back({slot, base / "saves" / "charter" / (std::string(slot) + ".json"),
                         base / "backups" / "charter" / slot,
                         [this, slot](auto& files, const auto& clock, const std::string& text) {
                           return bool(write_save(files, clock, base, "charter", slot, text));
                         }});
    }
    for (const auto* name : {"settings", "archive"}) {
      const std::string file = std::string(name) + ".json";
      targets.push_back({file, base / file, base / "backups" / "_files" / name,
                         [this, file](auto& files, const auto& clock, const std::string& text) {
                           return bool(write_game_file(files, clock, base, file, text));
                         }});
    }
    files.skip_flushes();
  }

  std::vector<Target> targets;
  Findings findings;
  Landings landings;

  // A target as a round of kills finds it, after a write that ran to its end.
  struct Trace {
    std::optional<std::size_t> version;
    std::vector<Path> backups;
    std::optional<CopyTrace> copy;
    bool operator==(const Trace&) const = default;
  };

  static Trace trace_of(const Target& target) {
    return {current_version(target), backups_of(target).first, copy_trace(target.backup_folder)};
  }

  // Judges where the kill of the target's writer landed from what it left.
  void count_landing(const Target& target, const Trace& before) {
    const Trace after = trace_of(target);
    // A save's temporary file is written before its backup is made, so a
    // copy in progress is the more telling trace.
    if (after.copy && after.copy != before.copy) {
      ++landings.backup_copy_left;
    } else if (std::filesystem::exists(target.file.string() + ".tmp")) {
      ++landings.temporary_file_left;
    } else if (after != before) {
      ++landings.finished_steps_only;
    } else {
      ++landings.no_trace;
    }
  }

  // The target's current version, or none when it is torn.
  static std::optional<std::size_t> current_version(const Target& target) {
    return version_of(read_text(target.file));
  }

  // Writes until killed, from the moment the go pipe is closed. It tells the
  // owner when it is ready and again when it has started.
  [[noreturn]] static void write_forever(const Target& target, int signal_fd, int go_fd) {
    FaultyFileSystem real_files;
    real_files.skip_flushes();
    talewright::platform::SystemClock real_clock;
    auto version = current_version(target);
    if (!version) {
      ::_exit(2);
    }
    const char signal = 1;
    static_cast<void>(::write(signal_fd, &signal, 1));
    char go = 0;
    static_cast<void>(::read(go_fd, &go, 1));
    static_cast<void>(::write(signal_fd, &signal, 1));
    for (;;) {
      version = (*version + 1) % versions.size();
      if (!target.write(real_files, real_clock, versions[*version])) {
        ::_exit(1);
      }
    }
  }

  static void await_each(int signal_fd, std::size_t writers) {
    for (std::size_t signalled = 0; signalled < writers; ++signalled) {
      char byte = 0;
      ASSERT_EQ(::read(signal_fd, &byte, 1), 1);
    }
  }

  // Starts a writer for every target at once, and kills each at a random
  // moment of its own. The moments count from when every writer has started,
  // not from the go: on a busy machine a writer may wait long for its turn,
  // and a kill before it ever ran tests nothing.
  void kill_writers(std::mt19937& random) {
    Writers writers;
    int signals[2];
    int go[2];
    ASSERT_EQ(::pipe(signals), 0);
    ASSERT_EQ(::pipe(go), 0);
    for (const auto& target : targets) {
      const pid_t writer = ::fork();
      ASSERT_GE(writer, 0);
      if (writer == 0) {
        ::close(signals[0]);
        ::close(go[1]);
        write_forever(target, signals[1], go[0]);
      }
      writers.add(writer);
    }
    ::close(signals[1]);
    ::close(go[0]);
    ASSERT_NO_FATAL_FAILURE(await_each(signals[0], writers.size()));
    ::close(go[1]);
    ASSERT_NO_FATAL_FAILURE(await_each(signals[0], writers.size()));
    ::close(signals[0]);
    const auto started_at = std::chrono::steady_clock::now();
    std::uniform_int_distribution<long> delay(0, longest_delay.count());
    std::vector<std::pair<long, std::size_t>> moments;
    for (std::size_t index = 0; index < writers.size(); ++index) {
      moments.emplace_back(delay(random), index);
    }
    std::ranges::sort(moments);
    // Killed without waiting for each to end, so that the moments stay
    // apart even when the machine is busy.
    for (const auto& [moment, index] : moments) {
      std::this_thread::sleep_until(started_at + std::chrono::microseconds(moment));
      writers.kill(index);
    }
    ASSERT_TRUE(writers.reap()) << "a writer failed on its own";
  }

  // The stamp-named files of the folder, newest first, and the number of its
  // other entries.
  static std::pair<std::vector<Path>, std::size_t> backups_of(const Target& target) {
    std::vector<std::pair<Stamp, Path>> stamped;
    std::size_t others = 0;
    for (const auto& entry : std::filesystem::directory_iterator(target.backup_folder)) {
      if (const auto stamp = parse_stamp_file_name(entry.path().filename().string())) {
        stamped.emplace_back(*stamp, entry.path());
      } else {
        ++others;
      }
    }
    std::ranges::sort(stamped, std::greater<>());
    std::vector<Path> files;
    for (auto& [stamp, file] : stamped) {
      files.push_back(std::move(file));
    }
    return {files, others};
  }

  // After a kill: every backup is whole, and nothing else piles up.
  void check_after_kill(const Target& target) {
    if (!current_version(target)) {
      ++findings.torn_targets;
    }
    const auto [files, others] = backups_of(target);
    for (const auto& file : files) {
      if (!version_of(read_text(file))) {
        findings.torn_backups.insert(file.string());
      }
    }
    findings.most_other_entries = std::max(findings.most_other_entries, others);
  }

  // After a write that ran to its end: the backups are the three versions
  // before the current one, newest first.
  void check_after_write(const Target& target) {
    const auto current = current_version(target);
    ASSERT_TRUE(current);
    std::vector<std::optional<std::size_t>> expected;
    for (std::size_t steps = 1; steps <= backups_kept; ++steps) {
      expected.push_back(before(*current, steps));
    }
    std::vector<std::optional<std::size_t>> found;
    for (const auto& file : backups_of(target).first) {
      found.push_back(version_of(read_text(file)));
    }
    if (found != expected) {
      ++findings.wrong_restore_points;
    }
  }

  void write_next(const Target& target) {
    const auto current = current_version(target);
    const std::size_t next = current ? (*current + 1) % versions.size() : 0;
    ASSERT_TRUE(target.write(files, clock, versions[next])) << target.name;
    tick();
    ASSERT_EQ(current_version(target), next) << target.name;
    ASSERT_FALSE(std::filesystem::exists(target.file.string() + ".tmp")) << target.name;
  }
};

TEST_F(Crash, KilledWritesLeaveWholeTargetsAndWholeBackups) {
  for (const auto& target : targets) {
    for (std::size_t version = 0; version <= backups_kept; ++version) {
      write_next(target);
    }
  }
  const unsigned seed = std::random_device()();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);

  int killed = 0;
  while (killed < kills) {
    std::vector<Trace> before;
    for (const auto& target : targets) {
      before.push_back(trace_of(target));
    }
    kill_writers(random);
    if (HasFatalFailure()) {
      return;
    }

    killed += static_cast<int>(targets.size());
    for (std::size_t index = 0; index < targets.size(); ++index) {
      const auto& target = targets[index];
      count_landing(target, before[index]);
      check_after_kill(target);
      write_next(target);
      check_after_write(target);
      if (HasFatalFailure()) {
        return;
      }
    }
  }

  std::cout << killed << " kills: " << findings.torn_targets << " torn targets, " << findings.torn_backups.size()
            << " torn backup files, " << findings.wrong_restore_points
            << " writes that left other restore points than the three versions before, at most "
            << findings.most_other_entries << " other entries in a backup folder\n"
            << "kills that left a temporary file: " << landings.temporary_file_left
            << ", a backup copy: " << landings.backup_copy_left
            << ", only finished steps: " << landings.finished_steps_only << ", no trace: " << landings.no_trace
            << '\n';
  EXPECT_EQ(findings.torn_targets, 0);
  EXPECT_EQ(findings.torn_backups, std::set<std::string>{});
  EXPECT_EQ(findings.wrong_restore_points, 0);
  EXPECT_LE(findings.most_other_entries, 1u);
  // About half land mid-write, on a quiet machine or a busy one; one in ten
  // leaves room for any machine while still telling a run that stressed
  // nothing.
  EXPECT_GE(landings.mid_write(), kills / 10) << "too few kills caught a write in the middle";
}

}  // namespace
