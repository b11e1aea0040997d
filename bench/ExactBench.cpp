// The exact conversion and the working beside the 80-bit conversion of the same fields, and the
// period length of a million-digit fraction. Not pass/fail: the numbers are for reading.

#include "engine/ConvertPipeline.h"
#include "exact/ExactConversion.h"
#include "exact/Working.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <random>
#include <string>

namespace {

std::string RandomFraction(std::size_t digits, unsigned seed) {
    std::mt19937 generator(seed);
    std::string text = "0,";
    for (std::size_t i = 0; i < digits; ++i) {
        text += static_cast<char>('0' + generator() % 10);
    }
    // The last digit prime to 10: the denominator keeps every power of 2 and of 5.
    text.back() = '7';
    return text;
}

// The longest conversion the program is designed for, and two long fractions into base 3 at the
// same precision: the second one's working has a table of every digit.
const radix::engine::ConvertFields Longest{"0,5", "10", "3", "9936"};
const radix::engine::ConvertFields TenThousand{RandomFraction(10000, 1), "10", "3", "9936"};
const radix::engine::ConvertFields WidestTable{RandomFraction(1000, 2), "10", "3", "9936"};
const radix::engine::ConvertFields Million{RandomFraction(1000000, 3), "10", "2", "20"};

void Engine(benchmark::State& state, const radix::engine::ConvertFields& fields) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(radix::engine::ConvertDefaultedTexts(fields));
    }
}

void Exact(benchmark::State& state, const radix::engine::ConvertFields& fields) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            radix::exact::ExactText(radix::exact::ConvertExactly(fields).Conversion));
    }
}

void Working(benchmark::State& state, const radix::engine::ConvertFields& fields) {
    const std::string engineResult = radix::engine::ConvertDefaultedTexts(fields).ResultText;
    for (auto _ : state) {
        const auto working = radix::exact::ExplainConversion(fields, engineResult);
        benchmark::DoNotOptimize(radix::exact::RenderWorking(*working));
    }
}

// The exact value and the period length, counted and written out in decimal.
void PeriodLength(benchmark::State& state, const radix::engine::ConvertFields& fields) {
    for (auto _ : state) {
        const auto outcome = radix::exact::ConvertExactly(fields);
        benchmark::DoNotOptimize(radix::exact::PeriodLengthDigitCount(outcome.Conversion));
    }
}

void PeriodLengthText(benchmark::State& state, const radix::engine::ConvertFields& fields) {
    const auto outcome = radix::exact::ConvertExactly(fields);
    for (auto _ : state) {
        benchmark::DoNotOptimize(radix::exact::PeriodLengthText(outcome.Conversion));
    }
}

constexpr int Repetitions = 5;

void Register(const char* name,
              void (*function)(benchmark::State&, const radix::engine::ConvertFields&),
              const radix::engine::ConvertFields& fields, benchmark::TimeUnit unit) {
    benchmark::RegisterBenchmark(name, function, fields)
        ->Unit(unit)
        ->Repetitions(Repetitions)
        ->ReportAggregatesOnly()
        ->DisplayAggregatesOnly();
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    Register("Longest/Engine", Engine, Longest, benchmark::kMillisecond);
    Register("Longest/Exact", Exact, Longest, benchmark::kMillisecond);
    Register("Longest/Working", Working, Longest, benchmark::kMillisecond);
    Register("TenThousandDigits/Engine", Engine, TenThousand, benchmark::kMillisecond);
    Register("TenThousandDigits/Exact", Exact, TenThousand, benchmark::kMillisecond);
    Register("TenThousandDigits/Working", Working, TenThousand, benchmark::kMillisecond);
    Register("WidestTable/Engine", Engine, WidestTable, benchmark::kMillisecond);
    Register("WidestTable/Working", Working, WidestTable, benchmark::kMillisecond);
    Register("MillionDigits/Engine", Engine, Million, benchmark::kMillisecond);
    Register("MillionDigits/ExactAndPeriodLength", PeriodLength, Million, benchmark::kMillisecond);
    Register("MillionDigits/PeriodLengthText", PeriodLengthText, Million, benchmark::kMillisecond);
    Register("MillionDigits/Working", Working, Million, benchmark::kMillisecond);
    const auto million = radix::exact::ConvertExactly(Million).Conversion;
    std::printf("a million-digit fraction into base 2: %s, its period length has %zu digits\n",
                radix::exact::Verdict(million).c_str(),
                radix::exact::PeriodLengthDigitCount(million));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
