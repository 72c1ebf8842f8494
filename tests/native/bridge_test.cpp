#include "shell/bridge.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/random.h"
#include "support/shell_fakes.h"

namespace {

using namespace talewright::shell;
using talewright::commands::CommandAnswer;
using talewright::commands::Json;
using talewright::platform::IoError;
using talewright::testing::counting_key;
using talewright::testing::counting_random;

TEST(BridgeKey, IsSixteenRandomBytesWrittenAsHex) {
  const auto key = BridgeKey::draw(&counting_random);
  ASSERT_TRUE(key);
  EXPECT_EQ(key.value().hex(), counting_key);
}

TEST(BridgeKey, MatchesOnlyItsOwnHexText) {
  const BridgeKey key = BridgeKey::draw(&counting_random).value();
  EXPECT_TRUE(key.matches(counting_key));
  for (const auto* other : {"000102030405060708090A0B0C0D0E0F", "000102030405060708090a0b0c0d0e0e",
                            "000102030405060708090a0b0c0d0e0f00", "000102030405060708090a0b0c0d0e0", ""}) {
    EXPECT_FALSE(key.matches(other)) << other;
  }
}

TEST(BridgeKey, DrawsAFreshKeyEachTime) {
  const auto first = BridgeKey::draw(&talewright::platform::fill_random);
  const auto second = BridgeKey::draw(&talewright::platform::fill_random);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.value().hex(), second.value().hex());
}

TEST(BridgeKey, PassesOnAFailureOfTheRandomSource) {
  const auto key = BridgeKey::draw([](std::span<unsigned char>) -> talewright::Result<void, IoError> {
    return talewright::failure(IoError::from_errno(ENOSYS, "getrandom"));
  });
  ASSERT_FALSE(key);
  EXPECT_EQ(key.error().code(), ENOSYS);
}

TEST(BridgeScript, CarriesTheKeyAndPostsOnTheBridgeChannel) {
  const std::string script = bridge_script(BridgeKey::draw(&counting_random).value());
  EXPECT_NE(script.find("const key = \"" + std::string(counting_key) + "\";"), std::string::npos);
  EXPECT_NE(script.find("window.webkit.messageHandlers.talewright"), std::string::npos);
  EXPECT_NE(script.find("globalThis.__TALEWRIGHT_SHELL__ = true;"), std::string::npos);
  EXPECT_NE(script.find("globalThis.__TALEWRIGHT_INVOKE__ = (command, args) => post({ key, command, args });"),
            std::string::npos);
}

TEST(ParseBridgeCall, ReadsKeyCommandAndArguments) {
  const auto call = parse_bridge_call(R"({"key":"k","command":"save_read","args":{"slot":"slot-1"},"extra":1})");
  ASSERT_TRUE(call);
  EXPECT_EQ(call.value().key, "k");
  EXPECT_EQ(call.value().command, "save_read");
  EXPECT_EQ(call.value().arguments, Json({{"slot", "slot-1"}}));
  // A call of the page without arguments leaves `args` out.
  EXPECT_EQ(parse_bridge_call(R"({"key":"k","command":"get_app_info"})").value().arguments, Json(nullptr));
}

TEST(ParseBridgeCall, TakesDeeplyNestedArgumentsWithoutRecursing) {
  constexpr std::size_t depth = 200'000;
  const std::string message =
      R"({"key":"k","command":"save_read","args":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
  const auto call = parse_bridge_call(message);
  ASSERT_TRUE(call);
  EXPECT_TRUE(call.value().arguments.is_array());
}

TEST(ParseBridgeCall, RefusesMessagesWithoutAStringKeyAndCommand) {
  for (const auto* message : {R"({"command":"get_app_info"})", R"({"key":"k"})", R"({"key":1,"command":"x"})",
                              R"({"key":"k","command":["x"]})", R"(["k","x"])", R"("text")", "{", ""}) {
    const auto call = parse_bridge_call(message);
    ASSERT_FALSE(call) << message;
    EXPECT_EQ(call.error(), "a call needs the strings `key` and `command`");
  }
}

TEST(BridgeReply, WrapsTheValueOrTheErrorText) {
  EXPECT_EQ(bridge_reply(CommandAnswer(Json{{"name", "Talewright"}})), R"({"value":{"name":"Talewright"}})");
  EXPECT_EQ(bridge_reply(CommandAnswer(Json(nullptr))), R"({"value":null})");
  EXPECT_EQ(bridge_reply(talewright::failure(std::string("slot-9 is not a save slot"))),
            R"({"error":"slot-9 is not a save slot"})");
  EXPECT_EQ(bridge_reply(CommandAnswer(Json("a\xff"))), "{\"value\":\"a\xEF\xBF\xBD\"}");
}

}  // namespace
