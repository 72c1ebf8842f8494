// Entries planted in the data folder (links, FIFOs, devices) must not lead a
// read, a write or a pruning outside it, nor block the program.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>

#include "storage/atomic_write.h"
#include "storage/backup_stamp.h"
#include "storage/reading.h"
#include "support/storage_fixture.h"

namespace {

using namespace talewright::storage;
using namespace talewright::testing;

const std::string symbolic_link_refused = "Too many levels of symbolic links (os error 40)";
const std::string not_a_regular_file = "Invalid argument (os error 22)";

// Layouts are planted and operations run from the table below, so the
// fixture's helpers are public.
class Planted : public StorageTest {
 public:
  void SetUp() override {
    write_text(outside / "victim.json", "outside");
    write_text(outside / "00000000000000000001.json", "outside backup");
    write_text(outside / "00000000000000000002.json", "outside backup");
    write_text(outside / "00000000000000000003.json", "outside backup");
    // Two saves, so that the slot has a file and a backup folder.
    ASSERT_TRUE(write_save(files, clock, base, "charter", "slot-1", "one"));
    tick();
    ASSERT_TRUE(write_save(files, clock, base, "charter", "slot-1", "two"));
    tick();
    ASSERT_TRUE(write_game_file(files, clock, base, "settings.json", "settings"));
    tick();
  }

  // Replaces whatever is at `path` by a link to `to`.
  static void link(const Path& path, const Path& to) {
    std::filesystem::remove_all(path);
    std::filesystem::create_symlink(to, path);
  }

  static void make_node(const Path& path, mode_t mode, dev_t device = 0) {
    std::filesystem::remove_all(path);
    ASSERT_EQ(::mknod(path.c_str(), mode | 0600, device), 0) << path;
  }

  // The error text of an operation that should be refused, or "succeeded".
  template <typename Operation>
  static std::string refusal(Operation operation) {
    const auto result = operation();
    return result ? "succeeded" : result.error().display_text();
  }

  std::string write_the_save() {
    return refusal([&] { return write_save(files, clock, base, "charter", "slot-1", "three"); });
  }
  std::string write_the_settings() {
    return refusal([&] { return write_game_file(files, clock, base, "settings.json", "changed"); });
  }
  std::string read(const Path& path) {
    return refusal([&] { return read_optional_text(files, base, path); });
  }
  std::string list_the_backups() {
    return refusal([&] { return list_save_backups(files, base, "charter", "slot-1"); });
  }

  Path outside = temp.path() / "outside";
  Path data = base;
  Path story = base / "saves" / "charter";
  Path slot = story / "slot-1.json";
  Path backups = base / "backups" / "charter" / "slot-1";
};

struct Layout {
  std::string name;
  std::function<void(Planted&)> plant;
  std::function<std::string(Planted&)> operation;
  std::string refusal;
};

void PrintTo(const Layout& layout, std::ostream* out) { *out << layout.name; }

class PlantedLayout : public Planted, public ::testing::WithParamInterface<Layout> {};

TEST_P(PlantedLayout, IsRefusedWithNothingOutsideTouched) {
  const auto& layout = GetParam();
  layout.plant(*this);
  if (HasFatalFailure()) {
    return;
  }
  const auto outside_before = snapshot(outside);
  // A read that blocks would hang the window's thread; here it ends the test.
  ::alarm(20);

  EXPECT_EQ(layout.operation(*this), layout.refusal);

  ::alarm(0);
  EXPECT_EQ(snapshot(outside), outside_before);
}

INSTANTIATE_TEST_SUITE_P(
    Storage, PlantedLayout,
    ::testing::Values(
        Layout{"LinkedSlotRead", [](Planted& test) { Planted::link(test.slot, test.outside / "victim.json"); },
               [](Planted& test) { return test.read(test.slot); }, symbolic_link_refused},
        Layout{"LinkedSlotWritten", [](Planted& test) { Planted::link(test.slot, test.outside / "victim.json"); },
               [](Planted& test) { return test.write_the_save(); }, symbolic_link_refused},
        Layout{"LinkedSettingsRead",
               [](Planted& test) { Planted::link(test.data / "settings.json", test.outside / "victim.json"); },
               [](Planted& test) { return test.read(test.data / "settings.json"); }, symbolic_link_refused},
        Layout{"LinkedStoryFolderRead", [](Planted& test) { Planted::link(test.story, test.outside); },
               [](Planted& test) { return test.read(test.slot); }, symbolic_link_refused},
        Layout{"LinkedStoryFolderWritten", [](Planted& test) { Planted::link(test.story, test.outside); },
               [](Planted& test) { return test.write_the_save(); }, symbolic_link_refused},
        Layout{"LinkedBackupFolderWritten", [](Planted& test) { Planted::link(test.backups, test.outside); },
               [](Planted& test) { return test.write_the_save(); }, symbolic_link_refused},
        Layout{"LinkedBackupFolderListed", [](Planted& test) { Planted::link(test.backups, test.outside); },
               [](Planted& test) { return test.list_the_backups(); }, symbolic_link_refused},
        Layout{"LinkedStoryBackupsWritten",
               [](Planted& test) {
                 std::filesystem::create_directories(test.outside / "slot-1");
                 Planted::link(test.data / "backups" / "charter", test.outside);
               },
               [](Planted& test) { return test.write_the_save(); }, symbolic_link_refused},
        Layout{"LinkedGameFileBackupsWritten",
               [](Planted& test) { Planted::link(test.data / "backups" / "_files", test.outside); },
               [](Planted& test) { return test.write_the_settings(); }, symbolic_link_refused},
        Layout{"FifoSlotRead", [](Planted& test) { Planted::make_node(test.slot, S_IFIFO); },
               [](Planted& test) { return test.read(test.slot); }, not_a_regular_file},
        Layout{"FifoSlotWritten", [](Planted& test) { Planted::make_node(test.slot, S_IFIFO); },
               [](Planted& test) { return test.write_the_save(); }, not_a_regular_file},
        Layout{"DeviceSlotRead", [](Planted& test) { Planted::make_node(test.slot, S_IFCHR, ::makedev(1, 3)); },
               [](Planted& test) { return test.read(test.slot); }, not_a_regular_file},
        Layout{"FifoBackupListed",
               [](Planted& test) { Planted::make_node(test.backups / "00000000000000000009.json", S_IFIFO); },
               [](Planted& test) { return test.list_the_backups(); }, not_a_regular_file}),
    [](const auto& info) { return info.param.name; });

// An entry the game did not make under the name of a temporary file or of a
// backup copy in progress is left as it is, as other foreign entries are,
// and never blocks the writes of its target: the text goes under a free name.
struct Kind {
  std::string name;
  std::function<void(Planted&, const Path&)> plant;
};

struct Place {
  std::string name;
  std::function<Path(const Planted&)> entry;
  std::function<std::string(Planted&)> write;
  std::function<Path(const Planted&)> target;
  std::string text;
};

void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }
void PrintTo(const Place& place, std::ostream* out) { *out << place.name; }

class ForeignTemporaryEntry : public Planted, public ::testing::WithParamInterface<std::tuple<Kind, Place>> {};

std::string entry_kind(const Path& path) {
  const auto status = std::filesystem::symlink_status(path);
  switch (status.type()) {
    case std::filesystem::file_type::directory:
      return "folder";
    case std::filesystem::file_type::symlink:
      return "link to " + std::filesystem::read_symlink(path).string();
    case std::filesystem::file_type::fifo:
      return "pipe";
    case std::filesystem::file_type::socket:
      return "socket";
    case std::filesystem::file_type::character:
      return "device";
    case std::filesystem::file_type::regular:
      return "file with " + std::to_string(std::filesystem::hard_link_count(path)) + " names";
    default:
      return "nothing";
  }
}

TEST_P(ForeignTemporaryEntry, IsLeftAloneAndTheTargetIsWrittenAgainAndAgain) {
  const auto& [kind, place] = GetParam();
  const Path entry = place.entry(*this);
  std::filesystem::create_directories(entry.parent_path());
  kind.plant(*this, entry);
  if (HasFatalFailure()) {
    return;
  }
  const std::string planted = entry_kind(entry);
  const auto outside_before = snapshot(outside);
  ::alarm(20);

  for (const auto* text : {"first", "second"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(place.write(*this), "succeeded");
    EXPECT_EQ(entry_kind(entry), planted);
    tick();
  }

  ::alarm(0);
  EXPECT_EQ(read_text(place.target(*this)), place.text);
  EXPECT_EQ(snapshot(outside), outside_before);
  // Only the entry itself is left beside the target: no numbered name either.
  for (const auto& found : std::filesystem::directory_iterator(entry.parent_path())) {
    const std::string name = found.path().filename().string();
    EXPECT_TRUE(found.path() == entry || !name.ends_with(".tmp")) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Storage, ForeignTemporaryEntry,
    ::testing::Combine(
        ::testing::Values(
            Kind{"Folder",
                 [](Planted&, const Path& entry) { std::filesystem::create_directories(entry / "inside"); }},
            Kind{"Link", [](Planted& test, const Path& entry) { Planted::link(entry, test.outside / "victim.json"); }},
            Kind{"DanglingLink",
                 [](Planted& test, const Path& entry) { Planted::link(entry, test.outside / "no-such-file"); }},
            Kind{"Fifo", [](Planted&, const Path& entry) { Planted::make_node(entry, S_IFIFO); }},
            Kind{"Socket", [](Planted&, const Path& entry) { Planted::make_node(entry, S_IFSOCK); }},
            Kind{"Device", [](Planted&, const Path& entry) { Planted::make_node(entry, S_IFCHR, ::makedev(1, 3)); }},
            Kind{"HardLink",
                 [](Planted& test, const Path& entry) {
                   std::filesystem::create_hard_link(test.outside / "victim.json", entry);
                 }}),
        ::testing::Values(
            Place{"SaveTemporary", [](const Planted& test) { return Path(test.slot.string() + ".tmp"); },
                  [](Planted& test) { return test.write_the_save(); }, [](const Planted& test) { return test.slot; },
                  "three"},
            Place{"SaveCopyInProgress",
                  [](const Planted& test) { return test.backups / "copy-in-progress.tmp"; },
                  [](Planted& test) { return test.write_the_save(); }, [](const Planted& test) { return test.slot; },
                  "three"},
            Place{"SettingsTemporary", [](const Planted& test) { return test.data / "settings.json.tmp"; },
                  [](Planted& test) { return test.write_the_settings(); },
                  [](const Planted& test) { return test.data / "settings.json"; }, "changed"},
            Place{"SettingsCopyInProgress",
                  [](const Planted& test) { return test.data / "backups" / "_files" / "settings" / "copy-in-progress.tmp"; },
                  [](Planted& test) { return test.write_the_settings(); },
                  [](const Planted& test) { return test.data / "settings.json"; }, "changed"})),
    [](const auto& info) { return std::get<1>(info.param).name + "Held" + std::get<0>(info.param).name; });

// A name and every numbered name after it held: the write is refused, with
// an error that says where, and nothing is touched.
TEST_F(Planted, ARefusedWriteNamesTheTemporaryNameThatIsHeld) {
  const Path temporary = slot.string() + ".tmp";
  std::filesystem::create_directories(temporary);
  for (int number = 1; number <= 8; ++number) {
    std::filesystem::create_directories(story / ("slot-1.json." + std::to_string(number) + ".tmp"));
  }
  const auto before = snapshot(data);

  EXPECT_EQ(write_the_save(),
            temporary.string() + " and the 8 names numbered after it are held by entries the game did not make");
  EXPECT_EQ(snapshot(data), before);
}

// Another process of the player's swaps an entry between two steps of a
// write: a folder already passed for a link to a folder outside, or a file
// already written for a pipe, a link or a device. The folder opened is the
// one written into, and only the file written ever takes a target's place.
struct Swap {
  std::string name;
  FileOperation operation;
  int occurrence;
  std::function<void(Planted&)> swap;
  std::function<std::string(Planted&)> write;
  std::function<std::string(const Planted&)> answer;
  std::function<void(const Planted&)> check;
};

void PrintTo(const Swap& swap, std::ostream* out) { *out << swap.name; }

Path aside(const Path& path) { return path.string() + ".aside"; }

std::string succeeded(const Planted&) { return "succeeded"; }

std::string replaced(const Path& path) {
  return path.string() + " was replaced by an entry the game did not write, so it was not put in place";
}

std::size_t stamps_in(const Path& folder) {
  return static_cast<std::size_t>(std::ranges::count_if(names_newest_first(folder), [](const std::string& name) {
    return parse_stamp_file_name(name).has_value();
  }));
}

class SwappedMidWrite : public Planted, public ::testing::WithParamInterface<Swap> {};

TEST_P(SwappedMidWrite, SendsNothingOutsideAndPutsOnlyTheFileWrittenInPlace) {
  const auto& swap = GetParam();
  const auto outside_before = snapshot(outside);
  bool swapped = false;
  files.before(swap.operation, swap.occurrence, [&] {
    swap.swap(*this);
    swapped = true;
  });

  EXPECT_EQ(swap.write(*this), swap.answer(*this));

  EXPECT_TRUE(swapped);
  EXPECT_EQ(snapshot(outside), outside_before);
  swap.check(*this);
}

INSTANTIATE_TEST_SUITE_P(
    Storage, SwappedMidWrite,
    ::testing::Values(
        Swap{"StoryFolderOnceOpened", FileOperation::CreateFile, 1,
             [](Planted& test) {
               std::filesystem::rename(test.story, aside(test.story));
               Planted::link(test.story, test.outside);
             },
             [](Planted& test) { return test.write_the_save(); }, succeeded,
             [](const Planted& test) { EXPECT_EQ(read_text(aside(test.story) / "slot-1.json"), "three"); }},
        Swap{"BackupFolderOnceOpened", FileOperation::ListFolder, 1,
             [](Planted& test) {
               std::filesystem::rename(test.backups, aside(test.backups));
               Planted::link(test.backups, test.outside);
             },
             [](Planted& test) { return test.write_the_save(); }, succeeded,
             [](const Planted& test) {
               EXPECT_EQ(read_text(test.slot), "three");
               EXPECT_EQ(texts_newest_first(aside(test.backups)), (std::vector<std::string>{"two", "one"}));
             }},
        Swap{"SaveTemporaryOnceWritten", FileOperation::Rename, 2,
             [](Planted& test) { Planted::make_node(test.slot.string() + ".tmp", S_IFIFO); },
             [](Planted& test) { return test.write_the_save(); },
             [](const Planted& test) { return replaced(test.slot.string() + ".tmp"); },
             [](const Planted& test) {
               EXPECT_EQ(read_text(test.slot), "two");
               EXPECT_TRUE(std::filesystem::is_fifo(test.slot.string() + ".tmp"));
             }},
        Swap{"BackupCopyOnceWritten", FileOperation::Rename, 1,
             [](Planted& test) { Planted::link(test.backups / "copy-in-progress.tmp", test.outside / "victim.json"); },
             [](Planted& test) { return test.write_the_save(); },
             [](const Planted& test) { return replaced(test.backups / "copy-in-progress.tmp"); },
             [](const Planted& test) {
               EXPECT_EQ(read_text(test.slot), "two");
               EXPECT_EQ(stamps_in(test.backups), 1u);
               EXPECT_TRUE(std::filesystem::is_symlink(test.backups / "copy-in-progress.tmp"));
             }},
        Swap{"SettingsTemporaryOnceWritten", FileOperation::Rename, 2,
             [](Planted& test) { Planted::make_node(test.data / "settings.json.tmp", S_IFCHR, ::makedev(1, 3)); },
             [](Planted& test) { return test.write_the_settings(); },
             [](const Planted& test) { return replaced(test.data / "settings.json.tmp"); },
             [](const Planted& test) {
               EXPECT_EQ(std::filesystem::symlink_status(test.data / "settings.json").type(),
                         std::filesystem::file_type::regular);
               EXPECT_EQ(read_text(test.data / "settings.json"), "settings");
             }}),
    [](const auto& info) { return info.param.name; });

// Only what lies below the data folder is held to it: the folder itself may
// be a link (say, into a synced folder), and writes there commit in full,
// their folder flushed without a warning.
class LinkedDataFolder : public StorageTest {};

TEST_F(LinkedDataFolder, IsWrittenReadAndFlushedThroughTheLink) {
  const Path real = temp.path() / "synced";
  std::filesystem::create_directories(real);
  std::filesystem::create_directory_symlink(real, base);

  const auto settings_written = write_game_file(files, clock, base, "settings.json", "settings");
  tick();
  const auto save_written = write_save(files, clock, base, "charter", "slot-1", "one");
  ASSERT_TRUE(settings_written);
  ASSERT_TRUE(save_written);
  EXPECT_FALSE(settings_written.value().unflushed_folder);
  EXPECT_FALSE(save_written.value().unflushed_folder);

  EXPECT_EQ(read_text(real / "settings.json"), "settings");
  const auto read = read_optional_text(files, base, base / "settings.json");
  ASSERT_TRUE(read);
  EXPECT_EQ(read.value(), std::optional<std::string>("settings"));
}

}  // namespace
