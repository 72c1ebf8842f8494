#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.h"
#include "window/leaving_driver.h"
#include "window/page_waits.h"
#include "window/window_driver.h"
#include "window/window_test.h"

// What the page may reach: the commands through the bridge, its own origin
// and nothing else.
namespace {

using nlohmann::json;
using talewright::testing::read_text;
using talewright::testing::WindowTest;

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

// The game's own start-up, not a test script, has to find the shell and keep
// its files on disk. The page shows nothing before its settings are written,
// so by the runtime line of its boot screen they are on disk.
constexpr const char* boot_script = R"(
const logLines = () => [...document.querySelectorAll('[role="log"] p')].map((line) => line.textContent);
const runtimeLine = () => logLines().find((line) => line.startsWith('RUNTIME:'));
await until(() => runtimeLine() !== undefined);
const settings = JSON.parse(await globalThis.__TALEWRIGHT_INVOKE__('file_read', { name: 'settings.json' })).value;
return JSON.stringify({ runtime: runtimeLine(), settings });
)";

TEST_F(WindowTest, ThePageBootsOnTheShellAndKeepsItsSettingsOnDisk) {
  const auto visit =
      talewright::testing::visit_main_window(talewright::testing::with_page_waits(boot_script), "main-window-boot");
  ASSERT_TRUE(visit.ended) << visit.ended.error().message;

  const json seen = json::parse(visit.script_result, nullptr, false);
  ASSERT_TRUE(seen.is_object()) << visit.script_result;
  EXPECT_EQ(seen["runtime"], "RUNTIME: TALEWRIGHT V0.1.0-alpha.1");
  const std::string defaults =
      R"({"flicker":true,"fontSize":"medium","glow":true,"highContrast":false,"scanlines":true,"speed":"normal","theme":"green"})";
  EXPECT_EQ(seen["settings"], defaults);
  EXPECT_EQ(read_text(temp.path() / "XDG_DATA_HOME" / "dev.quillmark.talewright" / "settings.json"), defaults);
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

// Each way of leaving, tried one at a time: a script's navigation, a meta
// refresh and a form that posts the page's data, each toward `target`; then
// a fetch of the command origin other shells serve over HTTP on loopback.
// The first step marks the page and notes its policy violations from then on;
// the last tells what the page is by then.
std::vector<talewright::testing::LeavingStep> ways_of_leaving(const std::string& target) {
  return {
      {R"(
globalThis.stayed = true;
globalThis.violations = [];
document.addEventListener('securitypolicyviolation', (event) => {
  violations.push(`${event.effectiveDirective} ${event.blockedURI}`);
});
location.href = ')" + target + R"(href';
)",
       target + "href"},
      {R"(
const refresh = document.createElement('meta');
refresh.httpEquiv = 'refresh';
refresh.content = '0; url=)" + target + R"(refresh';
document.head.append(refresh);
)",
       target + "refresh"},
      {R"(
const form = document.createElement('form');
form.method = 'post';
form.action = ')" + target + R"(form';
const field = document.createElement('input');
field.name = 'save';
field.value = 'the page data';
form.append(field);
document.body.append(form);
form.submit();
)",
       target + "form"},
      {R"(
let ipc = 'answered';
try { await fetch('http://ipc.localhost/', { method: 'POST', body: 'x' }); } catch { ipc = 'refused'; }
return JSON.stringify({ url: location.href, stayed: globalThis.stayed === true, ipc, violations });
)",
       ""},
  };
}

TEST_F(WindowTest, ThePageCannotLeaveItsOwnOrigin) {
  LoopbackServer server;
  ASSERT_NE(server.port(), 0);
  const std::string target = "http://127.0.0.1:" + std::to_string(server.port()) + "/";

  const auto visit = talewright::testing::try_to_leave(ways_of_leaving(target), "main-window-stays");
  ASSERT_TRUE(visit.ended) << visit.ended.error().message;
  ASSERT_EQ(visit.script_results.size(), 4U) << ::testing::PrintToString(visit.script_results);
  // The window was asked about every way of leaving, and let the page go by none.
  EXPECT_EQ(visit.asked, (std::vector<std::string>{target + "href", target + "refresh", target + "form"}));
  EXPECT_EQ(visit.followed, std::vector<std::string>{});
  const json seen = json::parse(visit.script_results.back(), nullptr, false);
  ASSERT_TRUE(seen.is_object()) << visit.script_results.back();
  EXPECT_EQ(seen["url"], "talewright://localhost/index.html");
  EXPECT_EQ(seen["stayed"], true);
  EXPECT_EQ(seen["ipc"], "refused");
  EXPECT_EQ(seen["violations"], json({"connect-src http://ipc.localhost/"}));
  EXPECT_EQ(server.connections(), 0);
}

}  // namespace
