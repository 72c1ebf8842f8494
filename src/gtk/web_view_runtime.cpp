#include "gtk/web_view_runtime.h"

#include <gtk/gtk.h>

#include <array>
#include <string_view>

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
  GtkWidget* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR, GTK_BUTTONS_OK, "%s",
                                             "Could not find the WebKitGTK runtime.");
  gtk_window_set_title(GTK_WINDOW(dialog), "Error");
  // The label opens the link with the desktop's handler for web addresses.
  const std::string address(download_address);
  gchar* text = g_markup_printf_escaped(
      "Make sure it is installed or download it from <a href=\"%s\">%s</a>\n"
      "You may have it installed in another place, but it is not available to this program.",
      address.c_str(), address.c_str());
  gtk_message_dialog_format_secondary_markup(GTK_MESSAGE_DIALOG(dialog), "%s", text);
  g_free(text);
  gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
}

}  // namespace talewright::gtk
