#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <memory>
#include <string>

#include "core/result.h"
#include "gtk/gobject_ref.h"
#include "shell/application.h"

namespace talewright::gtk {

// The application's one window with the web view that shows the page. Closing
// it ends the event loop.
class MainWindow final : public shell::CallSource {
 public:
  // Creates and shows the window; its web view starts loading the start page.
  [[nodiscard]] static Result<std::unique_ptr<MainWindow>, std::string> open(const shell::Application& application);

  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;
  ~MainWindow() override;

  [[nodiscard]] std::string window_label() const override;
  [[nodiscard]] std::string webview_label() const override;
  [[nodiscard]] std::string page_url() const override;
  [[nodiscard]] std::string window_title() const override;

 private:
  explicit MainWindow(const shell::Application& application);

  [[nodiscard]] Result<void, std::string> install_bridge();
  void build_window();

  static gboolean on_message(WebKitUserContentManager* manager, JSCValue* value, WebKitScriptMessageReply* reply,
                             gpointer self);
  static void on_destroy(GtkWidget* widget, gpointer self);

  const shell::Application& application_;
  GObjectRef<WebKitWebContext> web_context_;
  GObjectRef<WebKitUserContentManager> content_;
  // Owned by the window once it is added; null after the window is gone.
  GtkWidget* window_ = nullptr;
  WebKitWebView* web_view_ = nullptr;
};

}  // namespace talewright::gtk
