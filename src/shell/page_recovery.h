#pragma once

#include <chrono>
#include <functional>
#include <optional>

// What the window does when its web view's process ends (a crash, or the
// system reclaiming memory): the page is gone and the window shows nothing.
namespace talewright::shell {

enum class PageLossAction {
  // Load the start page anew: the boot screen and the title come back, with
  // the player's saves where they were.
  Reload,
  // The page keeps dying; the program tells the player and ends.
  Stop,
};

class PageRecovery {
 public:
  using Clock = std::chrono::steady_clock;

  // A loss this soon after the reload of the last one stops the program.
  static constexpr Clock::duration patience = std::chrono::minutes(1);

  [[nodiscard]] PageLossAction on_page_lost(Clock::time_point now);

 private:
  std::optional<Clock::time_point> last_reload_;
};

// Where the window reads the time of a loss; a test stands it still, so that
// a machine slow to load the page again does not stretch its minute.
using PageLossClock = std::function<PageRecovery::Clock::time_point()>;

}  // namespace talewright::shell
