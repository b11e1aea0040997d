#include "toolkit/platform/Platform.h"

#include <emscripten/emscripten.h>

namespace radix::toolkit {

namespace {

// Opens the page's modal box and suspends the program until it is closed, so that the handler
// that opened it goes on only then, as on the desktop.
EM_ASYNC_JS(void, WaitForBoxClosed, (int kind, const char* caption, const char* text), {
    await Module['radixPage'].showBox(kind, UTF8ToString(caption), UTF8ToString(text));
});

int KindNumber(TBoxKind kind) {
    switch (kind) {
    case TBoxKind::Warning:
        return 1;
    case TBoxKind::Information:
        return 3;
    case TBoxKind::Error:
    case TBoxKind::Exception:
        break;
    }
    return 2;
}

} // namespace

void AnnounceFocusOnceSettled() {
    // The browser reports each focus move to assistive technology as it happens, in order.
}

void ShowModalBox(TBoxKind kind, const std::string& caption, const std::string& text) {
    WaitForBoxClosed(KindNumber(kind), caption.c_str(), text.c_str());
}

} // namespace radix::toolkit
