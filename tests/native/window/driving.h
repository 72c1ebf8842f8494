#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/result.h"
#include "shell/page_recovery.h"
#include "shell/run.h"

// What every driver of a window test is made of. The program's `run` runs in
// the test's own process with the GTK window system, and the driver acts from
// inside its event loop.
namespace talewright::testing::driving {

// Calls `step` from the event loop until it says it is done, or until the
// visit ends; one that waits for ever is stopped by CTest's timeout.
void poll(std::function<bool()> step);

// The first visible top-level window of the given type.
[[nodiscard]] GtkWindow* find_window(GType type);

// What a script run in the page returned (JSON text), or why it failed.
[[nodiscard]] Result<std::string, std::string> script_outcome(GObject* source, GAsyncResult* result);

// The end of every visit: a screenshot of the web view, then the window
// closed as the user would.
struct Ending {
  std::string screenshot_name;
  GtkWindow* window = nullptr;
  WebKitWebView* view = nullptr;

  void screenshot_and_close();

  // Finds the main window once its web view has loaded the start page.
  bool find_loaded_window();

 private:
  static void on_snapshot(GObject* source, GAsyncResult* result, gpointer data);
};

// Scripts (bodies of async functions) run one after another in the loaded
// page. Once a script has settled, the work of its step follows, which says
// when the next script may run; the first script that fails ends the steps.
class ScriptSteps {
 public:
  // Does the work after the script of `step` has settled, then calls `next`,
  // at once or later from the event loop.
  using After = std::function<void(std::size_t step, std::function<void()> next)>;

  // The script of each step, in order.
  template <typename Step>
  explicit ScriptSteps(const std::vector<Step>& steps) {
    for (const auto& step : steps) {
      scripts_.push_back(step.script);
    }
  }
  ScriptSteps(const ScriptSteps&) = delete;
  ScriptSteps& operator=(const ScriptSteps&) = delete;

  // Runs the first script; `finish` is called once, after the last step or
  // the first script that failed.
  void play(WebKitWebView* view, After after, std::function<void()> finish);

  // What each script returned (JSON text), or the error that stopped it.
  [[nodiscard]] const std::vector<std::string>& results() const { return results_; }

 private:
  void run_next();
  static void on_settled(GObject* source, GAsyncResult* result, gpointer self);

  std::vector<std::string> scripts_;
  std::vector<std::string> results_;
  WebKitWebView* view_ = nullptr;
  After after_;
  std::function<void()> finish_;
};

// Runs the program with the GTK window system, calling `start` from its event
// loop until it has begun the test's visit. The window times a loss of its
// page on `page_loss_clock`.
[[nodiscard]] Result<int, shell::FatalStop> run_visit(
    std::function<bool()> start, const std::filesystem::path& runtime_folder,
    shell::ContextBuilder build_context = &shell::build_context,
    shell::PageLossClock page_loss_clock = &shell::PageRecovery::Clock::now);

}  // namespace talewright::testing::driving
