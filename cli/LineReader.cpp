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

bool LineReader::NextPiece(std::string_view& piece, bool& endsLine) {
    for (;;) {
        SkipByteOrderMark();
        const std::string_view unread = std::string_view(buffer_).substr(start_, end_ - start_);
        if (!atStart_) {
            // Only bytes not handed out yet are searched, so each is searched once.
            const std::size_t lineEnd = unread.find('\n');
            if (lineEnd != std::string_view::npos) {
                piece = WithoutCarriageReturn(unread.substr(0, lineEnd));
                start_ += lineEnd + 1;
                endsLine = true;
                inLine_ = false;
                return true;
            }
            if (atEnd_) {
                if (!problem_.empty() || (!inLine_ && unread.empty())) {
                    return false;
                }
                piece = WithoutCarriageReturn(unread);
                start_ = end_;
                endsLine = true;
                inLine_ = false;
                return true;
            }
            // A last CR waits for the next byte: with an LF after it, it is part of the line end.
            const std::size_t ready = unread.size() - (unread.ends_with('\r') ? 1 : 0);
            if (ready > 0) {
                piece = unread.substr(0, ready);
                start_ += ready;
                endsLine = false;
                inLine_ = true;
                return true;
            }
        }
        if (atEnd_) {
            return false;
        }
        if (!ReadMore()) {
            atEnd_ = true;
        }
    }
}

void LineReader::SkipByteOrderMark() {
    if (!atStart_) {
        return;
    }
    // Decided as soon as the first bytes are known not to be a mark, so that a short first line
    // is answered without waiting for more input.
    const std::string_view first = std::string_view(buffer_).substr(start_, end_ - start_);
    if (first.starts_with(ByteOrderMark)) {
        start_ += ByteOrderMark.size();
        atStart_ = false;
    } else if (atEnd_ || !ByteOrderMark.starts_with(first)) {
        atStart_ = false;
    }
}

bool LineReader::ReadMore() {
    // Keep what is not handed out yet (at most a CR or the start of a mark) at the front, and
    // make room after it for a chunk.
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
