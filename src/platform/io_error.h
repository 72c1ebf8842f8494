#pragma once

#include <string>
#include <string_view>

namespace talewright::platform {

// A failed input/output operation. An error from the system keeps its errno
// and the name of the call that returned it; the few failures that have no
// errno carry a description of their own instead.
class IoError {
 public:
  [[nodiscard]] static IoError from_errno(int code, std::string_view call);
  [[nodiscard]] static IoError without_code(std::string description, std::string_view call);

  // 0 when the error has no errno.
  [[nodiscard]] int code() const { return code_; }
  [[nodiscard]] std::string_view call() const { return call_; }

  // The text the player sees: the system's description of the errno followed
  // by " (os error N)", or the own description of an error without one.
  [[nodiscard]] std::string text() const;

  // A missing file, or a missing folder on the way to it.
  [[nodiscard]] bool is_not_found() const;
  // A name held by an entry that is not a plain file of its own: a folder, a
  // link, a pipe, a socket, a device, or a file that has other names too.
  [[nodiscard]] bool is_foreign_entry() const;

  friend bool operator==(const IoError&, const IoError&) = default;

 private:
  IoError(int code, std::string description, std::string_view call)
      : code_(code), description_(std::move(description)), call_(call) {}

  int code_;
  std::string description_;
  std::string call_;
};

}  // namespace talewright::platform
