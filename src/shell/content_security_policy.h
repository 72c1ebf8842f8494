#pragma once

#include <span>
#include <string>
#include <string_view>

#include "shell/asset_table.h"

namespace talewright::shell {

// The policy a page is served under: the configured policy with the page's
// hashes added, scripts to `script-src` and styles to `style-src`. A directive
// that receives a hash also allows 'self', and is created when the policy has
// none. Without hashes of a kind, its directive stays as configured.
[[nodiscard]] std::string complete_policy(std::string_view policy, std::span<const PolicyHash> hashes);

}  // namespace talewright::shell
