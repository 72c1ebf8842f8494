#pragma once

#include <memory>

#include "config/app_config.h"
#include "shell/asset_store.h"
#include "shell/asset_table.h"
#include "shell/permissions.h"
#include "shell/window_icon.h"

namespace talewright::shell {

// Everything the program configures, built once at start-up and read-only
// afterwards.
struct AppContext {
  config::PackageInfo package;
  config::WindowConfig window;
  config::SecurityConfig security;
  std::unique_ptr<AssetStore> assets;
  permissions::ResolvedPermissions permissions;
  // Given to the window; empty when the program has no icon.
  std::span<const IconImage> window_icon;
};

// Builds the context around the page's asset table.
[[nodiscard]] AppContext build_context(AssetTableDescriptor assets);

}  // namespace talewright::shell
