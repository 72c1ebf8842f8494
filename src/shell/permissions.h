#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

// Which of the shell's built-in commands the page may call. The program's own
// commands are not in these tables and are never looked up in them.
namespace talewright::shell::permissions {

// "allow-<command>" or "deny-<command>", with "-" in place of "_".
struct ManifestPermission {
  std::string identifier;
  std::vector<std::string> allowed_commands;
  std::vector<std::string> denied_commands;

  friend bool operator==(const ManifestPermission&, const ManifestPermission&) = default;
};

struct PermissionGroup {
  std::string identifier;
  std::string description;
  // Permission identifiers of the same manifest, or "<manifest>:<set>" for the
  // set of another.
  std::vector<std::string> members;
};

struct Manifest {
  std::optional<PermissionGroup> default_set;
  std::map<std::string, ManifestPermission> permissions;
};

// Keyed by component: "core:app", …, and "core", whose default set gathers
// the default sets of the nine components.
using Manifests = std::map<std::string, Manifest>;

// Local: a page the shell serves from its in-process scheme.
enum class ExecutionContext { Local, Remote };

// Grants permissions (such as "core:default") to windows whose labels match.
struct Capability {
  std::vector<std::string> windows;
  std::vector<std::string> permissions;
  ExecutionContext context;
};

struct CommandGrant {
  // File-name patterns of window labels.
  std::vector<std::string> window_patterns;
  std::vector<std::string> webview_patterns;
  ExecutionContext context;

  friend bool operator==(const CommandGrant&, const CommandGrant&) = default;
};

struct ResolvedPermissions {
  // Keyed by "plugin:<component>|<command>".
  std::map<std::string, std::vector<CommandGrant>> allowed;
  std::map<std::string, std::vector<CommandGrant>> denied;
  // Whether the program's own commands are checked as well; they are not.
  bool covers_app_commands = false;
};

struct Caller {
  std::string_view window_label;
  std::string_view webview_label;
  ExecutionContext context;
};

// The nine components of the shell with an allow and a deny permission per
// command, and "core".
[[nodiscard]] Manifests core_manifests();

// The one grant of the program: the core default set to the window `main`,
// for local pages.
[[nodiscard]] Capability main_window_capability();

[[nodiscard]] ResolvedPermissions resolve(const Manifests& manifests, const std::vector<Capability>& capabilities);

// The grants that let `caller` run the built-in command `key`, or the refusal
// text "Command <key> not allowed by ACL".
[[nodiscard]] Result<std::vector<CommandGrant>, std::string> check_command(const ResolvedPermissions& table,
                                                                           std::string_view key, const Caller& caller);

}  // namespace talewright::shell::permissions
