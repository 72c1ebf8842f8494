#include "gtk/main_window.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "gtk/asset_scheme.h"
#include "gtk/error_dialog.h"
#include "gtk/webkit_version.h"
#include "shell/app_origin.h"
#include "shell/bridge.h"

namespace talewright::gtk {

namespace {

GdkRGBA to_gdk(const config::Rgba& colour) {
  return GdkRGBA{colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0, colour.alpha / 255.0};
}

// The window shows the page's screen colour until the web view paints.
void paint_background(GtkWidget* window, const config::Rgba& colour) {
  // GTK has switched to the user's locale by now, whose decimal comma CSS
  // would refuse.
  char alpha[G_ASCII_DTOSTR_BUF_SIZE];
  g_ascii_formatd(alpha, sizeof alpha, "%.6f", colour.alpha / 255.0);
  char css[96];
  g_snprintf(css, sizeof css, "window { background-color: rgba(%d, %d, %d, %s); }", colour.red, colour.green,
             colour.blue, alpha);
  const GObjectRef<GtkCssProvider> provider(gtk_css_provider_new());
  gtk_css_provider_load_from_data(provider.get(), css, -1, nullptr);
  gtk_style_context_add_provider(gtk_widget_get_style_context(window), GTK_STYLE_PROVIDER(provider.get()),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

int pixels(double logical) { return static_cast<int>(logical); }

// One image of the icon; none when it cannot be read as a PNG of its size.
std::optional<GObjectRef<GdkPixbuf>> read_icon_image(const shell::IconImage& image) {
  const GObjectRef<GdkPixbufLoader> loader(gdk_pixbuf_loader_new_with_type("png", nullptr));
  if (loader.get() == nullptr) {
    return std::nullopt;
  }
  const bool written = gdk_pixbuf_loader_write(loader.get(), image.png.data(), image.png.size(), nullptr) != FALSE;
  // Closed even after a failed write, as the loader requires.
  const bool closed = gdk_pixbuf_loader_close(loader.get(), nullptr) != FALSE;
  GdkPixbuf* pixbuf = written && closed ? gdk_pixbuf_loader_get_pixbuf(loader.get()) : nullptr;
  if (pixbuf == nullptr || gdk_pixbuf_get_width(pixbuf) != image.size || gdk_pixbuf_get_height(pixbuf) != image.size) {
    return std::nullopt;
  }
  return GObjectRef<GdkPixbuf>(GDK_PIXBUF(g_object_ref(pixbuf)));
}

// Gives the window every image of the icon; if any cannot be read, the
// window goes without an icon and start-up goes on.
void set_window_icon(GtkWindow* window, std::span<const shell::IconImage> icon) {
  std::vector<GObjectRef<GdkPixbuf>> images;
  for (const auto& image : icon) {
    auto read = read_icon_image(image);
    if (!read) {
      return;
    }
    images.push_back(std::move(*read));
  }
  GList* list = nullptr;
  for (const auto& image : images) {
    list = g_list_append(list, image.get());
  }
  // The window takes its own references.
  gtk_window_set_icon_list(window, list);
  g_list_free(list);
}

// The screen is flat text under a few gradients, which WebKit paints the same
// without its compositor. Compositing would cost the web process more than
// twice the private memory at rest, send every frame of the flicker through
// the compositor as well as the painter, and lay the scanlines across a
// highlighted line differently in each 512-pixel tile.
void paint_without_compositing(WebKitWebView* view) {
  webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(view),
                                                   WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
}

// The page keeps what it means to keep through the commands, in the game's
// own data folder. The web view's storage and caches are held in memory and
// go with the window, so WebKit makes no folders of its own beside the
// player's.
WebKitWebContext* new_web_context() { return webkit_web_context_new_ephemeral(); }

}  // namespace

MainWindow::MainWindow(const shell::Application& application, shell::PageLossClock page_loss_clock)
    : application_(application),
      web_context_(new_web_context()),
      content_(webkit_user_content_manager_new()),
      page_loss_clock_(std::move(page_loss_clock)) {}

MainWindow::~MainWindow() {
  if (stop_source_ != 0) {
    g_source_remove(stop_source_);
  }
  g_signal_handlers_disconnect_by_data(content_.get(), this);
  if (web_view_ != nullptr) {
    g_signal_handlers_disconnect_by_data(web_view_, this);
  }
  if (window_ != nullptr) {
    g_signal_handlers_disconnect_by_data(window_, this);
    gtk_widget_destroy(window_);
  }
}

Result<std::unique_ptr<MainWindow>, std::string> MainWindow::open(const shell::Application& application,
                                                                  shell::PageLossClock page_loss_clock) {
  std::unique_ptr<MainWindow> window(new MainWindow(application, std::move(page_loss_clock)));
  register_asset_scheme(window->web_context_.get(), application);
  if (auto bridged = window->install_bridge(); !bridged) {
    return failure(std::move(bridged).error());
  }
  window->build_window();
  return window;
}

Result<void, std::string> MainWindow::install_bridge() {
  // Only pages of the app's own origin receive the script and its key.
  const std::string own_pages = std::string(shell::app_origin) + "/*";
  const std::array<const gchar*, 2> allow_list{own_pages.c_str(), nullptr};
  const std::string source = application_.bridge_script();
  WebKitUserScript* script =
      webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow_list.data(), nullptr);
  webkit_user_content_manager_add_script(content_.get(), script);
  webkit_user_script_unref(script);

  const std::string channel(shell::bridge_channel);
  const std::string signal = "script-message-with-reply-received::" + channel;
  g_signal_connect(content_.get(), signal.c_str(), G_CALLBACK(&MainWindow::on_message), this);
  if (!webkit_user_content_manager_register_script_message_handler_with_reply(content_.get(), channel.c_str(),
                                                                              nullptr)) {
    return failure("cannot register the bridge channel " + channel);
  }
  return {};
}

void MainWindow::build_window() {
  const config::WindowConfig& config = application_.window();
  window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window_), std::string(config.title).c_str());
  gtk_window_set_default_size(GTK_WINDOW(window_), pixels(config.width), pixels(config.height));
  GdkGeometry limits{};
  limits.min_width = pixels(config.min_width);
  limits.min_height = pixels(config.min_height);
  gtk_window_set_geometry_hints(GTK_WINDOW(window_), nullptr, &limits, GDK_HINT_MIN_SIZE);
  if (config.center) {
    gtk_window_set_position(GTK_WINDOW(window_), GTK_WIN_POS_CENTER);
  }
  paint_background(window_, config.background_color);
  set_window_icon(GTK_WINDOW(window_), application_.window_icon());
  g_signal_connect(window_, "destroy", G_CALLBACK(&MainWindow::on_destroy), this);

  web_view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web_context_.get(),
                                           "user-content-manager", content_.get(), nullptr));
  g_signal_connect(web_view_, "decide-policy", G_CALLBACK(&MainWindow::on_decide_policy), this);
  g_signal_connect(web_view_, "web-process-terminated", G_CALLBACK(&MainWindow::on_web_process_terminated), this);
  const GdkRGBA background = to_gdk(config.background_color);
  webkit_web_view_set_background_color(web_view_, &background);
  paint_without_compositing(web_view_);
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(web_view_));
  webkit_web_view_load_uri(web_view_, application_.start_url().c_str());
  gtk_widget_show_all(window_);
}

gboolean MainWindow::on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                                gpointer self) {
  const auto& window = *static_cast<MainWindow*>(self);
  std::string answer;
  try {
    gchar* message = jsc_value_to_json(value, 0);
    answer = window.application_.answer_message(message != nullptr ? message : "", window);
    g_free(message);
  } catch (const std::exception& error) {
    answer = shell::bridge_reply(failure(std::string(error.what())));
  }
  // Sent as text: a value built from the JSON would reach the page with the
  // keys of its objects reordered.
  JSCValue* reply_value = jsc_value_new_string(jsc_value_get_context(value), answer.c_str());
  webkit_script_message_reply_return_value(reply, reply_value);
  g_object_unref(reply_value);
  return TRUE;
}

gboolean MainWindow::on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                      gpointer) {
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    return FALSE;
  }
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const gchar* target = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  // The window shows the game's own page and nothing else: a link, a form or
  // a script of the page must not take it, or the page's data, elsewhere.
  if (target != nullptr && shell::app_path(target)) {
    return FALSE;
  }
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

void MainWindow::on_web_process_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason, gpointer self) {
  auto& window = *static_cast<MainWindow*>(self);
  if (window.stop_source_ != 0) {
    return;
  }
  if (window.recovery_.on_page_lost(window.page_loss_clock_()) == shell::PageLossAction::Reload) {
    webkit_web_view_load_uri(view, window.application_.start_url().c_str());
    return;
  }
  // Told and closed from the event loop, not from inside the web view's own
  // signal.
  window.stop_source_ = g_idle_add(&MainWindow::stop_after_page_loss, self);
}

gboolean MainWindow::stop_after_page_loss(gpointer self) {
  auto& window = *static_cast<MainWindow*>(self);
  window.stop_source_ = 0;
  window.stopped_ = "the page's web process ended twice within a minute";
  show_error_dialog("The game's page stopped working.",
                    "Its web view ended twice within a minute, so Talewright has to close. "
                    "Your games are kept as they were last saved.");
  if (window.window_ != nullptr) {
    gtk_widget_destroy(window.window_);
  }
  return G_SOURCE_REMOVE;
}

void MainWindow::on_destroy(GtkWidget*, gpointer self) {
  auto& window = *static_cast<MainWindow*>(self);
  window.window_ = nullptr;
  window.web_view_ = nullptr;
  gtk_main_quit();
}

std::string MainWindow::window_label() const { return std::string(application_.window().label); }

// The window holds one web view, which goes by the window's label.
std::string MainWindow::webview_label() const { return window_label(); }

std::string MainWindow::page_url() const {
  const gchar* url = web_view_ != nullptr ? webkit_web_view_get_uri(web_view_) : nullptr;
  return url != nullptr ? url : "";
}

std::string MainWindow::window_title() const {
  const gchar* title = window_ != nullptr ? gtk_window_get_title(GTK_WINDOW(window_)) : nullptr;
  return title != nullptr ? title : "";
}

}  // namespace talewright::gtk
