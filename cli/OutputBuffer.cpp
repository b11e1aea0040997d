#include "cli/OutputBuffer.h"

namespace radix::cli {

OutputBuffer::OutputBuffer(OutputStream stream, bool lineBuffered)
    : stream_(stream), lineBuffered_(lineBuffered) {
    pending_.reserve(Capacity);
}

void OutputBuffer::Write(std::string_view text) {
    if (!Failed()) {
        pending_.append(text);
    }
}

void OutputBuffer::EndLine() {
    Write("\n");
    // Only whole lines leave, so a character's bytes are never split between two writes.
    if (lineBuffered_ || pending_.size() >= Capacity) {
        Flush();
    }
}

bool OutputBuffer::Flush() {
    if (!Failed() && !pending_.empty()) {
        problem_ = WriteAll(stream_, pending_);
        pending_.clear();
    }
    return !Failed();
}

} // namespace radix::cli
