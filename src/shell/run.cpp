#include "shell/run.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>

#include "commands/system_context.h"

namespace talewright::shell {

namespace {

constexpr std::size_t context_stack_size = 8 * 1024 * 1024;

// Filled by the context thread, and read by `run` only after the join; empty
// when building the context threw.
using ContextSlot = std::optional<AppContext>;

void report_error(const std::string& line) { std::fputs((line + "\n").c_str(), stderr); }

// The commands wired to this machine, for as long as the shell holds the
// handler.
CommandHandler system_command_handler() {
  auto system = std::make_shared<commands::SystemCommandContext>();
  return [system](std::string_view name, const commands::Json& arguments) {
    return commands::dispatch_command(system->context(), name, arguments);
  };
}

void build_on_this_thread(const ContextBuilder& build, AssetTableDescriptor assets, ContextSlot& slot) {
  try {
    slot.emplace(build(assets));
  } catch (const std::exception& error) {
    report_error("thread '" + context_thread_spec().name + "' panicked: " + error.what());
  } catch (...) {
    report_error("thread '" + context_thread_spec().name + "' panicked");
  }
}

}  // namespace

platform::ThreadSpec context_thread_spec() { return {.name = "build-context", .stack_size = context_stack_size}; }

Result<int, FatalStop> run(const StartUp& start) {
  auto builder = ShellBuilder::with_defaults(start.random);
  if (!builder) {
    return failure(FatalStop{"unable to draw the bridge key: " + builder.error().text()});
  }
  // The handler is in place before anything else is built, so the page can
  // call the commands from the first moment its script runs.
  builder.value().set_command_handler(system_command_handler());

  const auto slot = std::make_shared<ContextSlot>();
  auto started = start.run_thread(context_thread_spec(), [slot, build = start.build_context, assets = start.assets] {
    build_on_this_thread(build, assets, *slot);
  });
  if (!started) {
    return failure(FatalStop{"unable to create thread with 8MiB stack: " + started.error().text()});
  }
  if (!slot->has_value()) {
    report_error("the generated application context panicked during its creation");
    std::_Exit(fatal_exit_code);
  }

  auto ended = run_shell(std::move(builder).value(), std::move(**slot), start.windows);
  if (!ended) {
    const ShellError& error = ended.error();
    const std::string_view prefix =
        error.stage == ShellError::Stage::Setup ? "Failed to setup app: " : "error while running Talewright: ";
    return failure(FatalStop{std::string(prefix) + error.text});
  }
  return ended.value();
}

int exit_code(const Result<int, FatalStop>& ended, std::ostream& errors) {
  if (ended) {
    return ended.value();
  }
  errors << "thread 'main' panicked: " << ended.error().message << '\n';
  return fatal_exit_code;
}

}  // namespace talewright::shell
