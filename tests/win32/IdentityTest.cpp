// What Windows shows of the programs without running them: the version resource of both
// programs, read back as Explorer reads it, and the window program's icon in every size that
// Windows asks for, loaded and drawn as the shell does.

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {

struct ProgramIdentity {
    const char* Row;
    const wchar_t* Program;
    const wchar_t* FileName;
    const wchar_t* Description;
};

const ProgramIdentity programs[] = {
    {"Window", RADIX_PROGRAM, L"radix.exe", L"Перевод из одной системы счисления в другую"},
    {"Converter", RADIX_CONVERT_PROGRAM, L"radix-convert.exe",
     L"Перевод чисел из одной системы счисления в другую в командной строке"},
};

class VersionResource : public testing::TestWithParam<ProgramIdentity> {
protected:
    void SetUp() override {
        const DWORD size = GetFileVersionInfoSizeW(GetParam().Program, nullptr);
        ASSERT_NE(size, 0u) << "no version resource, error " << GetLastError();
        data_.resize(size);
        ASSERT_TRUE(GetFileVersionInfoW(GetParam().Program, 0, size, data_.data()));
    }

    // A value of the Russian, UTF-16 string table, or "(missing)".
    std::wstring Text(const std::wstring& name) {
        void* value = nullptr;
        UINT length = 0;
        const std::wstring path = L"\\StringFileInfo\\041904b0\\" + name;
        if (!VerQueryValueW(data_.data(), path.c_str(), &value, &length) || length == 0) {
            return L"(missing)";
        }
        return static_cast<const wchar_t*>(value);
    }

    std::vector<char> data_;
};

TEST_P(VersionResource, NamesTheProductItsMakerAndTheProgramInRussian) {
    EXPECT_EQ(Text(L"ProductName"), L"Radix");
    EXPECT_EQ(Text(L"CompanyName"), L"The Radix developers");
    EXPECT_EQ(Text(L"LegalCopyright"), L"© 2026 The Radix developers");
    EXPECT_EQ(Text(L"FileDescription"), GetParam().Description);
    EXPECT_EQ(Text(L"OriginalFilename"), GetParam().FileName);
}

TEST_P(VersionResource, CarriesTheProjectVersion) {
    EXPECT_EQ(Text(L"FileVersion"), RADIX_VERSION);
    EXPECT_EQ(Text(L"ProductVersion"), RADIX_VERSION);
    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(data_.data(), L"\\", &value, &length));
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(HIWORD(fixed->dwFileVersionMS), RADIX_VERSION_MAJOR);
    EXPECT_EQ(LOWORD(fixed->dwFileVersionMS), RADIX_VERSION_MINOR);
    EXPECT_EQ(HIWORD(fixed->dwFileVersionLS), RADIX_VERSION_PATCH);
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST_P(VersionResource, DeclaresRussianInUnicode) {
    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(data_.data(), L"\\VarFileInfo\\Translation", &value, &length));
    ASSERT_EQ(length, 4u);
    EXPECT_EQ(static_cast<const WORD*>(value)[0], 0x0419);
    EXPECT_EQ(static_cast<const WORD*>(value)[1], 1200);
}

INSTANTIATE_TEST_SUITE_P(Programs, VersionResource, testing::ValuesIn(programs),
                         [](const auto& row) { return std::string(row.param.Row); });

// radix.exe loaded as a file of resources, as the shell loads it to show its icon.
class ProgramIcon : public testing::Test {
protected:
    void SetUp() override {
        module_ = LoadLibraryExW(RADIX_PROGRAM, nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module_, nullptr) << "error " << GetLastError();
    }
    void TearDown() override {
        if (module_ != nullptr) {
            FreeLibrary(module_);
        }
    }

    HMODULE module_ = nullptr;
};

#pragma pack(push, 2)
struct GroupIconEntry {
    BYTE Width;
    BYTE Height;
    BYTE Colours;
    BYTE Reserved;
    WORD Planes;
    WORD BitsPerPixel;
    DWORD Bytes;
    WORD Id;
};
#pragma pack(pop)

TEST_F(ProgramIcon, HoldsTheSizesWindowsAsksFor) {
    const HRSRC found = FindResourceW(module_, L"MAINICON", RT_GROUP_ICON);
    ASSERT_NE(found, nullptr);
    const auto* group = static_cast<const WORD*>(LockResource(LoadResource(module_, found)));
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group[1], 1) << "not an icon group";
    const auto* entries = reinterpret_cast<const GroupIconEntry*>(group + 3);
    std::vector<int> sizes;
    for (WORD index = 0; index < group[2]; ++index) {
        EXPECT_EQ(entries[index].Width, entries[index].Height);
        EXPECT_EQ(entries[index].BitsPerPixel, 32);
        sizes.push_back(entries[index].Width == 0 ? 256 : entries[index].Width);
    }
    EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 256}));
}

// A pixel of the icon drawn at one size over magenta, as red, green, blue; the expected colours
// come from the picture app/MAINICON.xpm (32 by 32) by hand.
struct IconPixel {
    const char* Row;
    int Size;
    int X;
    int Y;
    COLORREF Expected;
    int Tolerance; // per channel, where the picture's colours are averaged or blended
};

class IconPixels : public ProgramIcon, public testing::WithParamInterface<IconPixel> {};

const IconPixel iconPixels[] = {
    // A key's shadow, #A0A0A8, at picture pixel (16, 16).
    {"Size32KeyShadow", 32, 16, 16, RGB(0xA0, 0xA0, 0xA8), 0},
    {"Size256KeyShadowScaledUp", 256, 131, 132, RGB(0xA0, 0xA0, 0xA8), 0},
    {"Size48KeyShadowScaledUp", 48, 24, 24, RGB(0xA0, 0xA0, 0xA8), 0},
    // The top-left corner is transparent: the background shows.
    {"Size32CornerTransparent", 32, 0, 0, RGB(255, 0, 255), 0},
    {"Size256CornerTransparent", 256, 7, 7, RGB(255, 0, 255), 0},
    // Halved: pixel (8, 8) averages the shadow #A0A0A8 twice and the case #1F3F8F twice.
    {"Size16AveragesFourPixels", 16, 8, 8, RGB(96, 112, 156), 1},
    // Halved corner: one pixel of the frame #102050 in four, a quarter opaque over magenta.
    {"Size16CornerQuarterOpaque", 16, 0, 0, RGB(195, 8, 211), 3},
    // Three quarters: pixel (12, 12) covers picture pixels 16 and a third of 17 each way, the
    // shadow of row 16 with weight 3/4 and the case of row 17 with 1/4.
    {"Size24WeighsByArea", 24, 12, 12, RGB(128, 136, 162), 1},
};

// The pixels of an icon drawn at its size over magenta, top-down rows of blue, green, red, pad.
std::vector<RGBQUAD> DrawnOverMagenta(HICON icon, int size) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = size;
    info.bmiHeader.biHeight = -size;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = SelectObject(dc, bitmap);
    auto* first = static_cast<RGBQUAD*>(bits);
    std::vector<RGBQUAD> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size),
                                RGBQUAD{255, 0, 255, 0});
    std::copy(pixels.begin(), pixels.end(), first);
    DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    GdiFlush();
    std::copy(first, first + pixels.size(), pixels.begin());
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return pixels;
}

TEST_P(IconPixels, ShowThePictureAtThatSize) {
    const IconPixel& row = GetParam();
    const auto icon = static_cast<HICON>(
        LoadImageW(module_, L"MAINICON", IMAGE_ICON, row.Size, row.Size, LR_DEFAULTCOLOR));
    ASSERT_NE(icon, nullptr) << "error " << GetLastError();
    ICONINFO parts{};
    ASSERT_TRUE(GetIconInfo(icon, &parts));
    BITMAP colour{};
    GetObjectW(parts.hbmColor, sizeof colour, &colour);
    EXPECT_EQ(colour.bmWidth, row.Size) << "the icon was stretched from another size";
    DeleteObject(parts.hbmColor);
    DeleteObject(parts.hbmMask);
    const std::vector<RGBQUAD> pixels = DrawnOverMagenta(icon, row.Size);
    DestroyIcon(icon);
    const RGBQUAD seen = pixels[static_cast<std::size_t>(row.Y * row.Size + row.X)];
    EXPECT_NEAR(seen.rgbRed, GetRValue(row.Expected), row.Tolerance);
    EXPECT_NEAR(seen.rgbGreen, GetGValue(row.Expected), row.Tolerance);
    EXPECT_NEAR(seen.rgbBlue, GetBValue(row.Expected), row.Tolerance);
}

INSTANTIATE_TEST_SUITE_P(Sizes, IconPixels, testing::ValuesIn(iconPixels),
                         [](const auto& row) { return std::string(row.param.Row); });

} // namespace
