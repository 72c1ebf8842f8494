#pragma once

#include <optional>
#include <string>
#include <string_view>

// The in-process origin the page is served from. Only pages of this origin
// are the game's own: they alone may reach the commands.
namespace talewright::shell {

inline constexpr std::string_view app_scheme = "talewright";
inline constexpr std::string_view app_origin = "talewright://localhost";

// The address of a file of the page, such as the start page "index.html".
[[nodiscard]] std::string app_url(std::string_view path);

// The path of an address of the app's origin, without its query or fragment
// ("/" for the bare origin); none for any other origin.
[[nodiscard]] std::optional<std::string_view> app_path(std::string_view url);

}  // namespace talewright::shell
