// The digit loop of a long conversion in the software extended arithmetic, beside the same loop
// on the hardware long double; prints the ratio of the medians, software over hardware.
// Not pass/fail: the numbers are for reading.

#include "engine/ConvertPipeline.h"
#include "engine/TargetDigits.h"
#include "runtime/Extended.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace radix::engine;
using namespace radix::runtime;

namespace {

constexpr std::int32_t Precision = 9936;
constexpr std::int32_t TargetBase = 3;

// 0,5 from base 10 into base 3: 0.5 never reaches zero in base 3, so every digit is written.
const ConvertFields LongConversion{"0,5", "10", "3", "9936"};

// The same conversion with the fraction on the hardware: weight 1/10, the digit 5 times it, then
// the digit loop into the same cells with the same digit texts.
std::string HardwareConversion() {
    volatile long double sourceBase = 10;
    const long double weight = 1.0L / sourceBase;
    long double x = 0.0L + 5.0L * weight;
    DigitCells cells;
    std::int32_t digitCount = ConvertIntegerPart(cells, 0, TargetBase);
    if (x != 0.0L) {
        ++digitCount;
        cells[digitCount] = std::string(1, ',');
        const volatile long double base = TargetBase;
        std::int32_t i = 1;
        while (x != 0.0L && i <= Precision) {
            x = x * base;
            const auto digit = static_cast<std::int64_t>(x);
            cells[digitCount + i] = DigitText(digit);
            x = x - static_cast<long double>(digit);
            ++i;
        }
        digitCount += i - 1;
    }
    return JoinDigitCells(cells, digitCount);
}

void PipelineSoftware(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ConvertFieldTexts(LongConversion));
    }
}

void PipelineHardware(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(HardwareConversion());
    }
}

// The arithmetic alone: multiply, truncate, fractional part, without the digit texts.
void DigitLoopSoftware(benchmark::State& state) {
    const Extended base = Extended::FromInt64(TargetBase);
    const Extended start = Extended::FromInt64(1) / Extended::FromInt64(2);
    for (auto _ : state) {
        Extended x = start;
        std::int64_t digits = 0;
        for (std::int32_t i = 0; i < Precision; ++i) {
            x = x * base;
            digits += x.Trunc();
            x = x.Frac();
        }
        // A copy, so that the loop may keep x in registers, as the engine's own loop does.
        auto last = x;
        benchmark::DoNotOptimize(digits);
        benchmark::DoNotOptimize(last);
    }
}

void DigitLoopHardware(benchmark::State& state) {
    volatile long double startValue = 0.5L;
    volatile long double baseValue = TargetBase;
    const long double start = startValue;
    const long double base = baseValue;
    for (auto _ : state) {
        long double x = start;
        std::int64_t digits = 0;
        for (std::int32_t i = 0; i < Precision; ++i) {
            x = x * base;
            const auto digit = static_cast<std::int64_t>(x);
            digits += digit;
            x = x - static_cast<long double>(digit);
        }
        // A copy, so that the loop may keep x in registers, as the engine's own loop does.
        auto last = x;
        benchmark::DoNotOptimize(digits);
        benchmark::DoNotOptimize(last);
    }
}

constexpr int Repetitions = 21;

// Each benchmark in microseconds, its repetitions summed up as aggregates only.
void RegisterBenchmarks() {
    const std::pair<const char*, void (*)(benchmark::State&)> benchmarks[] = {
        {"PipelineSoftware", PipelineSoftware},
        {"PipelineHardware", PipelineHardware},
        {"DigitLoopSoftware", DigitLoopSoftware},
        {"DigitLoopHardware", DigitLoopHardware},
    };
    for (const auto& [name, function] : benchmarks) {
        benchmark::RegisterBenchmark(name, function)
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(Repetitions)
            ->ReportAggregatesOnly();
    }
}

// The console report, keeping each benchmark's median for the ratios at the end.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override {
        for (const Run& run : reports) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(reports);
    }

    void PrintRatio(const std::string& name) const {
        const auto software = medians_.find(name + "Software");
        const auto hardware = medians_.find(name + "Hardware");
        if (software == medians_.end() || hardware == medians_.end()) {
            return;
        }
        std::printf("%s: software %.1f us, hardware %.1f us (medians), software/hardware %.3f\n",
                    name.c_str(), software->second, hardware->second,
                    software->second / hardware->second);
    }

private:
    std::map<std::string, double> medians_;
};

} // namespace

int main(int argc, char** argv) {
    // The repetitions of the four benchmarks run interleaved in random order, so that a busy
    // machine slows each of them alike; a flag on the command line comes later and wins.
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave.data());
    int count = static_cast<int>(arguments.size());
    RegisterBenchmarks();
    benchmark::Initialize(&count, arguments.data());
    argc = count;
    argv = arguments.data();
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    const std::string software = ConvertFieldTexts(LongConversion).ResultText;
    std::printf("0,5 from base 10 to base 3 at precision %d: %zu characters, %s on the hardware\n",
                Precision, software.size(),
                software == HardwareConversion() ? "the same" : "DIFFERENT");
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("Pipeline");
    reporter.PrintRatio("DigitLoop");
    benchmark::Shutdown();
    return 0;
}
