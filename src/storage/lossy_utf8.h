#pragma once

#include <string>
#include <string_view>

namespace talewright::storage {

// The bytes as UTF-8 text, each maximal invalid subsequence replaced by one
// U+FFFD, the way the page's own decoder does it. A byte-order mark stays.
[[nodiscard]] std::string decode_utf8_lossy(std::string_view bytes);

}  // namespace talewright::storage
