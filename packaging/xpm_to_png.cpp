// Build tool: writes the program's icon picture (an XPM file) as the PNG that the icon theme
// installs, so that the installed icon is always the picture the window shows.
// Usage: radix_xpm_to_png INPUT.xpm OUTPUT.png
#include <QImage>
#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: radix_xpm_to_png INPUT.xpm OUTPUT.png\n");
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]), "XPM");
    if (picture.isNull()) {
        std::fprintf(stderr, "radix_xpm_to_png: cannot read %s\n", argv[1]);
        return 1;
    }
    if (!picture.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "radix_xpm_to_png: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
