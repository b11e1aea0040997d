// Writes a Windows icon file (.ico) with one 16-colour image from an XPM picture of at most 16
// colours, one character a pixel, where "None" is transparent.
// Usage: xpm_to_ico PICTURE.xpm ICON.ico

#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Turns XPM text into the bytes of a one-image icon file. ReadXpm parses and checks the text into
// a Picture, IconImage turns that into a bitmap, and IconFile puts the icon directory in front of
// it. The writers rely on the reader's checks: a width divisible by 8, rows of exactly Width
// indexes, and at most 16 palette entries. Malformed input is reported by exceptions, which main
// turns into a message and exit code 1.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<std::array<std::uint8_t, 3>> Palette; // red, green, blue
    std::vector<std::vector<int>> Pixels;             // palette indexes, -1 for transparent
};

// The quoted strings of an XPM file, in order.
std::vector<std::string> QuotedStrings(const std::string& text) {
    std::vector<std::string> strings;
    for (std::size_t open = text.find('"'); open != std::string::npos;
         open = text.find('"', open + 1)) {
        const std::size_t close = text.find('"', open + 1);
        if (close == std::string::npos) {
            throw std::runtime_error("unterminated string");
        }
        strings.push_back(text.substr(open + 1, close - open - 1));
        // Resume after the closing quote, or it would be taken for the opening quote of the next
        // string.
        open = close;
    }
    return strings;
}

// Two hex digits starting at the given position: "#FF8000" at 3 gives 0x80. If no number can be
// read there, std::stoi throws.
std::uint8_t HexByte(const std::string& text, std::size_t at) {
    return static_cast<std::uint8_t>(std::stoi(text.substr(at, 2), nullptr, 16));
}

Picture ReadXpm(const std::string& text) {
    const std::vector<std::string> strings = QuotedStrings(text);
    if (strings.empty()) {
        throw std::runtime_error("no XPM header");
    }
    Picture picture;
    int colours = 0;
    int charsPerPixel = 0;
    std::istringstream(strings[0]) >> picture.Width >> picture.Height >> colours >> charsPerPixel;
    // A header with a number missing leaves charsPerPixel at 0 and is refused here. The width must
    // be a multiple of 8 so that a mask row fills whole bytes. A 16 by 16 picture of 3 colours
    // needs 1 + 3 + 16 = 20 strings; further ones are ignored.
    if (charsPerPixel != 1 || picture.Width <= 0 || picture.Height <= 0 || picture.Width % 8 != 0 ||
        strings.size() < static_cast<std::size_t>(1 + colours + picture.Height)) {
        throw std::runtime_error("unsupported XPM layout");
    }
    std::map<char, int> indexOf;
    for (int colour = 0; colour < colours; ++colour) {
        const std::string& line = strings[static_cast<std::size_t>(1 + colour)];
        // In "a c #FF8000" the match is at 1, so the colour starts at 4. The pixel character is
        // the first one and may itself be a space.
        const std::size_t value = line.find(" c ");
        if (line.empty() || value == std::string::npos) {
            throw std::runtime_error("unsupported colour line: " + line);
        }
        const std::string spec = line.substr(value + 3);
        if (spec == "None") {
            indexOf[line[0]] = -1;
        } else if (spec.size() == 7 && spec[0] == '#') {
            // The size before the push is the new entry's index. "None" takes no entry, so 16
            // colours and transparency fit together.
            indexOf[line[0]] = static_cast<int>(picture.Palette.size());
            picture.Palette.push_back({HexByte(spec, 1), HexByte(spec, 3), HexByte(spec, 5)});
        } else {
            throw std::runtime_error("unsupported colour: " + spec);
        }
    }
    if (picture.Palette.size() > 16) {
        throw std::runtime_error("more than 16 colours");
    }
    for (int row = 0; row < picture.Height; ++row) {
        const std::string& line = strings[static_cast<std::size_t>(1 + colours + row)];
        if (line.size() != static_cast<std::size_t>(picture.Width)) {
            throw std::runtime_error("row of the wrong width");
        }
        std::vector<int> pixels;
        for (const char pixel : line) {
            // A lookup with [] would silently add an unknown character as colour 0.
            const auto found = indexOf.find(pixel);
            if (found == indexOf.end()) {
                throw std::runtime_error("undefined pixel character");
            }
            pixels.push_back(found->second);
        }
        picture.Pixels.push_back(std::move(pixels));
    }
    return picture;
}

// Low byte first, as the icon format requires: 0x1234 becomes 34 12.
void Put16(std::vector<std::uint8_t>& out, unsigned value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFFu));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFFu));
}

void Put32(std::vector<std::uint8_t>& out, unsigned value) {
    Put16(out, value & 0xFFFFu);
    Put16(out, (value >> 16) & 0xFFFFu);
}

// The icon image: a 4-bit bottom-up bitmap of twice the height (the colours, then a 1-bit mask
// where set bits are transparent), after a 16-entry palette.
std::vector<std::uint8_t> IconImage(const Picture& picture) {
    const unsigned width = static_cast<unsigned>(picture.Width);
    const unsigned height = static_cast<unsigned>(picture.Height);
    // Bitmap rows are padded to multiples of 4 bytes. At width 40 a colour row takes 20 bytes, and
    // a mask row grows from 5 to 8.
    const unsigned colourRow = (width / 2 + 3) / 4 * 4;
    const unsigned maskRow = (width / 8 + 3) / 4 * 4;
    std::vector<std::uint8_t> image;
    // The header's own length in bytes, covering the fields up to the palette.
    Put32(image, 40);
    Put32(image, width);
    Put32(image, height * 2);
    Put16(image, 1);
    Put16(image, 4);
    Put32(image, 0);
    // For 16 by 16 pixels this is (8 + 4) * 16 = 192 bytes.
    Put32(image, (colourRow + maskRow) * height);
    Put32(image, 0);
    Put32(image, 0);
    Put32(image, 16);
    Put32(image, 0);
    for (std::size_t entry = 0; entry < 16; ++entry) {
        const std::array<std::uint8_t, 3> rgb =
            entry < picture.Palette.size() ? picture.Palette[entry] : std::array<std::uint8_t, 3>{};
        // Palette entries are stored blue, green, red and a zero byte; unused ones are black.
        image.insert(image.end(), {rgb[2], rgb[1], rgb[0], 0});
    }
    // The test comes before the decrement, so the unsigned counter runs from height - 1 down to 0
    // inside the loop.
    for (unsigned row = height; row-- > 0;) {
        std::vector<std::uint8_t> bytes(colourRow, 0);
        for (unsigned x = 0; x < width; ++x) {
            const int index = picture.Pixels[row][x];
            // A transparent pixel is written as 0 here; only its mask bit distinguishes it from
            // colour 0.
            const unsigned nibble = index < 0 ? 0u : static_cast<unsigned>(index);
            // The left pixel of a pair takes the high nibble: indexes 3 and 10 make 0x3A.
            bytes[x / 2] =
                static_cast<std::uint8_t>(bytes[x / 2] | (x % 2 == 0 ? nibble << 4 : nibble));
        }
        image.insert(image.end(), bytes.begin(), bytes.end());
    }
    for (unsigned row = height; row-- > 0;) {
        std::vector<std::uint8_t> bytes(maskRow, 0);
        for (unsigned x = 0; x < width; ++x) {
            if (picture.Pixels[row][x] < 0) {
                // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
                bytes[x / 8] = static_cast<std::uint8_t>(bytes[x / 8] | (0x80u >> (x % 8)));
            }
        }
        image.insert(image.end(), bytes.begin(), bytes.end());
    }
    return image;
}

std::vector<std::uint8_t> IconFile(const Picture& picture) {
    // Built first, because the directory entry needs its size.
    const std::vector<std::uint8_t> image = IconImage(picture);
    std::vector<std::uint8_t> file;
    Put16(file, 0);
    Put16(file, 1); // an icon
    Put16(file, 1); // one image
    // Each side has a single byte, in which 0 stands for 256.
    file.push_back(static_cast<std::uint8_t>(picture.Width == 256 ? 0 : picture.Width));
    file.push_back(static_cast<std::uint8_t>(picture.Height == 256 ? 0 : picture.Height));
    file.push_back(16); // colours
    file.push_back(0);
    Put16(file, 1); // planes
    Put16(file, 4); // bits a pixel
    Put32(file, static_cast<unsigned>(image.size()));
    // The image's offset: a 6-byte header and one 16-byte directory entry precede it.
    Put32(file, 6 + 16);
    file.insert(file.end(), image.begin(), image.end());
    return file;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: xpm_to_ico PICTURE.xpm ICON.ico\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        // A file that could not be opened has its fail bit set without end-of-file, and is caught
        // here.
        if (!in.good() && !in.eof()) {
            throw std::runtime_error("cannot read the picture");
        }
        // The conversion finishes before the output is opened, so a bad picture leaves an existing
        // icon untouched.
        const std::vector<std::uint8_t> icon = IconFile(ReadXpm(text));
        std::ofstream out(argv[2], std::ios::binary);
        out.write(reinterpret_cast<const char*>(icon.data()),
                  static_cast<std::streamsize>(icon.size()));
        if (!out) {
            throw std::runtime_error("cannot write the icon");
        }
    } catch (const std::exception& error) {
        std::cerr << "xpm_to_ico: " << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
