// What radix.exe declares to Windows in its application manifest, and what wine does with it. Wine
// treats every process as DPI-aware, declared or not, so the declaration itself is read here from
// the program file; the common controls of version 6 do load from it, into the running program.

#include "tests/win32/RadixProcess.h"

#include <algorithm>
#include <cwctype>
#include <gtest/gtest.h>
#include <string>
#include <tlhelp32.h>
#include <windows.h>

namespace {

std::string ManifestOf(const std::wstring& program) {
    HMODULE file = LoadLibraryExW(program.c_str(), nullptr,
                                  LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (file == nullptr) {
        return "";
    }
    std::string text;
    // Resource 1 of type RT_MANIFEST is the one Windows reads when it starts the process.
    if (HRSRC found = FindResourceW(file, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {
        const auto* bytes = static_cast<const char*>(LockResource(LoadResource(file, found)));
        text.assign(bytes, SizeofResource(file, found));
    }
    FreeLibrary(file);
    return text;
}

std::wstring Lowered(std::wstring text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    return text;
}

// The file paths of the modules loaded in a process.
std::vector<std::wstring> ModulesOf(DWORD process) {
    std::vector<std::wstring> paths;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, process);
    if (snapshot == INVALID_HANDLE_VALUE) {
        return paths;
    }
    MODULEENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Module32FirstW(snapshot, &entry); more;
         more = Module32NextW(snapshot, &entry)) {
        paths.push_back(Lowered(entry.szExePath));
    }
    CloseHandle(snapshot);
    return paths;
}

TEST(ApplicationManifest, DeclaresPerMonitorDpiAwarenessVersionTwoAndTheCommonControlsSix) {
    const std::string manifest = ManifestOf(BuiltProgram());
    ASSERT_FALSE(manifest.empty()) << "radix.exe holds no manifest resource";
    EXPECT_NE(manifest.find(">PerMonitorV2"), std::string::npos) << manifest;
    EXPECT_NE(manifest.find("http://schemas.microsoft.com/SMI/2016/WindowsSettings"),
              std::string::npos);
    EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
              std::string::npos)
        << manifest;
}

TEST(ApplicationManifest, MakesTheRunningProgramLoadTheCommonControlsSix) {
    RadixProcess radix(BuiltProgram());
    const std::vector<std::wstring> modules = ModulesOf(radix.ProcessId());
    ASSERT_FALSE(modules.empty()) << "the program's modules cannot be listed";
    const bool versionSix =
        std::any_of(modules.begin(), modules.end(), [](const std::wstring& path) {
            return path.ends_with(L"\\comctl32.dll") &&
                   path.find(L"\\winsxs\\") != std::wstring::npos &&
                   path.find(L"common-controls_") != std::wstring::npos &&
                   path.find(L"_6.0.") != std::wstring::npos;
        });
    EXPECT_TRUE(versionSix) << "no comctl32.dll of version 6 among the program's modules: "
                            << ::testing::PrintToString(modules);
    EXPECT_EQ(radix.Close(), std::optional<DWORD>(0));
}

} // namespace
