/*
 * Encodes pictures into an icon file held in memory. Every image is encoded before the directory
 * is written, because each directory entry records its image's byte count and offset. The image
 * data then follows in the same order as the entries, which is what makes the running offset
 * correct. Numbers are written low byte first throughout.
 */
#include "Ico.h"

#include "Png.h"

namespace {

void Put16(std::vector<std::uint8_t>& out, unsigned value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFFu));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFFu));
}

void Put32(std::vector<std::uint8_t>& out, unsigned value) {
    Put16(out, value & 0xFFFFu);
    Put16(out, (value >> 16) & 0xFFFFu);
}

// A bottom-up bitmap of twice the height: blue, green, red, alpha, then a 1-bit mask where set
// bits are transparent.
std::vector<std::uint8_t> BitmapImage(const Picture& picture) {
    const auto width = static_cast<unsigned>(picture.Width);
    const auto height = static_cast<unsigned>(picture.Height);
    // One bit a pixel, rounded up to whole 4-byte units: 48 pixels need 6 bytes but take (79 / 32)
    // * 4 = 8.
    const unsigned maskRow = (width + 31) / 32 * 4;
    std::vector<std::uint8_t> image;
    Put32(image, 40);
    Put32(image, width);
    // Counts the colour rows and the mask rows together, so a 32-pixel image states 64.
    Put32(image, height * 2);
    Put16(image, 1);  // planes
    Put16(image, 32); // bits a pixel
    Put32(image, 0);  // not compressed
    // Bytes of colour and mask after the header: for 16 by 16, (64 + 4) * 16 = 1088.
    Put32(image, (width * 4 + maskRow) * height);
    // Four zero fields complete the 40 bytes announced at the start.
    for (int unused = 0; unused < 4; ++unused) {
        Put32(image, 0);
    }
    for (int y = picture.Height; y-- > 0;) {
        for (int x = 0; x < picture.Width; ++x) {
            const Rgba& pixel = picture.At(x, y);
            image.insert(image.end(), {pixel.Blue, pixel.Green, pixel.Red, pixel.Alpha});
        }
    }
    for (int y = picture.Height; y-- > 0;) {
        std::vector<std::uint8_t> bits(maskRow, 0);
        for (int x = 0; x < picture.Width; ++x) {
            // Only full transparency sets the mask; a partly transparent pixel relies on its alpha
            // byte.
            if (picture.At(x, y).Alpha == 0) {
                // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
                bits[static_cast<std::size_t>(x / 8)] |=
                    static_cast<std::uint8_t>(0x80u >> (x % 8));
            }
        }
        image.insert(image.end(), bits.begin(), bits.end());
    }
    return image;
}

// The directory stores sizes in one byte each, 0 meaning 256.
std::uint8_t SizeByte(int size) {
    return static_cast<std::uint8_t>(size >= 256 ? 0 : size);
}

} // namespace

std::vector<std::uint8_t> EncodeIco(const std::vector<Picture>& images) {
    std::vector<std::vector<std::uint8_t>> data;
    data.reserve(images.size());
    for (const Picture& image : images) {
        data.push_back(image.Width >= 256 ? EncodePng(image) : BitmapImage(image));
    }
    std::vector<std::uint8_t> file;
    Put16(file, 0);
    Put16(file, 1); // an icon
    Put16(file, static_cast<unsigned>(images.size()));
    // The first image starts after the 6-byte header and a 16-byte entry per image: with two
    // images, at 38. If that image takes 1128 bytes, the second starts at 1166.
    auto offset = static_cast<unsigned>(6 + 16 * images.size());
    for (std::size_t index = 0; index < images.size(); ++index) {
        file.push_back(SizeByte(images[index].Width));
        file.push_back(SizeByte(images[index].Height));
        file.push_back(0); // not a palette image
        file.push_back(0);
        Put16(file, 1);  // planes
        Put16(file, 32); // bits a pixel
        Put32(file, static_cast<unsigned>(data[index].size()));
        Put32(file, offset);
        offset += static_cast<unsigned>(data[index].size());
    }
    for (const auto& image : data) {
        file.insert(file.end(), image.begin(), image.end());
    }
    return file;
}
