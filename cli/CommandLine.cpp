#include "cli/CommandLine.h"

#include <array>
#include <string_view>

namespace radix::cli {

const char* const UsageLine = "Usage: radix-convert [--from BASE] [--to BASE] [--precision N] "
                              "[--line-buffered] [--] [NUMBER...]";

namespace {

struct OptionField {
    std::string_view Name;
    std::string engine::ConvertFields::*Field;
};

constexpr std::array<OptionField, 3> OptionFields{{
    {"--from", &engine::ConvertFields::SourceBase},
    {"--to", &engine::ConvertFields::TargetBase},
    {"--precision", &engine::ConvertFields::Precision},
}};

const OptionField* FindOption(std::string_view name) {
    for (const OptionField& option : OptionFields) {
        if (option.Name == name) {
            return &option;
        }
    }
    return nullptr;
}

ParsedCommandLine UsageError(std::string problem) {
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
        if (argument == "--help" || argument == "-h") {
            parsed.What = ParsedCommandLine::Action::Help;
            return parsed;
        }
        if (argument == "--version") {
            parsed.What = ParsedCommandLine::Action::Version;
            return parsed;
        }
        if (argument == "--line-buffered") {
            parsed.LineBuffered = true;
            continue;
        }
        const std::size_t equals = argument.find('=');
        const OptionField* option = FindOption(std::string_view(argument).substr(0, equals));
        if (option == nullptr) {
            return UsageError("unknown option '" + argument.substr(0, equals) + "'");
        }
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
