#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "window/page_loss_driver.h"
#include "window/page_waits.h"
#include "window/window_test.h"

// When the web view cannot show the page: its process ends, or its runtime
// is not installed.
namespace {

using talewright::testing::WindowTest;

// Waits for the title screen in the log that screen readers follow, where
// lines stand whole at once.
constexpr const char* title_screen = R"(
const lines = () => [...document.querySelectorAll('[role="log"] p')].map((line) => line.textContent);
await until(() => lines().includes('T A L E W R I G H T'));
return location.href;
)";

TEST_F(WindowTest, ReloadsThePageOnceItsProcessEndsAndStopsWhenItEndsAgainWithinAMinute) {
  const auto visit = talewright::testing::lose_the_page_twice(talewright::testing::with_page_waits(title_screen));
  EXPECT_EQ(visit.script_results,
            (std::vector<std::string>{"talewright://localhost/index.html", "talewright://localhost/index.html"}));
  EXPECT_EQ(visit.killed.size(), 2U);
  for (const int killed : visit.killed) {
    EXPECT_GE(killed, 1);
  }
  EXPECT_EQ(visit.dialog.title, "Error");
  EXPECT_TRUE(visit.dialog.error_icon);
  EXPECT_EQ(visit.dialog.text, "The game's page stopped working.");
  ASSERT_FALSE(visit.ended);
  EXPECT_EQ(visit.ended.error().message,
            "error while running Talewright: the page's web process ended twice within a minute");
  std::ostringstream errors;
  EXPECT_EQ(talewright::shell::exit_code(visit.ended, errors), talewright::shell::fatal_exit_code);
}

TEST_F(WindowTest, AMissingWebViewRuntimeIsToldInADialogBeforeStartUpStops) {
  const auto visit = talewright::testing::visit_missing_runtime_dialog(temp.path() / "no-runtime");
  ASSERT_FALSE(visit.ended);
  EXPECT_EQ(visit.ended.error().message, "Failed to setup app: could not find the WebKitGTK runtime: " +
                                             (temp.path() / "no-runtime" / "WebKitWebProcess").string() +
                                             " is missing");
  EXPECT_EQ(visit.dialog.title, "Error");
  EXPECT_TRUE(visit.dialog.error_icon);
  EXPECT_EQ(visit.dialog.text, "Could not find the WebKitGTK runtime.");
  EXPECT_NE(visit.dialog.secondary_text.find("<a href=\"https://webkitgtk.org/\">"), std::string::npos);
  EXPECT_EQ(visit.dialog.other_windows, 0);
}

}  // namespace
