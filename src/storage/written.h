#pragma once

#include <optional>
#include <string>

#include "platform/file_system.h"
#include "platform/io_error.h"

namespace talewright::storage {

using platform::Path;

// The folder of a target whose new text is in place could not be flushed, so
// a power loss soon after could still bring back the old text. The write has
// succeeded: the new text is what every read sees.
struct UnflushedFolder {
  Path target;
  platform::IoError error;

  // The warning the player's error stream shows.
  [[nodiscard]] std::string text() const;
};

// A write that succeeded, with what it has to report beside its success.
struct Written {
  std::optional<UnflushedFolder> unflushed_folder;
};

}  // namespace talewright::storage
