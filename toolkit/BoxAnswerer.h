#pragma once

// A seam for tests: instead of opening a box and waiting for a person, hand every message box and
// exception box to an answerer, which stands for reading it and pressing OK at once.

#include <functional>
#include <string>

namespace radix::toolkit {

enum class TBoxKind { Warning, Error, Information, Exception };

struct TBoxShown {
    TBoxKind Kind;
    std::string Caption;
    std::string Text;
};

using TBoxAnswerer = std::function<void(const TBoxShown& box)>;

} // namespace radix::toolkit
