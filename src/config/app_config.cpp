#include "config/app_config.h"

#include <charconv>
#include <vector>

namespace talewright::config {

namespace {

enum class NumericIdentifiers { AnyDigits, NoLeadingZero };

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_identifier_character(char c) {
  return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
}

bool is_numeric(std::string_view text) {
  for (char c : text) {
    if (!is_digit(c)) {
      return false;
    }
  }
  return true;
}

bool has_leading_zero(std::string_view digits) { return digits.size() > 1 && digits.front() == '0'; }

// The text cut at every dot.
std::vector<std::string_view> split_at_dots(std::string_view text) {
  std::vector<std::string_view> pieces;
  for (std::size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.')) {
    pieces.push_back(text.substr(0, dot));
    text.remove_prefix(dot + 1);
  }
  pieces.push_back(text);
  return pieces;
}

bool are_valid_identifiers(std::string_view text, NumericIdentifiers numeric) {
  for (const auto identifier : split_at_dots(text)) {
    if (identifier.empty()) {
      return false;
    }
    for (char c : identifier) {
      if (!is_identifier_character(c)) {
        return false;
      }
    }
    if (numeric == NumericIdentifiers::NoLeadingZero && is_numeric(identifier) && has_leading_zero(identifier)) {
      return false;
    }
  }
  return true;
}

std::optional<std::uint64_t> parse_number(std::string_view digits) {
  if (digits.empty() || !is_numeric(digits) || has_leading_zero(digits)) {
    return std::nullopt;
  }
  std::uint64_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc()) {
    return std::nullopt;
  }
  return number;
}

// Cuts the part after `separator` off the text, if there is one.
std::optional<std::string_view> cut_suffix(std::string_view& text, char separator) {
  const std::size_t at = text.find(separator);
  if (at == std::string_view::npos) {
    return std::nullopt;
  }
  const std::string_view suffix = text.substr(at + 1);
  text = text.substr(0, at);
  return suffix;
}

}  // namespace

std::optional<SemanticVersion> parse_semantic_version(std::string_view text) {
  SemanticVersion parsed;
  // Build metadata may hold hyphens, so it comes off before the pre-release.
  if (const auto build = cut_suffix(text, '+')) {
    if (!are_valid_identifiers(*build, NumericIdentifiers::AnyDigits)) {
      return std::nullopt;
    }
    parsed.build_metadata = *build;
  }
  if (const auto pre_release = cut_suffix(text, '-')) {
    if (!are_valid_identifiers(*pre_release, NumericIdentifiers::NoLeadingZero)) {
      return std::nullopt;
    }
    parsed.pre_release = *pre_release;
  }
  const auto numbers = split_at_dots(text);
  if (numbers.size() != 3) {
    return std::nullopt;
  }
  const auto major = parse_number(numbers[0]);
  const auto minor = parse_number(numbers[1]);
  const auto patch = parse_number(numbers[2]);
  if (!major || !minor || !patch) {
    return std::nullopt;
  }
  parsed.major = *major;
  parsed.minor = *minor;
  parsed.patch = *patch;
  return parsed;
}

PackageInfo package_info() {
  // The version is a constant of this file; a text that does not parse would
  // be a broken build, which the configuration test catches.
  return PackageInfo{
      .name = product_name,
      .version = parse_semantic_version(version).value_or(SemanticVersion{}),
      .authors = "Maren Quill",
      .description = "A terminal-styled text adventure across twelve lore worlds.",
      .internal_name = "talewright",
  };
}

}  // namespace talewright::config
