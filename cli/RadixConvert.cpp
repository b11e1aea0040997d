// radix-convert: the window's conversion on the command line.
#include "cli/RadixConvert.h"

#include "cli/CommandLine.h"
#include "cli/ConversionRun.h"
#include "cli/LineReader.h"
#include "cli/OutputBuffer.h"
#include "engine/ConvertPipeline.h"
#include "engine/NumberChecks.h"
#include "engine/TargetDigits.h"
#include "runtime/ExceptionText.h"
#include "runtime/Exceptions.h"

#include <optional>
#include <string>
#include <string_view>

namespace radix::cli {

namespace {

const char* const HelpText =
    "Converts numbers from one base (2 to 16) into another, as the Radix window does.\n"
    "\n"
    "  --from BASE       base of the numbers, 2 to 16 (default 10)\n"
    "  --to BASE         base to convert into, 2 to 16 (default 10)\n"
    "  --precision N     digits after the comma at most, cut, not rounded (default 0)\n"
    "  --exact           the exact result instead: the period in parentheses, 0,0(0011), when\n"
    "                    the pre-period and one period fit in the precision, else the first\n"
    "                    digits and '…'; no 64-bit limit on the integer part\n"
    "  --explain         after each answer, the working: the source value, the divisions and\n"
    "                    multiplications, and the 80-bit value beside the exact one\n"
    "  --json            one JSON object a line: number, from, to, precision, result, exact,\n"
    "                    preperiod_length, period_length (a string when too large), working\n"
    "                    with --explain; error and status for a refused number\n"
    "  --line-buffered   write each result at once, also into a pipe or a file\n"
    "  --help            show this help\n"
    "  --version         show the version\n"
    "\n"
    "A NUMBER is an integer part and an optional fraction after ',' or '.'. Without a NUMBER,\n"
    "the numbers are read from standard input, one a line. Each result goes on its own line.\n"
    "Exit status: 0 all converted, 1 a conversion was refused, the source base is wrong, or the\n"
    "input could not be read or the output written, 2 a usage error.\n";

// The result keeps the digits that fit, as the window shows them, but the user asked for more.
std::string TableEndWarning() {
    return "warning: fewer digits after the comma than the precision asks for: a result holds "
           "at most " +
           std::to_string(engine::DigitCells::LastIndex) + " digits and comma in all";
}

// Writes a diagnostic after the results printed so far, so that both keep their order when they
// go to the same place.
void Report(OutputBuffer& out, std::string_view message) {
    out.Flush();
    WriteAll(OutputStream::Error, "radix-convert: " + std::string(message) + "\n");
}

// The window checks the source base when the number field is entered, before any number is
// typed; the converter has no field to enter, so it makes that check once, before the first
// number. An empty base is the default 10, as the convert command would make it.
std::optional<std::string> SourceBaseRefusal(const engine::ConvertFields& fields) {
    engine::ConvertFields defaulted = fields;
    engine::ApplyDefaults(defaulted);
    try {
        if (!engine::CheckSourceBase(defaulted.SourceBase)) {
            return engine::WrongSourceBaseMessage;
        }
    } catch (const runtime::Exception& error) {
        return runtime::ExceptionBoxText(error.Message());
    }
    return std::nullopt;
}

// The exact forms of an answer, which need the whole number: prints them, or the text of the
// refusal; false when refused.
bool AnswerWholeNumber(const engine::ConvertFields& fields, const AnswerForms& forms,
                       OutputBuffer& out) {
    const Answer answer = AnswerNumber(fields, forms);
    if (!answer.Refusal.empty()) {
        Report(out, answer.Refusal);
    } else {
        out.Write(answer.Output);
        out.EndLine();
        if (answer.CutByTable) {
            Report(out, TableEndWarning());
        }
    }
    return !answer.Refused;
}

// Prints the result of the number taken since run.Start(), or the text the window would show
// for its refusal; false when refused.
bool FinishAndPrint(ConversionRun& run, OutputBuffer& out) {
    const NumberAnswer answer = run.Finish(out);
    if (answer.Refusal) {
        Report(out, *answer.Refusal);
        return false;
    }
    if (answer.CutByTable) {
        Report(out, TableEndWarning());
    }
    return true;
}

int ConvertAll(const ConvertRequest& request, OutputBuffer& out) {
    if (const std::optional<std::string> refusal = SourceBaseRefusal(request.Fields)) {
        Report(out, *refusal);
        return 1;
    }
    // The 80-bit answer takes each number a piece at a time, so a number of any length costs a
    // fixed amount; the exact forms gather the whole number first.
    ConversionRun run(request.Fields);
    const bool whole = request.Forms.Any();
    engine::ConvertFields fields = request.Fields;
    auto take = [&](std::string_view piece) {
        if (whole) {
            fields.Number.append(piece);
        } else {
            run.Take(piece);
        }
    };
    auto answer = [&] {
        const bool converted =
            whole ? AnswerWholeNumber(fields, request.Forms, out) : FinishAndPrint(run, out);
        fields.Number.clear();
        run.Start();
        return converted;
    };
    bool allConverted = true;
    if (!request.Numbers.empty()) {
        for (const std::string& number : request.Numbers) {
            take(number);
            allConverted = answer() && allConverted;
            // Once the output is lost, converting more would only be thrown away.
            if (out.Failed()) {
                break;
            }
        }
        return allConverted ? 0 : 1;
    }
    LineReader reader;
    std::string_view piece;
    bool endsLine = false;
    while (reader.NextPiece(piece, endsLine)) {
        take(piece);
        if (!endsLine) {
            continue;
        }
        allConverted = answer() && allConverted;
        if (out.Failed()) {
            return 1;
        }
    }
    if (!reader.Problem().empty()) {
        Report(out, "standard input could not be read: " + reader.Problem());
        return 1;
    }
    return allConverted ? 0 : 1;
}

// Results that never reached their destination (a full disk, a closed pipe) are a failure, not
// a success.
int Finished(OutputBuffer& out, int status) {
    if (!out.Flush()) {
        WriteAll(OutputStream::Error,
                 "radix-convert: the output could not be written: " + out.Problem() + "\n");
        return 1;
    }
    return status;
}

} // namespace

int RunRadixConvert(const std::vector<std::string>& arguments) {
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    // As the standard text tools do: a person at a terminal sees each result at once, a pipe or
    // a file gets large writes, and a program that waits for each answer asks for lines.
    OutputBuffer out(OutputStream::Output, parsed.LineBuffered || IsTerminal(OutputStream::Output));
    switch (parsed.What) {
    case ParsedCommandLine::Action::Help:
        out.Write(UsageLine);
        out.Write("\n\n");
        out.Write(HelpText);
        return Finished(out, 0);
    case ParsedCommandLine::Action::Version:
        out.Write("radix-convert " RADIX_VERSION "\n");
        return Finished(out, 0);
    case ParsedCommandLine::Action::UsageError:
        WriteAll(OutputStream::Error, "radix-convert: " + parsed.Problem + "\n" + UsageLine + "\n");
        return 2;
    case ParsedCommandLine::Action::Convert:
        break;
    }
    return Finished(out, ConvertAll(parsed.Request, out));
}

} // namespace radix::cli
