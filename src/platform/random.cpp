#include "platform/random.h"

#include <sys/random.h>

#include <cerrno>

namespace talewright::platform {

Result<void, IoError> fill_random(std::span<unsigned char> bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::getrandom(bytes.data(), bytes.size(), 0);
    if (count < 0) {
      if (errno == EINTR) {
        continue;
      }
      return failure(IoError::from_errno(errno, "getrandom"));
    }
    bytes = bytes.subspan(static_cast<std::size_t>(count));
  }
  return {};
}

}  // namespace talewright::platform
