// What only Windows handles can set up around the converter: standard output on a file that was
// opened for reading only, so that every write is refused with the system's reason.
#include "tests/cli/ChildProcessWindows.h"

#include <gtest/gtest.h>
#include <string>
#include <windows.h>

namespace {

// The system's text for an error in UTF-8, without its closing full stop and line end, as the
// messages of the converter quote it.
std::string SystemText(DWORD error) {
    wchar_t text[512] = {};
    DWORD size = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                error, 0, text, 512, nullptr);
    while (size > 0 && (text[size - 1] == L'\n' || text[size - 1] == L'\r' ||
                        text[size - 1] == L'.' || text[size - 1] == L' ')) {
        --size;
    }
    std::string utf8(static_cast<std::size_t>(size) * 3, '\0');
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(size), utf8.data(),
                                          static_cast<int>(utf8.size()), nullptr, nullptr);
    utf8.resize(static_cast<std::size_t>(bytes > 0 ? bytes : 0));
    return utf8;
}

TEST(RadixConvert, OutputThatCannotBeWrittenIsAFailureWithItsReason) {
    wchar_t folder[MAX_PATH];
    wchar_t path[MAX_PATH];
    ASSERT_NE(GetTempPathW(MAX_PATH, folder), 0u);
    ASSERT_NE(GetTempFileNameW(folder, L"rc", 0, path), 0u);
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    const HANDLE readOnly =
        CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(readOnly, INVALID_HANDLE_VALUE);
    const std::string reason = SystemText(ERROR_ACCESS_DENIED);
    ASSERT_FALSE(reason.empty());
    for (const char* argument : {"12", "--help", "--version"}) {
        SCOPED_TRACE(argument);
        const ChildResult result = RunChildWithOutput(RADIX_CONVERT_PATH, {argument}, readOnly);
        EXPECT_EQ(result.ExitStatus, 1);
        EXPECT_EQ(result.Err, "radix-convert: the output could not be written: " + reason + "\n");
    }
    CloseHandle(readOnly);
    DeleteFileW(path);
}

} // namespace
