// radix_picture run as the build runs it, its output read back by Qt's own PNG and ICO readers.
// The expected colours come from the picture app/MAINICON.xpm (32 by 32) by hand.

#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The command goes through the shell, so a space inside a path would split it into two arguments.
// The form of a nonzero status depends on the platform; callers therefore compare it with zero
// only.
int RunTool(const std::string& arguments) {
    return std::system((std::string(RADIX_PICTURE_TOOL) + " " + arguments).c_str());
}

struct PixelCase {
    const char* Row;
    int Size;
    int X;
    int Y;
    QColor Expected; // straight alpha
    int Tolerance;   // per channel, where the picture's pixels are averaged
};

// At 256 the picture is scaled by 8, so (131, 132) falls at 16.375 and 16.5, inside picture pixel
// (16, 16). Averages may end in a fraction, as in (0xA0 + 0x1F) / 2 = 95.5, written as 96; hence
// the tolerance of 1 in those rows.
const PixelCase pixelCases[] = {
    // A key's shadow, #A0A0A8, at picture pixel (16, 16).
    {"Size32KeyShadow", 32, 16, 16, QColor(0xA0, 0xA0, 0xA8, 255), 0},
    {"Size256KeyShadowScaledUp", 256, 131, 132, QColor(0xA0, 0xA0, 0xA8, 255), 0},
    {"Size32CornerTransparent", 32, 0, 0, QColor(0, 0, 0, 0), 0},
    // Halved: the shadow #A0A0A8 twice and the case #1F3F8F twice.
    {"Size16AveragesFourPixels", 16, 8, 8, QColor(96, 112, 156, 255), 1},
    // Halved corner: three transparent pixels and one of the frame #102050.
    {"Size16CornerKeepsColourAtQuarterAlpha", 16, 0, 0, QColor(0x10, 0x20, 0x50, 64), 1},
    // Three quarters: 3/4 shadow (row 16), 1/4 case (row 17).
    {"Size24WeighsByArea", 24, 12, 12, QColor(128, 136, 162, 255), 1},
};

void ExpectPixel(const QImage& image, const PixelCase& row) {
    ASSERT_EQ(image.width(), row.Size);
    ASSERT_EQ(image.height(), row.Size);
    // ARGB32 holds colour not multiplied by alpha, the form in which the expected values are
    // written.
    const QColor seen = image.convertToFormat(QImage::Format_ARGB32).pixelColor(row.X, row.Y);
    EXPECT_NEAR(seen.alpha(), row.Expected.alpha(), row.Tolerance);
    // Where the pixel is fully transparent its colour cannot be seen, so whatever the tool stored
    // there is accepted.
    if (row.Expected.alpha() != 0) {
        EXPECT_NEAR(seen.red(), row.Expected.red(), row.Tolerance);
        EXPECT_NEAR(seen.green(), row.Expected.green(), row.Tolerance);
        EXPECT_NEAR(seen.blue(), row.Expected.blue(), row.Tolerance);
    }
}

class PictureTool : public testing::TestWithParam<PixelCase> {
protected:
    // Each test gets its own folder, removed with the fixture, so no image from another run can be
    // read by mistake.
    QTemporaryDir folder;
    std::string Output(const char* name) const { return folder.filePath(name).toStdString(); }
};

TEST_P(PictureTool, WritesThePictureAsPngAtASize) {
    const std::string png = Output("icon.png");
    // The picture's path is joined to the text by literal concatenation, so the macro must expand
    // to a string literal.
    ASSERT_EQ(RunTool("png " RADIX_MAINICON " " + png + " " + std::to_string(GetParam().Size)), 0);
    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(png), "PNG"));
    ExpectPixel(image, GetParam());
}

TEST_P(PictureTool, WritesTheSameImageIntoTheIcon) {
    const std::string ico = Output("icon.ico");
    ASSERT_EQ(RunTool("ico " RADIX_MAINICON " " + ico + " 16 24 32 48 256"), 0);
    QImageReader reader(QString::fromStdString(ico), "ico");
    ASSERT_EQ(reader.imageCount(), 5);
    std::vector<int> sizes;
    for (int index = 0; index < reader.imageCount(); ++index) {
        // The images are visited in file order, so that the sizes gathered here can be compared
        // with the order of the tool's arguments.
        ASSERT_TRUE(reader.jumpToImage(index));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        sizes.push_back(image.width());
        if (image.width() == GetParam().Size) {
            ExpectPixel(image, GetParam());
        }
    }
    // This also proves that the pixel was checked: every size in the table is in this list, so one
    // of the images must have matched.
    EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 256}));
}

INSTANTIATE_TEST_SUITE_P(Pixels, PictureTool, testing::ValuesIn(pixelCases),
                         [](const testing::TestParamInfo<PixelCase>& row) {
                             return std::string(row.param.Row);
                         });

struct RefusedCase {
    const char* Row;
    const char* Picture;
    const char* Arguments;
};

// Each row breaks a single rule: a second row of one pixel where the header says two, a pixel x
// that the palette lacks, a colour given by name, and a valid picture asked for at 257.
const RefusedCase refusedCases[] = {
    {"RowOfTheWrongWidth", "/* XPM */\n\"2 2 1 1\",\n\". c #000000\",\n\"..\",\n\".\"\n", "16"},
    {"UndefinedPixel", "/* XPM */\n\"2 2 1 1\",\n\". c #000000\",\n\"..\",\n\".x\"\n", "16"},
    {"NamedColour", "/* XPM */\n\"1 1 1 1\",\n\". c red\",\n\".\"\n", "16"},
    {"SizeTooLarge", "/* XPM */\n\"1 1 1 1\",\n\". c #000000\",\n\".\"\n", "257"},
};

class RefusedPicture : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedPicture, FailsAndWritesNoImage) {
    QTemporaryDir folder;
    const std::string xpm = folder.filePath("bad.xpm").toStdString();
    const std::string png = folder.filePath("bad.png").toStdString();
    FILE* file = std::fopen(xpm.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs(GetParam().Picture, file);
    // Closed before the tool starts, since the text may still sit in the stream's buffer until
    // then.
    std::fclose(file);
    const int status = RunTool("png " + xpm + " " + png + " " + GetParam().Arguments);
    EXPECT_NE(status, 0);
    // The folder is new, so a file at this path could only have been written by the run just made.
    EXPECT_FALSE(std::filesystem::exists(png));
}

INSTANTIATE_TEST_SUITE_P(Pictures, RefusedPicture, testing::ValuesIn(refusedCases),
                         [](const testing::TestParamInfo<RefusedCase>& row) {
                             return std::string(row.param.Row);
                         });

} // namespace
