#include "window/window_driver.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>

#include "gtk/gtk_window_system.h"
#include "gtk/web_view_runtime.h"
#include "shell/embedded_assets.h"

// Last: Xlib defines macros such as None and Bool that clash with the rest.
#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>

namespace talewright::testing {

namespace {

constexpr guint poll_interval_ms = 50;
constexpr auto patience = std::chrono::seconds(30);

constexpr const char* violation_recorder = R"(
globalThis.__policyViolations = [];
document.addEventListener('securitypolicyviolation', (event) => {
  globalThis.__policyViolations.push(`${event.effectiveDirective} ${event.blockedURI}`);
});
)";

// Calls `step` from the event loop until it says it is done, or gives up and
// closes every window once the test has waited too long.
void poll(std::function<bool()> step) {
  struct Poll {
    std::function<bool()> step;
    std::chrono::steady_clock::time_point deadline;
  };
  auto* state = new Poll{std::move(step), std::chrono::steady_clock::now() + patience};
  g_timeout_add_full(
      G_PRIORITY_DEFAULT, poll_interval_ms,
      [](gpointer data) -> gboolean {
        auto& polling = *static_cast<Poll*>(data);
        if (polling.step()) {
          return G_SOURCE_REMOVE;
        }
        if (std::chrono::steady_clock::now() > polling.deadline) {
          ADD_FAILURE() << "the window did not get there in time";
          GList* windows = gtk_window_list_toplevels();
          for (GList* item = windows; item != nullptr; item = item->next) {
            gtk_window_close(GTK_WINDOW(item->data));
          }
          g_list_free(windows);
          return G_SOURCE_REMOVE;
        }
        return G_SOURCE_CONTINUE;
      },
      state, [](gpointer data) { delete static_cast<Poll*>(data); });
}

// The first visible top-level window of the given type.
GtkWindow* find_window(GType type) {
  GtkWindow* found = nullptr;
  GList* windows = gtk_window_list_toplevels();
  for (GList* item = windows; item != nullptr && found == nullptr; item = item->next) {
    if (G_TYPE_CHECK_INSTANCE_TYPE(item->data, type) && gtk_widget_get_visible(GTK_WIDGET(item->data))) {
      found = GTK_WINDOW(item->data);
    }
  }
  g_list_free(windows);
  return found;
}

int count_visible_windows() {
  int count = 0;
  GList* windows = gtk_window_list_toplevels();
  for (GList* item = windows; item != nullptr; item = item->next) {
    count += gtk_widget_get_visible(GTK_WIDGET(item->data)) ? 1 : 0;
  }
  g_list_free(windows);
  return count;
}

WebKitWebView* loaded_web_view(GtkWindow* window) {
  GtkWidget* child = window != nullptr ? gtk_bin_get_child(GTK_BIN(window)) : nullptr;
  if (child == nullptr || !WEBKIT_IS_WEB_VIEW(child)) {
    return nullptr;
  }
  WebKitWebView* view = WEBKIT_WEB_VIEW(child);
  return webkit_web_view_is_loading(view) || webkit_web_view_get_uri(view) == nullptr ? nullptr : view;
}

// What a script run in the page returned (JSON text), or why it failed.
Result<std::string, std::string> script_outcome(GObject* source, GAsyncResult* result) {
  GError* error = nullptr;
  JSCValue* value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(source), result, &error);
  if (value == nullptr) {
    std::string message = std::string("script failed: ") + error->message;
    g_error_free(error);
    return failure(std::move(message));
  }
  gchar* text = jsc_value_to_string(value);
  std::string outcome = text;
  g_free(text);
  g_object_unref(value);
  return outcome;
}

// The window as the X server shows it, which the web view's own snapshot,
// painted afresh, need not be.
ScreenGrab grab_from_screen(GtkWindow* window) {
  ScreenGrab grab;
  gtk_window_get_size(window, &grab.width, &grab.height);
  GdkPixbuf* shown = gdk_pixbuf_get_from_window(gtk_widget_get_window(GTK_WIDGET(window)), 0, 0, grab.width, grab.height);
  if (shown == nullptr) {
    ADD_FAILURE() << "the window could not be read from the screen";
    return {};
  }
  grab.rgb.reserve(static_cast<std::size_t>(3 * grab.width * grab.height));
  const guchar* pixels = gdk_pixbuf_read_pixels(shown);
  const int stride = gdk_pixbuf_get_rowstride(shown);
  const int channels = gdk_pixbuf_get_n_channels(shown);
  for (int y = 0; y < grab.height; ++y) {
    for (int x = 0; x < grab.width; ++x) {
      const guchar* pixel = pixels + y * stride + x * channels;
      grab.rgb.insert(grab.rgb.end(), pixel, pixel + 3);
    }
  }
  g_object_unref(shown);
  return grab;
}

// The end of every visit: a screenshot of the web view, then the window
// closed as the user would.
struct Ending {
  std::string screenshot_name;
  GtkWindow* window = nullptr;
  WebKitWebView* view = nullptr;

  void screenshot_and_close() {
    webkit_web_view_get_snapshot(view, WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE, nullptr,
                                 &Ending::on_snapshot, this);
  }

  static void on_snapshot(GObject* source, GAsyncResult* result, gpointer data) {
    auto& ending = *static_cast<Ending*>(data);
    GError* error = nullptr;
    cairo_surface_t* surface = webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(source), result, &error);
    if (surface == nullptr) {
      ADD_FAILURE() << "no screenshot: " << error->message;
      g_error_free(error);
    } else {
      const std::filesystem::path folder = TALEWRIGHT_ARTIFACTS_DIR;
      std::filesystem::create_directories(folder);
      const auto file = folder / (ending.screenshot_name + ".png");
      EXPECT_EQ(cairo_surface_write_to_png(surface, file.c_str()), CAIRO_STATUS_SUCCESS) << file;
      cairo_surface_destroy(surface);
    }
    gtk_window_close(ending.window);
  }

  // Finds the main window once its web view has loaded the start page.
  bool find_loaded_window() {
    window = find_window(GTK_TYPE_WINDOW);
    view = loaded_web_view(window);
    return view != nullptr;
  }
};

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

// Xvfb runs no window manager to give a new window the keyboard, so the
// test gives it as a window manager would; which widget inside then gets
// the keys is the window's own business.
void give_keyboard_to(GtkWindow* window) {
  gdk_window_focus(gtk_widget_get_window(GTK_WIDGET(window)), GDK_CURRENT_TIME);
}

// A key pressed and let go on the X server's keyboard, which sends it to
// the window that has the keyboard.
void press_key(const std::string& name) {
  Display* display = gdk_x11_display_get_xdisplay(gdk_display_get_default());
  const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(name.c_str()));
  ASSERT_NE(code, 0) << "no key on the keyboard for " << name;
  EXPECT_TRUE(XTestFakeKeyEvent(display, code, True, CurrentTime)) << name;
  EXPECT_TRUE(XTestFakeKeyEvent(display, code, False, CurrentTime)) << name;
  XFlush(display);
}

struct KeyboardDriver {
  std::vector<KeyboardStep> steps;
  Ending ending;
  KeyboardVisit visit;

  bool start_when_loaded() {
    if (!ending.find_loaded_window()) {
      return false;
    }
    give_keyboard_to(ending.window);
    run_next_step();
    return true;
  }

  void run_next_step() {
    const std::size_t done = visit.script_results.size();
    if (done == steps.size()) {
      visit.screen = grab_from_screen(ending.window);
      ending.screenshot_and_close();
      return;
    }
    webkit_web_view_call_async_javascript_function(ending.view, steps[done].script.c_str(), -1, nullptr, nullptr,
                                                   nullptr, nullptr, &KeyboardDriver::on_script_done, this);
  }

  static void on_script_done(GObject* source, GAsyncResult* result, gpointer data) {
    auto& driver = *static_cast<KeyboardDriver*>(data);
    auto outcome = script_outcome(source, result);
    if (!outcome) {
      driver.visit.script_results.push_back(std::move(outcome).error());
      driver.ending.screenshot_and_close();
      return;
    }
    driver.visit.script_results.push_back(std::move(outcome).value());
    for (const auto& key : driver.steps[driver.visit.script_results.size() - 1].keys) {
      press_key(key);
    }
    driver.run_next_step();
  }
};

// Reads the program's error dialog, if it is shown, and answers it with OK.
bool answer_error_dialog(ErrorDialogSeen& seen) {
  GtkWindow* dialog = find_window(GTK_TYPE_MESSAGE_DIALOG);
  if (dialog == nullptr) {
    return false;
  }
  seen.title = gtk_window_get_title(dialog);
  gchar* text = nullptr;
  gchar* secondary = nullptr;
  GtkMessageType type = GTK_MESSAGE_OTHER;
  g_object_get(dialog, "text", &text, "secondary-text", &secondary, "message-type", &type, nullptr);
  seen.text = text != nullptr ? text : "";
  seen.secondary_text = secondary != nullptr ? secondary : "";
  g_free(text);
  g_free(secondary);
  seen.error_icon = type == GTK_MESSAGE_ERROR;
  seen.other_windows = count_visible_windows() - 1;
  gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
  return true;
}

// Kills the web processes that WebKit started for this process's web views,
// as a crash would end them; how many it killed.
int kill_web_processes() {
  int killed = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream stat_file(entry.path() / "stat");
    std::string stat;
    if (!std::getline(stat_file, stat)) {
      continue;
    }
    // "pid (name) state parent …"; the kernel cuts the name at 15 bytes.
    const auto name_start = stat.find('(');
    const auto name_end = stat.rfind(')');
    if (name_start == std::string::npos || name_end == std::string::npos) {
      continue;
    }
    std::istringstream rest(stat.substr(name_end + 1));
    char state = 0;
    pid_t parent = 0;
    rest >> state >> parent;
    const std::string name = stat.substr(name_start + 1, name_end - name_start - 1);
    if (parent == ::getpid() && name == "WebKitWebProces" && state != 'Z') {
      killed += ::kill(std::stoi(entry.path().filename().string()), SIGKILL) == 0 ? 1 : 0;
    }
  }
  return killed;
}

struct PageLossDriver {
  std::string script;
  Ending ending;
  PageLossVisit visit;

  bool start_when_loaded() {
    if (!ending.find_loaded_window()) {
      return false;
    }
    run_script();
    return true;
  }

  void run_script() {
    webkit_web_view_call_async_javascript_function(ending.view, script.c_str(), -1, nullptr, nullptr, nullptr,
                                                   nullptr, &PageLossDriver::on_script_done, this);
  }

  static void on_script_done(GObject* source, GAsyncResult* result, gpointer data) {
    auto& driver = *static_cast<PageLossDriver*>(data);
    auto outcome = script_outcome(source, result);
    if (!outcome) {
      driver.visit.script_results.push_back(std::move(outcome).error());
      gtk_window_close(driver.ending.window);
      return;
    }
    driver.visit.script_results.push_back(std::move(outcome).value());
    if (driver.visit.script_results.size() == 1) {
      g_signal_connect(driver.ending.view, "load-changed", G_CALLBACK(&PageLossDriver::on_load_changed), data);
      driver.visit.killed.push_back(kill_web_processes());
      poll([&driver] { return driver.visit.script_results.size() == 2; });
      return;
    }
    driver.visit.killed.push_back(kill_web_processes());
    poll([&driver] { return answer_error_dialog(driver.visit.dialog); });
  }

  static void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
    if (event != WEBKIT_LOAD_FINISHED) {
      return;
    }
    g_signal_handlers_disconnect_by_data(view, data);
    static_cast<PageLossDriver*>(data)->run_script();
  }
};

// Runs the program with the GTK window system, calling `start` from its event
// loop until it has begun the test's visit.
Result<int, shell::FatalStop> run_visit(std::function<bool()> start, const std::filesystem::path& runtime_folder,
                                        shell::ContextBuilder build_context = &shell::build_context) {
  poll(std::move(start));
  gtk::GtkWindowSystem windows(runtime_folder);
  return shell::run(shell::StartUp{windows, shell::generated::asset_table, std::move(build_context)});
}

}  // namespace

WindowVisit visit_main_window(const std::string& script, const std::string& screenshot_name,
                              shell::ContextBuilder build_context) {
  MainWindowDriver driver{script, {screenshot_name}, {}};
  driver.visit.ended = run_visit([&driver] { return driver.start_when_loaded(); }, gtk::installed_runtime_folder(),
                                 std::move(build_context));
  return driver.visit;
}

KeyboardVisit play_main_window(std::vector<KeyboardStep> steps, const std::string& screenshot_name) {
  KeyboardDriver driver{std::move(steps), {screenshot_name}, {}};
  driver.visit.ended = run_visit([&driver] { return driver.start_when_loaded(); }, gtk::installed_runtime_folder());
  return driver.visit;
}

DialogVisit visit_missing_runtime_dialog(const std::filesystem::path& runtime_folder) {
  DialogVisit visit;
  visit.ended = run_visit([&visit] { return answer_error_dialog(visit.dialog); }, runtime_folder);
  return visit;
}

PageLossVisit lose_the_page_twice(const std::string& script) {
  PageLossDriver driver{script, {}, {}};
  driver.visit.ended = run_visit([&driver] { return driver.start_when_loaded(); }, gtk::installed_runtime_folder());
  return driver.visit;
}

}  // namespace talewright::testing
