// A console gets and gives UTF-16 (WriteConsoleW, ReadConsoleW), so the Russian texts read right
// whatever its code page; a file or a pipe gets and gives the UTF-8 bytes themselves, the same as
// on every other system, with LF line ends.
#include "cli/StandardStreams.h"

#include "cli/windows/Utf8Text.h"

#include <algorithm>
#include <string>
#include <windows.h>

namespace radix::cli {

namespace {

HANDLE StandardHandle(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

HANDLE OutputHandle(OutputStream stream) {
    return StandardHandle(stream == OutputStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
}

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return handle != nullptr && GetConsoleMode(handle, &mode) != 0;
}

// The system's own text for an error, in UTF-8, without its closing full stop and line end.
std::string SystemMessage(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD size = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message(text != nullptr ? text : L"", size);
    LocalFree(text);
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' ||
                                message.back() == L'.' || message.back() == L' ')) {
        message.pop_back();
    }
    const std::optional<std::string> utf8 = Utf8FromUtf16(message);
    if (!utf8 || utf8->empty()) {
        return "system error " + std::to_string(error);
    }
    return *utf8;
}

// Why a write failed: the system's reason, or that it took nothing without giving one.
std::string WriteProblem(BOOL succeeded) {
    return succeeded ? "no byte was written" : SystemMessage(GetLastError());
}

std::string WriteConsoleText(HANDLE console, std::string_view text) {
    const std::wstring wide = Utf16FromUtf8(text);
    std::size_t done = 0;
    while (done < wide.size()) {
        // Older consoles refuse very large writes; a few thousand characters at a time always go.
        const auto part = static_cast<DWORD>(std::min<std::size_t>(wide.size() - done, 8192));
        DWORD written = 0;
        const BOOL succeeded = WriteConsoleW(console, wide.data() + done, part, &written, nullptr);
        if (!succeeded || written == 0) {
            return WriteProblem(succeeded);
        }
        done += written;
    }
    return {};
}

std::string WriteFileBytes(HANDLE file, std::string_view text) {
    while (!text.empty()) {
        DWORD written = 0;
        const auto part = static_cast<DWORD>(std::min<std::size_t>(text.size(), 1u << 30));
        const BOOL succeeded = WriteFile(file, text.data(), part, &written, nullptr);
        if (!succeeded || written == 0) {
            return WriteProblem(succeeded);
        }
        text.remove_prefix(written);
    }
    return {};
}

constexpr wchar_t EndOfConsoleInput = 0x1A; // Ctrl+Z typed at the start of a line

InputChunk ReadConsoleText(HANDLE console, std::span<char> buffer) {
    // A UTF-16 unit never takes more than three UTF-8 bytes; one unit is kept free for the second
    // half of a surrogate pair.
    std::wstring wide(buffer.size() / 3, L'\0');
    DWORD got = 0;
    if (!ReadConsoleW(console, wide.data(), static_cast<DWORD>(wide.size() - 1), &got, nullptr)) {
        return {0, SystemMessage(GetLastError())};
    }
    if (got == 0 || wide[0] == EndOfConsoleInput) {
        return {};
    }
    if (IS_HIGH_SURROGATE(wide[got - 1])) {
        DWORD more = 0;
        if (ReadConsoleW(console, wide.data() + got, 1, &more, nullptr)) {
            got += more;
        }
    }
    wide.resize(got);
    const std::optional<std::string> utf8 = Utf8FromUtf16(wide);
    if (!utf8) {
        return {0, "the console input is not valid Unicode text"};
    }
    std::copy(utf8->begin(), utf8->end(), buffer.begin());
    return {utf8->size(), {}};
}

} // namespace

bool IsTerminal(OutputStream stream) {
    return IsConsole(OutputHandle(stream));
}

std::string WriteAll(OutputStream stream, std::string_view text) {
    const HANDLE handle = OutputHandle(stream);
    if (handle == nullptr) {
        return SystemMessage(ERROR_INVALID_HANDLE);
    }
    return IsConsole(handle) ? WriteConsoleText(handle, text) : WriteFileBytes(handle, text);
}

InputChunk ReadInput(std::span<char> buffer) {
    const HANDLE input = StandardHandle(STD_INPUT_HANDLE);
    if (input == nullptr) {
        return {0, SystemMessage(ERROR_INVALID_HANDLE)};
    }
    if (IsConsole(input)) {
        return ReadConsoleText(input, buffer);
    }
    DWORD got = 0;
    if (!ReadFile(input, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr)) {
        const DWORD error = GetLastError();
        // A pipe whose writer has closed it has simply ended.
        if (error == ERROR_BROKEN_PIPE) {
            return {};
        }
        return {0, SystemMessage(error)};
    }
    return {got, {}};
}

} // namespace radix::cli
