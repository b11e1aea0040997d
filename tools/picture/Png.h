#pragma once

// Encodes a picture as a PNG file: 8-bit red, green, blue and alpha, not interlaced.

#include "Picture.h"

#include <cstdint>
#include <vector>

std::vector<std::uint8_t> EncodePng(const Picture& picture);
