#include "toolkit/web/WebMemo.h"

namespace radix::toolkit {

WebMemo::WebMemo(TFormWindow& form, const TControlLayout& layout) : WebWinControl(form, layout) {
    element_ = CreateElement(form, layout, "pre", *this);
}

void WebMemo::SetText(const std::string& text) {
    // A view of the text where it lies, decoded by the page in one go.
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    Page().call<void>("setText", element_,
                      emscripten::val(emscripten::typed_memory_view(text.size(), bytes)));
}

} // namespace radix::toolkit
