#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "core/result.h"
#include "platform/io_error.h"

namespace talewright::platform {

struct ThreadSpec {
  // At most 15 bytes, the longest name the system keeps.
  std::string name;
  std::size_t stack_size;
};

// Runs `body` on a new thread with the given name and stack size and waits for
// it to end. Fails only when the thread cannot be started; `body` must not
// throw.
[[nodiscard]] Result<void, IoError> run_on_new_thread(const ThreadSpec& wanted, std::function<void()> body);

}  // namespace talewright::platform
