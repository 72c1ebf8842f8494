#pragma once

#include <functional>
#include <numeric>
#include <span>
#include <string>

#include "shell/application.h"
#include "shell/call_source.h"

namespace talewright::testing {

// A random source that fills the bytes 0, 1, 2, …, so the bridge key is known.
inline Result<void, platform::IoError> counting_random(std::span<unsigned char> bytes) {
  std::iota(bytes.begin(), bytes.end(), static_cast<unsigned char>(0));
  return {};
}

// The key drawn from counting_random.
inline constexpr std::string_view counting_key = "000102030405060708090a0b0c0d0e0f";

// A caller whose window, page and title the test sets.
struct FakeCallSource final : shell::CallSource {
  std::string window = "main";
  std::string webview = "main";
  std::string url = "talewright://localhost/index.html";
  std::string title = "Talewright";

  [[nodiscard]] std::string window_label() const override { return window; }
  [[nodiscard]] std::string webview_label() const override { return webview; }
  [[nodiscard]] std::string page_url() const override { return url; }
  [[nodiscard]] std::string window_title() const override { return title; }
};

// A window system that runs the test's function instead of an event loop.
class FakeWindowSystem final : public shell::WindowSystem {
 public:
  using Loop = std::function<Result<int, shell::ShellError>(shell::Application&)>;

  explicit FakeWindowSystem(Loop loop = [](shell::Application&) -> Result<int, shell::ShellError> { return 0; })
      : loop_(std::move(loop)) {}

  Result<int, shell::ShellError> run(shell::Application& application) override {
    ++runs_;
    return loop_(application);
  }

  [[nodiscard]] int runs() const { return runs_; }

 private:
  Loop loop_;
  int runs_ = 0;
};

}  // namespace talewright::testing
