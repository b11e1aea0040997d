#pragma once

#include "FormDescription.h"

#include <QRect>
#include <QWidget>
#include <string>
#include <vector>

class QScrollArea;
class TControl;
class TWinControl;

// The top-level window of a form: a frame whose client area scrolls over the controls' area.
// It keeps the control the form entered last, which tells an entry from the focus coming back.
class TFormWindow : public QWidget {
public:
    TFormWindow();

    QWidget& Content() const { return *content_; }
    QScrollArea& ScrollArea() const { return *scrollArea_; }

    void SetProperties(const TFormProperties& properties);
    void AddControl(TControl& control, QWidget& widget, int tabOrder);
    void FinishBuild();
    void ShowDesigned();

    // A designed length (place, size or font height) on this screen: scaled by the ratio of the
    // form font's text height here to its designed text height, rounded to the nearest pixel.
    int Scaled(int designed) const;

    TWinControl* Entered() const { return entered_; }
    TControl* FindControl(const std::string& name) const;

    // A focus-in that Qt delivered to a control: an entry unless it is the control entered last.
    void FocusArrived(TWinControl& control, QWidget& widget, bool byMouse);
    // A handler's SetFocus: the entry runs now, whether or not Qt delivers the focus at once.
    void MoveFocus(TWinControl& control, QWidget& widget);

    // After a box: once the event being handled is done and no box is open, assistive technology
    // is told again which control the form entered last. Qt reports a control's focus only after
    // its focus-in handler has returned, so when an entry rule opened a box and moved the focus
    // on, Qt's report names the control left behind, after the one that has the focus.
    void AnnounceFocusWhenSettled();

    // From now on no focus change is an entry; the form is going away.
    void EndEntries() { closing_ = true; }

protected:
    bool event(QEvent* event) override;

private:
    struct Member {
        TControl* Control;
        QWidget* Widget;
        int TabOrder;
    };

    void Enter(TWinControl& control, QWidget& widget, bool byMouse);
    void FitFrame();

    QScrollArea* scrollArea_;
    QWidget* content_;
    std::vector<Member> members_;
    std::string activeControlName_;
    QRect designed_;
    int designedTextHeight_ = 1;
    int textHeight_ = 1;
    TWinControl* entered_ = nullptr;
    bool frameFitted_ = false;
    bool closing_ = false;
};
