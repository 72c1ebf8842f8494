#include "shell/run.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <cerrno>
#include <sstream>
#include <thread>

#include "shell/embedded_assets.h"
#include "support/asset_fixture.h"
#include "support/shell_fakes.h"

namespace {

using namespace talewright::shell;
using talewright::commands::Json;
using talewright::platform::IoError;
using talewright::testing::AssetFixture;
using talewright::testing::counting_key;
using talewright::testing::counting_random;
using talewright::testing::FakeCallSource;
using talewright::testing::FakeWindowSystem;

using RunResult = talewright::Result<int, FatalStop>;

StartUp start_up(FakeWindowSystem& windows, AssetTableDescriptor assets = generated::asset_table) {
  return StartUp{.windows = windows, .assets = assets, .random = &counting_random};
}

std::string message_of(const RunResult& ended) {
  return ended ? "exit " + std::to_string(ended.value()) : ended.error().message;
}

TEST(Run, HandsTheContextToTheShellAndEndsWithTheLoopsExitCode) {
  std::string answer;
  FakeWindowSystem windows([&answer](Application& application) -> talewright::Result<int, ShellError> {
    const FakeCallSource page;
    const Json call{{"key", counting_key}, {"command", "get_app_info"}, {"args", Json::object()}};
    answer = application.answer_message(call.dump(), page);
    return 0;
  });
  EXPECT_EQ(message_of(run(start_up(windows))), "exit 0");
  EXPECT_EQ(windows.runs(), 1);
  // The program's command handler is in place when the window system runs.
  EXPECT_EQ(answer, R"({"value":{"name":"Talewright","version":"0.1.0-alpha.1"}})");
}

TEST(Run, BuildsTheContextOnANamedThreadWithAnEightMebibyteStack) {
  FakeWindowSystem windows;
  StartUp start = start_up(windows);
  std::size_t stack_size = 0;
  char name[16] = {};
  std::thread::id builder_thread;
  start.build_context = [&](AssetTableDescriptor assets) {
    pthread_attr_t attributes;
    EXPECT_EQ(::pthread_getattr_np(::pthread_self(), &attributes), 0);
    EXPECT_EQ(::pthread_attr_getstacksize(&attributes, &stack_size), 0);
    ::pthread_attr_destroy(&attributes);
    EXPECT_EQ(::pthread_getname_np(::pthread_self(), name, sizeof name), 0);
    builder_thread = std::this_thread::get_id();
    return build_context(assets);
  };
  EXPECT_EQ(message_of(run(start)), "exit 0");
  EXPECT_EQ(stack_size, 8u * 1024 * 1024);
  EXPECT_STREQ(name, "build-context");
  EXPECT_NE(builder_thread, std::this_thread::get_id());
}

struct Stop {
  std::string what;
  std::function<void(StartUp&, FakeWindowSystem&)> arrange;
  std::string message;
  int window_runs;
};

void PrintTo(const Stop& stop, std::ostream* out) { *out << stop.what; }

class FatalStops : public ::testing::TestWithParam<Stop> {};

TEST_P(FatalStops, EndStartUpWithTheirMessage) {
  const Stop& stop = GetParam();
  FakeWindowSystem windows([](Application&) -> talewright::Result<int, ShellError> {
    return talewright::failure(ShellError{ShellError::Stage::Setup, "cannot open a display for the window"});
  });
  const AssetFixture no_start_page({{"/assets/app.js", "1"}});
  StartUp start = start_up(windows, stop.what == "no start page" ? no_start_page.table() : generated::asset_table);
  stop.arrange(start, windows);
  EXPECT_EQ(message_of(run(start)), stop.message);
  EXPECT_EQ(windows.runs(), stop.window_runs);
}

INSTANTIATE_TEST_SUITE_P(
    StartUpFailures, FatalStops,
    ::testing::Values(Stop{"thread refused",
                           [](StartUp& start, FakeWindowSystem&) {
                             start.run_thread = [](const talewright::platform::ThreadSpec&, std::function<void()>) {
                               return talewright::Result<void, IoError>(
                                   talewright::failure(IoError::from_errno(EAGAIN, "pthread_create")));
                             };
                           },
                           "unable to create thread with 8MiB stack: Resource temporarily unavailable (os error 11)",
                           0},
                      Stop{"no random source",
                           [](StartUp& start, FakeWindowSystem&) {
                             start.random = [](std::span<unsigned char>) {
                               return talewright::Result<void, IoError>(
                                   talewright::failure(IoError::from_errno(ENOSYS, "getrandom")));
                             };
                           },
                           "unable to draw the bridge key: Function not implemented (os error 38)", 0},
                      Stop{"no start page", [](StartUp&, FakeWindowSystem&) {},
                           "error while running Talewright: the start page index.html is not among the embedded assets",
                           0},
                      Stop{"no window", [](StartUp&, FakeWindowSystem&) {},
                           "Failed to setup app: cannot open a display for the window", 1}));

// The page's web process ended twice within a minute: the window is gone, and
// the program ends as a fatal stop.
TEST(Run, AWindowThatHadToStopEndsAsAFatalStop) {
  FakeWindowSystem windows([](Application&) -> talewright::Result<int, ShellError> {
    return talewright::failure(ShellError{ShellError::Stage::Run, "the window had to stop"});
  });
  const RunResult ended = run(start_up(windows));
  EXPECT_EQ(message_of(ended), "error while running Talewright: the window had to stop");
  std::ostringstream errors;
  EXPECT_EQ(exit_code(ended, errors), fatal_exit_code);
}

TEST(RunDeathTest, AContextThatThrowsEndsTheProcessAtOnceWith101) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  FakeWindowSystem windows([](Application&) -> talewright::Result<int, ShellError> {
    std::fputs("the window opened\n", stderr);
    return 0;
  });
  StartUp start = start_up(windows);
  start.build_context = [](AssetTableDescriptor) -> AppContext { throw std::runtime_error("the table is broken"); };
  EXPECT_EXIT(static_cast<void>(run(start)), ::testing::ExitedWithCode(fatal_exit_code),
              "^thread 'build-context' panicked: the table is broken\n"
              "the generated application context panicked during its creation\n$");
}

TEST(ExitCode, IsTheLoopsCodeOr101AfterReportingTheStop) {
  std::ostringstream errors;
  EXPECT_EQ(exit_code(RunResult(0), errors), 0);
  EXPECT_EQ(errors.str(), "");
  EXPECT_EQ(exit_code(talewright::failure(FatalStop{"Failed to setup app: no display"}), errors), 101);
  EXPECT_EQ(errors.str(), "thread 'main' panicked: Failed to setup app: no display\n");
}

}  // namespace
