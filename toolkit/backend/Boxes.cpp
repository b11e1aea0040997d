#include "Application.h"
#include "Dispatch.h"
#include "ExceptionText.h"
#include "MessageBox.h"
#include "Platform.h"

void ShowMessageBox(TBoxKind kind, const std::string& caption, const std::string& text) {
    if (const TBoxAnswerer& answerer = Application.BoxAnswerer()) {
        answerer(TBoxShown{kind, caption, text});
        return;
    }
    ShowModalBox(kind, caption, text);
    // Whatever the handlers do after the box, the last focus that assistive technology hears of
    // is the control that has the focus.
    AnnounceFocusOnceSettled();
}

void ShowExceptionBox(const std::string& message) {
    ShowMessageBox(TBoxKind::Exception, Application.Title(), ExceptionBoxText(message));
}
