#include "shell/builtin_commands.h"

#include "config/app_config.h"

namespace talewright::shell {

namespace {

using commands::Json;

// The shell is built with the program, so it carries the program's version.
constexpr std::string_view shell_version = config::version;

}  // namespace

std::optional<commands::CommandAnswer> run_builtin_command(std::string_view key, const CallSource& source) {
  if (key == "plugin:app|name") {
    return Json(config::product_name);
  }
  if (key == "plugin:app|version") {
    return Json(config::version);
  }
  if (key == "plugin:app|identifier") {
    return Json(config::identifier);
  }
  if (key == "plugin:app|" + std::string(shell_version_command)) {
    return Json(shell_version);
  }
  if (key == "plugin:window|title") {
    return Json(source.window_title());
  }
  return std::nullopt;
}

}  // namespace talewright::shell
