#pragma once

#include "engine/ConvertPipeline.h"
#include "exact/ExactConversion.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace radix::exact {

// The working of one conversion, as a teacher writes it on the board. Every text is ready to
// show; the numbers of the tables are decimal, the fractions of the multiplication table are
// written in the source base (where they always end) and the digits in the target base. Every
// table is bounded: what is left out is said in its NotShown line (empty when all is shown).

// One term of the source value: a digit times its place weight.
struct SourceTerm {
    std::string Digit;  // "5", "B"
    std::string Weight; // "10^1", "10^-1"
    std::string Value;  // the term's value in decimal: "10", "0,5", "1/3"
};

struct SourceValueTable {
    std::string Title;             // «Значение исходного числа»
    std::vector<SourceTerm> Terms; // the most significant first
    std::string Sum;               // the sum of the terms, in decimal ("12,5", "1/3")
    std::string NotShown;          // «не показаны ещё 999980 слагаемых»
};

struct DivisionRow {
    std::string Dividend, Quotient, Remainder, Digit;
};

struct DivisionTable {
    std::string Title;                // «Целая часть: деление на 2»
    std::vector<std::string> Columns; // «делимое», «частное», «остаток», «цифра»
    std::vector<DivisionRow> Rows;
    std::string Rule; // «цифры читаются от последней строки к первой: 1100»
    std::string NotShown;
};

enum class RowMark {
    None,
    PeriodStart,  // the first row of the period
    PeriodReturns // its fraction is that of the period's first row: from here the digits repeat
};

struct MultiplicationRow {
    std::string Fraction, Product, Digit, Carried;
    RowMark Mark = RowMark::None;
};

struct MultiplicationTable {
    std::string Title; // «Дробная часть: умножение на 2»
    std::vector<std::string> Columns; // «дробь», «произведение», «цифра», «дальше»
    std::vector<MultiplicationRow> Rows;
    std::string NotShown; // «не показаны ещё 4 строки: повторение периода»
};

// The fraction as the 80-bit engine stores it, beside the exact one.
struct EngineComparison {
    std::string Title;        // «80-битное значение»
    std::string EngineValue;  // the stored binary fraction written out exactly, in decimal
    std::string ExactValue;   // the typed fraction in decimal, to as many places
    std::string EngineResult; // the 80-bit answer
    std::string ExactResult;  // the exact digits, cut as the 80-bit answer
    // The first fraction place (from 1) where the 80-bit digits differ from the exact ones;
    // 0 when already the integer parts differ; nothing when every digit agrees.
    std::optional<std::size_t> FirstDifferentPlace;
    std::string Verdict; // «совпадают» or «расходятся с 3-го знака после запятой»
    std::string Reason; // one line: why they may differ
};

struct Working {
    std::string ExactText; // as ExactText() writes it
    std::string Verdict;   // as Verdict() writes it
    SourceValueTable Source;
    std::optional<DivisionTable> Integer;        // nothing when the integer part is zero
    std::optional<MultiplicationTable> Fraction; // nothing when there is no fraction
    std::optional<EngineComparison> Engine;      // nothing when there is no fraction
};

// The working of a conversion the engine accepted: the fields as engine::ConvertDefaultedTexts got
// them (defaults in place) and the result text it gave (empty when it refused only a value beyond
// 2^63 - 1: then there is no comparison). Nothing for fields it would refuse, or a
// source base outside 2 to 16. Its cost is bounded by the precision and by the table limits, not
// by the length of the number, beyond one exact reading of the number.
std::optional<Working> ExplainConversion(const engine::ConvertFields& defaultedFields,
                                         std::string_view engineResult);

// All of it as plain text: titles, aligned columns (a UTF-8 character counts as one column),
// lines ending in "\n". The converter's --explain prints it as it is.
std::string RenderWorking(const Working& working);

} // namespace radix::exact
