#include "shell/app_origin.h"

namespace talewright::shell {

std::string app_url(std::string_view path) { return std::string(app_origin) + "/" + std::string(path); }

std::optional<std::string_view> app_path(std::string_view url) {
  if (!url.starts_with(app_origin)) {
    return std::nullopt;
  }
  std::string_view rest = url.substr(app_origin.size());
  // "talewright://localhost.evil" is another host.
  if (!rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#') {
    return std::nullopt;
  }
  rest = rest.substr(0, rest.find_first_of("?#"));
  return rest.empty() ? std::string_view("/") : rest;
}

}  // namespace talewright::shell
