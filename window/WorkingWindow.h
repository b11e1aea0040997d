#pragma once

// The working of the last conversion and the window that shows it.

#include "engine/ConvertPipeline.h"

#include <memory>
#include <optional>
#include <string>

namespace radix::toolkit {
class TForm;
}
class TWorkingForm;

// The window is made when it is first opened, and the working is worked out only while the
// window is shown: a conversion costs no more than without it.
class TWorkingWindow {
public:
    // The owner is the form that opens the window.
    explicit TWorkingWindow(radix::toolkit::TForm& owner);
    ~TWorkingWindow();
    TWorkingWindow(const TWorkingWindow&) = delete;
    TWorkingWindow& operator=(const TWorkingWindow&) = delete;

    // Shows the window with the working of the last conversion, or brings it to the front.
    void Open();

    // A conversion of these fields (with their defaults) gave this result; an open window shows
    // its working.
    void Converted(const radix::engine::ConvertFields& fields, const std::string& result);

    // There is no result to explain (a conversion was refused or the form was cleared); an open
    // window says so.
    void Forget();

    // The window, once it has been opened; null before.
    TWorkingForm* Form() const { return form_.get(); }

private:
    void ShowLast();

    radix::toolkit::TForm& owner_;
    struct Conversion {
        radix::engine::ConvertFields Fields;
        std::string Result;
    };

    std::optional<Conversion> last_;
    std::unique_ptr<TWorkingForm> form_;
};
