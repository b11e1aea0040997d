#pragma once

// The hardware x87 unit as the oracle for the software extended arithmetic. Available only where
// long double is the x87 80-bit format with a 64-bit significand (x86-64 or 32-bit x86 with GCC
// or clang, the 32-bit Windows build among them).

#include "runtime/Exceptions.h"
#include "runtime/Extended.h"

#include <cfenv>
#include <cfloat>
#include <cstdint>
#include <cstring>

namespace radix::runtime {

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__)) &&     \
    LDBL_MANT_DIG == 64
#define RADIX_HAVE_X87_REFERENCE 1
#else
#define RADIX_HAVE_X87_REFERENCE 0
#endif

#define RADIX_X87_SKIP_MESSAGE                                                                     \
    "the x87 reference needs x86 with GCC or clang, where long double is the 80-bit format"

// Which exception an operation raises (with invalid, zero-divide and overflow unmasked).
enum class Fault { None, InvalidOp, ZeroDivide, Overflow };

inline const char* FaultName(Fault fault) {
    switch (fault) {
    case Fault::None:
        return "none";
    case Fault::InvalidOp:
        return "EInvalidOp";
    case Fault::ZeroDivide:
        return "EZeroDivide";
    case Fault::Overflow:
        return "EOverflow";
    }
    return "?";
}

// The outcome of one operation: its fault, and its value when there is none.
struct Outcome {
    Fault Raised = Fault::None;
    Extended Value;
    std::int64_t Integer = 0;
};

inline bool SameOutcome(const Outcome& a, const Outcome& b) {
    return a.Raised == b.Raised &&
           (a.Raised != Fault::None || (SameBits(a.Value, b.Value) && a.Integer == b.Integer));
}

// Runs a software operation, turning its exception into a Fault.
template <class Operation>
Outcome InSoftware(Operation operation) {
    Outcome outcome;
    try {
        operation(outcome);
    } catch (const EInvalidOp&) {
        outcome = {Fault::InvalidOp, Extended(), 0};
    } catch (const EZeroDivide&) {
        outcome = {Fault::ZeroDivide, Extended(), 0};
    } catch (const EOverflow&) {
        outcome = {Fault::Overflow, Extended(), 0};
    }
    return outcome;
}

#if RADIX_HAVE_X87_REFERENCE

inline long double ToHardware(Extended x) {
    long double result = 0;
    const std::uint64_t significand = x.Significand();
    const std::uint16_t signExponent =
        static_cast<std::uint16_t>((x.Negative() ? 0x8000u : 0u) | x.BiasedExponent());
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signExponent, 2);
    std::memcpy(&result, bytes, sizeof result);
    return result;
}

inline Extended FromHardware(long double x) {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &x, sizeof bytes);
    std::uint64_t significand;
    std::uint16_t signExponent;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signExponent, bytes + 8, 2);
    return Extended::FromBits((signExponent & 0x8000u) != 0,
                              static_cast<std::uint16_t>(signExponent & 0x7FFFu), significand);
}

// Runs a hardware operation with every exception masked and reads the flags it raised: these are
// the exceptions the unit would have raised with them unmasked.
template <class Operation>
Outcome OnHardware(Operation operation) {
    Outcome outcome;
    std::feclearexcept(FE_ALL_EXCEPT);
    operation(outcome);
    const int flags = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    if ((flags & FE_INVALID) != 0) {
        outcome = {Fault::InvalidOp, Extended(), 0};
    } else if ((flags & FE_DIVBYZERO) != 0) {
        outcome = {Fault::ZeroDivide, Extended(), 0};
    } else if ((flags & FE_OVERFLOW) != 0) {
        outcome = {Fault::Overflow, Extended(), 0};
    }
    return outcome;
}

inline Outcome HardwareAdd(Extended a, Extended b) {
    return OnHardware([&](Outcome& o) {
        volatile long double x = ToHardware(a), y = ToHardware(b);
        volatile long double r = x + y;
        o.Value = FromHardware(r);
    });
}

inline Outcome HardwareSubtract(Extended a, Extended b) {
    return OnHardware([&](Outcome& o) {
        volatile long double x = ToHardware(a), y = ToHardware(b);
        volatile long double r = x - y;
        o.Value = FromHardware(r);
    });
}

inline Outcome HardwareMultiply(Extended a, Extended b) {
    return OnHardware([&](Outcome& o) {
        volatile long double x = ToHardware(a), y = ToHardware(b);
        volatile long double r = x * y;
        o.Value = FromHardware(r);
    });
}

inline Outcome HardwareDivide(Extended a, Extended b) {
    return OnHardware([&](Outcome& o) {
        volatile long double x = ToHardware(a), y = ToHardware(b);
        volatile long double r = x / y;
        o.Value = FromHardware(r);
    });
}

inline Outcome HardwareFromInt64(std::int64_t value) {
    return OnHardware([&](Outcome& o) {
        volatile std::int64_t v = value;
        volatile long double r = static_cast<long double>(v);
        o.Value = FromHardware(r);
    });
}

// fisttp truncates toward zero whatever the rounding mode and raises invalid out of range.
inline Outcome HardwareTrunc(Extended a) {
    return OnHardware([&](Outcome& o) {
        const long double x = ToHardware(a);
        long long r;
        asm volatile("fldt %1\n\tfisttpll %0" : "=m"(r) : "m"(x));
        o.Integer = r;
    });
}

// The fractional part as the run-time library forms it: rounding toward zero for the step,
// x - frndint(x).
inline Outcome HardwareFrac(Extended a) {
    return OnHardware([&](Outcome& o) {
        std::fesetround(FE_TOWARDZERO);
        volatile long double x = ToHardware(a);
        long double whole;
        asm volatile("frndint" : "=t"(whole) : "0"(x));
        volatile long double r = x - whole;
        std::fesetround(FE_TONEAREST);
        o.Value = FromHardware(r);
    });
}

#endif

} // namespace radix::runtime
