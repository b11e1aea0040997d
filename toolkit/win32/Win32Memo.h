#pragma once

#include "toolkit/shared/ToolkitOnly.h"
#include "toolkit/win32/Win32Controls.h"

#include <string>

namespace radix::toolkit {

// A read-only text of several lines: the system's multi-line EDIT, read-only, with both scroll
// bars. The wheel scrolls its lines; the message loop takes Tab, so Tab leaves it.
class Win32Memo final : public Win32WinControl<TMemo> {
public:
    Win32Memo(TFormWindow& form, const TControlLayout& layout);

    std::string Text() const override;
    void SetText(const std::string& text) override;

    void SelectAll() override {}

protected:
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::Text; }
    AccessibilityFacts AccessibleFacts() const override;
    bool ScrollsByWheel() const override { return true; }
};

} // namespace radix::toolkit
