/*
 * Puts an exception's message into a modal box under the application's title.
 */
#include "Application.h"
#include "Dispatch.h"
#include "ExceptionText.h"
#include "MessageBox.h"

void ShowExceptionBox(const std::string& message) {
    ShowMessageBox(TBoxKind::Exception, Application.Title(), ExceptionBoxText(message));
}
