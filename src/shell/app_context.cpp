#include "shell/app_context.h"

namespace talewright::shell {

AppContext build_context(AssetTableDescriptor assets) {
  return AppContext{
      .package = config::package_info(),
      .window = config::main_window,
      .security = config::security,
      .assets = std::make_unique<AssetStore>(assets),
      .permissions = permissions::resolve(permissions::core_manifests(), {permissions::main_window_capability()}),
      .window_icon = embedded_window_icon(),
  };
}

}  // namespace talewright::shell
