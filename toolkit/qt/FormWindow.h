#pragma once

#include "toolkit/FormDescription.h"
#include "toolkit/platform/NativeForm.h"
#include "toolkit/shared/ToolkitOnly.h"

#include <QRect>
#include <QWidget>
#include <vector>

class QScrollArea;

namespace radix::toolkit {

class TEntries;

// The top-level window of a form: a frame whose client area scrolls over the controls' area.
class TFormWindow : public QWidget, public TNativeForm {
public:
    explicit TFormWindow(TEntries& entries);

    QWidget& Content() const { return *content_; }
    QScrollArea& ScrollArea() const { return *scrollArea_; }
    TEntries& Entries() const { return entries_; }

    void SetProperties(const TFormProperties& properties) override;
    TLabel& CreateLabel(const TControlLayout& layout) override;
    TEdit& CreateEdit(const TControlLayout& layout) override;
    TButton& CreateButton(const TControlLayout& layout) override;
    TMemo& CreateMemo(const TControlLayout& layout) override;
    void FinishBuild(std::span<TWinControl* const> tabCycle) override;
    void BindKeys(const TFormKeys& keys) override;
    void ShowDesigned(TWinControl* activeControl) override;
    void Hide() override { hide(); }
    bool Shown() const override { return isVisible(); }

    // Closing this window ends the event loop, whatever other windows are open.
    void EndsApplication() { endsApplication_ = true; }

    // A designed length (place, size or font height) on this screen: scaled by the ratio of the
    // form font's text height here to its designed text height, rounded to the nearest pixel.
    int Scaled(int designed) const;

    // Once the event being handled is done and no box is open, assistive technology is told
    // again which control the form entered last. Qt reports a control's focus only after its
    // focus-in handler has returned, so when an entry rule (with a box or without) moved the focus
    // on, Qt's report names the control left behind, after the one that has the focus.
    void AnnounceFocusWhenSettled();

protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FitFrame();

    QScrollArea* scrollArea_;
    QWidget* content_;
    TEntries& entries_;
    std::vector<QWidget*> controls_;
    QRect designed_;
    int designedTextHeight_ = 1;
    int textHeight_ = 1;
    bool frameFitted_ = false;
    bool endsApplication_ = false;
};

} // namespace radix::toolkit
