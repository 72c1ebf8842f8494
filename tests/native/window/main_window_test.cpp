#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.h"
#include "window/window_driver.h"

namespace {

using nlohmann::json;
using talewright::testing::read_text;
using talewright::testing::TempFolder;

// Keeps whatever a test's run writes in a folder of its own.
class WindowTest : public ::testing::Test {
 protected:
  WindowTest() {
    for (const auto* variable : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"}) {
      std::filesystem::create_directories(temp.path() / variable);
      ::setenv(variable, (temp.path() / variable).c_str(), 1);
    }
  }
  ~WindowTest() override {
    for (const auto* variable : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"}) {
      ::unsetenv(variable);
    }
  }

  TempFolder temp;
};

// Every call settles into the shell's reply, {"value": …} or {"error": message},
// parsed from the text it came as.
constexpr const char* page_script = R"(
const replyOf = (text) => JSON.parse(text);
const invoke = (command, args) => globalThis.__TALEWRIGHT_INVOKE__(command, args).then(replyOf);
const save = { storyId: 'charter-in-arrears', slot: 'slot-1' };
const startUpViolations = [...globalThis.__policyViolations];
const inline = document.createElement('script');
inline.textContent = 'globalThis.inlineRan = true;';
document.head.append(inline);
let evaluates = 'yes';
try { new Function(''); } catch { evaluates = 'no'; }
const banner = document.createElement('p');
banner.textContent = 'TALEWRIGHT SHELL READY';
banner.style.cssText = 'font: 64px VT323; color: #33ff66; text-align: center; margin-top: 320px';
document.body.append(banner);
return JSON.stringify({
  startUpViolations,
  shell: globalThis.__TALEWRIGHT_SHELL__,
  info: await invoke('get_app_info', {}),
  infoText: JSON.stringify((await invoke('get_app_info', {})).value),
  written: await invoke('save_write', { ...save, text: '{"turn":7}' }),
  read: await invoke('save_read', save),
  rewritten: await invoke('save_write', { ...save, text: '{"turn":8}' }),
  backupKeys: (await invoke('save_backups', save)).value.map((backup) => Object.keys(backup)),
  empty: await invoke('save_read', { ...save, slot: 'slot-2' }),
  badSlot: await invoke('save_read', { ...save, slot: 'slot-9' }),
  noText: await invoke('save_write', save),
  unknown: await invoke('Save_Read', save),
  title: await invoke('plugin:window|title', {}),
  close: await invoke('plugin:window|close', {}),
  forged: replyOf(await window.webkit.messageHandlers.talewright.postMessage(
    { key: '0'.repeat(32), command: 'get_app_info', args: {} })),
  secure: isSecureContext,
  evaluates,
  inlineRan: globalThis.inlineRan === true,
  stylesheets: [...document.styleSheets].filter((sheet) => sheet.cssRules.length > 0).length,
  fonts: (await document.fonts.load('20px VT323', 'A')).length,
});
)";

TEST_F(WindowTest, ServesThePageUnderItsPolicyAndAnswersTheBridge) {
  const auto visit = talewright::testing::visit_main_window(page_script, "main-window");
  ASSERT_TRUE(visit.ended) << visit.ended.error().message;
  EXPECT_EQ(visit.ended.value(), 0);

  const json seen = json::parse(visit.script_result, nullptr, false);
  ASSERT_TRUE(seen.is_object()) << visit.script_result;
  EXPECT_EQ(seen["startUpViolations"], json::array());
  EXPECT_EQ(seen["shell"], true);
  EXPECT_EQ(seen["info"], json({{"value", {{"name", "Talewright"}, {"version", "0.1.0-alpha.1"}}}}));
  // The page sees the keys in the order the command wrote them.
  EXPECT_EQ(seen["infoText"], R"({"name":"Talewright","version":"0.1.0-alpha.1"})");
  EXPECT_EQ(seen["backupKeys"], json::parse(R"([["id", "text"]])"));
  EXPECT_EQ(seen["written"], json({{"value", nullptr}}));
  EXPECT_EQ(seen["read"], json({{"value", "{\"turn\":7}"}}));
  EXPECT_EQ(seen["empty"], json({{"value", nullptr}}));
  EXPECT_EQ(seen["badSlot"], json({{"error", "slot-9 is not a save slot"}}));
  EXPECT_EQ(seen["noText"], json({{"error", "command save_write needs the argument `text` as a string"}}));
  EXPECT_EQ(seen["unknown"], json({{"error", "unknown command Save_Read"}}));
  EXPECT_EQ(seen["title"], json({{"value", "Talewright"}}));
  EXPECT_EQ(seen["close"], json({{"error", "Command plugin:window|close not allowed by ACL"}}));
  EXPECT_EQ(seen["forged"], json({{"error", "the call does not carry this window's bridge key"}}));
  EXPECT_EQ(seen["secure"], true);
  EXPECT_EQ(seen["evaluates"], "no");
  EXPECT_EQ(seen["inlineRan"], false);
  EXPECT_EQ(seen["stylesheets"], 1);
  EXPECT_GE(seen["fonts"].get<int>(), 1);
  EXPECT_TRUE(visit.open_after_script);

  const auto save_file =
      temp.path() / "XDG_DATA_HOME" / "dev.quillmark.talewright" / "saves" / "charter-in-arrears" / "slot-1.json";
  EXPECT_EQ(read_text(save_file), "{\"turn\":8}");
}

// The game's own start-up, not a test script, has to find the shell and keep its files on disk.
constexpr const char* boot_script = R"(
const deadline = Date.now() + 15000;
const pause = () => new Promise((done) => setTimeout(done, 50));
const logLines = () => [...document.querySelectorAll('[role="log"] p')].map((line) => line.textContent);
let runtime;
while (runtime === undefined && Date.now() < deadline) {
  runtime = logLines().find((line) => line.startsWith('RUNTIME:'));
  if (runtime === undefined) await pause();
}
let settings = null;
while (settings === null && Date.now() < deadline) {
  settings = JSON.parse(await globalThis.__TALEWRIGHT_INVOKE__('file_read', { name: 'settings.json' })).value;
  if (settings === null) await pause();
}
return JSON.stringify({ runtime, settings });
)";

TEST_F(WindowTest, ThePageBootsOnTheShellAndKeepsItsSettingsOnDisk) {
  const auto visit = talewright::testing::visit_main_window(boot_script, "main-window-boot");
  ASSERT_TRUE(visit.ended) << visit.ended.error().message;

  const json seen = json::parse(visit.script_result, nullptr, false);
  ASSERT_TRUE(seen.is_object()) << visit.script_result;
  EXPECT_EQ(seen["runtime"], "RUNTIME: TALEWRIGHT V0.1.0-alpha.1");
  const std::string defaults =
      R"({"flicker":true,"fontSize":"medium","glow":true,"highContrast":false,"scanlines":true,"speed":"normal","theme":"green"})";
  EXPECT_EQ(seen["settings"], defaults);
  EXPECT_EQ(read_text(temp.path() / "XDG_DATA_HOME" / "dev.quillmark.talewright" / "settings.json"), defaults);
}

// What the player sees, and each key the page was given with whether lines
// were still typing when it came. Every step of a keyboard visit starts with it.
constexpr const char* screen_probe = R"(
const until = async (what, condition) => {
  const deadline = Date.now() + 10000;
  while (!condition()) {
    if (Date.now() > deadline) throw new Error(`the page never showed ${what}`);
    await new Promise((done) => setTimeout(done, 20));
  }
};
const lines = (selector) => [...document.querySelectorAll(selector)].map((line) => line.textContent);
const shown = () => lines('.terminal__log > p');
const screen = () => JSON.stringify({ keys: globalThis.keysSeen, log: shown(), input: lines('.terminal__input p') });
)";

// Noted before the game acts on the key; the hidden log for screen readers
// holds every line whole while the shown one is still typing.
constexpr const char* boot_screen = R"(
globalThis.keysSeen = [];
addEventListener('keydown', (event) => {
  keysSeen.push({ key: event.key, typing: shown().join() !== lines('[role="log"] p').join() });
}, { capture: true });
await until('its boot screen', () => shown().some((line) => line !== ''));
return screen();
)";

constexpr const char* main_menu = R"(
await until('the key it was sent', () => keysSeen.length > 0);
await until('its main menu', () => lines('.terminal__input p')[0] === 'Main menu:');
return screen();
)";

constexpr const char* story_introduction = R"(
await until('the introduction of the story', () => shown().includes('*** Z ADADIZA DE VAZODER ***'));
return screen();
)";

// The player's keys reach the game as soon as the window opens: nothing has
// to be clicked first.
TEST_F(WindowTest, TakesKeysFromTheMomentItOpens) {
  const std::string probe = screen_probe;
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

// The highlighted option is one wide bar of phosphor under the scanlines. Drawn
// in pieces as the title typed itself, the scanlines came out differently in
// each 512-pixel piece of it.
TEST_F(WindowTest, DrawsTheScanlinesEvenlyAcrossTheHighlightedOption) {
  // No key: the typewriter draws the screen line by line, as a player first sees it.
  const std::string typed_to_the_menu = R"(
const deadline = Date.now() + 40000;
while (document.querySelector('.terminal__input > p')?.textContent !== 'Main menu:') {
  if (Date.now() > deadline) throw new Error('the page never showed its main menu');
  await new Promise((done) => setTimeout(done, 50));
}
await new Promise((done) => setTimeout(done, 500));
return 'menu';
)";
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

TEST_F(WindowTest, CarriesTheProgramsIconAtEachSize) {
  const auto visit = talewright::testing::visit_main_window("return document.title;", "main-window-icon");
  ASSERT_TRUE(visit.ended) << visit.ended.error().message;
  std::vector<int> sizes;
  for (const auto& image : visit.icon) {
    sizes.push_back(image.width);
    EXPECT_EQ(image.height, image.width);
    EXPECT_EQ(image.mark, "#33ff66ff") << image.width;
    EXPECT_EQ(image.screen, "#050a06ff") << image.width;
  }
  EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 64, 256}));
}

TEST_F(WindowTest, OpensWithoutAnIconWhenAnImageOfItCannotBeRead) {
  static constexpr unsigned char not_a_png[] = {'G', 'I', 'F', '8', '9', 'a'};
  const auto embedded = talewright::shell::embedded_window_icon();
  std::vector<talewright::shell::IconImage> icon(embedded.begin(), embedded.end());
  icon[2].png = not_a_png;
  // Taken by reference: the context only points at the images, and the
  // builder is copied onto the context thread and dropped after it.
  const auto visit = talewright::testing::visit_main_window(
      "return document.title;", "main-window-no-icon", [&icon](talewright::shell::AssetTableDescriptor assets) {
        auto context = talewright::shell::build_context(assets);
        context.window_icon = icon;
        return context;
      });
  ASSERT_TRUE(visit.ended) << visit.ended.error().message;
  EXPECT_EQ(visit.script_result, "Talewright");
  EXPECT_TRUE(visit.icon.empty());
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

// Waits for the title screen in the log that screen readers follow, where
// lines stand whole at once.
constexpr const char* title_screen = R"(
const deadline = Date.now() + 15000;
const lines = () => [...document.querySelectorAll('[role="log"] p')].map((line) => line.textContent);
while (!lines().includes('T A L E W R I G H T')) {
  if (Date.now() > deadline) throw new Error('the page never showed its title screen');
  await new Promise((done) => setTimeout(done, 50));
}
return location.href;
)";

TEST_F(WindowTest, ReloadsThePageOnceItsProcessEndsAndStopsWhenItEndsAgainWithinAMinute) {
  const auto visit = talewright::testing::lose_the_page_twice(title_screen);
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

// Counts the connections made to a port on loopback, as a server there would
// see the page's requests.
class LoopbackServer {
 public:
  LoopbackServer() : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(socket_, 16) != 0 || ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      return;
    }
    port_ = ntohs(address.sin_port);
    listener_ = std::thread([this] { count_connections(); });
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer() {
    stopping_ = true;
    if (listener_.joinable()) {
      listener_.join();
    }
    if (socket_ >= 0) {
      ::close(socket_);
    }
  }

  [[nodiscard]] int port() const { return port_; }
  [[nodiscard]] int connections() const { return connections_; }

 private:
  void count_connections() {
    while (!stopping_) {
      pollfd waiting{socket_, POLLIN, 0};
      if (::poll(&waiting, 1, 50) == 1) {
        const int connection = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) {
          ++connections_;
          ::close(connection);
        }
      }
    }
  }

  int socket_;
  int port_ = 0;
  std::atomic<int> connections_ = 0;
  std::atomic<bool> stopping_ = false;
  std::thread listener_;
};

// Each way of leaving: a script's navigation, a meta refresh, a form that posts
// the page's data, and a fetch of the command origin other shells serve over
// HTTP on loopback.
constexpr const char* leaving_script = R"(
const target = 'http://127.0.0.1:PORT/';
const pause = (ms) => new Promise((done) => setTimeout(done, ms));
globalThis.stayed = true;
location.href = `${target}href`;
await pause(500);
const refresh = document.createElement('meta');
refresh.httpEquiv = 'refresh';
refresh.content = `0; url=${target}refresh`;
document.head.append(refresh);
await pause(1500);
const form = document.createElement('form');
form.method = 'post';
form.action = `${target}form`;
const field = document.createElement('input');
field.name = 'save';
field.value = 'the page data';
form.append(field);
document.body.append(form);
form.submit();
await pause(500);
let ipc = 'answered';
try { await fetch('http://ipc.localhost/', { method: 'POST', body: 'x' }); } catch { ipc = 'refused'; }
return JSON.stringify({ url: location.href, stayed: globalThis.stayed === true, ipc,
  violations: globalThis.__policyViolations });
)";

TEST_F(WindowTest, ThePageCannotLeaveItsOwnOrigin) {
  LoopbackServer server;
  ASSERT_NE(server.port(), 0);
  std::string script = leaving_script;
  script.replace(script.find("PORT"), 4, std::to_string(server.port()));

  const auto visit = talewright::testing::visit_main_window(script, "main-window-stays");
  ASSERT_TRUE(visit.ended) << visit.ended.error().message;
  const json seen = json::parse(visit.script_result, nullptr, false);
  ASSERT_TRUE(seen.is_object()) << visit.script_result;
  EXPECT_EQ(seen["url"], "talewright://localhost/index.html");
  EXPECT_EQ(seen["stayed"], true);
  EXPECT_EQ(seen["ipc"], "refused");
  EXPECT_EQ(seen["violations"], json({"connect-src http://ipc.localhost/"}));
  EXPECT_TRUE(visit.open_after_script);
  EXPECT_EQ(server.connections(), 0);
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
