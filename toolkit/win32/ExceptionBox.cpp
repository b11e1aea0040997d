/*
 * Shows an exception's message in a modal stop box, or hands kind, caption and text to the
 * application's box answerer when one is set, and then no window opens.
 */
#include "Application.h"
#include "Dispatch.h"
#include "ExceptionText.h"
#include "MessageBoxes.h"
#include "WideText.h"

#include <windows.h>

void ShowExceptionBox(const std::string& message) {
    const std::string caption = Application.Title();
    const std::string text = ExceptionBoxText(message);
    if (const TBoxAnswerer& answerer = Application.BoxAnswerer()) {
        answerer(TBoxShown{TBoxKind::Exception, caption, text});
        return;
    }
    const ModalOwner owner;
    MessageBoxW(owner.Window(), WideFromUtf8(text).c_str(), WideFromUtf8(caption).c_str(),
                MB_OK | MB_ICONSTOP);
}
