#include "storage/story_id.h"

namespace talewright::storage {

namespace {

constexpr std::size_t max_story_id_bytes = 64;

bool is_lower_letter(char c) { return c >= 'a' && c <= 'z'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool is_valid_story_id(std::string_view id) {
  if (id.empty() || id.size() > max_story_id_bytes || !is_lower_letter(id.front())) {
    return false;
  }
  bool piece_is_empty = true;
  for (char c : id) {
    if (c == '-') {
      if (piece_is_empty) {
        return false;
      }
      piece_is_empty = true;
    } else if (is_lower_letter(c) || is_digit(c)) {
      piece_is_empty = false;
    } else {
      return false;
    }
  }
  return !piece_is_empty;
}

}  // namespace talewright::storage
