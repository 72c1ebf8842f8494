/*
 * Tests the storage reads on the StorageTest fixture, whose file system can inject failures and
 * whose clock the tests advance. read_optional_text answers a file's text with invalid UTF-8
 * replaced, no text for a missing file or folder, and an error for any other failure.
 * list_save_backups answers the backups a slot's earlier saves left behind, newest first, each
 * with an id taken from its file name, and checks the story id and slot before reading.
 */
#include "storage/reading.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "storage/atomic_write.h"
#include "support/storage_fixture.h"

namespace {

using namespace talewright::storage;
using namespace talewright::testing;

class ReadOptionalText : public StorageTest {
 protected:
  // Flattens the three possible outcomes into one string so each test compares a single value:
  // "error: " with the display text, "text: " with the content, or "none".
  std::string answer(const Path& path) {
    const auto text = read_optional_text(files, base, path);
    if (!text) {
      return "error: " + text.error().display_text();
    }
    return text.value() ? "text: " + *text.value() : "none";
  }

  Path save_file = base / "saves" / "charter" / "slot-1.json";
};

TEST_F(ReadOptionalText, DecodesInvalidUtf8WithReplacementCharacters) {
  write_text(save_file, "ok \xFF\xC3");
  // The lone 0xFF and the truncated sequence started by 0xC3 each become one replacement
  // character.
  EXPECT_EQ(answer(save_file), "text: ok \xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_F(ReadOptionalText, AnswersEmptyTextForAnEmptyFile) {
  write_text(save_file, "");
  EXPECT_EQ(answer(save_file), "text: ");
}

TEST_F(ReadOptionalText, AnswersNoneForAMissingFileOrFolder) {
  // A leftover ".tmp" file beside the save is not read in its place, and reading under a missing
  // folder does not create that folder.
  write_text(save_file.string() + ".tmp", "half a save");
  EXPECT_EQ(answer(save_file), "none");
  EXPECT_EQ(answer(base / "no-such-folder" / "settings.json"), "none");
  EXPECT_FALSE(std::filesystem::exists(base / "no-such-folder"));
}

TEST_F(ReadOptionalText, ReportsOtherFailures) {
  std::filesystem::create_directories(save_file);
  EXPECT_EQ(answer(save_file), "error: Is a directory (os error 21)");
  // With the read made to fail, the injected EIO text comes through unchanged.
  files.fail(FileOperation::ReadFile);
  EXPECT_EQ(answer(save_file), "error: Input/output error (os error 5)");
}

class ListSaveBackups : public StorageTest {
 protected:
  void save(const std::string& text) {
    ASSERT_TRUE(write_save(files, clock, base, "charter", "slot-1", text));
    // Advancing the clock gives each save a distinct stamp, so its backup gets a distinct name.
    tick();
  }

  std::vector<std::string> texts(const talewright::Result<std::vector<SaveBackup>, StorageError>& listed) {
    std::vector<std::string> texts;
    for (const auto& backup : listed.value()) {
      texts.push_back(backup.text);
    }
    return texts;
  }

  Path backups = base / "backups" / "charter" / "slot-1";
};

TEST_F(ListSaveBackups, AnswersTheBackupsNewestFirstWithTheirIds) {
  for (const auto* text : {"first", "second", "third", "fourth"}) {
    // Each save after the first keeps the text it replaces as a backup, so four saves leave three
    // backups and "fourth" remains the live save.
    save(text);
  }
  const auto listed = list_save_backups(files, base, "charter", "slot-1");

  ASSERT_TRUE(listed);
  EXPECT_EQ(texts(listed), (std::vector<std::string>{"third", "second", "first"}));
  const auto names = names_newest_first(backups);
  ASSERT_EQ(names.size(), 3u);
  for (std::size_t index = 0; index < names.size(); ++index) {
    EXPECT_EQ(listed.value()[index].id + ".json", names[index]);
    EXPECT_EQ(listed.value()[index].id.size(), 20u);
    EXPECT_TRUE(listed.value()[index].id.starts_with("0000"));
  }
}

TEST_F(ListSaveBackups, AnswersNothingForASlotWithoutBackups) {
  // A single save replaces nothing, so it leaves no backups and does not even create the backups
  // folder.
  save("only");
  const auto listed = list_save_backups(files, base, "charter", "slot-1");
  ASSERT_TRUE(listed);
  EXPECT_TRUE(listed.value().empty());
  EXPECT_FALSE(std::filesystem::exists(base / "backups"));
}

TEST_F(ListSaveBackups, ChecksTheStoryIdBeforeTheSlot) {
  // The story id is checked first: with both arguments invalid, the error names the story id, not
  // the slot.
  EXPECT_EQ(list_save_backups(files, base, "charter", "autosave-6").error().display_text(),
            "autosave-6 is not a save slot");
  EXPECT_EQ(list_save_backups(files, base, "Charter", "autosave-6").error().display_text(),
            "Charter is not a valid story id");
}

TEST_F(ListSaveBackups, ReadsAStrayStampUnderItsOwnNameAndIdsItByTheStamp) {
  write_text(backups / "+7.json", "stray");
  const auto listed = list_save_backups(files, base, "charter", "slot-1");
  ASSERT_TRUE(listed);
  // The stray name "+7" is still read, and its id is the stamp 7 written back as 20 zero-padded
  // digits.
  EXPECT_EQ(listed.value(), (std::vector<SaveBackup>{{"00000000000000000007", "stray"}}));
}

TEST_F(ListSaveBackups, FailsWholeWhenABackupCannotBeRead) {
  save("first");
  save("second");
  save("third");
  // One failing read makes the whole listing fail with that error rather than answer a partial
  // list.
  files.fail(FileOperation::ReadFile, 2);
  const auto listed = list_save_backups(files, base, "charter", "slot-1");
  ASSERT_FALSE(listed);
  EXPECT_EQ(listed.error().display_text(), "Input/output error (os error 5)");
}

TEST_F(ListSaveBackups, GivesEmptyTextForABackupThatVanishedAfterTheListing) {
  save("first");
  save("second");
  write_text(backups / "00000000000000000001.json", "deleted after the listing");
  // An ENOENT on the older entry's read counts as a backup removed after listing: it stays in the
  // answer with empty text.
  files.fail(FileOperation::ReadFile, 2, ENOENT);
  const auto listed = list_save_backups(files, base, "charter", "slot-1");
  ASSERT_TRUE(listed);
  EXPECT_EQ(texts(listed), (std::vector<std::string>{"first", ""}));
}

}  // namespace
