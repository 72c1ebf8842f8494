/*
 * Feeds each case's loss times, as offsets from a fixed start, into one fresh PageRecovery in
 * order, and compares the actions it returns with the expected list. The cases pin the one-minute
 * boundary: a first loss is always answered with Reload, and a later loss is answered with Stop
 * when it comes less than sixty seconds after the loss before it. For example, losses at 10s and
 * 69s are 59s apart and give Reload then Stop, while 10s and 70s are 60s apart and give Reload
 * twice.
 */
#include "shell/page_recovery.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using talewright::shell::PageLossAction;
using talewright::shell::PageRecovery;
using namespace std::chrono_literals;

struct Losses {
  std::string what;
  // When each loss happens, from the start of the window.
  std::vector<PageRecovery::Clock::duration> times;
  std::vector<PageLossAction> actions;
};

void PrintTo(const Losses& losses, std::ostream* out) { *out << losses.what; }

class PageRecoveryTest : public ::testing::TestWithParam<Losses> {};

TEST_P(PageRecoveryTest, ReloadsOnceAMinuteAndStopsOnASecondLossWithinIt) {
  PageRecovery recovery;
  // A value-initialised time_point is the clock's epoch, so each listed duration becomes the
  // loss's moment measured from it.
  const PageRecovery::Clock::time_point start{};
  std::vector<PageLossAction> actions;
  for (const auto time : GetParam().times) {
    actions.push_back(recovery.on_page_lost(start + time));
  }
  EXPECT_EQ(actions, GetParam().actions);
}

constexpr auto reload = PageLossAction::Reload;
constexpr auto stop = PageLossAction::Stop;

INSTANTIATE_TEST_SUITE_P(
    Losses, PageRecoveryTest,
    ::testing::Values(Losses{"a first loss", {5min}, {reload}},
                      Losses{"a second loss at once", {0s, 0s}, {reload, stop}},
                      Losses{"a second loss just inside the minute", {10s, 69s}, {reload, stop}},
                      Losses{"a second loss a minute later", {10s, 70s}, {reload, reload}},
                      Losses{"losses a minute apart, then one soon after", {0s, 60s, 120s, 121s},
                             {reload, reload, reload, stop}}));

}  // namespace
