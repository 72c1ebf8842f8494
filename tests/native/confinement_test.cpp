// Entries planted in the data folder (links, FIFOs, devices) must not lead a
// read, a write or a pruning outside it, nor block the program.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "storage/atomic_write.h"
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
        Layout{"LinkedSaveTemporary",
               [](Planted& test) { Planted::link(Path(test.slot.string() + ".tmp"), test.outside / "victim.json"); },
               [](Planted& test) { return test.write_the_save(); }, symbolic_link_refused},
        Layout{"LinkedSettingsTemporary",
               [](Planted& test) { Planted::link(test.data / "settings.json.tmp", test.outside / "victim.json"); },
               [](Planted& test) { return test.write_the_settings(); }, symbolic_link_refused},
        Layout{"HardLinkedSaveTemporary",
               [](Planted& test) {
                 std::filesystem::create_hard_link(test.outside / "victim.json", test.slot.string() + ".tmp");
               },
               [](Planted& test) { return test.write_the_save(); }, "Too many links (os error 31)"},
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
        Layout{"FifoSaveTemporary",
               [](Planted& test) { Planted::make_node(Path(test.slot.string() + ".tmp"), S_IFIFO); },
               [](Planted& test) { return test.write_the_save(); }, "No such device or address (os error 6)"},
        Layout{"DeviceSlotRead", [](Planted& test) { Planted::make_node(test.slot, S_IFCHR, ::makedev(1, 3)); },
               [](Planted& test) { return test.read(test.slot); }, not_a_regular_file},
        Layout{"FifoBackupListed",
               [](Planted& test) { Planted::make_node(test.backups / "00000000000000000009.json", S_IFIFO); },
               [](Planted& test) { return test.list_the_backups(); }, not_a_regular_file}),
    [](const auto& info) { return info.param.name; });

// A refused write leaves the slot usable: the planted temporary link is
// removed with the failed write's temporary file, not followed.
TEST_F(Planted, TheNextWriteAfterARefusedTemporaryLinkSucceeds) {
  link(Path(slot.string() + ".tmp"), outside / "victim.json");
  ASSERT_EQ(write_the_save(), symbolic_link_refused);

  EXPECT_EQ(write_the_save(), "succeeded");
  EXPECT_EQ(read_text(slot), "three");
  EXPECT_EQ(read_text(outside / "victim.json"), "outside");
}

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
