#pragma once

#include "toolkit/shared/ToolkitOnly.h"
#include "toolkit/web/WebControls.h"

#include <string>

namespace radix::toolkit {

// A read-only text of several lines: a preformatted element of the page that takes the focus and
// scrolls, which a screen reader reads as a read-only multi-line text box.
class WebMemo final : public WebWinControl<TMemo> {
public:
    WebMemo(TFormWindow& form, const TControlLayout& layout);

    std::string Text() const override { return element_["textContent"].as<std::string>(); }
    void SetText(const std::string& text) override;

protected:
    int HandleOwnEvent(PageEvent, int) override { return 0; }
};

} // namespace radix::toolkit
