#include "shell/permissions.h"

#include <fnmatch.h>

#include <algorithm>
#include <array>
#include <span>

#include "shell/builtin_commands.h"

namespace talewright::shell::permissions {

namespace {

// One core component: every command it offers, and the commands its default
// set allows, in the set's order.
struct Component {
  std::string_view name;
  std::span<const std::string_view> commands;
  std::span<const std::string_view> default_allowed;
};

// clang-format off
constexpr std::array<std::string_view, 18> app_commands{
    "app_hide", "app_show", "bundle_type", "default_window_icon", "exit", "fetch_data_store_identifiers",
    "fetch_profile_identifiers", "identifier", "name", "register_listener", "remove_data_store", "remove_listener",
    "remove_profile", "set_app_theme", "set_dock_visibility", "supports_multiple_windows", "version",
    shell_version_command
};
constexpr std::array<std::string_view, 8> app_defaults{
    "version", "name", shell_version_command, "identifier", "bundle_type", "register_listener", "remove_listener",
    "supports_multiple_windows"
};

constexpr std::array<std::string_view, 4> event_commands{
    "emit", "emit_to", "listen", "unlisten"
};
constexpr std::array<std::string_view, 4> event_defaults{
    "listen", "unlisten", "emit", "emit_to"
};

constexpr std::array<std::string_view, 5> image_commands{
    "from_bytes", "from_path", "new", "rgba", "size"
};
constexpr std::array<std::string_view, 5> image_defaults{
    "new", "from_bytes", "from_path", "rgba", "size"
};

constexpr std::array<std::string_view, 22> menu_commands{
    "append", "create_default", "get", "insert", "is_checked", "is_enabled", "items", "new", "popup", "prepend",
    "remove", "remove_at", "set_accelerator", "set_as_app_menu", "set_as_help_menu_for_nsapp", "set_as_window_menu",
    "set_as_windows_menu_for_nsapp", "set_checked", "set_enabled", "set_icon", "set_text", "text"
};
constexpr std::array<std::string_view, 22> menu_defaults{
    "new", "append", "prepend", "insert", "remove", "remove_at", "items", "get", "popup", "create_default",
    "set_as_app_menu", "set_as_window_menu", "text", "set_text", "is_enabled", "set_enabled", "set_accelerator",
    "set_as_windows_menu_for_nsapp", "set_as_help_menu_for_nsapp", "is_checked", "set_checked", "set_icon"
};

constexpr std::array<std::string_view, 9> path_commands{
    "basename", "dirname", "extname", "is_absolute", "join", "normalize", "resolve", "resolve_directory",
    "resolve_external_bin"
};
constexpr std::array<std::string_view, 9> path_defaults{
    "resolve_directory", "resolve_external_bin", "resolve", "normalize", "join", "dirname", "extname", "basename",
    "is_absolute"
};

constexpr std::array<std::string_view, 1> resources_commands{
    "close"
};

constexpr std::array<std::string_view, 16> tray_commands{
    "get_by_id", "new", "remove_by_id", "set_icon", "set_icon_as_template", "set_icon_templated",
    "set_icon_with_as_template", "set_menu", "set_native_icon", "set_show_menu_on_left_click",
    "set_show_menu_on_right_click", "set_temp_dir_path", "set_title", "set_tooltip", "set_visible", "show_menu"
};
constexpr std::array<std::string_view, 16> tray_defaults{
    "new", "get_by_id", "remove_by_id", "set_icon", "set_menu", "set_tooltip", "set_title", "set_visible",
    "set_temp_dir_path", "set_icon_templated", "set_native_icon", "set_show_menu_on_left_click",
    "set_show_menu_on_right_click", "show_menu", "set_icon_as_template", "set_icon_with_as_template"
};

constexpr std::array<std::string_view, 18> webview_commands{
    "clear_all_browsing_data", "create_webview", "create_webview_window", "get_all_webviews",
    "internal_toggle_devtools", "print", "reparent", "set_webview_auto_resize", "set_webview_background_color",
    "set_webview_focus", "set_webview_position", "set_webview_size", "set_webview_zoom", "webview_close",
    "webview_hide", "webview_position", "webview_show", "webview_size"
};
constexpr std::array<std::string_view, 4> webview_defaults{
    "get_all_webviews", "webview_position", "webview_size", "internal_toggle_devtools"
};

constexpr std::array<std::string_view, 79> window_commands{
    "activity_name", "available_monitors", "center", "close", "create", "current_monitor", "cursor_position",
    "destroy", "get_all_windows", "hide", "inner_position", "inner_size", "internal_toggle_maximize",
    "is_always_on_top", "is_closable", "is_decorated", "is_enabled", "is_focused", "is_fullscreen", "is_maximizable",
    "is_maximized", "is_minimizable", "is_minimized", "is_resizable", "is_visible", "maximize", "minimize",
    "monitor_from_point", "outer_position", "outer_size", "primary_monitor", "request_user_attention", "scale_factor",
    "scene_identifier", "set_always_on_bottom", "set_always_on_top", "set_background_color", "set_badge_count",
    "set_badge_label", "set_closable", "set_content_protected", "set_cursor_grab", "set_cursor_icon",
    "set_cursor_position", "set_cursor_visible", "set_decorations", "set_effects", "set_enabled", "set_focus",
    "set_focusable", "set_fullscreen", "set_fullscreen_on_monitor", "set_icon", "set_ignore_cursor_events",
    "set_max_size", "set_maximizable", "set_min_size", "set_minimizable", "set_overlay_icon", "set_position",
    "set_progress_bar", "set_resizable", "set_shadow", "set_simple_fullscreen", "set_size", "set_size_constraints",
    "set_skip_taskbar", "set_theme", "set_title", "set_title_bar_style", "set_visible_on_all_workspaces", "show",
    "start_dragging", "start_resize_dragging", "theme", "title", "toggle_maximize", "unmaximize", "unminimize"
};
constexpr std::array<std::string_view, 28> window_defaults{
    "get_all_windows", "scale_factor", "inner_position", "outer_position", "inner_size", "outer_size",
    "is_fullscreen", "is_minimized", "is_maximized", "is_focused", "is_decorated", "is_resizable", "is_maximizable",
    "is_minimizable", "is_closable", "is_visible", "is_enabled", "title", "current_monitor", "primary_monitor",
    "monitor_from_point", "available_monitors", "cursor_position", "theme", "is_always_on_top", "activity_name",
    "scene_identifier", "internal_toggle_maximize"
};

// clang-format on

// In the order in which the default set of "core" names them.
constexpr std::array<Component, 9> components{{
    {"core:path", path_commands, path_defaults},
    {"core:event", event_commands, event_defaults},
    {"core:window", window_commands, window_defaults},
    {"core:webview", webview_commands, webview_defaults},
    {"core:app", app_commands, app_defaults},
    {"core:image", image_commands, image_defaults},
    {"core:resources", resources_commands, resources_commands},
    {"core:menu", menu_commands, menu_defaults},
    {"core:tray", tray_commands, tray_defaults},
}};

constexpr std::string_view default_set = "default";

std::string identifier_of(std::string_view action, std::string_view command) {
  std::string identifier = std::string(action) + "-";
  for (char c : command) {
    identifier += c == '_' ? '-' : c;
  }
  return identifier;
}

Manifest component_manifest(const Component& component) {
  Manifest manifest;
  for (const auto command : component.commands) {
    const std::string allow = identifier_of("allow", command);
    const std::string deny = identifier_of("deny", command);
    manifest.permissions.emplace(allow, ManifestPermission{allow, {std::string(command)}, {}});
    manifest.permissions.emplace(deny, ManifestPermission{deny, {}, {std::string(command)}});
  }
  PermissionGroup defaults{std::string(default_set), "", {}};
  for (const auto command : component.default_allowed) {
    defaults.members.push_back(identifier_of("allow", command));
  }
  manifest.default_set = std::move(defaults);
  return manifest;
}

// "core:window" becomes "window" in the keys of its commands.
std::string command_key(std::string_view component, std::string_view command) {
  const std::string_view short_name = component.substr(component.rfind(':') + 1);
  return "plugin:" + std::string(short_name) + "|" + std::string(command);
}

class Resolution {
 public:
  Resolution(const Manifests& manifests, const Capability& capability, ResolvedPermissions& table)
      : manifests_(manifests), capability_(capability), table_(table) {}

  // A reference is "<manifest>:<permission or set>", or a manifest's name
  // alone for its default set.
  void add_reference(std::string_view reference) {
    const auto manifest = manifests_.find(std::string(reference));
    if (manifest != manifests_.end()) {
      add_from(manifest->first, manifest->second, default_set);
      return;
    }
    const std::size_t colon = reference.rfind(':');
    if (colon == std::string_view::npos) {
      return;
    }
    const auto owner = manifests_.find(std::string(reference.substr(0, colon)));
    if (owner != manifests_.end()) {
      add_from(owner->first, owner->second, reference.substr(colon + 1));
    }
  }

 private:
  void add_from(const std::string& name, const Manifest& manifest, std::string_view identifier) {
    if (manifest.default_set && manifest.default_set->identifier == identifier) {
      for (const auto& member : manifest.default_set->members) {
        if (manifest.permissions.contains(member)) {
          add_from(name, manifest, member);
        } else {
          add_reference(member);
        }
      }
      return;
    }
    const auto permission = manifest.permissions.find(std::string(identifier));
    if (permission == manifest.permissions.end()) {
      return;
    }
    for (const auto& command : permission->second.allowed_commands) {
      add_grant(table_.allowed[command_key(name, command)]);
    }
    for (const auto& command : permission->second.denied_commands) {
      add_grant(table_.denied[command_key(name, command)]);
    }
  }

  void add_grant(std::vector<CommandGrant>& grants) const {
    CommandGrant grant{capability_.windows, {}, capability_.context};
    if (std::find(grants.begin(), grants.end(), grant) == grants.end()) {
      grants.push_back(std::move(grant));
    }
  }

  const Manifests& manifests_;
  const Capability& capability_;
  ResolvedPermissions& table_;
};

bool matches_any(const std::vector<std::string>& patterns, std::string_view label) {
  const std::string text(label);
  return std::any_of(patterns.begin(), patterns.end(),
                     [&text](const std::string& pattern) { return ::fnmatch(pattern.c_str(), text.c_str(), 0) == 0; });
}

bool applies(const CommandGrant& grant, const Caller& caller) {
  return grant.context == caller.context && (matches_any(grant.window_patterns, caller.window_label) ||
                                             matches_any(grant.webview_patterns, caller.webview_label));
}

std::vector<CommandGrant> applying(const std::map<std::string, std::vector<CommandGrant>>& grants, std::string_view key,
                                   const Caller& caller) {
  std::vector<CommandGrant> found;
  const auto entry = grants.find(std::string(key));
  if (entry != grants.end()) {
    std::copy_if(entry->second.begin(), entry->second.end(), std::back_inserter(found),
                 [&caller](const CommandGrant& grant) { return applies(grant, caller); });
  }
  return found;
}

}  // namespace

Manifests core_manifests() {
  Manifests manifests;
  PermissionGroup core_defaults{std::string(default_set), "", {}};
  for (const auto& component : components) {
    manifests.emplace(component.name, component_manifest(component));
    core_defaults.members.push_back(std::string(component.name) + ":" + std::string(default_set));
  }
  manifests.emplace("core", Manifest{std::move(core_defaults), {}});
  return manifests;
}

Capability main_window_capability() {
  return Capability{.windows = {"main"}, .permissions = {"core:default"}, .context = ExecutionContext::Local};
}

ResolvedPermissions resolve(const Manifests& manifests, const std::vector<Capability>& capabilities) {
  ResolvedPermissions table;
  for (const auto& capability : capabilities) {
    Resolution resolution(manifests, capability, table);
    for (const auto& permission : capability.permissions) {
      resolution.add_reference(permission);
    }
  }
  return table;
}

Result<std::vector<CommandGrant>, std::string> check_command(const ResolvedPermissions& table, std::string_view key,
                                                             const Caller& caller) {
  auto refused = [key] { return failure("Command " + std::string(key) + " not allowed by ACL"); };
  if (!applying(table.denied, key, caller).empty()) {
    return refused();
  }
  auto grants = applying(table.allowed, key, caller);
  if (grants.empty()) {
    return refused();
  }
  return grants;
}

}  // namespace talewright::shell::permissions
