#pragma once

#include <string>
#include <variant>

#include "platform/io_error.h"

namespace talewright::storage {

// Each case carries the page's text exactly as it came, even when empty.
struct InvalidStoryId {
  std::string story_id;
};
struct InvalidSlot {
  std::string slot;
};
struct UnknownGameFile {
  std::string name;
};

// The error of every storage operation.
class StorageError {
 public:
  using Case = std::variant<InvalidStoryId, InvalidSlot, UnknownGameFile, platform::IoError>;

  StorageError(InvalidStoryId error) : case_(std::move(error)) {}
  StorageError(InvalidSlot error) : case_(std::move(error)) {}
  StorageError(UnknownGameFile error) : case_(std::move(error)) {}
  StorageError(platform::IoError error) : case_(std::move(error)) {}

  [[nodiscard]] const Case& which() const { return case_; }
  // The text a command answers with.
  [[nodiscard]] std::string display_text() const;

 private:
  Case case_;
};

}  // namespace talewright::storage
