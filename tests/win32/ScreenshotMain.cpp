// Starts radix.exe on a real display, captures its window from the screen as it is drawn, and
// writes the picture as a 24-bit BMP file; then closes the program, which must exit with 0.
// With a second file, also the working window after 12,5 from 10 to 2 with 4 digits, opened by F1.
// Usage: windows_program_screenshot OUTPUT.bmp [WORKING.bmp]

#include "tests/win32/RadixProcess.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <utility>
#include <vector>

namespace {

// The screen's pixels inside a rectangle, bottom-up rows of blue, green, red, each row padded to
// four bytes, as a BMP file stores them.
std::vector<std::uint8_t> CapturePixels(const RECT& area, int width, int height) {
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    GdiFlush();
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    const auto* first = static_cast<const std::uint8_t*>(bits);
    std::vector<std::uint8_t> pixels(first, first + rowBytes * static_cast<std::size_t>(height));
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

void Put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int index = 0; index < bytes; ++index) {
        out.put(static_cast<char>((value >> (8 * index)) & 0xFFu));
    }
}

bool WriteBmp(const char* path, const std::vector<std::uint8_t>& pixels, int width, int height) {
    std::ofstream out(path, std::ios::binary);
    const std::uint32_t offset = 14 + 40;
    out.put('B');
    out.put('M');
    Put(out, offset + static_cast<std::uint32_t>(pixels.size()), 4);
    Put(out, 0, 4);
    Put(out, offset, 4);
    Put(out, 40, 4);
    Put(out, static_cast<std::uint32_t>(width), 4);
    Put(out, static_cast<std::uint32_t>(height), 4);
    Put(out, 1, 2);
    Put(out, 24, 2);
    Put(out, 0, 4);
    Put(out, static_cast<std::uint32_t>(pixels.size()), 4);
    Put(out, 3780, 4); // 96 pixels per inch
    Put(out, 3780, 4);
    Put(out, 0, 4);
    Put(out, 0, 4);
    out.write(reinterpret_cast<const char*>(pixels.data()),
              static_cast<std::streamsize>(pixels.size()));
    return static_cast<bool>(out);
}

bool CaptureWindow(HWND window, const char* path) {
    RECT area;
    GetWindowRect(window, &area);
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (!WriteBmp(path, CapturePixels(area, width, height), width, height)) {
        std::cerr << "cannot write " << path << '\n';
        return false;
    }
    std::cout << "window " << width << "x" << height << " at " << area.left << "," << area.top
              << " written to " << path << '\n';
    return true;
}

// Converts 12,5 from 10 to 2 with 4 digits, opens the working by F1 and captures it.
bool CaptureWorking(const RadixProcess& radix, const char* path) {
    for (auto [field, text] : {std::pair{"Edit2", L"10"}, std::pair{"Edit1", L"12,5"},
                               std::pair{"Edit3", L"2"}, std::pair{"Edit4", L"4"}}) {
        radix.Click(field);
        radix.Type(field, text);
    }
    radix.Click("Button17");
    if (!Eventually([&] { return radix.Text("Edit5") == L"1100,1"; })) {
        std::cerr << "the conversion gave no 1100,1\n";
        return false;
    }
    radix.PressKey(VK_F1);
    HWND working = nullptr;
    if (!Eventually([&] { return (working = radix.ShownWindow(L"Ход перевода")) != nullptr; })) {
        std::cerr << "F1 opened no working window\n";
        return false;
    }
    Sleep(1000);
    return CaptureWindow(working, path);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: windows_program_screenshot OUTPUT.bmp [WORKING.bmp]\n";
        return 2;
    }
    try {
        RadixProcess radix(BuiltProgram());
        radix.SetTextHeight(FormTextHeightHere());
        // Time to be drawn once: the focus is in Edit2 when the start-up is over.
        Eventually([&] { return radix.FocusedControl() == "Edit2"; });
        Sleep(1000);
        if (!CaptureWindow(radix.Window(), argv[1]) ||
            (argc == 3 && !CaptureWorking(radix, argv[2]))) {
            return 1;
        }
        if (radix.Close() != std::optional<DWORD>(0)) {
            std::cerr << "the program did not exit with 0\n";
            return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
