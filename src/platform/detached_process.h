#pragma once

#include <string>
#include <vector>

#include "core/result.h"
#include "platform/io_error.h"

namespace talewright::platform {

// Starts `program` (looked up on PATH) with `arguments` and returns as soon as
// it runs, without waiting for it. The program is started by a short-lived
// intermediate child that exits at once, so the program belongs to init and
// never becomes a zombie of ours. A program that cannot be started is an error.
[[nodiscard]] Result<void, IoError> start_detached(const std::string& program,
                                                   const std::vector<std::string>& arguments);

}  // namespace talewright::platform
