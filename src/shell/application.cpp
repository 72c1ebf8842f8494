#include "shell/application.h"

#include "core/gcc12_restrict_workaround.h"
#include "shell/app_origin.h"
#include "shell/builtin_commands.h"

namespace talewright::shell {

namespace {

constexpr std::string_view builtin_prefix = "plugin:";

std::optional<commands::CommandAnswer> handles_nothing(std::string_view, const commands::Json&) {
  return std::nullopt;
}

// The key of a file of the page in the asset table.
std::string asset_key(std::string_view path) { return gcc12_restrict_workaround::prefixed("/", path); }

}  // namespace

ShellBuilder::ShellBuilder(BridgeKey key) : key_(key), handler_(&handles_nothing) {}

Result<ShellBuilder, platform::IoError> ShellBuilder::with_defaults(const RandomFill& random) {
  auto key = BridgeKey::draw(random);
  if (!key) {
    return failure(std::move(key).error());
  }
  return ShellBuilder(key.value());
}

Result<Application, std::string> Application::build(ShellBuilder builder, AppContext context) {
  const auto start_page = context.assets->asset_bytes(asset_key(context.window.url));
  if (!start_page) {
    return failure(start_page.error());
  }
  if (!start_page.value()) {
    return failure("the start page " + std::string(context.window.url) + " is not among the embedded assets");
  }
  return Application(std::move(builder), std::move(context));
}

std::string Application::start_url() const { return app_url(context_.window.url); }

std::string Application::bridge_script() const { return shell::bridge_script(key_); }

Result<AssetResponse, std::string> Application::serve(std::string_view url, const DebugLog& log) const {
  const auto path = app_path(url);
  if (!path) {
    return failure("not an address of the game: " + std::string(url));
  }
  return serve_asset(*context_.assets, context_.security.production_policy, *path, log);
}

std::string Application::answer_message(std::string_view message, const CallSource& source) const {
  auto call = parse_bridge_call(message);
  if (!call) {
    return bridge_reply(failure(std::move(call).error()));
  }
  if (!key_.matches(call.value().key)) {
    return bridge_reply(failure(std::string("the call does not carry this window's bridge key")));
  }
  return bridge_reply(answer_call(call.value(), source));
}

commands::CommandAnswer Application::answer_call(const BridgeCall& call, const CallSource& source) const {
  const bool from_app_page = app_path(source.page_url()).has_value();
  if (call.command.starts_with(builtin_prefix)) {
    return answer_builtin(call, source, from_app_page);
  }
  if (!from_app_page) {
    return failure("command " + call.command + " may be called only by the game's own page");
  }
  if (auto answer = handler_(call.command, call.arguments)) {
    return std::move(*answer);
  }
  return failure("unknown command " + call.command);
}

commands::CommandAnswer Application::answer_builtin(const BridgeCall& call, const CallSource& source,
                                                    bool from_app_page) const {
  const std::string window_label = source.window_label();
  const std::string webview_label = source.webview_label();
  const permissions::Caller caller{
      .window_label = window_label,
      .webview_label = webview_label,
      .context = from_app_page ? permissions::ExecutionContext::Local : permissions::ExecutionContext::Remote,
  };
  if (auto allowed = permissions::check_command(context_.permissions, call.command, caller); !allowed) {
    return failure(std::move(allowed).error());
  }
  if (auto answer = run_builtin_command(call.command, source)) {
    return std::move(*answer);
  }
  return failure("command " + call.command + " is not offered by this shell");
}

Result<int, ShellError> run_shell(ShellBuilder builder, AppContext context, WindowSystem& windows) {
  auto application = Application::build(std::move(builder), std::move(context));
  if (!application) {
    return failure(ShellError{ShellError::Stage::Build, std::move(application).error()});
  }
  return windows.run(application.value());
}

}  // namespace talewright::shell
