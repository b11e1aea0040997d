#include "toolkit/Form.h"
#include "toolkit/platform/Platform.h"

#include <cctype>
#include <emscripten/val.h>

namespace radix::toolkit {

// The page loads the icon and gives the window session; nothing to start.
std::unique_ptr<TWindowSession> StartWindowSession() {
    return nullptr;
}

// The browser runs the event loop: the form stays on the page after the program block returns.
bool RunMainForm(TForm& mainForm) {
    mainForm.Show();
    return false;
}

// The program file is the script the page loaded.
std::string ProgramFilePath() {
    return emscripten::val::module_property("radixProgramFile").as<std::string>();
}

std::string LowerCase(const std::string& text) {
    return emscripten::val(text).call<std::string>("toLowerCase");
}

} // namespace radix::toolkit
