/*
 * Checks the permission layer end to end. core_manifests builds one manifest per core component,
 * each holding an allow and a deny permission for every command, plus a "core" manifest whose
 * default set gathers the component default sets. resolve turns manifests and capabilities into a
 * table keyed as "plugin:<component>|<command>", and check_command looks up a key for a caller
 * given by window label, webview label and execution context. The program's own table comes from
 * resolving the core manifests against main_window_capability alone.
 */
#include "shell/permissions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace talewright::shell::permissions;

// clang-format off
const std::vector<std::string> allowed_keys{
    "plugin:app|bundle_type", "plugin:app|identifier", "plugin:app|name", "plugin:app|register_listener",
    "plugin:app|remove_listener", "plugin:app|supports_multiple_windows", "plugin:app|talewright_shell_version",
    "plugin:app|version", "plugin:event|emit", "plugin:event|emit_to", "plugin:event|listen", "plugin:event|unlisten",
    "plugin:image|from_bytes", "plugin:image|from_path", "plugin:image|new", "plugin:image|rgba", "plugin:image|size",
    "plugin:menu|append", "plugin:menu|create_default", "plugin:menu|get", "plugin:menu|insert",
    "plugin:menu|is_checked", "plugin:menu|is_enabled", "plugin:menu|items", "plugin:menu|new", "plugin:menu|popup",
    "plugin:menu|prepend", "plugin:menu|remove", "plugin:menu|remove_at", "plugin:menu|set_accelerator",
    "plugin:menu|set_as_app_menu", "plugin:menu|set_as_help_menu_for_nsapp", "plugin:menu|set_as_window_menu",
    "plugin:menu|set_as_windows_menu_for_nsapp", "plugin:menu|set_checked", "plugin:menu|set_enabled",
    "plugin:menu|set_icon", "plugin:menu|set_text", "plugin:menu|text", "plugin:path|basename", "plugin:path|dirname",
    "plugin:path|extname", "plugin:path|is_absolute", "plugin:path|join", "plugin:path|normalize",
    "plugin:path|resolve", "plugin:path|resolve_directory", "plugin:path|resolve_external_bin",
    "plugin:resources|close", "plugin:tray|get_by_id", "plugin:tray|new", "plugin:tray|remove_by_id",
    "plugin:tray|set_icon", "plugin:tray|set_icon_as_template", "plugin:tray|set_icon_templated",
    "plugin:tray|set_icon_with_as_template", "plugin:tray|set_menu", "plugin:tray|set_native_icon",
    "plugin:tray|set_show_menu_on_left_click", "plugin:tray|set_show_menu_on_right_click",
    "plugin:tray|set_temp_dir_path", "plugin:tray|set_title", "plugin:tray|set_tooltip", "plugin:tray|set_visible",
    "plugin:tray|show_menu", "plugin:webview|get_all_webviews", "plugin:webview|internal_toggle_devtools",
    "plugin:webview|webview_position", "plugin:webview|webview_size", "plugin:window|activity_name",
    "plugin:window|available_monitors", "plugin:window|current_monitor", "plugin:window|cursor_position",
    "plugin:window|get_all_windows", "plugin:window|inner_position", "plugin:window|inner_size",
    "plugin:window|internal_toggle_maximize", "plugin:window|is_always_on_top", "plugin:window|is_closable",
    "plugin:window|is_decorated", "plugin:window|is_enabled", "plugin:window|is_focused",
    "plugin:window|is_fullscreen", "plugin:window|is_maximizable", "plugin:window|is_maximized",
    "plugin:window|is_minimizable", "plugin:window|is_minimized", "plugin:window|is_resizable",
    "plugin:window|is_visible", "plugin:window|monitor_from_point", "plugin:window|outer_position",
    "plugin:window|outer_size", "plugin:window|primary_monitor", "plugin:window|scale_factor",
    "plugin:window|scene_identifier", "plugin:window|theme", "plugin:window|title"
};
// clang-format on

const Caller main_page{"main", "main", ExecutionContext::Local};

// Rebuilt on each call, so every test and parameter gets a table of its own rather than a shared
// one.
ResolvedPermissions program_table() { return resolve(core_manifests(), {main_window_capability()}); }

TEST(CoreManifests, HoldAnAllowAndADenyPermissionForEveryCommand) {
  const Manifests manifests = core_manifests();
  // The per-component counts sum to 172 commands; doubled for the allow and deny permission of
  // each, they give the 344 checked below.
  const std::map<std::string, std::size_t> commands{
      {"core:app", 18},      {"core:event", 4}, {"core:image", 5},    {"core:menu", 22},   {"core:path", 9},
      {"core:resources", 1}, {"core:tray", 16}, {"core:webview", 18}, {"core:window", 79},
  };
  // Nine components plus the "core" manifest that only holds a default set.
  ASSERT_EQ(manifests.size(), 10u);
  std::size_t permissions = 0;
  for (const auto& [component, count] : commands) {
    const Manifest& manifest = manifests.at(component);
    EXPECT_EQ(manifest.permissions.size(), 2 * count) << component;
    for (const auto& [identifier, permission] : manifest.permissions) {
      EXPECT_EQ(permission.identifier, identifier);
      // Identifiers starting "allow-" allow exactly one command and all others deny exactly one;
      // the identifier uses hyphens where the command uses underscores, as "allow-emit-to" allows
      // "emit_to".
      const bool allows = identifier.starts_with("allow-");
      EXPECT_EQ(permission.allowed_commands.size(), allows ? 1u : 0u) << identifier;
      EXPECT_EQ(permission.denied_commands.size(), allows ? 0u : 1u) << identifier;
    }
    permissions += manifest.permissions.size();
  }
  EXPECT_EQ(permissions, 344u);
  EXPECT_EQ(manifests.at("core:event").permissions.at("allow-emit-to").allowed_commands,
            std::vector<std::string>{"emit_to"});
  EXPECT_EQ(manifests.at("core:window").permissions.at("deny-close").denied_commands,
            std::vector<std::string>{"close"});
}

// The core manifest has no permissions of its own; its default set names each component's default
// set in the "core:<component>:default" form, in the order listed.
TEST(CoreManifests, GatherTheNineDefaultSetsInTheCoreDefaultSet) {
  const Manifests manifests = core_manifests();
  const Manifest& core = manifests.at("core");
  EXPECT_TRUE(core.permissions.empty());
  ASSERT_TRUE(core.default_set);
  EXPECT_EQ(core.default_set->members,
            (std::vector<std::string>{"core:path:default", "core:event:default", "core:window:default",
                                      "core:webview:default", "core:app:default", "core:image:default",
                                      "core:resources:default", "core:menu:default", "core:tray:default"}));
  EXPECT_EQ(manifests.at("core:app").default_set->members,
            (std::vector<std::string>{"allow-version", "allow-name", "allow-talewright-shell-version",
                                      "allow-identifier", "allow-bundle-type", "allow-register-listener",
                                      "allow-remove-listener", "allow-supports-multiple-windows"}));
  EXPECT_EQ(manifests.at("core:webview").default_set->members,
            (std::vector<std::string>{"allow-get-all-webviews", "allow-webview-position", "allow-webview-size",
                                      "allow-internal-toggle-devtools"}));
}

// Iterating table.allowed must yield the keys in the same ascending order as allowed_keys, and the
// "core:" prefix of each component becomes "plugin:" in the key.
TEST(ResolvedTable, AllowsTheNinetySevenDefaultCommandsToTheMainWindowOnly) {
  const ResolvedPermissions table = program_table();
  std::vector<std::string> keys;
  for (const auto& [key, grants] : table.allowed) {
    keys.push_back(key);
    // Every default command is granted to the window pattern "main" alone, with an empty second
    // list and only to Local pages.
    EXPECT_EQ(grants, (std::vector<CommandGrant>{{{"main"}, {}, ExecutionContext::Local}})) << key;
  }
  EXPECT_EQ(keys, allowed_keys);
  // The default sets contain only allow permissions, so nothing is denied and no grant reaches the
  // program's own commands.
  EXPECT_TRUE(table.denied.empty());
  EXPECT_FALSE(table.covers_app_commands);
}

// One call for the parameterised check: the command key, who calls it, and whether the table must
// let it through.
struct Check {
  std::string key;
  Caller caller;
  bool allowed;
};

void PrintTo(const Check& check, std::ostream* out) {
  *out << check.key << " from " << check.caller.window_label << "/" << check.caller.webview_label
       << (check.caller.context == ExecutionContext::Local ? " (local)" : " (remote)");
}

class CheckCommand : public ::testing::TestWithParam<Check> {};

// Refusals come both from commands outside the default sets, such as close, exit, an fs plugin or
// the bare app command save_read, and from callers that differ from the main window's local page:
// a Remote context, window "other", or "main2", which shows "main" is not matched as a prefix.
// Each refusal carries the same message naming the key.
TEST_P(CheckCommand, AllowsOnlyGrantedCommandsToTheMainWindowsLocalPage) {
  const auto& [key, caller, allowed] = GetParam();
  const auto checked = check_command(program_table(), key, caller);
  ASSERT_EQ(checked.has_value(), allowed);
  if (!allowed) {
    EXPECT_EQ(checked.error(), "Command " + key + " not allowed by ACL");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Calls, CheckCommand,
    ::testing::Values(Check{"plugin:window|title", main_page, true},
                      Check{"plugin:window|internal_toggle_maximize", main_page, true},
                      Check{"plugin:app|talewright_shell_version", main_page, true},
                      Check{"plugin:window|close", main_page, false}, Check{"plugin:app|exit", main_page, false},
                      Check{"plugin:window|set_size", main_page, false},
                      Check{"plugin:webview|create_webview_window", main_page, false},
                      Check{"plugin:fs|read_file", main_page, false}, Check{"save_read", main_page, false},
                      Check{"plugin:window|title", {"main", "main", ExecutionContext::Remote}, false},
                      Check{"plugin:window|title", {"other", "main", ExecutionContext::Local}, false},
                      Check{"plugin:window|title", {"main2", "main", ExecutionContext::Local}, false}));

// The "game-*" pattern matches both game-1 and game-2, so game-2 is granted close by one
// capability and denied it by another; the denial wins. A window matching no pattern, here "main",
// gets nothing even for title.
TEST(CheckCommandWithOtherGrants, MatchesWindowPatternsAndHonoursDenials) {
  const Capability games{{"game-*"}, {"core:window:allow-title", "core:window:allow-close"}, ExecutionContext::Local};
  const Capability no_close{{"game-2"}, {"core:window:deny-close"}, ExecutionContext::Local};
  const ResolvedPermissions table = resolve(core_manifests(), {games, no_close});
  EXPECT_TRUE(check_command(table, "plugin:window|title", {"game-1", "", ExecutionContext::Local}));
  EXPECT_TRUE(check_command(table, "plugin:window|close", {"game-1", "", ExecutionContext::Local}));
  EXPECT_FALSE(check_command(table, "plugin:window|close", {"game-2", "", ExecutionContext::Local}));
  EXPECT_FALSE(check_command(table, "plugin:window|title", {"main", "", ExecutionContext::Local}));
}

}  // namespace
