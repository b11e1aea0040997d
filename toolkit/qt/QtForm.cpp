/*
 * Makes each native form a TFormWindow, which is why Window can cast back without a check.
 */
#include "toolkit/Form.h"
#include "toolkit/qt/FormWindow.h"

namespace radix::toolkit {

std::unique_ptr<TNativeForm> CreateNativeForm(TEntries& entries) {
    return std::make_unique<TFormWindow>(entries);
}

TFormWindow& TForm::Window() const {
    return static_cast<TFormWindow&>(NativeForm());
}

} // namespace radix::toolkit
