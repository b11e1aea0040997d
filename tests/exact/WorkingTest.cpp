// The working's tables against tables worked out by hand, as on the board.
#include "exact/Working.h"

#include "engine/ConvertPipeline.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace radix;
using namespace radix::exact;

// Runs the 80-bit conversion first, because the working takes its result text to compare with the
// exact digits. The fields have to be ones that the engine accepts.
Working WorkingOf(const engine::ConvertFields& fields) {
    const engine::ConvertOutcome outcome = engine::ConvertDefaultedTexts(fields);
    EXPECT_EQ(outcome.Fault, engine::ConvertFault::None);
    std::optional<Working> working = ExplainConversion(fields, outcome.ResultText);
    EXPECT_TRUE(working.has_value());
    // ASSERT cannot be used in a function that returns a value, so a missing working is reported
    // above and replaced by an empty one here, instead of reading an empty optional.
    return working.value_or(Working{});
}

// One step of the multiplication: the fraction times the target base gives the product, its
// integer part is the digit, and the rest is carried into the next row as its fraction. The
// default mark lets rows outside the period's start and return leave it out.
struct Row {
    std::string Fraction, Product, Digit, Carried;
    RowMark Mark = RowMark::None;
};

void ExpectRows(const MultiplicationTable& table, const std::vector<Row>& rows) {
    // Guards the indexing below. On a different size it returns from this helper only, and the
    // calling test goes on.
    ASSERT_EQ(table.Rows.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        EXPECT_EQ(table.Rows[i].Fraction, rows[i].Fraction);
        EXPECT_EQ(table.Rows[i].Product, rows[i].Product);
        EXPECT_EQ(table.Rows[i].Digit, rows[i].Digit);
        EXPECT_EQ(table.Rows[i].Carried, rows[i].Carried);
        EXPECT_EQ(table.Rows[i].Mark, rows[i].Mark);
    }
}

TEST(Working, OfAnIntegerDividesAndReadsUpwards) {
    const Working working = WorkingOf({"12", "10", "2", "0"});
    EXPECT_EQ(working.ExactText, "1100");
    EXPECT_EQ(working.Verdict, "целое число");
    // Has to hold before the terms are read by index.
    ASSERT_EQ(working.Source.Terms.size(), 2u);
    EXPECT_EQ(working.Source.Terms[0].Weight, "10^1");
    EXPECT_EQ(working.Source.Terms[0].Value, "10");
    EXPECT_EQ(working.Source.Terms[1].Weight, "10^0");
    EXPECT_EQ(working.Source.Sum, "12");
    ASSERT_TRUE(working.Integer.has_value());
    // Each quotient is the next row's dividend, and the rows end once the quotient is 0: 12, 6, 3,
    // 1. The remainders 0, 0, 1, 1 read from the bottom give 1100.
    const std::vector<DivisionRow> divisions = {
        {"12", "6", "0", "0"}, {"6", "3", "0", "0"}, {"3", "1", "1", "1"}, {"1", "0", "1", "1"}};
    ASSERT_EQ(working.Integer->Rows.size(), divisions.size());
    for (std::size_t i = 0; i < divisions.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        EXPECT_EQ(working.Integer->Rows[i].Dividend, divisions[i].Dividend);
        EXPECT_EQ(working.Integer->Rows[i].Quotient, divisions[i].Quotient);
        EXPECT_EQ(working.Integer->Rows[i].Remainder, divisions[i].Remainder);
        EXPECT_EQ(working.Integer->Rows[i].Digit, divisions[i].Digit);
    }
    EXPECT_EQ(working.Integer->Rule, "цифры читаются от последней строки к первой: 1100");
    EXPECT_FALSE(working.Fraction.has_value());
    // Without a fraction there is no comparison with the 80-bit value either.
    EXPECT_FALSE(working.Engine.has_value());
}

TEST(Working, OfAnEndingFractionStopsAtZero) {
    const Working working = WorkingOf({"0,375", "10", "2", "10"});
    EXPECT_EQ(working.ExactText, "0,011");
    // An integer part of 0 gets no division table, although the result still starts with "0,".
    EXPECT_FALSE(working.Integer.has_value());
    ASSERT_TRUE(working.Fraction.has_value());
    // The last carried part is written "0", without a comma, and ends the table after 3 rows
    // although the precision allows 10.
    ExpectRows(
        *working.Fraction,
        {{"0,375", "0,75", "0", "0,75"}, {"0,75", "1,5", "1", "0,5"}, {"0,5", "1,0", "1", "0"}});
    EXPECT_EQ(working.Fraction->NotShown, "");
    ASSERT_TRUE(working.Engine.has_value());
    EXPECT_EQ(working.Engine->EngineValue, "0,375"); // 3/8 is a binary fraction
    EXPECT_EQ(working.Engine->ExactValue, "0,375");
    // Empty means that the two results agree in every place.
    EXPECT_EQ(working.Engine->FirstDifferentPlace, std::nullopt);
}

TEST(Working, OfARepeatingFractionMarksThePeriod) {
    // The table stops at the first row whose fraction has been seen before. For 0,1 into base 2
    // that is row 6, where 0,2 comes back, so precision 10 leaves 4 rows unshown. Cut at precision
    // 3, the same table lacks 3 rows: those for 0,8 and 0,6 and the one that shows the return.
    const struct {
        const char* Name;
        engine::ConvertFields Fields;
        std::vector<Row> Rows;
        std::string NotShown;
    } cases[] = {
        {"0,1 into base 2, beyond one period",
         {"0,1", "10", "2", "10"},
         {{"0,1", "0,2", "0", "0,2"},
          {"0,2", "0,4", "0", "0,4", RowMark::PeriodStart},
          {"0,4", "0,8", "0", "0,8"},
          {"0,8", "1,6", "1", "0,6"},
          {"0,6", "1,2", "1", "0,2"},
          {"0,2", "0,4", "0", "0,4", RowMark::PeriodReturns}},
         "не показаны ещё 4 строки: повторение периода"},
        {"0,1 into base 2, cut inside the period",
         {"0,1", "10", "2", "3"},
         {{"0,1", "0,2", "0", "0,2"},
          {"0,2", "0,4", "0", "0,4", RowMark::PeriodStart},
          {"0,4", "0,8", "0", "0,8"}},
         "не показаны ещё 3 строки: остаток периода"},
        {"a third from base 3, written in base 3",
         {"0,1", "3", "10", "3"},
         {{"0,1", "10,1", "3", "0,1", RowMark::PeriodStart},
          {"0,1", "10,1", "3", "0,1", RowMark::PeriodReturns}},
         "не показана ещё 1 строка: повторение периода"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const Working working = WorkingOf(c.Fields);
        ASSERT_TRUE(working.Fraction.has_value());
        // In the base 3 case the fractions and products stay in the source base: 1/3 * 10 is 3 and
        // 1/3, written 10,1. The digit 3 is already one of the target base.
        ExpectRows(*working.Fraction, c.Rows);
        EXPECT_EQ(working.Fraction->NotShown, c.NotShown);
    }
}

TEST(Working, ShowsWhereThe80BitDigitsLeaveTheExactOnes) {
    const Working working = WorkingOf({"3,14", "10", "10", "5"});
    EXPECT_EQ(working.ExactText, "3,14");
    ASSERT_TRUE(working.Engine.has_value());
    EXPECT_EQ(working.Engine->EngineResult, "3,13999");
    EXPECT_EQ(working.Engine->ExactResult, "3,14");
    // Places count from 1 after the comma: 3,13999 and 3,14 share the 1 and differ at 3 against 4.
    EXPECT_EQ(working.Engine->FirstDifferentPlace, 2u);
    EXPECT_EQ(working.Engine->Verdict,
              "80-битные цифры расходятся с точными с 2-го знака после запятой");
    EXPECT_EQ(working.Engine->ExactValue, "0,14");
    // Not 0,14: no binary fraction is.
    EXPECT_NE(working.Engine->EngineValue, "0,14");
    // A search backwards from position 0 can match only there, so this tests the beginning of the
    // text. The stored value is thus not below 0,14, and cutting its own digits would give
    // 3,14000; the nines come from the 80-bit steps that produce the digits.
    EXPECT_EQ(working.Engine->EngineValue.rfind("0,1400000000000000000", 0), 0u);
}

TEST(Working, StaysSmallForAHugeNumber) {
    const std::string integer(5000, '7');
    const std::string fraction(5000, '3');
    // Beyond the 80-bit range: the working the converter's --exact --explain gives.
    const std::optional<Working> explained =
        ExplainConversion({integer + "," + fraction, "10", "2", "20"}, "");
    ASSERT_TRUE(explained.has_value());
    const Working& working = *explained;
    EXPECT_FALSE(working.Engine.has_value());
    // The number has 10000 digits and so 10000 terms; 24 shown leave the 9976 that the note
    // counts.
    EXPECT_EQ(working.Source.Terms.size(), 24u);
    EXPECT_EQ(working.Source.NotShown,
              "не показаны ещё 9976 слагаемых; сумма длиннее 40 цифр не показана");
    ASSERT_TRUE(working.Integer.has_value());
    // The table is present but has no rows, and its note gives the reason. Code that draws it
    // cannot take a present table for a filled one.
    EXPECT_TRUE(working.Integer->Rows.empty());
    EXPECT_EQ(working.Integer->NotShown,
              "целая часть длиннее 40 десятичных цифр: таблица не показана");
    ASSERT_TRUE(working.Fraction.has_value());
    EXPECT_TRUE(working.Fraction->Rows.empty());
    EXPECT_EQ(working.Fraction->NotShown, "дробь длиннее 1000 цифр: таблица не показана");
}

TEST(Working, RendersAlignedText) {
    const Working working = WorkingOf({"12,5", "10", "2", "4"});
    // Compares the whole text, spaces included. A column is as wide as its widest cell plus two
    // spaces: "делимое" has 7 letters, so "12" is followed by 7 spaces. Widths count letters and
    // not bytes, since a Cyrillic letter takes two bytes in UTF-8. The last column gets no
    // padding.
    EXPECT_EQ(RenderWorking(working), "Точный результат: 1100,1\n"
                                      "конечная дробь, 1 знак после запятой\n"
                                      "\n"
                                      "Значение исходного числа\n"
                                      "  1·10^1 = 10\n"
                                      "+ 2·10^0 = 2\n"
                                      "+ 5·10^-1 = 0,5\n"
                                      "= 12,5\n"
                                      "\n"
                                      "Целая часть: деление на 2\n"
                                      "  делимое  частное  остаток  цифра\n"
                                      "  12       6        0        0\n"
                                      "  6        3        0        0\n"
                                      "  3        1        1        1\n"
                                      "  1        0        1        1\n"
                                      "  цифры читаются от последней строки к первой: 1100\n"
                                      "\n"
                                      "Дробная часть: умножение на 2\n"
                                      "  дробь  произведение  цифра  дальше\n"
                                      "  0,5    1,0           1      0\n"
                                      "\n"
                                      "80-битное значение\n"
                                      "  хранится:  0,5\n"
                                      "  введено:   0,5\n"
                                      "  80 бит:    1100,1\n"
                                      "  точно:     1100,1\n"
                                      "  80-битные цифры совпадают с точными\n"
                                      "  дробь хранится в 80 битах точно\n");
}

} // namespace
