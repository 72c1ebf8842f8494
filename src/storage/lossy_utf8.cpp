#include "storage/lossy_utf8.h"

#include <cstdint>

namespace talewright::storage {

namespace {

constexpr std::string_view replacement_character = "\xEF\xBF\xBD";

struct SequenceShape {
  std::size_t length;
  // The second byte's range is narrower than a continuation's for some lead
  // bytes: it rules out overlong forms, surrogates and values past U+10FFFF.
  std::uint8_t second_low;
  std::uint8_t second_high;
};

constexpr SequenceShape invalid_lead{0, 0, 0};

SequenceShape shape_of(std::uint8_t lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
  if (lead == 0xE0) return {3, 0xA0, 0xBF};
  if (lead == 0xED) return {3, 0x80, 0x9F};
  if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
  if (lead == 0xF0) return {4, 0x90, 0xBF};
  if (lead == 0xF4) return {4, 0x80, 0x8F};
  if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
  return invalid_lead;
}

bool is_continuation(std::uint8_t byte) { return byte >= 0x80 && byte <= 0xBF; }

// How many bytes from `at` form a valid sequence (its full length) or the
// longest prefix of one (fewer bytes, at least the lead).
std::size_t valid_prefix_length(std::string_view bytes, std::size_t at, const SequenceShape& shape) {
  std::size_t length = 1;
  while (length < shape.length && at + length < bytes.size()) {
    const auto byte = static_cast<std::uint8_t>(bytes[at + length]);
    const bool fits = length == 1 ? byte >= shape.second_low && byte <= shape.second_high : is_continuation(byte);
    if (!fits) {
      break;
    }
    ++length;
  }
  return length;
}

}  // namespace

std::string decode_utf8_lossy(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  std::size_t at = 0;
  while (at < bytes.size()) {
    const auto lead = static_cast<std::uint8_t>(bytes[at]);
    if (lead < 0x80) {
      text.push_back(static_cast<char>(lead));
      ++at;
      continue;
    }
    const SequenceShape shape = shape_of(lead);
    const std::size_t length = shape.length == 0 ? 1 : valid_prefix_length(bytes, at, shape);
    if (length == shape.length) {
      text.append(bytes.substr(at, length));
    } else {
      text.append(replacement_character);
    }
    at += length;
  }
  return text;
}

}  // namespace talewright::storage
