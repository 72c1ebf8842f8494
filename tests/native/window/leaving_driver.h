#pragma once

#include <string>
#include <vector>

#include "core/result.h"
#include "shell/run.h"

namespace talewright::testing {

// One way the page tries to leave: `script` (the body of an async function)
// runs in the page, and when it names a `target`, the step is over once the
// window has been asked whether the page may go there.
struct LeavingStep {
  std::string script;
  std::string target;
};

struct LeavingVisit {
  Result<int, shell::FatalStop> ended = 0;
  // What the script of each step returned (JSON text), or the error that
  // stopped it; the visit ends at the first error.
  std::vector<std::string> script_results;
  // Every address the window was asked to show, in the order asked.
  std::vector<std::string> asked;
  // Those of them the window let WebKit go on to load.
  std::vector<std::string> followed;
};

// Runs the program's `run` like `visit_main_window`, plays `steps` in order
// on the start page once it has loaded, then saves a screenshot of the web
// view to test-artifacts/<name>.png and closes the window.
[[nodiscard]] LeavingVisit try_to_leave(std::vector<LeavingStep> steps, const std::string& screenshot_name);

}  // namespace talewright::testing
