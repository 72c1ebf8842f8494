#include "storage/locations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using namespace talewright::storage;

const Path base = "/home/player/.local/share/dev.quillmark.talewright";

std::string error_text(const talewright::Result<Path, StorageError>& result) {
  return result ? "(no error)" : result.error().display_text();
}

TEST(Slots, AreExactlyTheEightNames) {
  for (const auto* slot :
       {"slot-1", "slot-2", "slot-3", "autosave-1", "autosave-2", "autosave-3", "autosave-4", "autosave-5"}) {
    EXPECT_TRUE(is_slot(slot)) << slot;
  }
  for (const auto* slot : {"Slot-1", "slot-0", "slot-4", "autosave-6", "autosave", "slot-1 ", "", "slot-1\n"}) {
    EXPECT_FALSE(is_slot(slot)) << slot;
  }
}

TEST(GameFiles, AreExactlyTheTwoNames) {
  EXPECT_TRUE(is_game_file("settings.json"));
  EXPECT_TRUE(is_game_file("archive.json"));
  for (const auto* name : {"Settings.json", "settings", "archive.json.tmp", "../settings.json", "notes.json", ""}) {
    EXPECT_FALSE(is_game_file(name)) << name;
  }
}

TEST(SavePath, JoinsStoryIdAndSlotUnderSaves) {
  const auto path = save_path(base, "charter-in-arrears", "autosave-2");
  ASSERT_TRUE(path);
  EXPECT_EQ(path.value(), base / "saves" / "charter-in-arrears" / "autosave-2.json");
}

TEST(SaveBackupDir, JoinsStoryIdAndSlotUnderBackups) {
  const auto folder = save_backup_dir(base, "a-1", "slot-3");
  ASSERT_TRUE(folder);
  EXPECT_EQ(folder.value(), base / "backups" / "a-1" / "slot-3");
}

struct CheckCase {
  std::string story_id;
  std::string slot;
  std::string expected;
};

void PrintTo(const CheckCase& check, std::ostream* out) {
  *out << ::testing::PrintToString(check.story_id) << ", " << ::testing::PrintToString(check.slot);
}

class SlotChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(SlotChecks, SavePathAndBackupDirFailAlike) {
  const auto& [story_id, slot, expected] = GetParam();
  EXPECT_EQ(error_text(save_path(base, story_id, slot)), expected);
  EXPECT_EQ(error_text(save_backup_dir(base, story_id, slot)), expected);
}

INSTANTIATE_TEST_SUITE_P(
    StorageErrors, SlotChecks,
    ::testing::Values(CheckCase{"My Story", "slot-1", "My Story is not a valid story id"},
                      CheckCase{"x", "slot-9", "slot-9 is not a save slot"},
                      CheckCase{"../etc", "../../passwd", "../etc is not a valid story id"},
                      CheckCase{"", "slot-1", " is not a valid story id"},
                      CheckCase{"x", "", " is not a save slot"},
                      CheckCase{"a", "autosave-6", "autosave-6 is not a save slot"}));

TEST(GameFilePath, JoinsTheNameToTheBase) {
  const auto path = game_file_path(base, "archive.json");
  ASSERT_TRUE(path);
  EXPECT_EQ(path.value(), base / "archive.json");
  EXPECT_EQ(error_text(game_file_path(base, "notes.json")), "notes.json is not a file the game keeps");
  EXPECT_EQ(error_text(game_file_path(base, "../settings.json")), "../settings.json is not a file the game keeps");
}

TEST(GameFileBackupDir, DropsTheJsonExtension) {
  EXPECT_EQ(game_file_backup_dir(base, "settings.json"), base / "backups" / "_files" / "settings");
  EXPECT_EQ(game_file_backup_dir(base, "archive.json"), base / "backups" / "_files" / "archive");
}

TEST(TempName, AppendsToTheFileName) {
  EXPECT_EQ(temp_name("slot-1.json"), "slot-1.json.tmp");
  EXPECT_EQ(temp_name("settings.json"), "settings.json.tmp");
}

TEST(Paths, NoArgumentReachesOutsideTheBase) {
  const std::vector<std::string> hostile{
      "..", "../..", "/", "/etc/passwd", "a/../..", "slot-1/..", ".", "a\0b"s, "~", "a\\..", "%2e%2e", "a",
      "slot-1", "settings.json", "archive.json",
  };
  const auto inside = [](const Path& path) {
    const Path normal = path.lexically_normal();
    return normal.string().starts_with(base.string() + "/") && normal == path;
  };
  for (const auto& first : hostile) {
    for (const auto& second : hostile) {
      if (const auto path = save_path(base, first, second)) {
        EXPECT_TRUE(inside(path.value())) << path.value();
      }
      if (const auto folder = save_backup_dir(base, first, second)) {
        EXPECT_TRUE(inside(folder.value())) << folder.value();
      }
    }
    if (const auto path = game_file_path(base, first)) {
      EXPECT_TRUE(inside(path.value())) << path.value();
    }
  }
}

struct DataDirCase {
  std::optional<std::string_view> xdg_data_home;
  std::optional<std::string_view> home;
  std::string expected;
};

void PrintTo(const DataDirCase& data_dir, std::ostream* out) {
  *out << "XDG_DATA_HOME " << data_dir.xdg_data_home.value_or("(unset)") << ", HOME "
       << data_dir.home.value_or("(unset)");
}

class AppDataDir : public ::testing::TestWithParam<DataDirCase> {};

TEST_P(AppDataDir, FollowsTheXdgDataFolder) {
  const auto& [xdg_data_home, home, expected] = GetParam();
  const auto resolved = resolve_app_data_dir(xdg_data_home, home);
  EXPECT_EQ(resolved ? resolved.value().string() : resolved.error(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Resolution, AppDataDir,
    ::testing::Values(DataDirCase{"/data", "/home/p", "/data/dev.quillmark.talewright"},
                      DataDirCase{std::nullopt, "/home/p", "/home/p/.local/share/dev.quillmark.talewright"},
                      DataDirCase{"", "/home/p", "/home/p/.local/share/dev.quillmark.talewright"},
                      DataDirCase{"relative/data", "/home/p", "/home/p/.local/share/dev.quillmark.talewright"},
                      DataDirCase{std::nullopt, std::nullopt, "unknown path"},
                      DataDirCase{"relative", "also-relative", "unknown path"}));

}  // namespace
