#include "window/window_driver.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "gtk/web_view_runtime.h"
#include "window/driving.h"

namespace talewright::testing {

namespace {

using driving::Ending;
using driving::find_window;
using driving::run_visit;
using driving::script_outcome;

constexpr const char* violation_recorder = R"(
globalThis.__policyViolations = [];
document.addEventListener('securitypolicyviolation', (event) => {
  globalThis.__policyViolations.push(`${event.effectiveDirective} ${event.blockedURI}`);
});
)";

// The colour of one pixel, as "#rrggbbaa".
std::string colour_at(GdkPixbuf* image, int x, int y) {
  const guchar* pixel =
      gdk_pixbuf_read_pixels(image) + y * gdk_pixbuf_get_rowstride(image) + x * gdk_pixbuf_get_n_channels(image);
  const int alpha = gdk_pixbuf_get_has_alpha(image) ? pixel[3] : 255;
  gchar* text = g_strdup_printf("#%02x%02x%02x%02x", pixel[0], pixel[1], pixel[2], alpha);
  std::string colour = text;
  g_free(text);
  return colour;
}

std::vector<IconImageSeen> icon_of(GtkWindow* window) {
  std::vector<IconImageSeen> icon;
  GList* images = gtk_window_get_icon_list(window);
  for (GList* item = images; item != nullptr; item = item->next) {
    auto* image = GDK_PIXBUF(item->data);
    const int width = gdk_pixbuf_get_width(image);
    const int height = gdk_pixbuf_get_height(image);
    const auto at_cell = [&](double column, double row) {
      return colour_at(image, static_cast<int>(column * width / 8), static_cast<int>(row * height / 8));
    };
    icon.push_back(IconImageSeen{width, height, at_cell(1.5, 1.5), at_cell(5.5, 2.5)});
  }
  g_list_free(images);
  return icon;
}

struct MainWindowDriver {
  std::string script;
  Ending ending;
  WindowVisit visit;

  // Once the start page has loaded, loads it again with the recorder of
  // policy violations in place, so that the script sees those of start-up.
  bool start_when_loaded() {
    if (!ending.find_loaded_window()) {
      return false;
    }
    GtkWindow* window = ending.window;
    visit.title = gtk_window_get_title(window);
    gtk_window_get_size(window, &visit.width, &visit.height);
    visit.icon = icon_of(window);
    GdkRGBA* background = nullptr;
    gtk_style_context_get(gtk_widget_get_style_context(GTK_WIDGET(window)), GTK_STATE_FLAG_NORMAL, "background-color",
                          &background, nullptr);
    gchar* background_text = gdk_rgba_to_string(background);
    visit.background = background_text;
    g_free(background_text);
    gdk_rgba_free(background);
    WebKitUserScript* recorder = webkit_user_script_new(violation_recorder, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                        WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(webkit_web_view_get_user_content_manager(ending.view), recorder);
    webkit_user_script_unref(recorder);
    g_signal_connect(ending.view, "load-changed", G_CALLBACK(&MainWindowDriver::on_load_changed), this);
    webkit_web_view_reload(ending.view);
    return true;
  }

  static void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
    if (event != WEBKIT_LOAD_FINISHED) {
      return;
    }
    g_signal_handlers_disconnect_by_data(view, data);
    auto& driver = *static_cast<MainWindowDriver*>(data);
    webkit_web_view_call_async_javascript_function(view, driver.script.c_str(), -1, nullptr, nullptr, nullptr, nullptr,
                                                   &MainWindowDriver::on_script_done, data);
  }

  static void on_script_done(GObject* source, GAsyncResult* result, gpointer data) {
    auto& driver = *static_cast<MainWindowDriver*>(data);
    auto outcome = script_outcome(source, result);
    driver.visit.script_result = outcome ? std::move(outcome).value() : std::move(outcome).error();
    driver.visit.open_after_script = find_window(GTK_TYPE_WINDOW) == driver.ending.window;
    driver.ending.screenshot_and_close();
  }
};

}  // namespace

WindowVisit visit_main_window(const std::string& script, const std::string& screenshot_name,
                              shell::ContextBuilder build_context) {
  MainWindowDriver driver{script, {screenshot_name}, {}};
  driver.visit.ended = run_visit([&driver] { return driver.start_when_loaded(); }, gtk::installed_runtime_folder(),
                                 std::move(build_context));
  return driver.visit;
}

}  // namespace talewright::testing
