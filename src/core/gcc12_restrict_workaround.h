#pragma once

#include <string>
#include <string_view>

// GCC 12 at -O3 takes a short text prepended to a std::string, such as
// `"/" + std::string(path)`, for an overlapping copy and warns with -Wrestrict
// (a false warning, GCC bug 105329), which the warnings-as-errors build turns
// into a failure. Appending both parts to an empty string is not taken so.
// This can go, and its callers write the plain `+` again, once the build no
// longer uses GCC 12: GCC 13 has the fix.
namespace talewright::gcc12_restrict_workaround {

[[nodiscard]] inline std::string prefixed(std::string_view prefix, std::string_view text) {
  std::string joined;
  joined.reserve(prefix.size() + text.size());
  joined += prefix;
  joined += text;
  return joined;
}

}  // namespace talewright::gcc12_restrict_workaround
