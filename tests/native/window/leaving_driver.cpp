#include "window/leaving_driver.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <optional>

#include "gtk/web_view_runtime.h"
#include "window/driving.h"

namespace talewright::testing {

namespace {

using driving::Ending;
using driving::poll;
using driving::run_visit;
using driving::script_outcome;

// The address a decision about showing a page is for; none for any other
// decision, such as one about a response.
std::optional<std::string> navigation_target(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) {
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    return std::nullopt;
  }
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const gchar* target = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  return target != nullptr ? target : "";
}

struct LeavingDriver {
  std::vector<LeavingStep> steps;
  Ending ending;
  LeavingVisit visit;
  guint decide_policy = 0;
  gulong asking_hook = 0;

  bool start_when_loaded() {
    if (!ending.find_loaded_window()) {
      return false;
    }
    // A hook sees every decision as it is asked for, before any handler
    // makes it.
    decide_policy = g_signal_lookup("decide-policy", WEBKIT_TYPE_WEB_VIEW);
    asking_hook = g_signal_add_emission_hook(decide_policy, 0, &LeavingDriver::on_asked, this, nullptr);
    // Connected after the window's own handler, this one runs only for the
    // decisions that handler leaves to WebKit, which then loads the address.
    g_signal_connect(ending.view, "decide-policy", G_CALLBACK(&LeavingDriver::on_left_to_webkit), this);
    run_next_step();
    return true;
  }

  // The hook stays with the signal, not with the web view, so it goes when
  // the visit is over.
  void stop_listening() const {
    if (asking_hook != 0) {
      g_signal_remove_emission_hook(decide_policy, asking_hook);
    }
  }

  void run_next_step() {
    const std::size_t done = visit.script_results.size();
    if (done == steps.size()) {
      ending.screenshot_and_close();
      return;
    }
    webkit_web_view_call_async_javascript_function(ending.view, steps[done].script.c_str(), -1, nullptr, nullptr,
                                                   nullptr, nullptr, &LeavingDriver::on_script_done, this);
  }

  [[nodiscard]] bool was_asked(const std::string& target) const {
    return std::find(visit.asked.begin(), visit.asked.end(), target) != visit.asked.end();
  }

  static void on_script_done(GObject* source, GAsyncResult* result, gpointer data) {
    auto& driver = *static_cast<LeavingDriver*>(data);
    auto outcome = script_outcome(source, result);
    if (!outcome) {
      driver.visit.script_results.push_back(std::move(outcome).error());
      driver.ending.screenshot_and_close();
      return;
    }
    driver.visit.script_results.push_back(std::move(outcome).value());
    const std::string& target = driver.steps[driver.visit.script_results.size() - 1].target;
    if (target.empty()) {
      driver.run_next_step();
      return;
    }
    poll([&driver, &target] {
      if (!driver.was_asked(target)) {
        return false;
      }
      driver.run_next_step();
      return true;
    });
  }

  static gboolean on_asked(GSignalInvocationHint*, guint, const GValue* values, gpointer data) {
    auto& driver = *static_cast<LeavingDriver*>(data);
    if (g_value_get_object(&values[0]) == driver.ending.view) {
      const auto target = navigation_target(WEBKIT_POLICY_DECISION(g_value_get_object(&values[1])),
                                            static_cast<WebKitPolicyDecisionType>(g_value_get_enum(&values[2])));
      if (target) {
        driver.visit.asked.push_back(*target);
      }
    }
    return TRUE;
  }

  static gboolean on_left_to_webkit(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                    gpointer data) {
    if (const auto target = navigation_target(decision, type)) {
      static_cast<LeavingDriver*>(data)->visit.followed.push_back(*target);
    }
    return FALSE;
  }
};

}  // namespace

LeavingVisit try_to_leave(std::vector<LeavingStep> steps, const std::string& screenshot_name) {
  LeavingDriver driver{std::move(steps), {screenshot_name}, {}};
  driver.visit.ended = run_visit([&driver] { return driver.start_when_loaded(); }, gtk::installed_runtime_folder());
  driver.stop_listening();
  return driver.visit;
}

}  // namespace talewright::testing
