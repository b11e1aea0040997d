/*
 * Renders a finished Working as one plain-text report. RenderWorking starts the string and passes
 * it by reference to one function per section; these only add to its end, so the order of the
 * calls is the order of reading. The source sum is written on every call, the integer, fraction
 * and engine sections only when their optional holds a value.
 */
#include "exact/Working.h"

#include <algorithm>

namespace radix::exact {

namespace {

// Columns count characters, not bytes: a UTF-8 continuation byte starts none.
std::size_t CharacterCount(std::string_view text) {
    // “цифра” is ten bytes but counts as five, so a Cyrillic header pads like a Latin one.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
    }));
}

void AppendLine(std::string& out, std::string_view indent, std::string_view text) {
    // Empty text adds neither indent nor line break, so callers pass optional lines without a
    // check.
    if (!text.empty()) {
        out.append(indent).append(text).append("\n");
    }
}

// Rows of cells, each column as wide as its widest cell, two spaces between; no trailing spaces.
void AppendColumns(std::string& out, const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        // Rows may differ in length: the multiplication header has four cells and its rows five,
        // so the widths grow to the longest row.
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t i = 0; i < row.size(); ++i) {
            widths[i] = std::max(widths[i], CharacterCount(row[i]));
        }
    }
    for (const auto& row : rows) {
        std::string line = "  ";
        for (std::size_t i = 0; i < row.size(); ++i) {
            line += row[i];
            if (i + 1 < row.size()) {
                // The first pass made the width at least this cell's count, so the unsigned
                // difference cannot wrap. In a column whose widest cell is “цифра”, the cell “7”
                // gets 5 - 1 + 2 = 6 spaces.
                line.append(widths[i] - CharacterCount(row[i]) + 2, ' ');
            }
        }
        // An empty last cell, such as a missing mark, leaves the padding of the cell before it; a
        // line of spaces alone gives npos + 1 = 0 and is emptied.
        line.erase(line.find_last_not_of(' ') + 1);
        out += line + "\n";
    }
}

void AppendSource(std::string& out, const SourceValueTable& source) {
    out += source.Title + "\n";
    for (std::size_t i = 0; i < source.Terms.size(); ++i) {
        const SourceTerm& term = source.Terms[i];
        std::string line = (i == 0 ? "  " : "+ ") + term.Digit + "·" + term.Weight;
        if (!term.Value.empty()) {
            line += " = " + term.Value;
        }
        out += line + "\n";
    }
    AppendLine(out, "  ", source.NotShown);
    AppendLine(out, "= ", source.Sum);
}

void AppendDivisions(std::string& out, const DivisionTable& table) {
    out += "\n" + table.Title + "\n";
    if (!table.Rows.empty()) {
        std::vector<std::vector<std::string>> rows = {table.Columns};
        for (const DivisionRow& row : table.Rows) {
            rows.push_back({row.Dividend, row.Quotient, row.Remainder, row.Digit});
        }
        AppendColumns(out, rows);
    }
    AppendLine(out, "  ", table.NotShown);
    AppendLine(out, "  ", table.Rule);
}

std::string MarkText(RowMark mark) {
    switch (mark) {
    case RowMark::PeriodStart:
        return "← начало периода";
    case RowMark::PeriodReturns:
        return "← дробь вернулась: дальше цифры повторяются";
    case RowMark::None:
        break;
    }
    return {};
}

void AppendMultiplications(std::string& out, const MultiplicationTable& table) {
    out += "\n" + table.Title + "\n";
    if (!table.Rows.empty()) {
        std::vector<std::vector<std::string>> rows = {table.Columns};
        for (const MultiplicationRow& row : table.Rows) {
            rows.push_back({row.Fraction, row.Product, row.Digit, row.Carried, MarkText(row.Mark)});
        }
        AppendColumns(out, rows);
    }
    AppendLine(out, "  ", table.NotShown);
}

void AppendEngine(std::string& out, const EngineComparison& engine) {
    out += "\n" + engine.Title + "\n";
    AppendColumns(out, {{"хранится:", engine.EngineValue},
                        {"введено:", engine.ExactValue},
                        {"80 бит:", engine.EngineResult},
                        {"точно:", engine.ExactResult}});
    AppendLine(out, "  ", engine.Verdict);
    AppendLine(out, "  ", engine.Reason);
}

} // namespace

std::string RenderWorking(const Working& working) {
    // The blank line is added here because AppendSource, unlike the later sections, writes none
    // before its title.
    std::string out = "Точный результат: " + working.ExactText + "\n" + working.Verdict + "\n\n";
    AppendSource(out, working.Source);
    if (working.Integer) {
        AppendDivisions(out, *working.Integer);
    }
    if (working.Fraction) {
        AppendMultiplications(out, *working.Fraction);
    }
    if (working.Engine) {
        AppendEngine(out, *working.Engine);
    }
    return out;
}

} // namespace radix::exact
