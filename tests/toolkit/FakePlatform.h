#pragma once

// A platform that stands for a back end in the shared layer's tests: it records what the shared
// layer asks of it, and the test reports focus arrivals and clicks as a platform would.

#include "toolkit/BoxAnswerer.h"
#include "toolkit/platform/NativeForm.h"
#include "toolkit/shared/FocusableControl.h"

#include <cstddef>
#include <string>
#include <vector>

namespace radix::toolkit {

class FakeForm;

struct FakePlatform {
    std::string ProgramFilePath = "/usr/bin/radix";
    std::vector<TBoxShown> ModalBoxes; // boxes shown for real
    // For each time the focus is to be announced once settled: how many boxes had been shown.
    std::vector<std::size_t> FocusAnnouncedAfterBoxes;
    std::vector<std::string> ShownForms;   // RunMainForm and ShowDesigned, by caption
    std::vector<const TWinControl*> Focus; // every native focus move
    FakeForm* LastForm = nullptr;
    bool LoopEnds = true; // false: the platform's loop goes on after Run, as the browser's
};

// The one platform of the test program; each test starts it afresh.
FakePlatform& Platform();

class FakeLabel final : public TLabel {
public:
    explicit FakeLabel(const TControlLayout& layout)
        : name_(layout.Name), caption_(layout.Caption) {}
    const std::string& Name() const override { return name_; }
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    std::string Caption() const override { return caption_; }

private:
    std::string name_;
    std::string caption_;
    bool enabled_ = true;
};

template <class Interface>
class FakeFocusable : public TFocusableControl<Interface> {
public:
    FakeFocusable(TEntries& entries, const TControlLayout& layout)
        : TFocusableControl<Interface>(entries), name_(layout.Name), enabled_(layout.Enabled) {}
    const std::string& Name() const override { return name_; }
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    void TakeFocus() override { Platform().Focus.push_back(this); }
    void SelectAll() override {
        ++selections_;
        wholeSelected_ = true;
    }

    // What the platform would report.
    void Arrive(bool byMouse) { this->FocusArrived(byMouse); }
    void Press() { this->EnterByPress(); }

    int Selections() const { return selections_; }
    // Whether the whole text is selected: from a SelectAll to the next change of text or caret.
    bool WholeSelected() const { return wholeSelected_; }
    void Deselect() { wholeSelected_ = false; }

private:
    std::string name_;
    bool enabled_;
    int selections_ = 0;
    bool wholeSelected_ = false;
};

// An edit field or a read-only text: a text the program sets and reads.
template <class Interface>
class FakeText final : public FakeFocusable<Interface> {
public:
    using FakeFocusable<Interface>::FakeFocusable;
    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override {
        text_ = text;
        this->Deselect();
    }

private:
    std::string text_;
};

using FakeEdit = FakeText<TEdit>;
using FakeMemo = FakeText<TMemo>;

class FakeButton final : public FakeFocusable<TButton> {
public:
    FakeButton(TEntries& entries, const TControlLayout& layout)
        : FakeFocusable(entries, layout), caption_(layout.Caption) {}
    std::string Caption() const override { return caption_; }

private:
    std::string caption_;
};

class FakeForm final : public TNativeForm {
public:
    explicit FakeForm(TEntries& entries) : entries_(entries) {}

    void SetProperties(const TFormProperties& properties) override {
        caption_ = properties.Caption;
    }
    TLabel& CreateLabel(const TControlLayout& layout) override;
    TEdit& CreateEdit(const TControlLayout& layout) override;
    TButton& CreateButton(const TControlLayout& layout) override;
    TMemo& CreateMemo(const TControlLayout& layout) override;
    void FinishBuild(std::span<TWinControl* const> tabCycle) override {
        tabCycle_.assign(tabCycle.begin(), tabCycle.end());
    }
    void BindKeys(const TFormKeys& keys) override { keys_ = keys; }
    // The first activation: the platform delivers the focus to the active control.
    void ShowDesigned(TWinControl* activeControl) override;
    void Hide() override { shown_ = false; }
    bool Shown() const override { return shown_; }

    const std::vector<TWinControl*>& TabCycleGiven() const { return tabCycle_; }
    const std::string& Caption() const { return caption_; }
    // A control by its name, or null.
    TControl* Named(const std::string& name) const;
    const TFormKeys& KeysGiven() const { return keys_; }

private:
    TEntries& entries_;
    std::string caption_;
    std::vector<std::unique_ptr<TControl>> controls_;
    std::vector<TWinControl*> tabCycle_;
    TFormKeys keys_;
    bool shown_ = false;
};

} // namespace radix::toolkit
