#include "Application.h"

#include <cctype>
#include <emscripten/val.h>

TApplication Application;

struct TApplication::Session {};

TApplication::TApplication() = default;

TApplication::~TApplication() = default;

// The page loads the icon and gives the window session; nothing to start.
void TApplication::Initialize() {}

void TApplication::AddForm(std::unique_ptr<TForm> form) {
    forms_.push_back(std::move(form));
}

// The browser runs the event loop: the form stays on the page after the program block returns.
void TApplication::Run() {
    if (!forms_.empty()) {
        forms_.front()->Show();
    }
}

// The program file is the script the page loaded.
std::string TApplication::Title() const {
    return DefaultTitle(emscripten::val::module_property("radixProgramFile").as<std::string>());
}

std::string DefaultTitle(const std::string& programFilePath) {
    std::string name = programFilePath.substr(programFilePath.find_last_of("/\\") + 1);
    name = name.substr(0, name.find('.'));
    for (std::size_t i = 1; i < name.size(); ++i) {
        name[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
    }
    return name;
}
