#include "storage/storage_error.h"

namespace talewright::storage {

namespace {

struct DisplayText {
  std::string operator()(const InvalidStoryId& error) const { return error.story_id + " is not a valid story id"; }
  std::string operator()(const InvalidSlot& error) const { return error.slot + " is not a save slot"; }
  std::string operator()(const UnknownGameFile& error) const { return error.name + " is not a file the game keeps"; }
  std::string operator()(const platform::IoError& error) const { return error.text(); }
};

}  // namespace

std::string StorageError::display_text() const { return std::visit(DisplayText{}, case_); }

}  // namespace talewright::storage
