#pragma once

#include <webkit2/webkit2.h>

#include "shell/application.h"

namespace talewright::gtk {

// Serves the application's embedded page on its in-process scheme in `context`.
void register_asset_scheme(WebKitWebContext* context, const shell::Application& application);

}  // namespace talewright::gtk
