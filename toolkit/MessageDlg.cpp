/*
 * Picks the box kind and caption for the dialog type and passes them with the text to
 * ShowMessageBox; the button set and last argument change nothing.
 */
#include "toolkit/MessageDlg.h"

#include "toolkit/shared/Boxes.h"

namespace radix::toolkit {

int MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons, int) {
    switch (DlgType) {
    case mtWarning:
        ShowMessageBox(TBoxKind::Warning, "Warning", Msg);
        break;
    case mtError:
        ShowMessageBox(TBoxKind::Error, "Error", Msg);
        break;
    case mtInformation:
        ShowMessageBox(TBoxKind::Information, "Information", Msg);
        break;
    }
    return mrOk;
}

} // namespace radix::toolkit
