#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/result.h"
#include "shell/run.h"

namespace talewright::testing {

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

}  // namespace talewright::testing
