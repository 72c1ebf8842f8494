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
using driving::ScriptSteps;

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
  ScriptSteps scripts;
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
    scripts.play(
        ending.view, [this](std::size_t step, std::function<void()> next) { wait_until_asked(step, std::move(next)); },
        [this] { ending.screenshot_and_close(); });
    return true;
  }

  // The hook stays with the signal, not with the web view, so it goes when
  // the visit is over.
  void stop_listening() const {
    if (asking_hook != 0) {
      g_signal_remove_emission_hook(decide_policy, asking_hook);
    }
  }

  void wait_until_asked(std::size_t step, std::function<void()> next) {
    const std::string& target = steps[step].target;
    if (target.empty()) {
      next();
      return;
    }
    poll([this, &target, next = std::move(next)] {
      if (std::find(visit.asked.begin(), visit.asked.end(), target) == visit.asked.end()) {
        return false;
      }
      next();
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
  LeavingDriver driver{steps, ScriptSteps(steps), {screenshot_name}, {}};
  driver.visit.ended = run_visit([&driver] { return driver.start_when_loaded(); }, gtk::installed_runtime_folder());
  driver.stop_listening();
  driver.visit.script_results = driver.scripts.results();
  return driver.visit;
}

}  // namespace talewright::testing
