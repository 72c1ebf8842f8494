#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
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

// One stretch of a visit played from the keyboard: `script` (the body of an
// async function) runs in the page until it settles, which it does once the
// page is ready for `keys`; these are then pressed on the window through the
// X server, as a player's keyboard would, with nothing clicked before.
struct KeyboardStep {
  std::string script;
  // Names of X key symbols, such as "Return" or "x".
  std::vector<std::string> keys;
};

// What the X server showed of the window at the end of a visit.
struct ScreenGrab {
  int width = 0;
  int height = 0;
  // Red, green and blue of each pixel, row by row.
  std::vector<std::uint8_t> rgb;

  [[nodiscard]] int green(int x, int y) const { return rgb[3 * (static_cast<std::size_t>(y) * width + x) + 1]; }
  [[nodiscard]] int red(int x, int y) const { return rgb[3 * (static_cast<std::size_t>(y) * width + x)]; }
};

struct KeyboardVisit {
  Result<int, shell::FatalStop> ended = 0;
  ScreenGrab screen;
  // What the script of each step returned (JSON text), or the error that
  // stopped it; the visit ends at the first error.
  std::vector<std::string> script_results;
};

// Runs the program's `run` like `visit_main_window`, plays `steps` in order
// on the page as it first loads, then grabs the window from the screen, saves
// a screenshot of the web view to test-artifacts/<name>.png and closes the
// window.
[[nodiscard]] KeyboardVisit play_main_window(std::vector<KeyboardStep> steps, const std::string& screenshot_name);

// What a test saw of the program's error dialog; it is answered with its OK
// button.
struct ErrorDialogSeen {
  std::string title;
  std::string text;
  std::string secondary_text;
  bool error_icon = false;
  // Visible top-level windows other than the dialog while it was shown.
  int other_windows = -1;
};

// A run that ends at the dialog telling that the web view runtime is missing.
struct DialogVisit {
  Result<int, shell::FatalStop> ended = 0;
  ErrorDialogSeen dialog;
};

[[nodiscard]] DialogVisit visit_missing_runtime_dialog(const std::filesystem::path& runtime_folder);

// A run whose web view loses its process twice: once the start page has
// loaded, `script` (the body of an async function) runs in the page; then the
// web view's process is killed, and once the page has loaded again the script
// runs again; then the process is killed a second time, and the error dialog
// that follows is answered.
struct PageLossVisit {
  Result<int, shell::FatalStop> ended = 0;
  // What the script returned before the first kill and after it, or the
  // error that stopped it.
  std::vector<std::string> script_results;
  // How many web processes each kill ended.
  std::vector<int> killed;
  ErrorDialogSeen dialog;
};

[[nodiscard]] PageLossVisit lose_the_page_twice(const std::string& script);

}  // namespace talewright::testing
