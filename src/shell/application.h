#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "commands/dispatch.h"
#include "core/result.h"
#include "shell/app_context.h"
#include "shell/asset_server.h"
#include "shell/bridge.h"
#include "shell/call_source.h"

// The application shell: the part of hosting the page that needs no window.
// A window system (GTK here) creates the window and its web view and hands
// every request and call of the page to the `Application`.
namespace talewright::shell {

// Answers the calls of the page that the shell does not answer itself; none
// for a command it does not know.
using CommandHandler =
    std::function<std::optional<commands::CommandAnswer>(std::string_view name, const commands::Json& arguments)>;

class ShellBuilder {
 public:
  // The shell's defaults: a fresh bridge key and a handler that knows no
  // command.
  [[nodiscard]] static Result<ShellBuilder, platform::IoError> with_defaults(const RandomFill& random);

  void set_command_handler(CommandHandler handler) { handler_ = std::move(handler); }

 private:
  explicit ShellBuilder(BridgeKey key);

  friend class Application;
  BridgeKey key_;
  CommandHandler handler_;
};

// The running application as the window system sees it.
class Application {
 public:
  // Fails when the context cannot serve the window's start page.
  [[nodiscard]] static Result<Application, std::string> build(ShellBuilder builder, AppContext context);

  [[nodiscard]] const config::PackageInfo& package() const { return context_.package; }
  [[nodiscard]] const config::WindowConfig& window() const { return context_.window; }
  [[nodiscard]] std::span<const IconImage> window_icon() const { return context_.window_icon; }
  [[nodiscard]] std::string start_url() const;
  // The script to inject at document start into the pages of the app's own
  // origin.
  [[nodiscard]] std::string bridge_script() const;

  // Answers a request of the in-process scheme for `url`.
  [[nodiscard]] Result<AssetResponse, std::string> serve(std::string_view url, const DebugLog& log) const;

  // Answers a message posted on the bridge channel, as the reply text the
  // page unpacks.
  [[nodiscard]] std::string answer_message(std::string_view message, const CallSource& source) const;

 private:
  Application(ShellBuilder builder, AppContext context)
      : key_(builder.key_), handler_(std::move(builder.handler_)), context_(std::move(context)) {}

  [[nodiscard]] commands::CommandAnswer answer_call(const BridgeCall& call, const CallSource& source) const;
  [[nodiscard]] commands::CommandAnswer answer_builtin(const BridgeCall& call, const CallSource& source,
                                                       bool from_app_page) const;

  BridgeKey key_;
  CommandHandler handler_;
  AppContext context_;
};

// Why the application could not be built, why its window could not be set
// up, or why the running window had to stop.
struct ShellError {
  enum class Stage { Build, Setup, Run };
  Stage stage;
  std::string text;
};

// What hosts the application on a platform: a window with a web view and the
// event loop that drives them.
class WindowSystem {
 public:
  virtual ~WindowSystem() = default;
  // Runs the event loop on the calling thread. As soon as it runs it creates
  // the application's window and web view, which loads the start page, and it
  // ends when that window is closed, with the loop's exit code. The error is
  // what kept the window or web view from being created (stage Setup), or
  // what made the running window stop (stage Run).
  [[nodiscard]] virtual Result<int, ShellError> run(Application& application) = 0;
};

// Builds the application and runs it on `windows`.
[[nodiscard]] Result<int, ShellError> run_shell(ShellBuilder builder, AppContext context, WindowSystem& windows);

}  // namespace talewright::shell
