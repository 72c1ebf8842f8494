#include "gtk/web_view_runtime.h"

#include <glib.h>

#include <array>
#include <string>
#include <string_view>

#include "gtk/error_dialog.h"

namespace talewright::gtk {

namespace {

constexpr std::array<std::string_view, 2> helper_programs{"WebKitWebProcess", "WebKitNetworkProcess"};

constexpr std::string_view download_address = "https://webkitgtk.org/";

}  // namespace

std::filesystem::path installed_runtime_folder() { return TALEWRIGHT_WEBKIT_RUNTIME_DIR; }

Result<void, std::string> find_web_view_runtime(const std::filesystem::path& folder) {
  for (const auto program : helper_programs) {
    const std::filesystem::path path = folder / program;
    if (!g_file_test(path.c_str(), G_FILE_TEST_IS_EXECUTABLE)) {
      return failure("could not find the WebKitGTK runtime: " + path.string() + " is missing");
    }
  }
  return {};
}

void show_missing_runtime_dialog() {
  const std::string address(download_address);
  gchar* text = g_markup_printf_escaped(
      "Make sure it is installed or download it from <a href=\"%s\">%s</a>\n"
      "You may have it installed in another place, but it is not available to this program.",
      address.c_str(), address.c_str());
  show_error_dialog("Could not find the WebKitGTK runtime.", text);
  g_free(text);
}

}  // namespace talewright::gtk
