/*
 * Appends the full stop; the unsigned cast lets bytes above 127, as in UTF-8 Cyrillic, qualify.
 */
#include "runtime/ExceptionText.h"

namespace radix::runtime {

std::string ExceptionBoxText(std::string_view message) {
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') {
        text += '.';
    }
    return text;
}

} // namespace radix::runtime
