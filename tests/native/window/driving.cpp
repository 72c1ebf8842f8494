#include "window/driving.h"

#include <gtest/gtest.h>

#include <set>

#include "gtk/gtk_window_system.h"
#include "shell/embedded_assets.h"

namespace talewright::testing::driving {

namespace {

constexpr guint poll_interval_ms = 50;

// The polls that have not finished; the steps of each point into the driver
// of the visit that started it.
std::set<guint>& unfinished_polls() {
  static std::set<guint> polls;
  return polls;
}

WebKitWebView* loaded_web_view(GtkWindow* window) {
  GtkWidget* child = window != nullptr ? gtk_bin_get_child(GTK_BIN(window)) : nullptr;
  if (child == nullptr || !WEBKIT_IS_WEB_VIEW(child)) {
    return nullptr;
  }
  WebKitWebView* view = WEBKIT_WEB_VIEW(child);
  return webkit_web_view_is_loading(view) || webkit_web_view_get_uri(view) == nullptr ? nullptr : view;
}

}  // namespace

void poll(std::function<bool()> step) {
  struct Poll {
    std::function<bool()> step;
    guint source = 0;
  };
  auto* state = new Poll{std::move(step)};
  state->source = g_timeout_add_full(
      G_PRIORITY_DEFAULT, poll_interval_ms,
      [](gpointer data) -> gboolean { return static_cast<Poll*>(data)->step() ? G_SOURCE_REMOVE : G_SOURCE_CONTINUE; },
      state, [](gpointer data) {
        auto* polling = static_cast<Poll*>(data);
        unfinished_polls().erase(polling->source);
        delete polling;
      });
  unfinished_polls().insert(state->source);
}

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

void Ending::screenshot_and_close() {
  webkit_web_view_get_snapshot(view, WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE, nullptr,
                               &Ending::on_snapshot, this);
}

void Ending::on_snapshot(GObject* source, GAsyncResult* result, gpointer data) {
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

bool Ending::find_loaded_window() {
  window = find_window(GTK_TYPE_WINDOW);
  view = loaded_web_view(window);
  return view != nullptr;
}

void ScriptSteps::play(WebKitWebView* view, After after, std::function<void()> finish) {
  view_ = view;
  after_ = std::move(after);
  finish_ = std::move(finish);
  run_next();
}

void ScriptSteps::run_next() {
  if (results_.size() == scripts_.size()) {
    finish_();
    return;
  }
  webkit_web_view_call_async_javascript_function(view_, scripts_[results_.size()].c_str(), -1, nullptr, nullptr,
                                                 nullptr, nullptr, &ScriptSteps::on_settled, this);
}

void ScriptSteps::on_settled(GObject* source, GAsyncResult* result, gpointer self) {
  auto& steps = *static_cast<ScriptSteps*>(self);
  auto outcome = script_outcome(source, result);
  if (!outcome) {
    steps.results_.push_back(std::move(outcome).error());
    steps.finish_();
    return;
  }
  steps.results_.push_back(std::move(outcome).value());
  steps.after_(steps.results_.size() - 1, [&steps] { steps.run_next(); });
}

Result<int, shell::FatalStop> run_visit(std::function<bool()> start, const std::filesystem::path& runtime_folder,
                                        shell::ContextBuilder build_context, shell::PageLossClock page_loss_clock) {
  poll(std::move(start));
  gtk::GtkWindowSystem windows(runtime_folder, std::move(page_loss_clock));
  auto ended = shell::run(shell::StartUp{windows, shell::generated::asset_table, std::move(build_context)});
  // Their drivers go with the visit.
  for (const guint source : std::set<guint>(unfinished_polls())) {
    g_source_remove(source);
  }
  return ended;
}

}  // namespace talewright::testing::driving
