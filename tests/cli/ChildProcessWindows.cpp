// The child gets its arguments as one UTF-16 command line, quoted so that the C run-time's
// splitting gives each argument back unchanged, and three pipes for its standard streams.
#include "tests/cli/ChildProcessWindows.h"

#include "tests/cli/ChildProcess.h"

#include <stdexcept>
#include <thread>
#include <windows.h>

namespace {

std::wstring Wide(const std::string& utf8) {
    if (utf8.empty()) {
        return {};
    }
    // This call only measures. MB_ERR_INVALID_CHARS makes malformed UTF-8 fail instead of being
    // replaced; the empty string returns earlier because the function rejects a length of zero.
    const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                         static_cast<int>(utf8.size()), nullptr, 0);
    if (size <= 0) {
        throw std::runtime_error("an argument is not UTF-8: " + utf8);
    }
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()),
                        wide.data(), size);
    return wide;
}

// Backslashes count only before a quote: 2n before a closing quote, 2n + 1 before a literal one.
std::wstring Quoted(const std::wstring& argument) {
    // An empty argument still needs its quotes, or it would vanish from the command line.
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        return argument;
    }
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // One backslash before a quote becomes three, which read back as one backslash and a
        // literal quote; a run before any other character is written as it stands.
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        quoted.push_back(c);
        backslashes = 0;
    }
    // The closing quote comes next, so a path with a blank that ends in one backslash gets two; a
    // single one would turn that quote into a literal.
    quoted.append(2 * backslashes, L'\\');
    quoted.push_back(L'"');
    return quoted;
}

// A pipe whose ends close themselves; the child's end is inheritable, ours is not.
struct Pipe {
    HANDLE read = nullptr;
    HANDLE write = nullptr;
    explicit Pipe(bool childReads) {
        SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
        if (!CreatePipe(&read, &write, &inheritable, 0)) {
            throw std::runtime_error("CreatePipe failed");
        }
        // Both ends are created inheritable, so ours is taken back here. A child that inherited
        // the write end of its own standard input would never see that input end.
        SetHandleInformation(childReads ? write : read, HANDLE_FLAG_INHERIT, 0);
    }
    ~Pipe() {
        Close(read);
        Close(write);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    // Clearing the handle lets Run close an end early and the destructor come by again without
    // closing it twice.
    static void Close(HANDLE& handle) {
        if (handle != nullptr) {
            CloseHandle(handle);
            handle = nullptr;
        }
    }
};

std::string ReadAll(HANDLE from) {
    std::string text;
    char buffer[4096];
    DWORD got = 0;
    // Reading normally ends with ReadFile failing, once the last write handle is closed and the
    // pipe is empty.
    while (ReadFile(from, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        text.append(buffer, got);
    }
    return text;
}

std::wstring ArgumentsText(const std::vector<std::string>& arguments) {
    std::wstring commandLine;
    for (const std::string& argument : arguments) {
        // The blank goes before each argument, so the text can follow the quoted program name
        // directly.
        commandLine += L' ' + Quoted(Wide(argument));
    }
    return commandLine;
}

// With an output handle, standard output goes there instead of into the pipe.
ChildResult Run(const std::string& program, const std::wstring& arguments, const std::string& input,
                HANDLE output) {
    std::wstring commandLine = Quoted(Wide(program)) + arguments;
    Pipe in(true), out(false), err(false);
    // With no writer left on the unused pipe, ReadAll returns at once and Out stays empty.
    if (output != nullptr) {
        Pipe::Close(out.write);
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in.read;
    startup.hStdOutput = output != nullptr ? output : out.write;
    startup.hStdError = err.write;
    PROCESS_INFORMATION process{};
    const std::wstring programPath = Wide(program);
    // CreateProcessW may write into the command line, so it gets the string's own mutable buffer.
    // Inheritance must be on for the three standard handles to reach the child.
    if (!CreateProcessW(programPath.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        nullptr, &startup, &process)) {
        throw std::runtime_error("cannot start " + program);
    }
    CloseHandle(process.hThread);
    // Our copies of the child's ends must go before the reading starts: while this process held a
    // write end, ReadAll would wait for more even after the child had exited.
    Pipe::Close(in.read);
    Pipe::Close(out.write);
    Pipe::Close(err.write);

    // Feed and drain at once, so that a child writing much output cannot block on a full pipe.
    std::thread feeder([&] {
        std::size_t written = 0;
        DWORD n = 0;
        // A failed write, as when the child exits without reading its input, just ends the
        // feeding.
        while (written < input.size() &&
               WriteFile(in.write, input.data() + written,
                         static_cast<DWORD>(input.size() - written), &n, nullptr)) {
            written += n;
        }
        // Closing the pipe is what tells the child that its input is over.
        Pipe::Close(in.write);
    });
    ChildResult result;
    // Standard error gets its own thread because reading the two outputs in turn could block the
    // child on the other one. The threads fill different members of result, and both are joined
    // before it is returned.
    std::thread errorReader([&] { result.Err = ReadAll(err.read); });
    result.Out = ReadAll(out.read);
    errorReader.join();
    feeder.join();

    // The exit code is final only after this wait, since a child may close its outputs and go on
    // running.
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hProcess);
    result.ExitStatus = static_cast<int>(status);
    return result;
}

} // namespace

ChildResult RunChild(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& input) {
    return Run(program, ArgumentsText(arguments), input, nullptr);
}

ChildResult RunChildWithCommandLine(const std::string& program, const std::wstring& arguments,
                                    const std::string& input) {
    return Run(program, arguments, input, nullptr);
}

ChildResult RunChildWithOutput(const std::string& program,
                               const std::vector<std::string>& arguments, void* output) {
    return Run(program, ArgumentsText(arguments), {}, output);
}
