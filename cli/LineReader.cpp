#include "cli/LineReader.h"

#include "cli/StandardStreams.h"

#include <cstring>
#include <span>

namespace radix::cli {

namespace {

constexpr std::size_t ChunkSize = std::size_t{64} * 1024;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string_view WithoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

} // namespace

LineReader::LineReader() : buffer_(ChunkSize, '\0') {}

bool LineReader::NextLine(std::string_view& line) {
    for (;;) {
        if (atStart_) {
            // Decided as soon as the first bytes are known not to be a mark, so that a short first
            // line is answered without waiting for more input.
            const std::string_view first = std::string_view(buffer_).substr(start_, end_ - start_);
            if (first.starts_with(ByteOrderMark)) {
                start_ += ByteOrderMark.size();
                atStart_ = false;
            } else if (atEnd_ || !ByteOrderMark.starts_with(first)) {
                atStart_ = false;
            }
        }
        if (!atStart_) {
            const void* found = std::memchr(buffer_.data() + start_, '\n', end_ - start_);
            if (found != nullptr) {
                const auto lineEnd =
                    static_cast<std::size_t>(static_cast<const char*>(found) - buffer_.data());
                line = WithoutCarriageReturn(
                    std::string_view(buffer_).substr(start_, lineEnd - start_));
                start_ = lineEnd + 1;
                return true;
            }
        }
        if (atEnd_) {
            if (start_ == end_ || !problem_.empty()) {
                return false;
            }
            line = WithoutCarriageReturn(std::string_view(buffer_).substr(start_, end_ - start_));
            start_ = end_;
            return true;
        }
        if (!ReadMore()) {
            atEnd_ = true;
        }
    }
}

bool LineReader::ReadMore() {
    // Keep the unfinished line at the front and make room after it for at least one chunk.
    buffer_.erase(0, start_);
    end_ -= start_;
    start_ = 0;
    if (buffer_.size() - end_ < ChunkSize) {
        buffer_.resize(end_ + ChunkSize);
    }
    InputChunk chunk = ReadInput(std::span<char>(buffer_.data() + end_, buffer_.size() - end_));
    if (!chunk.Problem.empty()) {
        problem_ = std::move(chunk.Problem);
        return false;
    }
    end_ += chunk.Size;
    return chunk.Size > 0;
}

} // namespace radix::cli
