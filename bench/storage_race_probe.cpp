// Saves while a second process of the same user swaps entries of the data
// folder under the writer's feet, and counts what went where it should not.
//
//   build/storage_race_probe [writes per attack] [folder]
//
// Two attacks, each against the same number of writes (a save slot and
// settings.json in turn):
// - folders: a folder below the data folder is moved aside and a link to a
//   look-alike folder outside takes its place for a moment, then it is put
//   back. Counted: saves, backups and other files written outside, outside
//   files deleted, and writes answered as success whose text went outside.
// - temporaries: the temporary file of a write or of a backup copy is
//   replaced by a pipe, a link to a file outside, a socket or a device.
//   Counted: writes answered as success after which the slot, the file or the
//   new backup is not the regular file holding the text written.
//
// The folder defaults to /dev/shm, where flushes cost nothing, so that the
// writes meet the attacker often. Run by hand; the figures depend on the
// machine's load, which is printed.
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <sched.h>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/posix_file_system.h"
#include "storage/atomic_write.h"
#include "storage/backup_stamp.h"

namespace {

namespace fs = std::filesystem;
using talewright::platform::Path;

std::string load_average() {
  std::ifstream file("/proc/loadavg");
  std::string one, five, fifteen;
  file >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

std::string read_all(const Path& path) {
  std::ifstream stream(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void write_all(const Path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

bool is_regular_holding(const Path& path, const std::string& text) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && read_all(path) == text;
}

// The folders below the data folder that the game writes into, as the
// folder attack swaps them.
const std::vector<std::string> swapped_folders{
    "saves", "saves/charter", "backups", "backups/charter", "backups/charter/slot-1", "backups/_files",
    "backups/_files/settings",
};

struct Places {
  Path root;
  Path base;
  Path outside;

  Path slot() const { return base / "saves" / "charter" / "slot-1.json"; }
  Path settings() const { return base / "settings.json"; }
  Path slot_backups() const { return base / "backups" / "charter" / "slot-1"; }
  Path settings_backups() const { return base / "backups" / "_files" / "settings"; }
};

// The outside look-alike of every swapped folder, with a save and three
// backups in it, as a folder of another program might hold.
std::map<std::string, std::string> outside_files() {
  std::map<std::string, std::string> files;
  files["saves/charter/slot-1.json"] = "outside save";
  for (const char* folder : {"backups/charter/slot-1", "backups/_files/settings"}) {
    for (int stamp = 1; stamp <= 3; ++stamp) {
      files[std::string(folder) + "/" + talewright::storage::stamp_file_name(stamp)] = "outside backup";
    }
  }
  return files;
}

void reset_outside(const Places& places) {
  fs::remove_all(places.outside);
  for (const auto& [name, text] : outside_files()) {
    write_all(places.outside / name, text);
  }
  write_all(places.outside / "victim.json", "outside victim");
}

// What a write changed outside since the last reset.
struct OutsideChanges {
  int saves = 0;
  int backups = 0;
  int other_files = 0;
  int deleted = 0;

  [[nodiscard]] bool any() const { return saves + backups + other_files + deleted > 0; }
  void add(const OutsideChanges& other) {
    saves += other.saves;
    backups += other.backups;
    other_files += other.other_files;
    deleted += other.deleted;
  }
};

OutsideChanges outside_changes(const Places& places) {
  OutsideChanges changes;
  const auto expected = outside_files();
  for (const auto& [name, text] : expected) {
    if (!fs::exists(fs::symlink_status(places.outside / name))) {
      ++changes.deleted;
    } else if (read_all(places.outside / name) != text) {
      ++(name.ends_with("slot-1.json") ? changes.saves : changes.backups);
    }
  }
  if (read_all(places.outside / "victim.json") != "outside victim") {
    ++changes.other_files;
  }
  std::error_code error;
  for (fs::recursive_directory_iterator entry(places.outside, error), end; !error && entry != end;
       entry.increment(error)) {
    if (entry->is_directory()) {
      continue;
    }
    const std::string name = fs::relative(entry->path(), places.outside).string();
    if (expected.contains(name) || name == "victim.json") {
      continue;
    }
    if (talewright::storage::parse_stamp_file_name(entry->path().filename().string())) {
      ++changes.backups;
    } else if (name.ends_with("slot-1.json")) {
      ++changes.saves;
    } else {
      ++changes.other_files;
    }
  }
  return changes;
}

// A child process that runs the attack until it is killed.
class Attacker {
 public:
  explicit Attacker(const std::function<void()>& step) : pid_(::fork()) {
    if (pid_ == 0) {
      for (;;) {
        step();
      }
    }
  }
  Attacker(const Attacker&) = delete;
  Attacker& operator=(const Attacker&) = delete;
  ~Attacker() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }

 private:
  pid_t pid_;
};

// One folder moved aside, a link to its outside look-alike in its place for a
// moment, and the folder put back.
void swap_a_folder(const Places& places, std::size_t& next) {
  const std::string& name = swapped_folders[next++ % swapped_folders.size()];
  const Path folder = places.base / name;
  const Path aside = places.base / (name + ".aside");
  if (::rename(folder.c_str(), aside.c_str()) != 0) {
    return;
  }
  static_cast<void>(::symlink((places.outside / name).c_str(), folder.c_str()));
  for (int turn = 0; turn < 20; ++turn) {
    ::sched_yield();
  }
  static_cast<void>(::unlink(folder.c_str()));
  if (::rename(aside.c_str(), folder.c_str()) != 0) {
    // The writer made the folder anew meanwhile; its new content wins.
    std::error_code ignored;
    fs::remove_all(aside, ignored);
  }
}

// An entry of one kind made beside the target and renamed over it, so that it
// takes the place of a temporary file that is there at once.
void plant(const Path& target, int kind, const Path& victim) {
  const Path beside = target.string() + ".planted";
  static_cast<void>(::unlink(beside.c_str()));
  switch (kind % 4) {
    case 0:
      static_cast<void>(::mkfifo(beside.c_str(), 0600));
      break;
    case 1:
      static_cast<void>(::symlink(victim.c_str(), beside.c_str()));
      break;
    case 2: {
      const int unix_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      std::snprintf(address.sun_path, sizeof address.sun_path, "%s", beside.c_str());
      static_cast<void>(::bind(unix_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address));
      ::close(unix_socket);
      break;
    }
    default:
      static_cast<void>(::mknod(beside.c_str(), S_IFCHR | 0600, ::makedev(1, 3)));
      break;
  }
  if (::rename(beside.c_str(), target.c_str()) != 0) {
    static_cast<void>(::unlink(beside.c_str()));
  }
}

void swap_a_temporary(const Places& places, std::size_t& next) {
  const std::vector<Path> temporaries{
      places.slot().string() + ".tmp",
      places.settings().string() + ".tmp",
      places.slot_backups() / "copy-in-progress.tmp",
      places.settings_backups() / "copy-in-progress.tmp",
  };
  const std::size_t turn = next++;
  const Path& target = temporaries[turn % temporaries.size()];
  struct stat status {};
  // Only a temporary file that is there, so that it is caught between its
  // writing and its rename.
  if (::lstat(target.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
    plant(target, static_cast<int>(turn / temporaries.size()), places.outside / "victim.json");
  }
}

// Every planted entry, so that each write meets the attack afresh: one left
// where a write stops at it, or under a temporary name a write steps past.
void clear_planted(const Places& places) {
  for (const Path& folder : {places.slot().parent_path(), places.base, places.slot_backups(),
                             places.settings_backups()}) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
      const std::string name = entry->path().filename().string();
      const bool written_by_the_game = name.ends_with(".tmp") || name.ends_with(".planted") ||
                                       name == "slot-1.json" || name == "settings.json" ||
                                       talewright::storage::parse_stamp_file_name(name);
      struct stat status {};
      if (written_by_the_game && ::lstat(entry->path().c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        std::error_code ignored;
        fs::remove_all(entry->path(), ignored);
      }
    }
  }
}

// The newest backup's entry, when it is a stamp newer than `before`.
std::optional<Path> newest_backup_after(const Path& folder, std::optional<talewright::storage::Stamp> before) {
  std::optional<std::pair<talewright::storage::Stamp, Path>> newest;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (const auto stamp = talewright::storage::parse_stamp_file_name(entry->path().filename().string())) {
      if (!newest || *stamp > newest->first) {
        newest = {*stamp, entry->path()};
      }
    }
  }
  if (!newest || (before && newest->first <= *before)) {
    return std::nullopt;
  }
  return newest->second;
}

std::optional<talewright::storage::Stamp> newest_stamp(const Path& folder) {
  std::optional<talewright::storage::Stamp> newest;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (const auto stamp = talewright::storage::parse_stamp_file_name(entry->path().filename().string())) {
      newest = newest ? std::max(*newest, *stamp) : *stamp;
    }
  }
  return newest;
}

struct Write {
  Path target;
  Path backups;
  std::function<bool(const std::string&)> run;
};

struct Tally {
  int writes = 0;
  int succeeded = 0;
  OutsideChanges outside;
  int success_while_outside = 0;
  int success_but_target_wrong = 0;
  int success_but_backup_wrong = 0;
};

// A write answered as success must leave its target holding the text and its
// new backup, if it made one, a regular file.
void judge_success(const Write& kind, const std::string& text, std::optional<talewright::storage::Stamp> stamp_before,
                   Tally& tally) {
  if (!is_regular_holding(kind.target, text)) {
    ++tally.success_but_target_wrong;
    return;
  }
  const auto backup = newest_backup_after(kind.backups, stamp_before);
  struct stat status {};
  if (backup && (::lstat(backup->c_str(), &status) != 0 || !S_ISREG(status.st_mode))) {
    ++tally.success_but_backup_wrong;
  }
}

// Whether each write's target and new backup are judged: only while the
// folders stay in place, as they do under the attack on temporary files.
enum class Judge { OutsideOnly, TargetsToo };

Tally run_attack(const Places& places, int writes, Judge judge, const std::function<void(std::size_t&)>& attack) {
  talewright::platform::PosixFileSystem files;
  talewright::platform::SystemClock clock;
  fs::remove_all(places.base);
  reset_outside(places);
  const std::vector<Write> kinds{
      {places.slot(), places.slot_backups(),
       [&](const std::string& text) {
         return bool(talewright::storage::write_save(files, clock, places.base, "charter", "slot-1", text));
       }},
      {places.settings(), places.settings_backups(),
       [&](const std::string& text) {
         return bool(talewright::storage::write_game_file(files, clock, places.base, "settings.json", text));
       }},
  };
  // Every folder exists, and each target has backups, before the attack.
  for (int round = 0; round < 4; ++round) {
    for (const auto& kind : kinds) {
      static_cast<void>(kind.run("before the attack " + std::to_string(round)));
    }
  }
  Tally tally;
  const std::string padding(2048, '.');
  std::size_t step = 0;
  const Attacker attacker([&] { attack(step); });
  for (int index = 0; index < writes; ++index) {
    const Write& kind = kinds[static_cast<std::size_t>(index) % kinds.size()];
    const std::string text = "write " + std::to_string(index) + padding;
    const auto stamp_before = newest_stamp(kind.backups);
    const bool succeeded = kind.run(text);
    ++tally.writes;
    const OutsideChanges changes = outside_changes(places);
    if (succeeded) {
      ++tally.succeeded;
      if (changes.any()) {
        ++tally.success_while_outside;
      } else if (judge == Judge::TargetsToo) {
        judge_success(kind, text, stamp_before, tally);
      }
    }
    tally.outside.add(changes);
    if (changes.any()) {
      reset_outside(places);
    }
    clear_planted(places);
  }
  return tally;
}

void print(const std::string& attack, const Tally& tally, const std::string& load_before) {
  std::cout << attack << ": " << tally.writes << " writes, " << tally.succeeded << " answered success\n"
            << "  outside the data folder: " << tally.outside.saves << " saves, " << tally.outside.backups
            << " backups, " << tally.outside.other_files << " other files written, " << tally.outside.deleted
            << " files deleted\n"
            << "  success answered wrongly: " << tally.success_while_outside << " with a write outside, "
            << tally.success_but_target_wrong << " with the target not the text written, "
            << tally.success_but_backup_wrong << " with the new backup not a file\n"
            << "  load average before: " << load_before << ", after: " << load_average() << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  const int writes = argc > 1 ? std::atoi(argv[1]) : 20'000;
  const Path folder = argc > 2 ? Path(argv[2]) : (fs::is_directory("/dev/shm") ? Path("/dev/shm") : fs::temp_directory_path());
  std::string root = (folder / "talewright-race-XXXXXX").string();
  if (writes <= 0 || ::mkdtemp(root.data()) == nullptr) {
    std::cerr << "usage: storage_race_probe [writes per attack] [folder]\n";
    return 2;
  }
  const Places places{root, Path(root) / "data" / "dev.quillmark.talewright", Path(root) / "outside"};

  std::string load = load_average();
  print("folders swapped for links",
        run_attack(places, writes, Judge::OutsideOnly, [&](std::size_t& next) { swap_a_folder(places, next); }), load);
  load = load_average();
  print("temporary files swapped for other entries",
        run_attack(places, writes, Judge::TargetsToo, [&](std::size_t& next) { swap_a_temporary(places, next); }), load);
  fs::remove_all(root);
  return 0;
}
