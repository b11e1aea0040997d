/*
 * Resamples by splitting the work into two axes: Shares works out once which source columns each
 * new column covers, and likewise for rows. The main loop multiplies a row share by a column share
 * to get the area taken from each source pixel. Sums are kept in floating point and rounded only
 * when the new pixel is stored.
 */
#include "Resample.h"

#include <algorithm>
#include <cmath>

namespace {

struct Share {
    int Source;
    double Weight; // the part of the source pixel's width that the new pixel covers
};

// For each new pixel of a line, the source pixels it covers and by how much.
std::vector<std::vector<Share>> Shares(int sourceLength, int targetLength) {
    std::vector<std::vector<Share>> shares(static_cast<std::size_t>(targetLength));
    // Source pixels per new pixel. From 3 to 2 it is 1.5: the first new pixel takes all of source
    // 0 and half of 1, the second the other half of 1 and all of 2.
    const double scale = static_cast<double>(sourceLength) / targetLength;
    for (int target = 0; target < targetLength; ++target) {
        const double begin = target * scale;
        const double end = (target + 1) * scale;
        // The bound on sourceLength keeps a rounding error in the end from reaching past the last
        // pixel.
        for (int source = static_cast<int>(begin); source < sourceLength && source < end;
             ++source) {
            const double covered = std::min(end, source + 1.0) - std::max(begin, 1.0 * source);
            if (covered > 0) {
                shares[static_cast<std::size_t>(target)].push_back({source, covered});
            }
        }
    }
    return shares;
}

std::uint8_t Channel(double value) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

} // namespace

Picture Resample(const Picture& picture, int width, int height) {
    const auto across = Shares(picture.Width, width);
    const auto down = Shares(picture.Height, height);
    Picture result{width, height, {}};
    result.Pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (const auto& rows : down) {
        for (const auto& columns : across) {
            double area = 0, alpha = 0, red = 0, green = 0, blue = 0;
            for (const Share& row : rows) {
                for (const Share& column : columns) {
                    const Rgba& pixel = picture.At(column.Source, row.Source);
                    const double weight = row.Weight * column.Weight;
                    // Colour counts in proportion to its alpha, so a transparent pixel adds to the
                    // area but not to the colour.
                    const double opacity = weight * pixel.Alpha;
                    area += weight;
                    alpha += opacity;
                    red += opacity * pixel.Red;
                    green += opacity * pixel.Green;
                    blue += opacity * pixel.Blue;
                }
            }
            // Nothing visible was covered, and the divisions below would be by zero.
            if (alpha == 0) {
                result.Pixels.push_back(Rgba{});
            } else {
                // Colour is divided by the summed alpha, and alpha by the area. One opaque red
                // pixel and one transparent pixel of equal area give red 255 and alpha 127.5,
                // stored as 128.
                result.Pixels.push_back(Rgba{Channel(red / alpha), Channel(green / alpha),
                                             Channel(blue / alpha), Channel(alpha / area)});
            }
        }
    }
    return result;
}
