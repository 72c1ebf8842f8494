#pragma once

#include <string>
#include <vector>

#include "core/result.h"
#include "shell/run.h"

namespace talewright::testing {

// One image of the window's icon as the window holds it, with the colours
// ("#rrggbbaa") at the middle of the mark's first cell and of an empty cell
// beside it (the icon is drawn on an 8 by 8 grid).
struct IconImageSeen {
  int width = 0;
  int height = 0;
  std::string mark;
  std::string screen;
};

// What a test saw of the main window while the real shell ran it.
struct WindowVisit {
  Result<int, shell::FatalStop> ended = 0;
  // What the test's script returned (JSON text), or the error that stopped it.
  std::string script_result;
  std::string title;
  int width = 0;
  int height = 0;
  // The window's own background colour, as GDK writes it ("rgb(…)").
  std::string background;
  // Whether the window was still open after the script had run.
  bool open_after_script = false;
  std::vector<IconImageSeen> icon;
};

// Runs the program's `run` in this process with the GTK window system. Once
// the start page has loaded, runs `script` (the body of an async function) in
// the page, saves a screenshot of the web view to test-artifacts/<name>.png
// and closes the window as the user would. The script finds the policy
// violations of the page's start-up in `globalThis.__policyViolations`.
// `build_context` builds the application context in place of the program's
// own.
[[nodiscard]] WindowVisit visit_main_window(const std::string& script, const std::string& screenshot_name,
                                            shell::ContextBuilder build_context = &shell::build_context);

}  // namespace talewright::testing
