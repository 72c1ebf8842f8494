#pragma once

#include <optional>
#include <string_view>

#include "commands/dispatch.h"
#include "shell/call_source.h"

// The few built-in commands this shell offers; the permission table decides
// whether the page may call them.
namespace talewright::shell {

// The command of the component `core:app` that reports the shell's version.
inline constexpr std::string_view shell_version_command = "talewright_shell_version";

// Runs the built-in command `key` ("plugin:<component>|<command>"); none for a
// command this shell does not offer.
[[nodiscard]] std::optional<commands::CommandAnswer> run_builtin_command(std::string_view key,
                                                                         const CallSource& source);

}  // namespace talewright::shell
