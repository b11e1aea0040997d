/*
 * Stands in for a back end: it answers the shared layer's platform calls without a window system
 * and notes boxes, shown forms and focus announcements in one shared record for the tests to read.
 * CreateNativeForm builds a form and leaves a pointer to it in that record, so the record has to
 * be reset before a form is built, not after. Showing a form reports the focus arrival straight to
 * its active control, which lets the shared entry rule run inside the call.
 */
#include "tests/toolkit/FakePlatform.h"

#include "toolkit/Form.h"
#include "toolkit/platform/Platform.h"

#include <cstddef>

namespace radix::toolkit {

FakePlatform& Platform() {
    static FakePlatform platform;
    return platform;
}

TLabel& FakeForm::CreateLabel(const TControlLayout& layout) {
    // The list holds pointers, so a control keeps its address when the list grows and the
    // reference returned stays valid as long as the form.
    return static_cast<TLabel&>(*controls_.emplace_back(std::make_unique<FakeLabel>(layout)));
}

TEdit& FakeForm::CreateEdit(const TControlLayout& layout) {
    return static_cast<TEdit&>(
        *controls_.emplace_back(std::make_unique<FakeEdit>(entries_, layout)));
}

TButton& FakeForm::CreateButton(const TControlLayout& layout) {
    return static_cast<TButton&>(
        *controls_.emplace_back(std::make_unique<FakeButton>(entries_, layout)));
}

TControl* FakeForm::Named(const std::string& name) const {
    for (const std::unique_ptr<TControl>& control : controls_) {
        if (control->Name() == name) {
            return control.get();
        }
    }
    return nullptr;
}

TMemo& FakeForm::CreateMemo(const TControlLayout& layout) {
    return static_cast<TMemo&>(
        *controls_.emplace_back(std::make_unique<FakeMemo>(entries_, layout)));
}

void FakeForm::ShowDesigned(TWinControl* activeControl) {
    Platform().ShownForms.push_back(caption_);
    shown_ = true;
    // False means not by mouse, as in an activation; a null active control fails the three casts
    // and nothing arrives.
    if (auto* edit = dynamic_cast<FakeEdit*>(activeControl)) {
        edit->Arrive(false);
    } else if (auto* button = dynamic_cast<FakeButton*>(activeControl)) {
        button->Arrive(false);
    } else if (auto* memo = dynamic_cast<FakeMemo*>(activeControl)) {
        memo->Arrive(false);
    }
}

std::unique_ptr<TNativeForm> CreateNativeForm(TEntries& entries) {
    auto form = std::make_unique<FakeForm>(entries);
    Platform().LastForm = form.get();
    return form;
}

std::unique_ptr<TWindowSession> StartWindowSession() {
    return nullptr;
}

bool RunMainForm(TForm& mainForm) {
    mainForm.Show();
    // There is no loop to run; the flag alone tells the caller whether it may destroy its forms
    // now.
    return Platform().LoopEnds;
}

std::string ProgramFilePath() {
    return Platform().ProgramFilePath;
}

// Lower case as the platforms have it, for ASCII and the Cyrillic capitals А to Я; a text that
// starts inside a character (a first letter cut in two) comes back marked as broken.
std::string LowerCase(const std::string& text) {
    if (!text.empty() && (static_cast<unsigned char>(text.front()) & 0xC0u) == 0x80u) {
        return "<broken>";
    }
    std::string lower;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const auto byte = static_cast<unsigned char>(text[index]);
        const auto next =
            index + 1 < text.size() ? static_cast<unsigned char>(text[index + 1]) : 0u;
        if (byte >= 'A' && byte <= 'Z') {
            lower += static_cast<char>(byte + ('a' - 'A'));
        } else if (byte == 0xD0 && next >= 0x90 && next <= 0x9F) { // А to П
            lower += {'\xD0', static_cast<char>(next + 0x20)};
            ++index;
        } else if (byte == 0xD0 && next >= 0xA0 && next <= 0xAF) { // Р to Я
            // The lower-case letters cross a lead byte here: Р is D0 A0 and р is D1 80, so the
            // lead changes and 0x20 is taken off, where А (D0 90) to а (D0 B0) adds it.
            lower += {'\xD1', static_cast<char>(next - 0x20)};
            ++index;
        } else {
            lower += static_cast<char>(byte);
        }
    }
    return lower;
}

void ShowModalBox(TBoxKind kind, const std::string& caption, const std::string& text) {
    Platform().ModalBoxes.push_back(TBoxShown{kind, caption, text});
}

void AnnounceFocusOnceSettled() {
    Platform().FocusAnnouncedAfterBoxes.push_back(Platform().ModalBoxes.size());
}

} // namespace radix::toolkit
