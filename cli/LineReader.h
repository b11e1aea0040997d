#pragma once

#include <string>
#include <string_view>

namespace radix::cli {

// Splits standard input into lines, handed out a piece at a time as the bytes arrive, so that a
// line of any length costs a fixed amount of memory and each byte is looked at once. A line ends
// at LF or CR LF (a final line may lack it); a byte-order mark at the very start is skipped.
class LineReader {
public:
    LineReader();

    // The next piece of the current line, valid until the next call: as much of the line as has
    // arrived, without its end; endsLine tells whether the line is complete with it. A line may
    // come in several pieces, some of them empty. False at the end of the input or after a failed
    // read; the pieces of a line cut short by the failure were handed out, but it never ends.
    bool NextPiece(std::string_view& piece, bool& endsLine);
    // Why a read failed; empty when none did.
    const std::string& Problem() const { return problem_; }

private:
    // Settles whether the input opens with a byte-order mark, once enough of it is known.
    void SkipByteOrderMark();
    bool ReadMore();

    std::string buffer_;
    std::size_t start_ = 0; // the first byte not yet handed out
    std::size_t end_ = 0;   // one past the last byte read
    bool atEnd_ = false;
    bool atStart_ = true;
    bool inLine_ = false; // a piece of the current line has been handed out
    std::string problem_;
};

} // namespace radix::cli
