#pragma once

// Writes a Windows icon file holding one square image per size. Images below 256 pixels are
// 32-bit bitmaps with alpha and a mask (what every Windows version reads); the 256-pixel one is
// stored as PNG, as Windows expects for that size.

#include "Picture.h"

#include <cstdint>
#include <vector>

// Each picture of the list becomes one image of the icon, in that order.
std::vector<std::uint8_t> EncodeIco(const std::vector<Picture>& images);
