#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/result.h"
#include "platform/io_error.h"

namespace talewright::platform {

// Starts `program` (looked up on PATH) with `arguments`, with its standard
// streams going nowhere, and waits for it to end for at most `patience`. The
// program is started by a short-lived intermediate child that exits at once,
// so the program belongs to init and never becomes a zombie of ours; a
// watcher beside it tells how it ended. Gives the program's exit status
// (128 plus the signal's number for one a signal ended) when it ended within
// that time, and none when it still runs. A program that cannot be started is
// an error.
[[nodiscard]] Result<std::optional<int>, IoError> start_detached(const std::string& program,
                                                                 const std::vector<std::string>& arguments,
                                                                 std::chrono::milliseconds patience);

}  // namespace talewright::platform
