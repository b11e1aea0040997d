#pragma once

// A picture held in memory: straight (not premultiplied) red, green, blue and alpha, rows from
// the top.

#include <cstdint>
#include <vector>

struct Rgba {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    std::uint8_t Alpha = 0;
};

struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<Rgba> Pixels; // Width * Height, row after row

    const Rgba& At(int x, int y) const {
        return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                      static_cast<std::size_t>(x)];
    }
};
