#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// A backup's stamp: microseconds since 1970 as an unsigned 128-bit count, so
// that it can keep rising past any clock for as long as anyone plays.
namespace talewright::storage {

__extension__ using Stamp = unsigned __int128;

// Whole microseconds since 1970, the remainder dropped; a clock set before
// 1970 gives 0.
[[nodiscard]] Stamp stamp_from_time(std::chrono::system_clock::time_point time);

// The stamp that follows a folder's newest one: the time itself, but never
// less than one past the newest, so stamps rise when the clock goes back or
// two backups share a microsecond. None when the newest is the largest stamp
// there is (a name only a hand can have made): counting on would wrap to 0.
[[nodiscard]] std::optional<Stamp> next_stamp(std::optional<Stamp> newest, Stamp now);

// The stamp in decimal, padded with zeros to 20 digits; longer stamps are
// written in full. It is the backup's id.
[[nodiscard]] std::string stamp_id(Stamp stamp);
// The id followed by ".json".
[[nodiscard]] std::string stamp_file_name(Stamp stamp);

// The stamp a folder entry stands for: a name with the lower-case extension
// "json" whose stem is an optional "+" and decimal digits worth less than
// 2^128. Every other name (temporary files, ".JSON", ".json" alone) is none.
[[nodiscard]] std::optional<Stamp> parse_stamp_file_name(std::string_view name);

}  // namespace talewright::storage
