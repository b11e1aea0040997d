// The converter's own layer (options, lines, output buffer) run on standard streams of the
// fuzzer's making: standard input arrives in reads of arbitrary sizes and may fail, standard
// output may be a terminal and may refuse writes past some byte. The input is
//   line 1: the arguments, separated by tabs (an empty line gives none);
//   line 2: the sizes of the reads, one byte each: '1' to '9' that many bytes, '0' ten, '!' a read
//           that fails, any other byte its value (0 meaning 256); after them, the rest at once;
//   line 3: 't' when standard output is a terminal, then the bytes it takes before a write
//           fails (no digits: all of them);
//   the rest: standard input, of which the first 32 lines are used (and the first 16
//   arguments), so that one input never takes long even at the largest precision.
// How the input is cut into reads and how the output is buffered must change nothing: every run
// is checked against a second one that gets its input in one piece and writes without limit.
#include "cli/RadixConvert.h"
#include "cli/StandardStreams.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

const std::string ReadProblem = "Connection reset by peer";
const std::string WriteProblem = "No space left on device";

struct StreamPlan {
    std::string_view Input;
    std::string_view ReadSizes;
    bool Terminal = false;
    std::optional<std::size_t> OutputRoom; // none: every byte is taken
};

// What one run did with its streams.
struct StreamRecord {
    std::size_t Delivered = 0; // input bytes handed out
    bool ReadFailed = false;
    bool WriteFailed = false;
    std::string Out;
    std::string Err;
};

struct FakeStreams {
    StreamPlan Plan;
    StreamRecord Record;
};

// The run in progress: the platform's stream functions below have no other way to reach it.
FakeStreams* Current = nullptr;

std::string_view NextLine(std::string_view& rest) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return line;
}

constexpr std::size_t MostArguments = 16;
constexpr std::size_t MostLines = 32;

StreamPlan ParsePlan(std::string_view data, std::vector<std::string>& arguments) {
    std::string_view argumentLine = NextLine(data);
    while (!argumentLine.empty() && arguments.size() < MostArguments) {
        const std::size_t tab = argumentLine.find('\t');
        arguments.emplace_back(argumentLine.substr(0, tab));
        argumentLine =
            tab == std::string_view::npos ? std::string_view() : argumentLine.substr(tab + 1);
    }
    StreamPlan plan;
    plan.ReadSizes = NextLine(data);
    std::string_view outputLine = NextLine(data);
    if (!outputLine.empty() && outputLine.front() == 't') {
        plan.Terminal = true;
        outputLine.remove_prefix(1);
    }
    if (!outputLine.empty()) {
        std::size_t room = 0;
        for (const char c : outputLine.substr(0, 6)) {
            room = c >= '0' && c <= '9' ? room * 10 + static_cast<std::size_t>(c - '0') : room;
        }
        plan.OutputRoom = room;
    }
    std::size_t inputEnd = 0;
    for (std::size_t line = 0; line < MostLines && inputEnd != std::string_view::npos; ++line) {
        inputEnd = data.find('\n', inputEnd);
        inputEnd = inputEnd == std::string_view::npos ? inputEnd : inputEnd + 1;
    }
    plan.Input = data.substr(0, inputEnd);
    return plan;
}

StreamRecord Run(const std::vector<std::string>& arguments, const StreamPlan& plan, int& status) {
    FakeStreams streams{plan, {}};
    Current = &streams;
    status = radix::cli::RunRadixConvert(arguments);
    Current = nullptr;
    return streams.Record;
}

// The input that a run whose read failed has converted: the lines complete before the failure.
std::string_view CompleteLines(std::string_view input, std::size_t delivered) {
    const std::string_view before = input.substr(0, delivered);
    const std::size_t lastEnd = before.rfind('\n');
    return lastEnd == std::string_view::npos ? std::string_view() : before.substr(0, lastEnd + 1);
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

} // namespace

namespace radix::cli {

bool IsTerminal(OutputStream stream) {
    return stream == OutputStream::Output && Current->Plan.Terminal;
}

std::string WriteAll(OutputStream stream, std::string_view text) {
    StreamRecord& record = Current->Record;
    if (stream == OutputStream::Error) {
        record.Err.append(text);
        return {};
    }
    const std::optional<std::size_t>& room = Current->Plan.OutputRoom;
    if (room && record.Out.size() + text.size() > *room) {
        record.Out.append(text.substr(0, *room - record.Out.size()));
        record.WriteFailed = true;
        return WriteProblem;
    }
    record.Out.append(text);
    return {};
}

InputChunk ReadInput(std::span<char> buffer) {
    StreamPlan& plan = Current->Plan;
    StreamRecord& record = Current->Record;
    std::size_t size = buffer.size();
    if (!plan.ReadSizes.empty()) {
        const auto planned = static_cast<unsigned char>(plan.ReadSizes.front());
        plan.ReadSizes.remove_prefix(1);
        if (planned == '!') {
            record.ReadFailed = true;
            return {0, ReadProblem};
        }
        const std::size_t wanted = planned >= '1' && planned <= '9' ? planned - '0'
                                   : planned == '0'                 ? 10
                                   : planned == 0                   ? 256
                                                                    : planned;
        size = std::min(size, wanted);
    }
    size = std::min(size, plan.Input.size());
    std::copy_n(plan.Input.data(), size, buffer.data());
    plan.Input.remove_prefix(size);
    record.Delivered += size;
    return {size, {}};
}

} // namespace radix::cli

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments;
    const StreamPlan plan =
        ParsePlan(std::string_view(reinterpret_cast<const char*>(data), size), arguments);
    int status = 0;
    const StreamRecord run = Run(arguments, plan, status);

    // The same lines in one piece, written without limit.
    StreamPlan whole;
    whole.Input = run.ReadFailed ? CompleteLines(plan.Input, run.Delivered) : plan.Input;
    int wholeStatus = 0;
    const StreamRecord reference = Run(arguments, whole, wholeStatus);
    Check(!reference.ReadFailed && !reference.WriteFailed);

    if (run.WriteFailed) {
        // Everything up to the refused byte went out, then the converter stopped with the reason.
        Check(status == 1);
        Check(run.Out.size() == *plan.OutputRoom);
        Check(reference.Out.compare(0, run.Out.size(), run.Out) == 0);
        Check(EndsWith(run.Err,
                       "radix-convert: the output could not be written: " + WriteProblem + "\n"));
    } else if (run.ReadFailed) {
        // The complete lines before the failure keep their answers; the failure ends the run.
        Check(status == 1);
        Check(run.Out == reference.Out);
        Check(run.Err == reference.Err + "radix-convert: standard input could not be read: " +
                             ReadProblem + "\n");
    } else {
        Check(status == wholeStatus);
        Check(run.Out == reference.Out);
        Check(run.Err == reference.Err);
    }
    return 0;
}
