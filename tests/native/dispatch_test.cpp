#include "commands/dispatch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "commands/system_context.h"
#include "support/storage_fixture.h"

namespace {

using namespace talewright::commands;
using namespace talewright::testing;

class DispatchCommand : public StorageTest {
 protected:
  // The answer as the page would see it: the JSON text, or "error: " and the
  // error text, or "not handled".
  std::string call(std::string_view name, const Json& arguments = Json::object()) {
    const auto answer = dispatch_command(context, name, arguments);
    if (!answer) {
      return "not handled";
    }
    return *answer ? answer->value().dump() : "error: " + answer->error();
  }

  std::string save_read(std::string_view story_id, std::string_view slot) {
    return call("save_read", {{"storyId", story_id}, {"slot", slot}});
  }

  std::string save_write(std::string_view text) {
    return call("save_write", {{"storyId", "charter"}, {"slot", "slot-1"}, {"text", text}});
  }

  bool data_dir_resolves = true;
  FakeFolderViewer folder_viewer;
  std::vector<std::string> warnings;
  CommandContext context{
      .app_data_dir = [this]() -> talewright::Result<Path, std::string> {
        if (!data_dir_resolves) {
          return talewright::failure(std::string("unknown path"));
        }
        return base;
      },
      .files = files,
      .clock = clock,
      .folder_viewer = folder_viewer,
      .report_warning = [this](const std::string& warning) { warnings.push_back(warning); },
  };
};

TEST_F(DispatchCommand, GetAppInfoAnswersNameAndVersionWhateverTheArguments) {
  const std::string info = R"({"name":"Talewright","version":"0.1.0-alpha.1"})";
  EXPECT_EQ(call("get_app_info"), info);
  EXPECT_EQ(call("get_app_info", {{"storyId", 5}}), info);
  data_dir_resolves = false;
  EXPECT_EQ(call("get_app_info", nullptr), info);
}

TEST_F(DispatchCommand, MatchesNamesExactlyAndTouchesNothingOtherwise) {
  for (const auto* name : {"Save_Read", "save_read ", " save_read", "save_read\n", "SAVE_READ", "save", "",
                           "plugin:window|title", "open_saves_folder2"}) {
    EXPECT_EQ(call(name, {{"storyId", "charter"}, {"slot", "slot-1"}, {"text", "x"}}), "not handled") << name;
  }
  EXPECT_TRUE(snapshot(temp.path()).empty());
}

TEST_F(DispatchCommand, ReadsAnswerNullBeforeAnythingIsWritten) {
  EXPECT_EQ(save_read("charter", "slot-1"), "null");
  EXPECT_EQ(call("file_read", {{"name", "archive.json"}}), "null");
  EXPECT_EQ(call("save_backups", {{"storyId", "charter"}, {"slot", "slot-1"}}), "[]");
  EXPECT_TRUE(snapshot(temp.path()).empty());
}

TEST_F(DispatchCommand, AFileHoldingOnlyItsTemporaryFileReadsAsNull) {
  write_text(base / "saves" / "charter" / "slot-1.json.tmp", "half a save");
  write_text(base / "settings.json.tmp", "{");
  EXPECT_EQ(save_read("charter", "slot-1"), "null");
  EXPECT_EQ(call("file_read", {{"name", "settings.json"}}), "null");
}

TEST_F(DispatchCommand, WritesAnswerNullAndTheTextReadsBack) {
  EXPECT_EQ(save_write("{\"v\":1}"), "null");
  EXPECT_EQ(save_read("charter", "slot-1"), R"("{\"v\":1}")");
  EXPECT_EQ(call("file_write", {{"name", "settings.json"}, {"text", "é"}}), "null");
  EXPECT_EQ(call("file_read", {{"name", "settings.json"}}), "\"é\"");
  EXPECT_EQ(warnings, std::vector<std::string>{});
}

// The new text is in place when only the folder flush fails: the page is
// told the write succeeded, and the warning goes to the player's error stream.
TEST_F(DispatchCommand, AWriteWhoseFolderCannotBeFlushedAnswersNullAndReportsAWarning) {
  const std::string unflushed = " is written, but its folder could not be flushed: Input/output error (os error 5)";
  files.fail(FileOperation::SyncFolder);
  EXPECT_EQ(save_write("text"), "null");
  files.fail(FileOperation::SyncFolder);
  EXPECT_EQ(call("file_write", {{"name", "settings.json"}, {"text", "{}"}}), "null");

  EXPECT_EQ(save_read("charter", "slot-1"), "\"text\"");
  EXPECT_EQ(call("file_read", {{"name", "settings.json"}}), "\"{}\"");
  EXPECT_EQ(warnings, (std::vector<std::string>{(base / "saves" / "charter" / "slot-1.json").string() + unflushed,
                                                (base / "settings.json").string() + unflushed}));
}

TEST_F(DispatchCommand, SaveBackupsAnswersIdAndTextRecordsNewestFirst) {
  for (const auto* text : {"first", "second", "third", "fourth"}) {
    ASSERT_EQ(save_write(text), "null");
    tick();
  }
  const auto answer = dispatch_command(context, "save_backups", {{"storyId", "charter"}, {"slot", "slot-1"}});
  ASSERT_TRUE(answer && *answer);
  const Json& records = answer->value();
  ASSERT_EQ(records.size(), 3u);
  std::vector<std::string> texts;
  for (const auto& record : records) {
    ASSERT_EQ(record.size(), 2u);
    EXPECT_EQ(record.begin().key(), "id");
    EXPECT_EQ(record["id"].get<std::string>().size(), 20u);
    texts.push_back(record["text"].get<std::string>());
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"third", "second", "first"}));
}

TEST_F(DispatchCommand, AnswersTheStorageErrorTexts) {
  EXPECT_EQ(save_read("My Story", "slot-1"), "error: My Story is not a valid story id");
  EXPECT_EQ(save_read("x", "slot-9"), "error: slot-9 is not a save slot");
  EXPECT_EQ(save_read("My Story", "slot-9"), "error: My Story is not a valid story id");
  EXPECT_EQ(call("file_read", {{"name", "notes.json"}}), "error: notes.json is not a file the game keeps");
  EXPECT_EQ(call("save_backups", {{"storyId", "x"}, {"slot", "autosave-6"}}), "error: autosave-6 is not a save slot");
  EXPECT_TRUE(snapshot(temp.path()).empty());
}

TEST_F(DispatchCommand, AnswersInputOutputFailures) {
  files.fail(FileOperation::CreateFile);
  EXPECT_EQ(save_write("text"), "error: Input/output error (os error 5)");
}

struct ArgumentCase {
  std::string command;
  Json arguments;
  std::string key;
};

void PrintTo(const ArgumentCase& argument, std::ostream* out) {
  *out << argument.command << " " << argument.arguments.dump();
}

class ArgumentErrors : public DispatchCommand, public ::testing::WithParamInterface<ArgumentCase> {};

TEST_P(ArgumentErrors, EndTheCallBeforeAnythingIsResolvedOrCreated) {
  const auto& [command, arguments, key] = GetParam();
  const std::string answer = call(command, arguments);
  EXPECT_EQ(answer, "error: command " + command + " needs the argument `" + key + "` as a string");
  EXPECT_TRUE(snapshot(temp.path()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    MissingOrMistyped, ArgumentErrors,
    ::testing::Values(ArgumentCase{"save_write", {{"storyId", "charter"}, {"slot", "slot-1"}}, "text"},
                      ArgumentCase{"save_write", {{"storyId", 7}, {"slot", "slot-1"}, {"text", "x"}}, "storyId"},
                      ArgumentCase{"save_write", {{"storyid", "charter"}, {"slot", "slot-1"}, {"text", "x"}}, "storyId"},
                      // Keys are read in order: the first bad one is named.
                      ArgumentCase{"save_read", Json::object(), "storyId"},
                      ArgumentCase{"save_read", {{"storyId", "Not Valid"}, {"slot", nullptr}}, "slot"},
                      ArgumentCase{"save_backups", Json::array(), "storyId"},
                      ArgumentCase{"file_read", {{"name", Json::array({"settings.json"})}}, "name"},
                      ArgumentCase{"file_write", {{"name", "settings.json"}, {"text", 1}}, "text"}));

TEST_F(DispatchCommand, AnEmptyStringIsAnArgumentForTheChecksToJudge) {
  EXPECT_EQ(save_read("", "slot-1"), "error:  is not a valid story id");
}

TEST_F(DispatchCommand, IgnoresAnExtraAppKey) {
  EXPECT_EQ(call("save_write", {{"storyId", "charter"}, {"slot", "slot-1"}, {"text", "x"}, {"app", "other"}}),
            "null");
  EXPECT_EQ(call("save_read", {{"app", 1}, {"storyId", "charter"}, {"slot", "slot-1"}}), "\"x\"");
  EXPECT_EQ(call("open_saves_folder", {{"app", nullptr}}), "null");
}

TEST_F(DispatchCommand, AnUnresolvedDataFolderFailsBeforeTheArgumentsAreJudged) {
  data_dir_resolves = false;
  EXPECT_EQ(save_read("My Story", "slot-9"), "error: unknown path");
  EXPECT_EQ(call("file_write", {{"name", "notes.json"}, {"text", ""}}), "error: unknown path");
  EXPECT_EQ(call("open_saves_folder"), "error: unknown path");
  EXPECT_TRUE(folder_viewer.shown().empty());
}

TEST_F(DispatchCommand, OpenSavesFolderCreatesTheFolderBeforeShowingItEachTime) {
  EXPECT_EQ(call("open_saves_folder"), "null");
  EXPECT_EQ(call("open_saves_folder"), "null");

  const FakeFolderViewer::Shown shown{base / "saves", true};
  EXPECT_EQ(folder_viewer.shown(), (std::vector<FakeFolderViewer::Shown>{shown, shown}));
  EXPECT_EQ(snapshot(temp.path()), (std::map<std::string, std::string>{
                                       {"dev.quillmark.talewright", "/"}, {"dev.quillmark.talewright/saves", "/"}}));
}

TEST_F(DispatchCommand, OpenSavesFolderAnswersInputOutputErrorTexts) {
  folder_viewer.fail_with(ENOENT);
  EXPECT_EQ(call("open_saves_folder"),
            "error: No such file or directory (os error 2); the folder is " + (base / "saves").string());
  files.fail(FileOperation::OpenBaseFolder);
  EXPECT_EQ(call("open_saves_folder"), "error: Input/output error (os error 5)");
}

TEST(SystemCommandContext, StoresUnderTheXdgDataFolder) {
  TempFolder temp;
  ASSERT_EQ(::setenv("XDG_DATA_HOME", temp.path().c_str(), 1), 0);
  const SystemCommandContext system;

  const auto written = dispatch_command(system.context(), "file_write", {{"name", "archive.json"}, {"text", "[]"}});
  ::unsetenv("XDG_DATA_HOME");

  ASSERT_TRUE(written && *written);
  EXPECT_EQ(read_text(temp.path() / "dev.quillmark.talewright" / "archive.json"), "[]");
}

}  // namespace
