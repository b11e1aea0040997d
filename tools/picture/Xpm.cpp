/*
 * Parses an XPM by its quoted strings alone, ignoring the C text around them. The first string
 * gives the dimensions, the next ones define the colours and the following ones are the pixel
 * rows. The colours must be read before the rows, since each row is looked up in the map they
 * fill. Input that breaks this layout ends in an exception rather than a partial picture.
 */
#include "Xpm.h"

#include <map>
#include <sstream>
#include <stdexcept>

namespace {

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
        // Resumes after the closing quote, so that it is not taken for the opening of another
        // string.
        open = close;
    }
    return strings;
}

std::uint8_t HexByte(const std::string& text, std::size_t at) {
    return static_cast<std::uint8_t>(std::stoi(text.substr(at, 2), nullptr, 16));
}

Rgba ColourOf(const std::string& value) {
    if (value == "None") {
        return Rgba{};
    }
    // Two hex digits a channel, always opaque: "#FF8000" gives 255, 128, 0 with alpha 255.
    if (value.size() == 7 && value[0] == '#') {
        return Rgba{HexByte(value, 1), HexByte(value, 3), HexByte(value, 5), 255};
    }
    throw std::runtime_error("unsupported colour: " + value);
}

} // namespace

Picture ReadXpm(const std::string& text) {
    const std::vector<std::string> strings = QuotedStrings(text);
    if (strings.empty()) {
        throw std::runtime_error("no XPM header");
    }
    Picture picture;
    int colours = 0;
    int charsPerPixel = 0;
    // A number that is absent or unreadable leaves zero, which the check below rejects.
    std::istringstream(strings[0]) >> picture.Width >> picture.Height >> colours >> charsPerPixel;
    // The count of strings is checked here so that the indexing in both loops stays in range;
    // strings beyond the rows are ignored.
    if (charsPerPixel <= 0 || picture.Width <= 0 || picture.Height <= 0 || colours <= 0 ||
        strings.size() <
            1 + static_cast<std::size_t>(colours) + static_cast<std::size_t>(picture.Height)) {
        throw std::runtime_error("unsupported XPM layout");
    }
    const auto keyLength = static_cast<std::size_t>(charsPerPixel);
    std::map<std::string, Rgba> colourOf;
    for (int colour = 0; colour < colours; ++colour) {
        const std::string& line = strings[1 + static_cast<std::size_t>(colour)];
        // The search starts after the key, because a key may itself hold spaces. With two
        // characters a pixel, "   c None" has a key of two spaces, the marker at 2 and the value
        // at 5.
        const std::size_t value = line.find(" c ", keyLength);
        if (line.size() < keyLength || value == std::string::npos) {
            throw std::runtime_error("unsupported colour line: " + line);
        }
        // A repeated key takes the later colour.
        colourOf[line.substr(0, keyLength)] = ColourOf(line.substr(value + 3));
    }
    for (int row = 0; row < picture.Height; ++row) {
        const std::string& line =
            strings[1 + static_cast<std::size_t>(colours) + static_cast<std::size_t>(row)];
        // Guarantees that every slice below is a whole key: 16 pixels of two characters need
        // exactly 32.
        if (line.size() != static_cast<std::size_t>(picture.Width) * keyLength) {
            throw std::runtime_error("row of the wrong width");
        }
        for (std::size_t at = 0; at < line.size(); at += keyLength) {
            const auto found = colourOf.find(line.substr(at, keyLength));
            if (found == colourOf.end()) {
                throw std::runtime_error("undefined pixel characters");
            }
            // Appending left to right, top row first, gives the order that Picture::At expects.
            picture.Pixels.push_back(found->second);
        }
    }
    return picture;
}
