#include "storage/lossy_utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;
using talewright::storage::decode_utf8_lossy;

// U+FFFD
const std::string fffd = "\xEF\xBF\xBD";

struct DecodeCase {
  std::string bytes;
  std::string text;
};

void PrintTo(const DecodeCase& decode, std::ostream* out) { *out << ::testing::PrintToString(decode.bytes); }

class LossyUtf8 : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(LossyUtf8, ReplacesEachMaximalInvalidSubsequence) {
  EXPECT_EQ(decode_utf8_lossy(GetParam().bytes), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, LossyUtf8,
    ::testing::Values(
        DecodeCase{"", ""}, DecodeCase{"plain \0 text"s, "plain \0 text"s},
        // Valid text of every length passes unchanged, a byte-order mark too.
        DecodeCase{"\xEF\xBB\xBF\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB2", "\xEF\xBB\xBF\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB2"},
        DecodeCase{"a\xFF" "b", "a" + fffd + "b"},
        DecodeCase{"\x80\xBF", fffd + fffd},
        // A truncated sequence is one replacement, whatever its length.
        DecodeCase{"\xE2\x82" "A", fffd + "A"}, DecodeCase{"\xF0\x9F\x8E", fffd},
        // Overlong forms, surrogates and values past U+10FFFF.
        DecodeCase{"\xC0\xAF", fffd + fffd}, DecodeCase{"\xE0\x80\xAF", fffd + fffd + fffd},
        DecodeCase{"\xED\xA0\x80", fffd + fffd + fffd}, DecodeCase{"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},
        DecodeCase{"\xF5\x80", fffd + fffd}));

}  // namespace
