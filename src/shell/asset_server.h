#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"
#include "shell/asset_store.h"

namespace talewright::shell {

struct AssetResponse {
  // The key of the entry that answered, after the fallbacks.
  std::string key;
  std::string body;
  std::string content_type;
  // Only for pages (".html").
  std::optional<std::string> content_security_policy;
};

using DebugLog = std::function<void(std::string_view)>;

// Answers a request of the in-process scheme for `request_path` (as it stands
// in the address, with its percent-escapes). A path with no entry receives
// the first of "<path>.html", "<path>/index.html" and "index.html" that
// exists, each fallback announced on `log`. A page carries `policy`
// completed with its hashes. Fails only when not even the start page exists
// or an entry is damaged.
[[nodiscard]] Result<AssetResponse, std::string> serve_asset(const AssetStore& store, std::string_view policy,
                                                             std::string_view request_path, const DebugLog& log);

}  // namespace talewright::shell
