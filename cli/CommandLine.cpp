/*
 * Sorts an argument list into a ParsedCommandLine in one left-to-right pass. Numbers are kept as
 * text; any other argument is split at '=' and its name looked up first among the flags, then
 * among the options that take a value. Help, version and the first mistake end the pass at once,
 * so nothing after them is looked at. Bases and precision are stored as given, without a check of
 * their value.
 */
#include "cli/CommandLine.h"

#include <array>
#include <string_view>

namespace radix::cli {

const char* const UsageLine = "Usage: radix-convert [--from BASE] [--to BASE] [--precision N] "
                              "[--exact] [--explain] [--json] [--line-buffered] [--] [NUMBER...]";

namespace {

// Field selects the member of ConvertFields that receives the value, so one assignment in the
// parser serves every row of the table.
struct OptionField {
    std::string_view Name;
    std::string engine::ConvertFields::*Field;
};

constexpr std::array<OptionField, 3> OptionFields{{
    {"--from", &engine::ConvertFields::SourceBase},
    {"--to", &engine::ConvertFields::TargetBase},
    {"--precision", &engine::ConvertFields::Precision},
}};

// The options that take no value.
enum class Flag { Help, Version, LineBuffered, Exact, Explain, Json };

struct FlagOption {
    std::string_view Name;
    Flag What;
};

constexpr std::array<FlagOption, 7> FlagOptions{{
    {"--help", Flag::Help},
    {"-h", Flag::Help},
    {"--version", Flag::Version},
    {"--line-buffered", Flag::LineBuffered},
    {"--exact", Flag::Exact},
    {"--explain", Flag::Explain},
    {"--json", Flag::Json},
}};

// The result points into the array passed in; nullptr means that no row has exactly this name.
template <typename Option, std::size_t Count>
const Option* FindOption(const std::array<Option, Count>& options, std::string_view name) {
    for (const Option& option : options) {
        if (option.Name == name) {
            return &option;
        }
    }
    return nullptr;
}

ParsedCommandLine UsageError(std::string problem) {
    // A fresh object, so options and numbers gathered before the mistake are dropped.
    ParsedCommandLine parsed;
    parsed.What = ParsedCommandLine::Action::UsageError;
    parsed.Problem = std::move(problem);
    return parsed;
}

} // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    ParsedCommandLine parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" or anything not starting with '-' is a number, as is all after "--".
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            parsed.Request.Numbers.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        const std::size_t equals = argument.find('=');
        // Without '=' the name is the whole argument; "--to=16" gives "--to". A text such as "-5"
        // also gets here and ends as an unknown option unless "--" came before it.
        const std::string name = argument.substr(0, equals);
        if (const FlagOption* flag = FindOption(FlagOptions, name)) {
            if (equals != std::string::npos) {
                return UsageError("option '" + name + "' takes no value");
            }
            switch (flag->What) {
            case Flag::Help:
                parsed.What = ParsedCommandLine::Action::Help;
                return parsed;
            case Flag::Version:
                parsed.What = ParsedCommandLine::Action::Version;
                return parsed;
            case Flag::LineBuffered:
                parsed.LineBuffered = true;
                continue;
            case Flag::Exact:
                parsed.Request.Forms.Exact = true;
                continue;
            case Flag::Explain:
                parsed.Request.Forms.Explain = true;
                continue;
            case Flag::Json:
                parsed.Request.Forms.Json = true;
                continue;
            }
        }
        const OptionField* option = FindOption(OptionFields, name);
        if (option == nullptr) {
            return UsageError("unknown option '" + name + "'");
        }
        // The text after '=' may be empty. Without '=' the next argument is taken whatever it
        // looks like: "--to --exact" makes "--exact" the target base, and ++i keeps it from being
        // parsed again. A repeated option overwrites the earlier value.
        if (equals != std::string::npos) {
            parsed.Request.Fields.*option->Field = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            parsed.Request.Fields.*option->Field = arguments[++i];
        } else {
            return UsageError("option '" + argument + "' needs a value");
        }
    }
    return parsed;
}

} // namespace radix::cli
