#pragma once

// The exceptions the extended arithmetic raises, out of line so that the paths that raise them
// stay out of the digit loop.
namespace extended_detail {

[[noreturn]] void RaiseOverflow();
[[noreturn]] void RaiseInvalid();
[[noreturn]] void RaiseZeroDivide();

} // namespace extended_detail
