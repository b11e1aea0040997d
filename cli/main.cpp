// radix-convert: the window's conversion on the command line.
#include "CommandLine.h"
#include "ConvertPipeline.h"
#include "ExceptionText.h"
#include "Exceptions.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

const char* const HelpText =
    "Converts numbers from one base (2 to 16) into another, as the Radix window does.\n"
    "\n"
    "  --from BASE       base of the numbers (default 10)\n"
    "  --to BASE         base to convert into, 2 to 16 (default 10)\n"
    "  --precision N     digits after the comma at most, cut, not rounded (default 0)\n"
    "  --help            show this help\n"
    "  --version         show the version\n"
    "\n"
    "A NUMBER is an integer part and an optional fraction after ',' or '.'. Without a NUMBER,\n"
    "the numbers are read from standard input, one a line. Each result goes on its own line.\n"
    "Exit status: 0 all converted, 1 a conversion was refused or the output could not be\n"
    "written, 2 a usage error.\n";

// Prints the result, or the text the window would show for the refusal; false when refused.
bool ConvertAndPrint(ConvertFields fields) {
    // The refusal is only collected inside the try block, so one place below prints it for both
    // kinds: a fault reported in the outcome and a thrown Exception.
    std::string refusal;
    try {
        const ConvertOutcome outcome = ConvertFieldTexts(std::move(fields));
        if (outcome.Fault == ConvertFault::None) {
            std::cout << outcome.ResultText << '\n';
            return true;
        }
        refusal = FaultMessage(outcome.Fault);
    } catch (const Exception& error) {
        refusal = ExceptionBoxText(error.Message());
    }
    // Results still waiting in the buffer of cout go out before the refusal is written to cerr, so
    // that on a shared terminal the message stands after the results of the numbers before it.
    std::cout.flush();
    std::cerr << "radix-convert: " << refusal << '\n';
    return false;
}

// Gives 0 when no number was refused, also for an input without a single line, and 1 after one
// refusal or more.
int ConvertAll(const ConvertRequest& request) {
    bool allConverted = true;
    ConvertFields fields = request.Fields;
    auto convert = [&](std::string number) {
        fields.Number = std::move(number);
        // The call stands left of && so that it runs whatever came before; the other way round,
        // the first refusal would keep every later number from being converted.
        allConverted = ConvertAndPrint(fields) && allConverted;
    };
    if (!request.Numbers.empty()) {
        for (const std::string& number : request.Numbers) {
            convert(number);
        }
    } else {
        std::string line;
        while (std::getline(std::cin, line)) {
            // getline removes only the LF, so a line ended with CR LF still carries a CR that is
            // no part of the number.
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            convert(std::move(line));
        }
    }
    return allConverted ? 0 : 1;
}

// Results that never reached their destination (a full disk, a closed pipe) are a failure, not
// a success.
int Finished(int status) {
    // A failed write may show only when the buffer is emptied, so the flush has to come before the
    // stream's state is tested.
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "radix-convert: the output could not be written\n";
        return 1;
    }
    return status;
}

} // namespace

int main(int argc, char** argv) {
    // This has to come before the first input or output on the standard streams.
    std::ios::sync_with_stdio(false);
    const ParsedCommandLine parsed =
        ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (parsed.What) {
    case ParsedCommandLine::Action::Help:
        std::cout << UsageLine << "\n\n" << HelpText;
        return Finished(0);
    case ParsedCommandLine::Action::Version:
        std::cout << "radix-convert " << RADIX_VERSION << '\n';
        return Finished(0);
    case ParsedCommandLine::Action::UsageError:
        std::cerr << "radix-convert: " << parsed.Problem << '\n' << UsageLine << '\n';
        return 2;
    case ParsedCommandLine::Action::Convert:
        break;
    }
    return Finished(ConvertAll(parsed.Request));
}
