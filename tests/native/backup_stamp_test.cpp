#include "storage/backup_stamp.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using namespace talewright::storage;
using std::chrono::system_clock;

std::string parsed_id(std::string_view name) {
  const auto stamp = parse_stamp_file_name(name);
  return stamp ? stamp_id(*stamp) : "(none)";
}

TEST(StampId, PadsToTwentyDigitsAndWritesLongerStampsInFull) {
  EXPECT_EQ(stamp_id(0), "00000000000000000000");
  EXPECT_EQ(stamp_id(1'767'225'600'000'000), "00001767225600000000");
  EXPECT_EQ(stamp_id(std::numeric_limits<Stamp>::max()), "340282366920938463463374607431768211455");
  EXPECT_EQ(stamp_file_name(42), "00000000000000000042.json");
}

TEST(StampFromTime, CountsWholeMicrosecondsAndNeverGoesBelowZero) {
  const system_clock::time_point epoch{};
  EXPECT_EQ(stamp_id(stamp_from_time(epoch + std::chrono::nanoseconds(1'234'567'999))), "00000000000001234567");
  EXPECT_EQ(stamp_from_time(epoch - std::chrono::hours(24)), Stamp{0});
}

TEST(NextStamp, RisesPastTheNewestEvenWhenTheClockGoesBack) {
  EXPECT_EQ(next_stamp(std::nullopt, 500), Stamp{500});
  EXPECT_EQ(next_stamp(Stamp{400}, 500), Stamp{500});
  EXPECT_EQ(next_stamp(Stamp{500}, 500), Stamp{501});
  EXPECT_EQ(next_stamp(Stamp{900}, 500), Stamp{901});
}

TEST(NextStamp, HasNoneAfterTheLargestStampRatherThanWrappingToZero) {
  EXPECT_EQ(next_stamp(std::numeric_limits<Stamp>::max(), 500), std::nullopt);
  EXPECT_EQ(next_stamp(std::numeric_limits<Stamp>::max() - 1, 500), std::numeric_limits<Stamp>::max());
}

TEST(ParseStampFileName, AcceptsDecimalStemsWithTheJsonExtension) {
  EXPECT_EQ(parsed_id("00001767225600000000.json"), "00001767225600000000");
  EXPECT_EQ(parsed_id("5.json"), "00000000000000000005");
  EXPECT_EQ(parsed_id("+5.json"), "00000000000000000005");
  EXPECT_EQ(parsed_id("0000000000000000000000000005.json"), "00000000000000000005");
  EXPECT_EQ(parsed_id("340282366920938463463374607431768211455.json"), "340282366920938463463374607431768211455");
}

TEST(ParseStampFileName, IgnoresEveryOtherName) {
  for (const auto* name : {"00001767225600000000.json.tmp", "00001767225600000000.JSON", ".json", "json", "5",
                           "notes.txt", "abc.json", "12a.json", "+.json", "++5.json", "-5.json", " 5.json",
                           "5 .json", "1.5.json", "340282366920938463463374607431768211456.json"}) {
    EXPECT_EQ(parsed_id(name), "(none)") << name;
  }
}

}  // namespace
