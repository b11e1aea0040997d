/*
 * Collects the window's controls, compares the rectangles of each pair once, and measures each
 * caption in the font of its own widget.
 */
#include "tests/qt/LayoutChecks.h"

#include "toolkit/Controls.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <vector>

using namespace radix::toolkit;

void ExpectNoOverlapAndNoCutCaption(const QWidget& window) {
    std::vector<const QWidget*> controls;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // Passes over plain Qt widgets, such as those Qt creates inside its own.
        if (dynamic_cast<const TControl*>(widget) != nullptr) {
            controls.push_back(widget);
        }
    }
    // Ends the check at once, so a missing control can't pass unnoticed.
    ASSERT_EQ(controls.size(), 37u);
    for (std::size_t first = 0; first < controls.size(); ++first) {
        const QWidget& a = *controls[first];
        const std::string name = dynamic_cast<const TControl&>(a).Name();
        for (std::size_t second = first + 1; second < controls.size(); ++second) {
            // geometry() is in the parent's coordinates, so this presumes controls with one
            // parent.
            EXPECT_FALSE(a.geometry().intersects(controls[second]->geometry()))
                << name << " overlaps " << dynamic_cast<const TControl&>(*controls[second]).Name();
        }
        const QFontMetrics metrics(a.font());
        if (const auto* label = qobject_cast<const QLabel*>(&a)) {
            EXPECT_GE(a.width(), metrics.horizontalAdvance(label->text())) << name;
            EXPECT_GE(a.height(), metrics.height()) << name;
        } else if (const auto* button = qobject_cast<const QPushButton*>(&a)) {
            // Leaves 8 pixels for the bevel: a button 75 wide has room for a caption of 67.
            EXPECT_LE(metrics.horizontalAdvance(button->text()), a.width() - 8) << name;
            EXPECT_LE(metrics.height(), a.height() - 8) << name;
        } else if (const auto* field = qobject_cast<const QLineEdit*>(&a)) {
            EXPECT_LE(field->minimumSizeHint().height(), a.height()) << name;
        }
    }
}
