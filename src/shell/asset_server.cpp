#include "shell/asset_server.h"

#include <array>

#include "shell/content_security_policy.h"
#include "storage/lossy_utf8.h"

namespace talewright::shell {

namespace {

constexpr std::string_view start_page = "index.html";

int hex_value(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

// A "%" not followed by two hex digits stands for itself.
std::string decode_percent_escapes(std::string_view text) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      const int high = hex_value(text[i + 1]);
      const int low = hex_value(text[i + 2]);
      if (high >= 0 && low >= 0) {
        bytes += static_cast<char>(high * 16 + low);
        i += 2;
        continue;
      }
    }
    bytes += text[i];
  }
  return storage::decode_utf8_lossy(bytes);
}

// The path with one trailing and one leading "/" removed and its escapes
// decoded; the start page for an empty path.
std::string normalise_path(std::string_view request_path) {
  if (request_path.ends_with('/')) {
    request_path.remove_suffix(1);
  }
  std::string path = decode_percent_escapes(request_path);
  if (path.starts_with('/')) {
    path.erase(0, 1);
  }
  return path.empty() ? std::string(start_page) : path;
}

std::string key_of(std::string_view path) {
  std::string key = "/";
  for (char c : path) {
    key += c == '\\' ? '/' : c;
  }
  return key;
}

struct ContentType {
  std::string_view extension;
  std::string_view type;
};

constexpr std::array<ContentType, 3> known_extensions{{
    {".html", "text/html"},
    {".js", "text/javascript"},
    {".css", "text/css"},
}};

// The fonts' extensions are not mapped; their first bytes say what they are.
std::string content_type_of(std::string_view name, std::string_view body) {
  for (const auto& known : known_extensions) {
    if (name.ends_with(known.extension)) {
      return std::string(known.type);
    }
  }
  if (body.starts_with("wOFF") || body.starts_with("wOF2")) {
    return "application/font-woff";
  }
  return "application/octet-stream";
}

}  // namespace

Result<AssetResponse, std::string> serve_asset(const AssetStore& store, std::string_view policy,
                                               std::string_view request_path, const DebugLog& log) {
  const std::string path = normalise_path(request_path);
  const std::array<std::string, 4> candidates{path, path + ".html", path + "/index.html", std::string(start_page)};
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const std::string key = key_of(candidates[i]);
    auto bytes = store.asset_bytes(key);
    if (!bytes) {
      return failure(std::move(bytes).error());
    }
    if (!bytes.value()) {
      if (i + 1 < candidates.size()) {
        log("Asset `" + path + "` not found; fallback to " + candidates[i + 1]);
      }
      continue;
    }
    AssetResponse response{
        .key = key, .body = std::move(*bytes.value()), .content_type = {}, .content_security_policy = {}};
    response.content_type = content_type_of(key, response.body);
    if (key.ends_with(".html")) {
      response.content_security_policy = complete_policy(policy, store.page_hashes(key));
    }
    return response;
  }
  return failure("asset not found: " + path);
}

}  // namespace talewright::shell
