#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "commands/dispatch.h"
#include "core/result.h"
#include "platform/io_error.h"

// The page's way to the shell: a script injected at document start defines
// `__TALEWRIGHT_INVOKE__(command, args)`, which posts the call with the
// window's bridge key on a script message channel and resolves with the
// shell's reply as JSON text, for the page to unpack.
namespace talewright::shell {

// The name of the script message channel.
inline constexpr std::string_view bridge_channel = "talewright";

using RandomFill = std::function<Result<void, platform::IoError>(std::span<unsigned char>)>;

// Drawn anew at every start and never stored: only the injected script knows
// it, so a call that carries it came through the bridge.
class BridgeKey {
 public:
  [[nodiscard]] static Result<BridgeKey, platform::IoError> draw(const RandomFill& random);

  // 32 lower-case hex digits.
  [[nodiscard]] std::string hex() const;
  [[nodiscard]] bool matches(std::string_view hex) const;

 private:
  std::array<unsigned char, 16> bytes_{};
};

struct BridgeCall {
  std::string key;
  std::string command;
  commands::Json arguments;
};

// The script injected into the main frame of every page.
[[nodiscard]] std::string bridge_script(const BridgeKey& key);

// Reads a posted message, as JSON text: an object with the strings `key` and
// `command`, and the arguments under `args` (null when absent).
[[nodiscard]] Result<BridgeCall, std::string> parse_bridge_call(std::string_view message);

// The reply the page unpacks: {"value": …} or {"error": "…"}.
[[nodiscard]] std::string bridge_reply(const commands::CommandAnswer& answer);

}  // namespace talewright::shell
