#include "toolkit/Application.h"

#include "toolkit/platform/Platform.h"

#include <algorithm>
#include <cstddef>

namespace radix::toolkit {

TApplication Application;

TApplication::TApplication() = default;

TApplication::~TApplication() {
    forms_.clear();
}

void TApplication::Initialize() {
    if (std::unique_ptr<TWindowSession> started = StartWindowSession()) {
        session_ = std::move(started);
    }
}

void TApplication::AddForm(std::unique_ptr<TForm> form) {
    forms_.push_back(std::move(form));
}

void TApplication::Run() {
    if (!forms_.empty() && !RunMainForm(*forms_.front())) {
        return;
    }
    // The window session ends with the loop: the platform must not outlive main.
    forms_.clear();
    session_.reset();
}

std::string TApplication::Title() const {
    return DefaultTitle(ProgramFilePath());
}

std::string DefaultTitle(const std::string& programFilePath) {
    std::string name = programFilePath.substr(programFilePath.find_last_of("/\\") + 1);
    name.resize(std::min(name.size(), name.find('.')));
    // The first letter stays as it is; it may take several bytes of UTF-8.
    std::size_t first = name.empty() ? 0 : 1;
    while (first < name.size() && (static_cast<unsigned char>(name[first]) & 0xC0u) == 0x80u) {
        ++first;
    }
    return name.substr(0, first) + LowerCase(name.substr(first));
}

} // namespace radix::toolkit
