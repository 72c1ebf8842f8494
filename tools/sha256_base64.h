#pragma once

#include <string>
#include <string_view>

namespace talewright::tools {

// The SHA-256 digest of the bytes in standard base64 (44 characters), as a
// security policy writes a hash.
[[nodiscard]] std::string sha256_base64(std::string_view bytes);

}  // namespace talewright::tools
