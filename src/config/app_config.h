#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The whole configuration of the program, compiled in. Nothing reads a
// configuration file, the registry, the environment or the command line.
namespace talewright::config {

// Identity.
inline constexpr std::string_view product_name = "Talewright";
inline constexpr std::string_view version = "0.1.0-alpha.1";
// The name of the application-data folder.
inline constexpr std::string_view identifier = "dev.quillmark.talewright";

struct SemanticVersion {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  std::string pre_release;
  std::string build_metadata;

  friend bool operator==(const SemanticVersion&, const SemanticVersion&) = default;
};

// MAJOR.MINOR.PATCH with an optional "-pre.release" and "+build": numbers
// without leading zeros, identifiers of ASCII letters, digits and hyphens.
[[nodiscard]] std::optional<SemanticVersion> parse_semantic_version(std::string_view text);

struct PackageInfo {
  std::string_view name;
  SemanticVersion version;
  std::string_view authors;
  std::string_view description;
  // The product name in lower case, as the build knows the package.
  std::string_view internal_name;
};

// Built once at start-up; the version text is parsed here.
[[nodiscard]] PackageInfo package_info();

struct Rgba {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
  std::uint8_t alpha;

  friend bool operator==(const Rgba&, const Rgba&) = default;
};

// Only the settings the program chooses; every other window setting stays at
// the shell's default.
struct WindowConfig {
  std::string_view label;
  bool create;
  std::string_view url;
  std::string_view title;
  double width;
  double height;
  double min_width;
  double min_height;
  bool center;
  // Shown before the page paints; equals the screen colour of the page.
  Rgba background_color;
};

inline constexpr WindowConfig main_window{
    .label = "main",
    .create = true,
    .url = "index.html",
    .title = product_name,
    .width = 1280,
    .height = 800,
    .min_width = 960,
    .min_height = 640,
    .center = true,
    .background_color = {5, 10, 6, 255},
};

inline constexpr std::uint16_t development_server_port = 1420;
inline constexpr std::string_view development_url = "http://localhost:1420/";

struct SecurityConfig {
  // The policy the page runs under; the shell adds `script-src` when it serves
  // the start page.
  std::string_view production_policy;
  // The same, for a page served by the development server, whose hot reload
  // needs its WebSocket.
  std::string_view development_policy;
  bool freeze_prototype;
  // The page calls the command bridge directly, with no isolating frame.
  bool isolation_frame;
  // No protocol lets the page read local files.
  bool asset_protocol;
  // No global API object is injected into the page.
  bool global_api_object;
};

// `connect-src` names no HTTP origin for commands: this shell answers them
// only through its script message bridge, and an origin such as
// http://ipc.localhost would let the page reach whatever listens on loopback.
inline constexpr SecurityConfig security{
    .production_policy = "default-src 'self'; connect-src ipc:; img-src 'self' data:; "
                         "font-src 'self' data:; style-src 'self' 'unsafe-inline'",
    .development_policy = "default-src 'self'; connect-src ipc: ws://localhost:1420; "
                          "img-src 'self' data:; font-src 'self' data:; style-src 'self' 'unsafe-inline'",
    .freeze_prototype = false,
    .isolation_frame = false,
    .asset_protocol = false,
    .global_api_object = false,
};

// Used when the program is built or run in development, never at run time.
struct BuildConfig {
  // Relative to the folder of the configuration; its files become the
  // embedded assets.
  std::string_view frontend_dist;
  std::string_view dev_url;
};

inline constexpr BuildConfig build{
    .frontend_dist = "../dist",
    .dev_url = development_url,
};

inline constexpr std::array<std::string_view, 5> icon_files{
    "icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png", "icons/icon.icns", "icons/icon.ico",
};

}  // namespace talewright::config
