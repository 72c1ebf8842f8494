#include "storage/story_id.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using talewright::storage::is_valid_story_id;

TEST(StoryId, AcceptsSlugsUpToSixtyFourBytes) {
  const std::vector<std::string> valid{"a", "a1", "abc-def", "a-1-b", "charter-in-arrears", std::string(64, 'a')};
  for (const auto& id : valid) {
    EXPECT_TRUE(is_valid_story_id(id)) << id;
  }
}

TEST(StoryId, RefusesEverythingElse) {
  const std::vector<std::string> invalid{
      "",    "1a",  "-a",  "a-",      "a--b", "A",        "a_b",
      "a.b", "a/b", "a b", "\xc3\xa9", "..",  "a\0b"s, std::string(65, 'a'),
  };
  for (const auto& id : invalid) {
    EXPECT_FALSE(is_valid_story_id(id)) << id;
  }
}

}  // namespace
