/*
 * Gives run-time failures one base whose text is held by std::runtime_error and copied out by
 * Message(). The three floating-point errors fix their own wording and share EMathError, so one
 * handler can take them together; EConvertError stands beside that branch and takes its text from
 * the thrower.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace radix::runtime {

// The run-time library's exceptions. Every one carries the message that the exception box shows.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

class EConvertError : public Exception {
public:
    using Exception::Exception;
};

class EMathError : public Exception {
public:
    using Exception::Exception;
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

} // namespace radix::runtime
