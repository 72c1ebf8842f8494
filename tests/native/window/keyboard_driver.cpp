#include "window/keyboard_driver.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "gtk/web_view_runtime.h"
#include "window/driving.h"

// Last: Xlib defines macros such as None and Bool that clash with the rest.
#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>

namespace talewright::testing {

namespace {

using driving::Ending;
using driving::run_visit;
using driving::ScriptSteps;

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
  ScriptSteps scripts;
  Ending ending;
  KeyboardVisit visit;

  bool start_when_loaded() {
    if (!ending.find_loaded_window()) {
      return false;
    }
    give_keyboard_to(ending.window);
    scripts.play(
        ending.view,
        [this](std::size_t step, const std::function<void()>& next) {
          for (const auto& key : steps[step].keys) {
            press_key(key);
          }
          next();
        },
        [this] { grab_once_painted(); });
    return true;
  }

  // The web view hands a frame to the window to paint; once the window has
  // painted after the last script, the X server holds what the page drew.
  void grab_once_painted() {
    g_signal_connect(gtk_widget_get_frame_clock(GTK_WIDGET(ending.window)), "after-paint",
                     G_CALLBACK(&KeyboardDriver::on_painted), this);
    gtk_widget_queue_draw(GTK_WIDGET(ending.window));
  }

  static void on_painted(GdkFrameClock* clock, gpointer data) {
    g_signal_handlers_disconnect_by_data(clock, data);
    auto& driver = *static_cast<KeyboardDriver*>(data);
    driver.visit.screen = grab_from_screen(driver.ending.window);
    driver.ending.screenshot_and_close();
  }
};

}  // namespace

KeyboardVisit play_main_window(std::vector<KeyboardStep> steps, const std::string& screenshot_name) {
  KeyboardDriver driver{steps, ScriptSteps(steps), {screenshot_name}, {}};
  driver.visit.ended = run_visit([&driver] { return driver.start_when_loaded(); }, gtk::installed_runtime_folder());
  driver.visit.script_results = driver.scripts.results();
  return driver.visit;
}

}  // namespace talewright::testing
