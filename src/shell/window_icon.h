#pragma once

#include <span>

// The default window icon: one mark at each size a desktop may ask for.
namespace talewright::shell {

struct IconImage {
  // Width and height in pixels.
  int size;
  // A PNG image of 8-bit RGBA pixels.
  std::span<const unsigned char> png;
};

// The icon compiled into the program from src/icons/window, smallest first.
[[nodiscard]] std::span<const IconImage> embedded_window_icon();

}  // namespace talewright::shell
