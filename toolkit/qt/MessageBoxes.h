#pragma once

#include "toolkit/shared/Boxes.h"
#include "toolkit/shared/ToolkitOnly.h"

#include <QDialog>
#include <string>

class QLabel;
class QPushButton;

namespace radix::toolkit {

// A modal box: the kind's icon left of the text, the text word-wrapped at half the screen width,
// one "OK" that is the default and the cancel button, centred on the screen.
class MessageBoxDialog : public QDialog {
public:
    MessageBoxDialog(QWidget* parent, TBoxKind kind, const QString& caption, const QString& text);

    QLabel& TextLabel() const { return *text_; }
    QPushButton& OkButton() const { return *ok_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* text_;
    QPushButton* ok_;
};

} // namespace radix::toolkit
