#pragma once

#include <filesystem>
#include <string>

#include "core/result.h"

namespace talewright::gtk {

// The folder where the installed WebKitGTK keeps the helper programs it
// starts for every web view.
[[nodiscard]] std::filesystem::path installed_runtime_folder();

// Checks that the web view's helper programs are there: without them WebKit
// aborts the process the moment a web view starts loading.
[[nodiscard]] Result<void, std::string> find_web_view_runtime(const std::filesystem::path& folder);

// Tells the user, in a modal dialog without an owner window, that the web view
// runtime is missing, and waits until the dialog is closed.
void show_missing_runtime_dialog();

}  // namespace talewright::gtk
