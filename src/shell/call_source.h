#pragma once

#include <string>

namespace talewright::shell {

// The window and page a call of the page came from, as the window system
// sees them when the call arrives.
class CallSource {
 public:
  virtual ~CallSource() = default;
  [[nodiscard]] virtual std::string window_label() const = 0;
  [[nodiscard]] virtual std::string webview_label() const = 0;
  // The address of the page loaded in the calling web view.
  [[nodiscard]] virtual std::string page_url() const = 0;
  [[nodiscard]] virtual std::string window_title() const = 0;
};

}  // namespace talewright::shell
