#pragma once

#include <string_view>

namespace talewright::storage {

// A story id names a folder under the application-data folder, so only a
// strict slug passes: a lowercase letter first, then runs of a-z and 0-9
// joined by single hyphens, at most 64 bytes.
[[nodiscard]] bool is_valid_story_id(std::string_view id);

}  // namespace talewright::storage
