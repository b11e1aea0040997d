// radix_picture: the build's one converter of pictures. It runs on the build machine and turns
// the program's XPM picture into the files that an installed program shows as its icon.
// Usage:
//   radix_picture ico PICTURE.xpm ICON.ico SIZE...   one square image per size
//   radix_picture png PICTURE.xpm IMAGE.png SIZE     one square image

#include "Ico.h"
#include "Png.h"
#include "Resample.h"
#include "Xpm.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        throw std::runtime_error("cannot read " + path);
    }
    return text;
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

int SizeArgument(const std::string& text) {
    std::size_t used = 0;
    const int size = std::stoi(text, &used);
    if (used != text.size() || size < 1 || size > 256) {
        throw std::runtime_error("a size must be 1 to 256 pixels: " + text);
    }
    return size;
}

int Usage() {
    std::cerr << "usage: radix_picture ico PICTURE.xpm ICON.ico SIZE...\n"
                 "       radix_picture png PICTURE.xpm IMAGE.png SIZE\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        return Usage();
    }
    const std::string format = argv[1];
    if ((format != "ico" && format != "png") || (format == "png" && argc != 5)) {
        return Usage();
    }
    try {
        const Picture picture = ReadXpm(ReadFile(argv[2]));
        std::vector<Picture> images;
        for (int index = 4; index < argc; ++index) {
            const int size = SizeArgument(argv[index]);
            images.push_back(Resample(picture, size, size));
        }
        WriteFile(argv[3], format == "ico" ? EncodeIco(images) : EncodePng(images.front()));
    } catch (const std::exception& error) {
        std::cerr << "radix_picture: " << argv[2] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
