#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace radix::cli {

// The process's standard streams as the platform gives them; every text is UTF-8.

enum class OutputStream { Output, Error };

// True when the stream goes to a terminal (a console), where a person reads each line as it
// comes.
bool IsTerminal(OutputStream stream);

// Writes every byte of the text, waiting while the stream can take no more; returns why the
// platform refused a write, empty when every byte went out.
std::string WriteAll(OutputStream stream, std::string_view text);

struct InputChunk {
    std::size_t Size = 0; // bytes placed in the buffer; 0 with no Problem is the end of input
    std::string Problem;  // why the read failed; empty when it did not
};

// Reads the next bytes of standard input into the buffer, waiting until some arrive (also on an
// input that does not block). The buffer holds at least 16 bytes.
InputChunk ReadInput(std::span<char> buffer);

} // namespace radix::cli
