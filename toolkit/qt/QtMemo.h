#pragma once

#include "toolkit/qt/QtControls.h"
#include "toolkit/shared/ToolkitOnly.h"

#include <QPlainTextEdit>
#include <string>

namespace radix::toolkit {

// A read-only text of several lines: Qt's plain text view, which scrolls both ways and which a
// screen reader reads as a read-only multi-line text. Tab leaves it, as it leaves any control.
class QtMemo final : public QtWinControl<QPlainTextEdit, TMemo> {
public:
    QtMemo(TFormWindow& form, const TControlLayout& layout);

    std::string Text() const override { return toPlainText().toStdString(); }
    void SetText(const std::string& text) override;
};

} // namespace radix::toolkit
