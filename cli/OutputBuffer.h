#pragma once

#include "cli/StandardStreams.h"

#include <string>
#include <string_view>

namespace radix::cli {

// Collects output and hands it to the platform in large writes, or after every line when a
// reader waits for each one. After the first refused write it drops everything.
class OutputBuffer {
public:
    OutputBuffer(OutputStream stream, bool lineBuffered);

    void Write(std::string_view text);
    // Ends the line; writes the collected text when line-buffered or when enough has gathered.
    void EndLine();
    // Writes what has been collected; false once any write has failed.
    bool Flush();
    bool Failed() const { return !problem_.empty(); }
    // Why the first refused write failed; empty while none has.
    const std::string& Problem() const { return problem_; }

private:
    static constexpr std::size_t Capacity = std::size_t{64} * 1024;

    OutputStream stream_;
    bool lineBuffered_;
    std::string problem_;
    std::string pending_;
};

} // namespace radix::cli
