#pragma once

#include <string>

namespace talewright::gtk {

// The program's error dialog: modal, without an owner window, titled "Error",
// with the error icon and one OK button. `secondary_markup` is Pango markup,
// whose links open with the desktop's handler for web addresses. Returns
// once the dialog is closed.
void show_error_dialog(const std::string& text, const std::string& secondary_markup);

}  // namespace talewright::gtk
