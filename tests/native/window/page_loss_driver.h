#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/result.h"
#include "shell/run.h"

namespace talewright::testing {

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

// A run whose web view loses its process twice on a clock that stands still,
// so that both losses fall within any span of time: once the start page has
// loaded, `script` (the body of an async function) runs in the page; then the
// web view's process is killed, and once the page has loaded again the script
// runs again; then the process is killed a second time. An error dialog, after
// either kill, is answered; a page that loads again after the second kill runs
// the script a third time, and the window is closed.
struct PageLossVisit {
  Result<int, shell::FatalStop> ended = 0;
  // What the script returned each time the page had loaded, or the error that
  // stopped it.
  std::vector<std::string> script_results;
  // How many web processes each kill ended.
  std::vector<int> killed;
  ErrorDialogSeen dialog;
};

[[nodiscard]] PageLossVisit lose_the_page_twice(const std::string& script);

}  // namespace talewright::testing
