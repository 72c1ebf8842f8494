#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <memory>
#include <optional>
#include <string>

#include "core/result.h"
#include "gtk/gobject_ref.h"
#include "shell/application.h"
#include "shell/page_recovery.h"

namespace talewright::gtk {

// The application's one window with the web view that shows the page. Closing
// it ends the event loop.
class MainWindow final : public shell::CallSource {
 public:
  // Creates and shows the window; its web view starts loading the start page.
  // A loss of the page is timed on `page_loss_clock`.
  [[nodiscard]] static Result<std::unique_ptr<MainWindow>, std::string> open(const shell::Application& application,
                                                                             shell::PageLossClock page_loss_clock);

  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;
  ~MainWindow() override;

  [[nodiscard]] std::string window_label() const override;
  [[nodiscard]] std::string webview_label() const override;
  [[nodiscard]] std::string page_url() const override;
  [[nodiscard]] std::string window_title() const override;

  // Why the window had to close on its own, if it did; none when the player
  // closed it.
  [[nodiscard]] const std::optional<std::string>& stopped() const { return stopped_; }

 private:
  MainWindow(const shell::Application& application, shell::PageLossClock page_loss_clock);

  [[nodiscard]] Result<void, std::string> install_bridge();
  void build_window();

  static gboolean on_message(WebKitUserContentManager* manager, JSCValue* value, WebKitScriptMessageReply* reply,
                             gpointer self);
  static gboolean on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                   gpointer self);
  static void on_web_process_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer self);
  static gboolean stop_after_page_loss(gpointer self);
  static void on_destroy(GtkWidget* widget, gpointer self);

  const shell::Application& application_;
  GObjectRef<WebKitWebContext> web_context_;
  GObjectRef<WebKitUserContentManager> content_;
  // Owned by the window once it is added; null after the window is gone.
  GtkWidget* window_ = nullptr;
  WebKitWebView* web_view_ = nullptr;
  shell::PageRecovery recovery_;
  shell::PageLossClock page_loss_clock_;
  std::optional<std::string> stopped_;
  // The pending stop after the page was lost too often; 0 when none.
  guint stop_source_ = 0;
};

}  // namespace talewright::gtk
