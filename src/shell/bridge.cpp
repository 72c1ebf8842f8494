#include "shell/bridge.h"

namespace talewright::shell {

namespace {

using commands::Json;

constexpr std::string_view hex_digits = "0123456789abcdef";

// Runs inside the closure that holds `key` and `channel`. The reply comes back
// as the JSON text the shell wrote; the page parses it, which keeps the keys of
// an answer in the order the command wrote them.
constexpr std::string_view invoke_definition = R"(  const post = channel.postMessage.bind(channel);
  globalThis.__TALEWRIGHT_SHELL__ = true;
  globalThis.__TALEWRIGHT_INVOKE__ = (command, args) => post({ key, command, args });
)";
}  // namespace

Result<BridgeKey, platform::IoError> BridgeKey::draw(const RandomFill& random) {
  BridgeKey key;
  if (auto filled = random(key.bytes_); !filled) {
    return failure(std::move(filled).error());
  }
  return key;
}

std::string BridgeKey::hex() const {
  std::string text;
  for (const unsigned char byte : bytes_) {
    text += hex_digits[byte >> 4];
    text += hex_digits[byte & 0x0f];
  }
  return text;
}

bool BridgeKey::matches(std::string_view hex_text) const {
  // Every digit is looked at, so the time taken says nothing about how much
  // of a guess was right.
  const std::string expected = hex();
  if (hex_text.size() != expected.size()) {
    return false;
  }
  unsigned char difference = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    difference |= static_cast<unsigned char>(expected[i] ^ hex_text[i]);
  }
  return difference == 0;
}

std::string bridge_script(const BridgeKey& key) {
  // The channel's post function is taken at document start, before any
  // script of the page runs, and the key stays inside the closure.
  return "(() => {\n  const key = \"" + key.hex() + "\";\n  const channel = window.webkit.messageHandlers." +
         std::string(bridge_channel) + ";\n" + std::string(invoke_definition) + "})();\n";
}

Result<BridgeCall, std::string> parse_bridge_call(std::string_view message) {
  Json parsed = Json::parse(message, nullptr, false);
  const auto key = parsed.is_object() ? parsed.find("key") : parsed.end();
  const auto command = parsed.is_object() ? parsed.find("command") : parsed.end();
  if (key == parsed.end() || !key->is_string() || command == parsed.end() || !command->is_string()) {
    return failure(std::string("a call needs the strings `key` and `command`"));
  }
  // Moved, not copied: a copy recurses once per level of nesting, and a
  // message nested deeply enough would overflow the stack.
  const auto arguments = parsed.find("args");
  return BridgeCall{key->get<std::string>(), command->get<std::string>(),
                    arguments == parsed.end() ? Json(nullptr) : std::move(*arguments)};
}

std::string bridge_reply(const commands::CommandAnswer& answer) {
  const Json reply = answer ? Json{{"value", answer.value()}} : Json{{"error", answer.error()}};
  // Texts from disk were made valid UTF-8 when read; replacing keeps even a
  // stray byte from stopping the answer.
  return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace talewright::shell
