#include "shell/application.h"

#include <gtest/gtest.h>

#include "support/asset_fixture.h"
#include "support/shell_fakes.h"

namespace {

using namespace talewright::shell;
using talewright::commands::CommandAnswer;
using talewright::commands::Json;
using talewright::testing::AssetFixture;
using talewright::testing::counting_key;
using talewright::testing::counting_random;
using talewright::testing::FakeCallSource;
using talewright::testing::FakeWindowSystem;

struct HandledCall {
  std::string name;
  Json arguments;
};

class ApplicationTest : public ::testing::Test {
 protected:
  ApplicationTest() {
    ShellBuilder builder = ShellBuilder::with_defaults(&counting_random).value();
    builder.set_command_handler([this](std::string_view name, const Json& arguments) -> std::optional<CommandAnswer> {
      handled.push_back({std::string(name), arguments});
      if (name == "save_read") {
        return CommandAnswer(Json("saved text"));
      }
      return std::nullopt;
    });
    application.emplace(Application::build(std::move(builder), build_context(fixture.table())).value());
  }

  // The reply to a call posted with the window's key.
  std::string call(std::string_view command, const Json& arguments = Json::object()) {
    return application->answer_message(Json{{"key", counting_key}, {"command", command}, {"args", arguments}}.dump(),
                                       source);
  }

  AssetFixture fixture{{{"/index.html", "<!doctype html>"}, {"/assets/app.js", "1"}},
                       {{HashKind::Script, "'sha256-abc='"}}};
  FakeCallSource source;
  std::vector<HandledCall> handled;
  std::optional<Application> application;
};

TEST_F(ApplicationTest, StartsAtTheStartPageOfTheAppOrigin) {
  EXPECT_EQ(application->start_url(), "talewright://localhost/index.html");
  EXPECT_NE(application->bridge_script().find(counting_key), std::string::npos);
}

TEST_F(ApplicationTest, ServesOnlyAddressesOfItsOwnOrigin) {
  const auto ignore = [](std::string_view) {};
  const auto page = application->serve("talewright://localhost/?from=menu#top", ignore);
  ASSERT_TRUE(page);
  EXPECT_EQ(page.value().key, "/index.html");
  EXPECT_EQ(page.value().content_security_policy,
            std::string(talewright::config::security.production_policy) + "; script-src 'self' 'sha256-abc='");
  EXPECT_EQ(application->serve("talewright://localhost", ignore).value().key, "/index.html");
  EXPECT_EQ(application->serve("talewright://localhost/assets/app.js", ignore).value().key, "/assets/app.js");
  for (const auto* other :
       {"talewright://localhost.evil/index.html", "talewright://other/index.html", "https://localhost/index.html"}) {
    const auto refused = application->serve(other, ignore);
    ASSERT_FALSE(refused) << other;
    EXPECT_EQ(refused.error(), "not an address of the game: " + std::string(other));
  }
}

TEST_F(ApplicationTest, HandsTheProgramsCommandsToTheHandler) {
  EXPECT_EQ(call("save_read", {{"storyId", "charter"}, {"slot", "slot-1"}}), R"({"value":"saved text"})");
  ASSERT_EQ(handled.size(), 1u);
  EXPECT_EQ(handled[0].name, "save_read");
  EXPECT_EQ(handled[0].arguments, Json({{"storyId", "charter"}, {"slot", "slot-1"}}));
  EXPECT_EQ(call("Save_Read"), R"({"error":"unknown command Save_Read"})");
}

TEST_F(ApplicationTest, RefusesCallsWithoutTheKeyBeforeAnythingRuns) {
  const std::string wrong_key = Json{{"key", "00"}, {"command", "save_read"}, {"args", Json::object()}}.dump();
  EXPECT_EQ(application->answer_message(wrong_key, source),
            R"({"error":"the call does not carry this window's bridge key"})");
  EXPECT_EQ(application->answer_message(R"({"command":"save_read"})", source),
            R"({"error":"a call needs the strings `key` and `command`"})");
  EXPECT_TRUE(handled.empty());
}

TEST_F(ApplicationTest, RefusesEveryCommandToAPageOfAnotherOrigin) {
  source.url = "https://example.com/";
  EXPECT_EQ(call("save_read"), R"({"error":"command save_read may be called only by the game's own page"})");
  EXPECT_EQ(call("plugin:window|title"), R"({"error":"Command plugin:window|title not allowed by ACL"})");
  EXPECT_TRUE(handled.empty());
}

struct Builtin {
  std::string command;
  std::string reply;
};

void PrintTo(const Builtin& builtin, std::ostream* out) { *out << builtin.command; }

class BuiltinCommands : public ApplicationTest, public ::testing::WithParamInterface<Builtin> {};

TEST_P(BuiltinCommands, AnswerWhenTheTableAllowsThem) {
  source.title = "Talewright: paused";
  EXPECT_EQ(call(GetParam().command), GetParam().reply);
  EXPECT_TRUE(handled.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Calls, BuiltinCommands,
    ::testing::Values(Builtin{"plugin:window|title", R"({"value":"Talewright: paused"})"},
                      Builtin{"plugin:app|name", R"({"value":"Talewright"})"},
                      Builtin{"plugin:app|version", R"({"value":"0.1.0-alpha.1"})"},
                      Builtin{"plugin:app|identifier", R"({"value":"dev.quillmark.talewright"})"},
                      Builtin{"plugin:app|talewright_shell_version", R"({"value":"0.1.0-alpha.1"})"},
                      Builtin{"plugin:window|close", R"({"error":"Command plugin:window|close not allowed by ACL"})"},
                      Builtin{"plugin:app|exit", R"({"error":"Command plugin:app|exit not allowed by ACL"})"},
                      Builtin{"plugin:path|join",
                              R"({"error":"command plugin:path|join is not offered by this shell"})"}));

TEST_F(ApplicationTest, ChecksBuiltinCommandsAgainstTheCallingWindow) {
  source.window = "settings";
  source.webview = "settings";
  EXPECT_EQ(call("plugin:app|name"), R"({"error":"Command plugin:app|name not allowed by ACL"})");
}

TEST(BuildApplication, NeedsTheStartPageAmongTheAssets) {
  const AssetFixture fixture({{"/assets/app.js", "1"}});
  const auto application =
      Application::build(ShellBuilder::with_defaults(&counting_random).value(), build_context(fixture.table()));
  ASSERT_FALSE(application);
  EXPECT_EQ(application.error(), "the start page index.html is not among the embedded assets");
}

TEST(RunShell, TellsABuildFailureFromASetupFailure) {
  const AssetFixture empty({});
  FakeWindowSystem windows;
  const auto unbuilt =
      run_shell(ShellBuilder::with_defaults(&counting_random).value(), build_context(empty.table()), windows);
  ASSERT_FALSE(unbuilt);
  EXPECT_EQ(unbuilt.error().stage, ShellError::Stage::Build);
  EXPECT_EQ(windows.runs(), 0);

  const AssetFixture page({{"/index.html", "<!doctype html>"}});
  FakeWindowSystem failing([](Application&) -> talewright::Result<int, ShellError> {
    return talewright::failure(ShellError{ShellError::Stage::Setup, "no display"});
  });
  const auto unset =
      run_shell(ShellBuilder::with_defaults(&counting_random).value(), build_context(page.table()), failing);
  ASSERT_FALSE(unset);
  EXPECT_EQ(unset.error().stage, ShellError::Stage::Setup);
  EXPECT_EQ(unset.error().text, "no display");

  FakeWindowSystem closing([](Application&) -> talewright::Result<int, ShellError> { return 0; });
  EXPECT_EQ(
      run_shell(ShellBuilder::with_defaults(&counting_random).value(), build_context(page.table()), closing).value(),
      0);
}

}  // namespace
