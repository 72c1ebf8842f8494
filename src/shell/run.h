#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "core/result.h"
#include "platform/io_error.h"
#include "platform/random.h"
#include "platform/thread.h"
#include "shell/app_context.h"
#include "shell/application.h"
#include "shell/asset_table.h"

// The program from its start to its end: build the context on a thread of its
// own, then hand it to the shell, whose event loop runs the window.
namespace talewright::shell {

// A stop of the whole program; the process reports it and ends with 101.
struct FatalStop {
  std::string message;
};

inline constexpr int fatal_exit_code = 101;

using ContextBuilder = std::function<AppContext(AssetTableDescriptor)>;
using ThreadRunner = std::function<Result<void, platform::IoError>(const platform::ThreadSpec&, std::function<void()>)>;

// What `run` reaches the outside world through; tests replace any of them.
struct StartUp {
  WindowSystem& windows;
  AssetTableDescriptor assets;
  ContextBuilder build_context = &shell::build_context;
  ThreadRunner run_thread = &platform::run_on_new_thread;
  RandomFill random = &platform::fill_random;
};

// The context thread: named for its work, with a stack of 8 MiB.
[[nodiscard]] platform::ThreadSpec context_thread_spec();

// Runs the program: the exit code of the shell's event loop, or the fatal stop
// that ended start-up. If building the context throws, the report goes to the
// error stream and the process ends at once with 101, unwinding nothing.
[[nodiscard]] Result<int, FatalStop> run(const StartUp& start);

// The process's exit code for the end of `run`; a fatal stop is reported on
// `errors` first.
[[nodiscard]] int exit_code(const Result<int, FatalStop>& ended, std::ostream& errors);

}  // namespace talewright::shell
