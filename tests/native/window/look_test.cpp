#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "window/keyboard_driver.h"
#include "window/page_waits.h"
#include "window/window_driver.h"
#include "window/window_test.h"

// What the player first sees of the window, and how it takes their first keys.
namespace {

using nlohmann::json;
using talewright::testing::WindowTest;

// What the player sees, and each key the page was given with whether lines
// were still typing when it came. Every step of a keyboard visit starts with it.
constexpr const char* screen_probe = R"(
const lines = (selector) => [...document.querySelectorAll(selector)].map((line) => line.textContent);
const shown = () => lines('.terminal__log > p');
const screen = () => JSON.stringify({ keys: globalThis.keysSeen, log: shown(), input: lines('.terminal__input p') });
)";

// Noted before the game acts on the key; the hidden log for screen readers
// holds every line whole while the shown one is still typing.
constexpr const char* boot_screen = R"(
globalThis.keysSeen = [];
globalThis.firstKey = new Promise((came) => {
  addEventListener('keydown', (event) => {
    keysSeen.push({ key: event.key, typing: shown().join() !== lines('[role="log"] p').join() });
    came();
  }, { capture: true });
});
await until(() => shown().some((line) => line !== ''));
return screen();
)";

constexpr const char* main_menu = R"(
await firstKey;
await until(() => lines('.terminal__input p')[0] === 'Main menu:');
return screen();
)";

constexpr const char* story_introduction = R"(
await until(() => shown().includes('*** Z ADADIZA DE VAZODER ***'));
return screen();
)";

// The player's keys reach the game as soon as the window opens: nothing has
// to be clicked first.
TEST_F(WindowTest, TakesKeysFromTheMomentItOpens) {
  const std::string probe = talewright::testing::with_page_waits(screen_probe);
  const auto visit = talewright::testing::play_main_window(
      {{probe + boot_screen, {"x"}}, {probe + main_menu, {"Return"}}, {probe + story_introduction, {}}},
      "main-window-keys");
  ASSERT_TRUE(visit.ended) << visit.ended.error().message;
  ASSERT_EQ(visit.script_results.size(), 3U) << ::testing::PrintToString(visit.script_results);
  std::vector<json> seen;
  for (const auto& result : visit.script_results) {
    seen.push_back(json::parse(result, nullptr, false));
    ASSERT_TRUE(seen.back().is_object()) << result;
  }

  const json boot_and_title = {"TALEWRIGHT OS V1.0",
                               "PHOSPHOR DISPLAY INITIALISED",
                               "",
                               "MEMORY CHECK .......... OK",
                               "LOADING ARCHIVE ....... OK",
                               "RUNTIME: TALEWRIGHT V0.1.0-alpha.1",
                               "",
                               "ARCHIVE READY.",
                               "",
                               "T A L E W R I G H T",
                               "Infinite worlds. Your choices. Everything remembered.",
                               "",
                               "ALPHA TEST. Feedback on the experience is welcome at",
                               "https://quillmark.dev/talewright/feedback",
                               ""};
  EXPECT_EQ(seen[0]["keys"], json::array());
  EXPECT_NE(seen[0]["log"], boot_and_title);

  // The first key finished the typing at once.
  EXPECT_EQ(seen[1]["keys"], json::parse(R"([{"key": "x", "typing": true}])"));
  EXPECT_EQ(seen[1]["log"], boot_and_title);
  EXPECT_EQ(seen[1]["input"], json({"Main menu:", "> 1) New game", "  2) Archive", "  3) Settings"}));

  // Enter took the chosen "New game".
  EXPECT_EQ(seen[2]["keys"], json::parse(R"([{"key": "x", "typing": true}, {"key": "Enter", "typing": false}])"));
  EXPECT_EQ(seen[2]["log"][boot_and_title.size()], "");
  EXPECT_EQ(seen[2]["log"][boot_and_title.size() + 1], "*** Z ADADIZA DE VAZODER ***");
}

// The highlighted option is one wide bar of phosphor under the scanlines. It
// is drawn in pieces while the title types itself, and a web view that paints
// in 512-pixel tiles can lay the scanlines differently in each piece.
TEST_F(WindowTest, DrawsTheScanlinesEvenlyAcrossTheHighlightedOption) {
  // No key: the typewriter draws the screen line by line, as a player first sees it.
  const std::string typed_to_the_menu = talewright::testing::with_page_waits(R"(
await until(() => document.querySelector('.terminal__input > p')?.textContent === 'Main menu:');
await drawn();
return 'menu';
)");
  const auto visit = talewright::testing::play_main_window({{typed_to_the_menu, {}}}, "main-window-menu");
  ASSERT_TRUE(visit.ended) << visit.ended.error().message;
  ASSERT_EQ(visit.script_results, std::vector<std::string>{"menu"});
  const auto& screen = visit.screen;
  ASSERT_EQ(screen.width, 1280);

  // The bar's rows, found in the middle of the window, where no text stands.
  std::vector<int> bar;
  for (int y = 0; y < screen.height; ++y) {
    if (screen.green(640, y) > 0x90 && screen.red(640, y) < 0x80) bar.push_back(y);
  }
  ASSERT_GE(bar.size(), 20U);
  for (const int x : {300, 512, 700, 1024}) {
    int largest = 0;
    for (std::size_t row = 2; row + 2 < bar.size(); ++row) {
      largest = std::max(largest, std::abs(screen.green(x - 2, bar[row]) - screen.green(x + 1, bar[row])));
    }
    EXPECT_LE(largest, 4) << "the scanlines change at x = " << x;
  }
}

TEST_F(WindowTest, OpensWithItsTitleAndSize) {
  const auto visit = talewright::testing::visit_main_window("return document.title;", "main-window-size");
  ASSERT_TRUE(visit.ended) << visit.ended.error().message;
  EXPECT_EQ(visit.script_result, "Talewright");
  EXPECT_EQ(visit.title, "Talewright");
  EXPECT_EQ(visit.width, 1280);
  EXPECT_EQ(visit.height, 800);
  EXPECT_EQ(visit.background, "rgb(5,10,6)");
}

// GTK takes the user's locale when it starts, and with it the decimal comma of
// many languages.
TEST_F(WindowTest, KeepsItsBackgroundColourWhereNumbersHaveADecimalComma) {
  const auto locales = temp.path() / "locales";
  std::filesystem::create_directories(locales);
  const std::string make_locale = "localedef -i de_DE -f UTF-8 " + (locales / "de_DE.UTF-8").string() + " 2>/dev/null";
  if (std::system(make_locale.c_str()) != 0) {
    GTEST_SKIP() << "localedef cannot build a German locale here";
  }
  ::setenv("LOCPATH", locales.c_str(), 1);
  ::setenv("LC_ALL", "de_DE.UTF-8", 1);
  ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr);

  const auto visit = talewright::testing::visit_main_window("return document.title;", "main-window-comma");

  std::setlocale(LC_ALL, "C");
  ::unsetenv("LC_ALL");
  ::unsetenv("LOCPATH");
  ASSERT_TRUE(visit.ended) << visit.ended.error().message;
  EXPECT_EQ(visit.background, "rgb(5,10,6)");
}

}  // namespace
