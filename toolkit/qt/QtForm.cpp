#include "Form.h"
#include "FormWindow.h"

std::unique_ptr<TNativeForm> CreateNativeForm(TEntries& entries) {
    return std::make_unique<TFormWindow>(entries);
}

TFormWindow& TForm::Window() const {
    return static_cast<TFormWindow&>(NativeForm());
}
