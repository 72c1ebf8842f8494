#include "shell/page_recovery.h"

namespace talewright::shell {

PageLossAction PageRecovery::on_page_lost(Clock::time_point now) {
  if (last_reload_ && now - *last_reload_ < patience) {
    return PageLossAction::Stop;
  }
  last_reload_ = now;
  return PageLossAction::Reload;
}

}  // namespace talewright::shell
