#pragma once

#include <string>
#include <string_view>

namespace radix::cli {

// Splits standard input into lines. A line ends at LF or CR LF (a final line may lack it); a
// byte-order mark at the very start is skipped.
class LineReader {
public:
    LineReader();

    // The next line, without its end, valid until the next call. False at the end of the input
    // or after a failed read; a line cut short by the failure is dropped.
    bool NextLine(std::string_view& line);
    // Why a read failed; empty when none did.
    const std::string& Problem() const { return problem_; }

private:
    bool ReadMore();

    std::string buffer_;
    std::size_t start_ = 0; // the first byte not yet handed out
    std::size_t end_ = 0;   // one past the last byte read
    bool atEnd_ = false;
    bool atStart_ = true;
    std::string problem_;
};

} // namespace radix::cli
