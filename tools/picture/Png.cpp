/*
 * Writes a PNG as its signature followed by three chunks: header, compressed rows and end mark.
 * PutChunk frames each one, so the callers supply only a type and its data. Numbers are big-endian
 * here, unlike in the icon format. A zlib failure surfaces as an exception, before any bytes are
 * returned.
 */
#include "Png.h"

#include <stdexcept>
#include <string_view>
#include <zlib.h>

namespace {

void PutBigEndian32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFFu));
    }
}

// A chunk: its length, its type, its data and the CRC of type and data.
void PutChunk(std::vector<std::uint8_t>& out, std::string_view type,
              const std::vector<std::uint8_t>& data) {
    // The length counts the data alone, without the type or the CRC.
    PutBigEndian32(out, static_cast<std::uint32_t>(data.size()));
    // An index rather than a pointer, because the insertions below may reallocate the buffer.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    PutBigEndian32(out, static_cast<std::uint32_t>(crc));
}

// The rows, each after the filter byte 0 (none), deflated.
std::vector<std::uint8_t> CompressedRows(const Picture& picture) {
    std::vector<std::uint8_t> rows;
    for (int y = 0; y < picture.Height; ++y) {
        // Each row thus takes 4 * Width + 1 bytes: 65 for a width of 16.
        rows.push_back(0);
        for (int x = 0; x < picture.Width; ++x) {
            const Rgba& pixel = picture.At(x, y);
            rows.insert(rows.end(), {pixel.Red, pixel.Green, pixel.Blue, pixel.Alpha});
        }
    }
    // The worst-case size, so the output always fits; compress2 then overwrites it with the real
    // size, to which the buffer is cut.
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    std::vector<std::uint8_t> compressed(size);
    if (compress2(compressed.data(), &size, rows.data(), static_cast<uLong>(rows.size()),
                  Z_BEST_COMPRESSION) != Z_OK) {
        throw std::runtime_error("cannot compress the picture");
    }
    compressed.resize(size);
    return compressed;
}

} // namespace

std::vector<std::uint8_t> EncodePng(const Picture& picture) {
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutBigEndian32(header, static_cast<std::uint32_t>(picture.Width));
    PutBigEndian32(header, static_cast<std::uint32_t>(picture.Height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // depth, RGBA, deflate, filters, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", CompressedRows(picture));
    // With no data the length is 0, and the CRC covers just the four type letters.
    PutChunk(png, "IEND", {});
    return png;
}
