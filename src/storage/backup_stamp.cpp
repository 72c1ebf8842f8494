#include "storage/backup_stamp.h"

#include <algorithm>
#include <limits>

namespace talewright::storage {

namespace {

constexpr std::size_t id_digits = 20;
constexpr std::string_view json_extension = "json";

// The name's extension is what follows its last dot, unless that dot is the
// name's first character.
std::optional<std::string_view> stem_of_json_name(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || name.substr(dot + 1) != json_extension) {
    return std::nullopt;
  }
  return name.substr(0, dot);
}

std::optional<Stamp> parse_decimal(std::string_view digits) {
  if (digits.empty()) {
    return std::nullopt;
  }
  constexpr Stamp max = std::numeric_limits<Stamp>::max();
  Stamp value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    const auto digit = static_cast<unsigned>(c - '0');
    if (value > (max - digit) / 10) {
      return std::nullopt;
    }
    value = value * 10 + digit;
  }
  return value;
}

}  // namespace

Stamp stamp_from_time(std::chrono::system_clock::time_point time) {
  const auto microseconds = std::chrono::duration_cast<std::chrono::microseconds>(time.time_since_epoch()).count();
  return microseconds < 0 ? 0 : static_cast<Stamp>(microseconds);
}

std::optional<Stamp> next_stamp(std::optional<Stamp> newest, Stamp now) {
  if (!newest) {
    return now;
  }
  if (*newest == std::numeric_limits<Stamp>::max()) {
    return std::nullopt;
  }
  return std::max(now, *newest + 1);
}

std::string stamp_id(Stamp stamp) {
  std::string digits;
  do {
    digits.push_back(static_cast<char>('0' + static_cast<int>(stamp % 10)));
    stamp /= 10;
  } while (stamp != 0);
  if (digits.size() < id_digits) {
    digits.append(id_digits - digits.size(), '0');
  }
  std::reverse(digits.begin(), digits.end());
  return digits;
}

std::string stamp_file_name(Stamp stamp) { return stamp_id(stamp) + ".json"; }

std::optional<Stamp> parse_stamp_file_name(std::string_view name) {
  auto stem = stem_of_json_name(name);
  if (!stem) {
    return std::nullopt;
  }
  if (stem->starts_with('+')) {
    stem->remove_prefix(1);
  }
  return parse_decimal(*stem);
}

}  // namespace talewright::storage
