#pragma once

#include <span>

#include "core/result.h"
#include "platform/io_error.h"

namespace talewright::platform {

// Fills the bytes from the system's random source, waiting for it to be
// seeded if the machine has only just started.
[[nodiscard]] Result<void, IoError> fill_random(std::span<unsigned char> bytes);

}  // namespace talewright::platform
