#include "storage/atomic_write.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "storage/backup_stamp.h"
#include "support/storage_fixture.h"

namespace {

using namespace talewright::storage;
using namespace talewright::testing;
using Texts = std::vector<std::string>;

class WriteSave : public StorageTest {
 protected:
  // A write that succeeds in full has nothing to warn of.
  void save(const std::string& text) {
    const auto written = write_save(files, clock, base, "charter", "slot-1", text);
    ASSERT_TRUE(written);
    EXPECT_FALSE(written.value().unflushed_folder);
    tick();
  }

  Path save_file = base / "saves" / "charter" / "slot-1.json";
  Path backups = base / "backups" / "charter" / "slot-1";
};

class WriteGameFile : public StorageTest {
 protected:
  void store(const std::string& text) {
    const auto written = write_game_file(files, clock, base, "settings.json", text);
    ASSERT_TRUE(written);
    EXPECT_FALSE(written.value().unflushed_folder);
    tick();
  }

  Path settings = base / "settings.json";
  Path backups = base / "backups" / "_files" / "settings";
};

TEST_F(WriteSave, FirstWriteCreatesTheSaveAndNoBackupFolder) {
  save("first");

  EXPECT_EQ(read_text(save_file), "first");
  EXPECT_FALSE(std::filesystem::exists(base / "backups"));
  EXPECT_FALSE(std::filesystem::exists(save_file.string() + ".tmp"));

  save("second");

  EXPECT_EQ(read_text(save_file), "second");
  EXPECT_EQ(texts_newest_first(backups), Texts{"first"});
}

TEST_F(WriteSave, KeepsTheThreeNewestEarlierTexts) {
  for (const auto* text : {"one", "two", "three", "four", "five"}) {
    save(text);
  }
  EXPECT_EQ(read_text(save_file), "five");
  EXPECT_EQ(texts_newest_first(backups), (Texts{"four", "three", "two"}));
}

TEST_F(WriteSave, StoresTheBytesUnchangedAndEmptyTextAsAnEmptyFile) {
  const std::string text = "\xEF\xBB\xBF{\"a\":\"line\r\nnext\"}";
  save(text);
  EXPECT_EQ(read_text(save_file), text);

  save("");
  save("");
  EXPECT_EQ(read_text(save_file), "");
  EXPECT_EQ(texts_newest_first(backups), (Texts{"", text}));
}

// A power cut right after a write must find its restore point whole: the
// backup copy is flushed before it takes its stamp's name, the backup folder
// after that rename and after the pruning, and only then is the save put in
// place.
TEST_F(WriteSave, PutsEachStepOnDiskBeforeTheNextReliesOnIt) {
  for (const auto* text : {"one", "two", "three", "four"}) {
    save(text);
  }
  const std::string oldest = names_newest_first(backups).back();
  const std::string stamp = stamp_file_name(stamp_from_time(clock.now()));
  static_cast<void>(files.take_calls());

  save("five");

  std::vector<FileCall> steps;
  for (auto& call : files.take_calls()) {
    if (call.operation != FileOperation::OpenBaseFolder && call.operation != FileOperation::OpenFolder &&
        call.operation != FileOperation::ReadFile && call.operation != FileOperation::ReadMetadata &&
        call.operation != FileOperation::ListFolder) {
      steps.push_back(std::move(call));
    }
  }
  const std::string temporary = save_file.string() + ".tmp";
  const std::string copy = (backups / "copy-in-progress.tmp").string();
  using enum FileOperation;
  EXPECT_EQ(steps, (std::vector<FileCall>{
                       {CreateFile, temporary},
                       {WriteAll, temporary},
                       {Sync, temporary},
                       {Close, temporary},
                       {CreateFile, copy},
                       {WriteAll, copy},
                       {Sync, copy},
                       {Close, copy},
                       {Rename, copy + " -> " + stamp},
                       {SyncFolder, backups.string()},
                       {RemoveFile, (backups / oldest).string()},
                       {SyncFolder, backups.string()},
                       {Rename, temporary + " -> slot-1.json"},
                       {SyncFolder, save_file.parent_path().string()},
                   }));
}

TEST_F(WriteSave, StampsRiseByOneWhenTheClockGoesBackADay) {
  save("one");
  save("two");
  clock.set(clock.now() - std::chrono::hours(24));
  save("three");

  const auto names = names_newest_first(backups);
  ASSERT_EQ(names.size(), 2u);
  const auto earlier = parse_stamp_file_name(names[1]);
  ASSERT_TRUE(earlier);
  EXPECT_EQ(names[0], stamp_file_name(*earlier + 1));
  EXPECT_EQ(names[1], stamp_file_name(stamp_from_time(std::chrono::system_clock::time_point(start_time) +
                                                      std::chrono::seconds(1))));
}

TEST_F(WriteSave, StampsRiseWithinOneMicrosecond) {
  for (const auto* text : {"one", "two", "three"}) {
    ASSERT_TRUE(write_save(files, clock, base, "charter", "slot-1", text));
  }
  const auto names = names_newest_first(backups);
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0], stamp_file_name(*parse_stamp_file_name(names[1]) + 1));
}

TEST_F(WriteSave, LeavesOtherFilesInTheBackupFolderAlone) {
  save("one");
  save("two");
  for (const auto* name : {"notes.txt", "00000000000000000001.json.tmp", "00000000000000000002.JSON", ".json"}) {
    write_text(backups / name, "foreign");
  }
  for (const auto* text : {"three", "four", "five", "six"}) {
    save(text);
  }
  const auto names = names_newest_first(backups);
  EXPECT_EQ(names.size(), 7u);
  EXPECT_EQ(texts_newest_first(backups),
            (Texts{"foreign", "five", "four", "three", "foreign", "foreign", "foreign"}));
}

TEST_F(WriteSave, PrunesAStrayStampByTheNameItWasFoundUnder) {
  save("one");
  write_text(backups / "5.json", "stray");
  save("two");
  save("three");
  save("four");

  EXPECT_FALSE(std::filesystem::exists(backups / "5.json"));
  EXPECT_EQ(texts_newest_first(backups), (Texts{"three", "two", "one"}));
}

TEST_F(WriteSave, ReusesATemporaryFileLeftByACrash) {
  save("one");
  write_text(save_file.string() + ".tmp", std::string(1000, 'x'));

  save("two");

  EXPECT_EQ(read_text(save_file), "two");
  EXPECT_FALSE(std::filesystem::exists(save_file.string() + ".tmp"));
}

TEST_F(WriteSave, ABackupWithTheLargestStampFailsTheWriteInsteadOfWrappingToZero) {
  save("one");
  save("two");
  const Path largest = backups / "340282366920938463463374607431768211455.json";
  write_text(largest, "planted");

  const auto written = write_save(files, clock, base, "charter", "slot-1", "three");

  ASSERT_FALSE(written);
  EXPECT_EQ(written.error().display_text(),
            largest.string() + " has the largest stamp there is, so no newer backup can follow it");
  EXPECT_EQ(read_text(save_file), "two");
  EXPECT_EQ(texts_newest_first(backups), (Texts{"planted", "one"}));
}

// A process killed after the backup copy and before the rename leaves the
// newest backup holding the save's text, and one backup too many when it
// was killed before the pruning; a copy cut off leaves its temporary file.
TEST_F(WriteSave, AWriteAfterAKilledOneKeepsTheThreeVersionsBefore) {
  for (const auto* text : {"one", "two", "three", "four"}) {
    save(text);
  }
  write_text(backups / stamp_file_name(stamp_from_time(clock.now())), "four");
  write_text(backups / "copy-in-progress.tmp", "fo");
  tick();

  save("five");
  save("six");

  EXPECT_EQ(read_text(save_file), "six");
  EXPECT_EQ(texts_newest_first(backups), (Texts{"five", "four", "three"}));
}

TEST_F(WriteSave, AWriteAfterOneThatFailedAtItsRenameBacksUpNoVersionTwice) {
  for (const auto* text : {"one", "two", "three", "four"}) {
    save(text);
  }
  // The backup copy's rename comes first.
  files.fail(FileOperation::Rename, 2);
  ASSERT_FALSE(write_save(files, clock, base, "charter", "slot-1", "lost"));
  tick();

  save("five");

  EXPECT_EQ(texts_newest_first(backups), (Texts{"four", "three", "two"}));
}

TEST_F(WriteGameFile, AWriteAfterOneThatFailedAfterItsBackupBacksUpNoVersionTwice) {
  for (const auto* text : {"one", "two", "three", "four"}) {
    store(text);
  }
  // The backup copy is created first.
  files.fail(FileOperation::CreateFile, 2);
  ASSERT_FALSE(write_game_file(files, clock, base, "settings.json", "lost"));
  tick();

  store("five");

  EXPECT_EQ(read_text(settings), "five");
  EXPECT_EQ(texts_newest_first(backups), (Texts{"four", "three", "two"}));
}

TEST_F(WriteSave, RefusedArgumentsTouchNothing) {
  save("one");
  const auto before = snapshot(temp.path());

  const auto story = write_save(files, clock, base, "Bad Id", "slot-0", "text");
  const auto slot = write_save(files, clock, base, "charter", "slot-0", "text");

  ASSERT_FALSE(story);
  ASSERT_FALSE(slot);
  EXPECT_EQ(story.error().display_text(), "Bad Id is not a valid story id");
  EXPECT_EQ(slot.error().display_text(), "slot-0 is not a save slot");
  EXPECT_EQ(snapshot(temp.path()), before);
}

TEST_F(WriteGameFile, FirstWriteMakesNoBackupAndTheNextBacksItUp) {
  store("first");
  EXPECT_EQ(read_text(settings), "first");
  EXPECT_FALSE(std::filesystem::exists(base / "backups"));

  store("second");
  EXPECT_EQ(read_text(settings), "second");
  EXPECT_EQ(texts_newest_first(backups), Texts{"first"});
  EXPECT_FALSE(std::filesystem::exists(base / "backups" / "_files" / "archive"));
}

TEST_F(WriteGameFile, RefusesOtherNamesAndTouchesNothing) {
  const auto written = write_game_file(files, clock, base, "../settings.json", "text");
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error().display_text(), "../settings.json is not a file the game keeps");
  EXPECT_TRUE(snapshot(temp.path()).empty());
}

TEST_F(WriteGameFile, UnreadableMetadataMeansNothingToBackUp) {
  store("one");
  files.fail(FileOperation::ReadMetadata);
  store("two");
  EXPECT_EQ(read_text(settings), "two");
  EXPECT_FALSE(std::filesystem::exists(backups));
}

// What each failing step leaves behind. Before the failing write the target
// holds "text-4" and its backups "text-3", "text-2", "text-1". A save writes
// its temporary file before the backup copy, a game file after it, so the
// same operation fails at another call of each.
struct FailureCase {
  std::string name;
  FileOperation operation;
  int save_occurrence;
  int game_file_occurrence;
  Texts save_backups;
  Texts game_file_backups;
};

void PrintTo(const FailureCase& failing, std::ostream* out) { *out << failing.name; }

const Texts unchanged{"text-3", "text-2", "text-1"};
const Texts copied_and_pruned{"text-4", "text-3", "text-2"};
const Texts copied_not_pruned{"text-4", "text-3", "text-2", "text-1"};

class FailedWrite : public StorageTest, public ::testing::WithParamInterface<FailureCase> {
 protected:
  template <typename Write>
  void check(Write write, const Path& target, const Path& backup_folder, int occurrence,
             const Texts& expected_backups) {
    for (int version = 1; version <= 4; ++version) {
      ASSERT_TRUE(write("text-" + std::to_string(version)));
      tick();
    }
    files.fail(GetParam().operation, occurrence);

    const auto written = write("new text");

    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().display_text(), "Input/output error (os error 5)");
    EXPECT_EQ(read_text(target), "text-4");
    EXPECT_FALSE(std::filesystem::exists(target.string() + ".tmp"));
    // Neither a temporary file nor a copy in progress is left.
    EXPECT_EQ(texts_newest_first(backup_folder), expected_backups);
  }
};

TEST_P(FailedWrite, OfASave) {
  check([&](const std::string& text) { return write_save(files, clock, base, "charter", "slot-1", text); },
        base / "saves" / "charter" / "slot-1.json", base / "backups" / "charter" / "slot-1",
        GetParam().save_occurrence, GetParam().save_backups);
}

TEST_P(FailedWrite, OfAGameFile) {
  check([&](const std::string& text) { return write_game_file(files, clock, base, "archive.json", text); },
        base / "archive.json", base / "backups" / "_files" / "archive", GetParam().game_file_occurrence,
        GetParam().game_file_backups);
}

INSTANTIATE_TEST_SUITE_P(
    FailureTable, FailedWrite,
    ::testing::Values(
        FailureCase{"OpeningTheDataFolder", FileOperation::OpenBaseFolder, 1, 1, unchanged, unchanged},
        FailureCase{"OpeningAFolderOnTheWay", FileOperation::OpenFolder, 1, 1, unchanged, unchanged},
        FailureCase{"ListingTheBackups", FileOperation::ListFolder, 1, 1, unchanged, unchanged},
        FailureCase{"ReadingTheTarget", FileOperation::ReadFile, 1, 1, unchanged, unchanged},
        FailureCase{"CreatingTheCopy", FileOperation::CreateFile, 2, 1, unchanged, unchanged},
        FailureCase{"WritingTheCopy", FileOperation::WriteAll, 2, 1, unchanged, unchanged},
        FailureCase{"FlushingTheCopy", FileOperation::Sync, 2, 1, unchanged, unchanged},
        FailureCase{"ClosingTheCopy", FileOperation::Close, 2, 1, unchanged, unchanged},
        FailureCase{"RenamingTheCopy", FileOperation::Rename, 1, 1, unchanged, unchanged},
        FailureCase{"FlushingTheBackupFolder", FileOperation::SyncFolder, 1, 1, copied_not_pruned,
                    copied_not_pruned},
        FailureCase{"Pruning", FileOperation::RemoveFile, 1, 1, copied_not_pruned, copied_not_pruned},
        FailureCase{"FlushingTheBackupFolderAfterPruning", FileOperation::SyncFolder, 2, 2, copied_and_pruned,
                    copied_and_pruned},
        FailureCase{"OpeningTheTemporaryFile", FileOperation::CreateFile, 1, 2, unchanged, copied_and_pruned},
        FailureCase{"WritingTheTemporaryFile", FileOperation::WriteAll, 1, 2, unchanged, copied_and_pruned},
        FailureCase{"FlushingTheTemporaryFile", FileOperation::Sync, 1, 2, unchanged, copied_and_pruned},
        FailureCase{"ClosingTheTemporaryFile", FileOperation::Close, 1, 2, unchanged, copied_and_pruned},
        FailureCase{"Renaming", FileOperation::Rename, 2, 2, copied_and_pruned, copied_and_pruned}),
    [](const auto& info) { return info.param.name; });

TEST_F(WriteSave, AFolderThatCannotBeCreatedFailsTheFirstWriteWithNothingWritten) {
  files.fail(FileOperation::CreateFolder, 2);

  const auto written = write_save(files, clock, base, "charter", "slot-1", "one");

  ASSERT_FALSE(written);
  EXPECT_EQ(written.error().display_text(), "Input/output error (os error 5)");
  EXPECT_EQ(snapshot(temp.path()), (std::map<std::string, std::string>{
                                       {"dev.quillmark.talewright", "/"}, {"dev.quillmark.talewright/saves", "/"}}));
}

// The rename puts the new text in place; a failed flush of the folder after it
// must not tell the player the game is unsaved.
TEST_F(WriteSave, AFolderFlushThatFailsAfterTheRenameIsOnlyAWarning) {
  save("one");
  // The backup folder is flushed first.
  files.fail(FileOperation::SyncFolder, 2);

  const auto written = write_save(files, clock, base, "charter", "slot-1", "two");

  ASSERT_TRUE(written);
  EXPECT_EQ(read_text(save_file), "two");
  EXPECT_EQ(texts_newest_first(backups), Texts{"one"});
  const auto& unflushed = written.value().unflushed_folder;
  ASSERT_TRUE(unflushed);
  EXPECT_EQ(unflushed->text(),
            save_file.string() + " is written, but its folder could not be flushed: Input/output error (os error 5)");
}

TEST_F(WriteGameFile, AFolderFlushThatFailsAfterTheRenameIsOnlyAWarning) {
  store("one");
  files.fail(FileOperation::SyncFolder, 2);

  const auto written = write_game_file(files, clock, base, "settings.json", "two");

  ASSERT_TRUE(written);
  EXPECT_EQ(read_text(settings), "two");
  const auto& unflushed = written.value().unflushed_folder;
  ASSERT_TRUE(unflushed);
  EXPECT_EQ(unflushed->text(),
            settings.string() + " is written, but its folder could not be flushed: Input/output error (os error 5)");
}

TEST_F(WriteSave, AFailedCleanUpKeepsTheFirstFailure) {
  save("one");
  // The save's own rename, after the backup copy's.
  files.fail(FileOperation::Rename, 2);
  files.fail(FileOperation::RemoveFile);

  const auto written = write_save(files, clock, base, "charter", "slot-1", "two");

  ASSERT_FALSE(written);
  EXPECT_EQ(std::get<talewright::platform::IoError>(written.error().which()).call(), "rename");
  EXPECT_EQ(read_text(save_file), "one");
}

}  // namespace
