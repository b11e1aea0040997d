/*
 * Turns a line-based table into scenarios and judges their expectation steps against a window.
 * ReadScenarios trims each line and gives it to a LineReader, which splits it into words; ReadStep
 * then picks the step's form by its first word and fills in the fields that form uses. A malformed
 * line throws with the path and line number, so no partly read table is returned. On replay, Unmet
 * and BoxUnmet return nothing when a step holds and otherwise a description of what was found. Box
 * steps go to BoxUnmet, because Unmet throws for them as it does for input steps.
 */
#include "tests/scenarios/ScenarioFile.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace {

// A word of a line; a text in double quotes is one word, Quoted.
struct Word {
    std::string Value;
    // Keeps a quoted "all" or "starting" from being taken for the keyword of the same spelling.
    bool Quoted = false;
};

// Holds the words of one line. Name and Quoted return references into it, valid while the reader
// lives, since the words do not change after construction.
class LineReader {
public:
    // where_ must be set before Split runs, because Split can already call Fail, which puts it in
    // the message.
    LineReader(std::string where, const std::string& line) : where_(std::move(where)) {
        Split(line);
    }

    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error(where_ + ": " + what);
    }
    std::size_t Count() const { return words_.size(); }
    // Past the last word the answer is false, so optional words can be probed without checking the
    // count first.
    bool IsWord(std::size_t at, const char* value) const {
        return at < words_.size() && !words_[at].Quoted && words_[at].Value == value;
    }
    const std::string& Name(std::size_t at) const {
        if (at >= words_.size() || words_[at].Quoted) {
            Fail("a word expected");
        }
        return words_[at].Value;
    }
    const std::string& Quoted(std::size_t at) const {
        if (at >= words_.size() || !words_[at].Quoted) {
            Fail("a quoted text expected");
        }
        return words_[at].Value;
    }
    // The count includes the verb, which the message leaves out: End(3) for "paste" reports that
    // it takes 2 words.
    void End(std::size_t count) const {
        if (words_.size() != count) {
            Fail(words_.front().Value + " takes " + std::to_string(count - 1) + " words");
        }
    }

private:
    // Only a space separates words, so a tab becomes part of one. A quote opens a text only at the
    // start of a word; further in, it is an ordinary character.
    void Split(const std::string& line) {
        std::size_t index = 0;
        while (index < line.size()) {
            if (line[index] == ' ') {
                ++index;
            } else if (line[index] == '"') {
                Word text{"", true};
                for (++index; index < line.size() && line[index] != '"'; ++index) {
                    if (line[index] == '\\' && index + 1 < line.size()) {
                        ++index;
                    }
                    text.Value += line[index];
                }
                // The loop also stops at the end of the line, so an index there means that no
                // closing quote was found.
                if (index >= line.size()) {
                    Fail("a text without its closing quote");
                }
                ++index;
                words_.push_back(std::move(text));
            } else {
                // Without a further space, find returns npos, which min turns into the line's
                // length.
                const std::size_t end = std::min(line.find(' ', index), line.size());
                words_.push_back(Word{line.substr(index, end - index), false});
                index = end;
            }
        }
    }

    std::string where_;
    std::vector<Word> words_;
};

// The number of a key in a range: one or two digits.
int KeyNumber(const LineReader& line, const std::string& digits) {
    // Two digits at most keep std::stoi in range, and the empty check covers ranges such as
    // "Button-3" or "Button3-".
    if (digits.empty() || digits.size() > 2 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        line.Fail("a key's number expected in a range ButtonM-N, not \"" + digits + "\"");
    }
    return std::stoi(digits);
}

// ButtonM-N stands for ButtonM to ButtonN.
std::vector<std::string> ControlNames(const LineReader& line, std::size_t from) {
    std::vector<std::string> names;
    for (std::size_t at = from; at < line.Count(); ++at) {
        const std::string& name = line.Name(at);
        const std::size_t dash = name.find('-');
        // A plain name such as "Button5" is kept as it is, and so is a name with a dash that does
        // not begin with "Button".
        if (name.rfind("Button", 0) != 0 || dash == std::string::npos) {
            names.push_back(name);
            continue;
        }
        // The number starts after the six letters of "Button". In "Button1-3" the dash is at 7, so
        // the parts are "1" and "3" and the names Button1, Button2 and Button3.
        const int first = KeyNumber(line, name.substr(6, dash - 6));
        const int last = KeyNumber(line, name.substr(dash + 1));
        if (first > last) {
            line.Fail("an empty range " + name);
        }
        for (int number = first; number <= last; ++number) {
            names.push_back("Button" + std::to_string(number));
        }
    }
    return names;
}

void ReadBox(const LineReader& line, std::size_t at, ScenarioStep& step) {
    step.Starting = line.IsWord(at, "starting");
    // The index just past the text. For a line reading box Title starting "Saved" by Enter, at is
    // 2, the text is word 3 and after is 4, where "by" stands; the line must then have 6 words.
    const std::size_t after = at + (step.Starting ? 2 : 1);
    step.Text = line.Quoted(after - 1);
    // With no "by", the step keeps its default answer, OK.
    if (line.Count() == after) {
        return;
    }
    if (!line.IsWord(after, "by")) {
        line.Fail("\"by WAY\" expected");
    }
    line.End(after + 2);
    constexpr std::array<std::pair<const char*, BoxAnswer>, 4> Ways{
        {{"OK", BoxAnswer::Ok},
         {"Enter", BoxAnswer::Enter},
         {"Escape", BoxAnswer::Escape},
         {"close", BoxAnswer::CloseBox}}};
    const std::string& way = line.Name(after + 1);
    const auto found = std::find_if(Ways.begin(), Ways.end(),
                                    [&](const auto& known) { return way == known.first; });
    if (found == Ways.end()) {
        line.Fail("no way to answer a box called " + way);
    }
    step.Answer = found->second;
}

// Fields that a verb does not use keep their defaults. Each form checks its word count, so surplus
// words are an error and not ignored.
ScenarioStep ReadStep(const LineReader& line) {
    ScenarioStep step;
    const std::string& verb = line.Name(0);
    if (verb == "click" || verb == "focus") {
        line.End(2);
        step.Verb = verb == "click" ? StepVerb::Click : StepVerb::Focus;
        step.Control = line.Name(1);
    } else if (verb == "type" || verb == "caption") {
        line.End(2);
        step.Verb = verb == "type" ? StepVerb::Type : StepVerb::Caption;
        step.Text = line.Quoted(1);
    } else if (verb == "press") {
        line.End(2);
        step.Verb = StepVerb::Press;
        step.Key = line.Name(1);
        constexpr std::array<const char*, 6> Keys{"Tab",   "Shift+Tab", "Enter",
                                                  "Space", "Backspace", "End"};
        if (std::find(Keys.begin(), Keys.end(), step.Key) == Keys.end()) {
            line.Fail("no key called " + step.Key);
        }
    } else if (verb == "paste") {
        line.End(3);
        step.Verb = StepVerb::Paste;
        step.Control = line.Name(1);
        step.Text = line.Quoted(2);
    } else if (verb == "text") {
        step.Verb = StepVerb::Text;
        step.Control = line.Name(1);
        // Probed before the count is checked, because the optional word moves the text from index
        // 2 to 3 and raises the count from 3 to 4.
        step.Starting = line.IsWord(2, "starting");
        line.End(step.Starting ? 4 : 3);
        step.Text = line.Quoted(step.Starting ? 3 : 2);
    } else if (verb == "length") {
        line.End(3);
        step.Verb = StepVerb::Length;
        step.Control = line.Name(1);
        const std::string& count = line.Name(2);
        // Nine digits give at most 999999999, which fits even a 32-bit unsigned long, so
        // std::stoul cannot overflow.
        if (count.empty() || count.size() > 9 ||
            !std::all_of(count.begin(), count.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            line.Fail("a length expected");
        }
        step.Count = std::stoul(count);
    } else if (verb == "keys" || verb == "enabled" || verb == "disabled") {
        step.Verb = verb == "keys"      ? StepVerb::Keys
                    : verb == "enabled" ? StepVerb::Enabled
                                        : StepVerb::Disabled;
        step.Names = ControlNames(line, 1);
        // "keys" without names is meaningful: it expects no key to be enabled. An empty "enabled"
        // or "disabled" would hold for every window.
        if (step.Verb != StepVerb::Keys && step.Names.empty()) {
            line.Fail(verb + " names no control");
        }
    } else if (verb == "selected") {
        line.End(3);
        step.Verb = StepVerb::Selected;
        step.Control = line.Name(1);
        if (!line.IsWord(2, "all") && !line.IsWord(2, "none")) {
            line.Fail("all or none expected");
        }
        step.WholeText = line.IsWord(2, "all");
    } else if (verb == "box") {
        step.Verb = StepVerb::Box;
        step.Caption = line.Name(1);
        ReadBox(line, 2, step);
    } else if (verb == "exception") {
        // Caption stays empty here, which tells BoxUnmet to expect the program's title. A "box"
        // step cannot leave it empty, since an unquoted word has at least one character.
        step.Verb = StepVerb::Box;
        ReadBox(line, 1, step);
    } else {
        line.Fail("no step called " + verb);
    }
    return step;
}

// Counts UTF-8 code points by skipping continuation bytes, those of the form 10xxxxxx. The bytes
// C3 A9 of one accented letter count as 1.
std::size_t CharacterCount(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
    }));
}

std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) {
        joined += (joined.empty() ? "" : " ") + name;
    }
    return joined;
}

std::optional<std::string> TextUnmet(const ScenarioStep& step, const WindowView& window) {
    const std::string text = window.Text(step.Control);
    // rfind with position 0 tries only the start of the text, so this is a prefix test; an empty
    // expected prefix matches every text.
    const bool holds = step.Starting ? text.rfind(step.Text, 0) == 0 : text == step.Text;
    if (holds) {
        return std::nullopt;
    }
    return step.Control + " reads \"" + text.substr(0, 60) + "\"";
}

} // namespace

void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.Name;
}

std::vector<Scenario> ReadScenarios(const std::string& path) {
    // Binary mode leaves line ends as stored, so a carriage return can remain at the end of a
    // line; the trimming below removes it.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read the scenario table " + path);
    }
    std::vector<Scenario> scenarios;
    std::string raw;
    // Blank and comment lines are counted too, so the number in messages and in Line matches the
    // file.
    for (int number = 1; std::getline(file, raw); ++number) {
        const std::size_t first = raw.find_first_not_of(" \r");
        // A # marks a comment only as the first character after the indent; later in a line it
        // belongs to a word or text.
        if (first == std::string::npos || raw[first] == '#') {
            continue;
        }
        // Trimming cannot shorten a quoted text, because its closing quote is not a blank. A
        // character was found above, so this search succeeds too.
        const std::size_t last = raw.find_last_not_of(" \r");
        const LineReader line(path + ":" + std::to_string(number),
                              raw.substr(first, last - first + 1));
        if (line.IsWord(0, "scenario")) {
            line.End(2);
            const std::string& name = line.Name(1);
            if (!std::all_of(name.begin(), name.end(), [](char c) {
                    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9');
                })) {
                line.Fail("a scenario name of letters and digits expected");
            }
            if (std::any_of(scenarios.begin(), scenarios.end(),
                            [&](const Scenario& known) { return known.Name == name; })) {
                line.Fail(name + " twice");
            }
            scenarios.push_back(Scenario{name, {}});
            continue;
        }
        // Needed before scenarios.back() below, which is undefined on an empty vector.
        if (scenarios.empty()) {
            line.Fail("a step before the first scenario");
        }
        ScenarioStep step = ReadStep(line);
        step.Line = number;
        scenarios.back().Steps.push_back(std::move(step));
    }
    // The caller therefore gets at least one scenario, though a scenario may have no steps.
    if (scenarios.empty()) {
        throw std::runtime_error(path + ": no scenario");
    }
    return scenarios;
}

bool IsInput(const ScenarioStep& step) {
    return step.Verb == StepVerb::Click || step.Verb == StepVerb::Type ||
           step.Verb == StepVerb::Press || step.Verb == StepVerb::Paste;
}

// Stops at the first step that is not a box: for click, box, box, text and index 0 it returns two
// answers. Without a box right after the input, the result is empty.
std::vector<BoxAnswer> AnswersAfter(const Scenario& scenario, std::size_t index) {
    std::vector<BoxAnswer> answers;
    for (std::size_t next = index + 1;
         next < scenario.Steps.size() && scenario.Steps[next].Verb == StepVerb::Box; ++next) {
        answers.push_back(scenario.Steps[next].Answer);
    }
    return answers;
}

std::optional<std::string> Unmet(const ScenarioStep& step, const WindowView& window) {
    switch (step.Verb) {
    case StepVerb::Text:
        return TextUnmet(step, window);
    case StepVerb::Length: {
        const std::size_t length = CharacterCount(window.Text(step.Control));
        if (length == step.Count) {
            return std::nullopt;
        }
        return step.Control + " is " + std::to_string(length) + " characters long";
    }
    case StepVerb::Caption: {
        const std::string caption = window.Caption();
        if (caption == step.Text) {
            return std::nullopt;
        }
        return "the window's caption is \"" + caption + "\"";
    }
    case StepVerb::Focus: {
        const std::string focused = window.FocusedControl();
        if (focused == step.Control) {
            return std::nullopt;
        }
        return "the focus is on \"" + focused + "\"";
    }
    case StepVerb::Keys: {
        std::vector<std::string> enabled;
        // Asks about Button1 to Button20 in ascending order. The comparison below is ordered, so a
        // step must list its keys ascending and without repeats: "keys Button3 Button1" is never
        // met.
        for (int number = 1; number <= 20; ++number) {
            if (window.Enabled("Button" + std::to_string(number))) {
                enabled.push_back("Button" + std::to_string(number));
            }
        }
        if (enabled == step.Names) {
            return std::nullopt;
        }
        return "enabled keys: " + Joined(enabled);
    }
    case StepVerb::Enabled:
    case StepVerb::Disabled: {
        std::vector<std::string> wrong;
        // Gathers every control in the wrong state, so that one message names them all.
        for (const std::string& name : step.Names) {
            if (window.Enabled(name) != (step.Verb == StepVerb::Enabled)) {
                wrong.push_back(name);
            }
        }
        if (wrong.empty()) {
            return std::nullopt;
        }
        // The label is the state found, the opposite of the one expected.
        return (step.Verb == StepVerb::Enabled ? "disabled: " : "enabled: ") + Joined(wrong);
    }
    case StepVerb::Selected: {
        const bool holds = step.WholeText ? window.WholeTextSelected(step.Control)
                                          : window.NothingSelected(step.Control);
        if (holds) {
            return std::nullopt;
        }
        return step.Control +
               (step.WholeText ? " has not its whole text selected" : " has a selection");
    }
    // Input steps and box steps end here. Passing one is a mistake of the caller and not of the
    // table, hence logic_error.
    default:
        throw std::logic_error("line " + std::to_string(step.Line) + " expects nothing");
    }
}

std::optional<std::string> BoxUnmet(const ScenarioStep& step, const std::string& caption,
                                    const std::string& text, const std::string& programTitle) {
    // Both choices are existing strings, so the reference binds to one of the arguments without a
    // copy.
    const std::string& expectedCaption = step.Caption.empty() ? programTitle : step.Caption;
    const bool textHolds = step.Starting ? text.rfind(step.Text, 0) == 0 : text == step.Text;
    if (caption == expectedCaption && textHolds) {
        return std::nullopt;
    }
    return "a box \"" + caption + "\" reading \"" + text + "\"";
}
