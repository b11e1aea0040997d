#include "toolkit/shared/Boxes.h"

#include "runtime/ExceptionText.h"
#include "toolkit/Application.h"
#include "toolkit/platform/Platform.h"
#include "toolkit/shared/Dispatch.h"

namespace radix::toolkit {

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
    ShowMessageBox(TBoxKind::Exception, Application.Title(), runtime::ExceptionBoxText(message));
}

} // namespace radix::toolkit
