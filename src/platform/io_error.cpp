#include "platform/io_error.h"

#include <cerrno>
#include <system_error>

namespace talewright::platform {

IoError IoError::from_errno(int code, std::string_view call) {
  std::string description = std::system_category().message(code);
  while (!description.empty() && (description.back() == '\n' || description.back() == '\r')) {
    description.pop_back();
  }
  return IoError(code, std::move(description), call);
}

IoError IoError::without_code(std::string description, std::string_view call) {
  return IoError(0, std::move(description), call);
}

std::string IoError::text() const {
  if (code_ == 0) {
    return description_;
  }
  return description_ + " (os error " + std::to_string(code_) + ")";
}

bool IoError::is_not_found() const { return code_ == ENOENT; }

// The errors of opening such an entry without following it and without
// waiting; a pipe or device that does open is refused by its status, which
// the file system reports as an invalid argument of fstat.
bool IoError::is_foreign_entry() const {
  switch (code_) {
    case ELOOP:
    case EISDIR:
    case ENXIO:
    case EMLINK:
      return true;
    case EINVAL:
      return call_ == "fstat";
    default:
      return false;
  }
}

}  // namespace talewright::platform
