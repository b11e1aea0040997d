#pragma once

#include "toolkit/shared/ToolkitOnly.h"

// The rule for a field that reads out to the user each text the program writes into it (the result
// of a command): the text is told to assistive technology once the event being handled is done,
// so a field emptied and then filled by one handler is announced once, with its final text. An
// emptied field is not announced. The back end supplies the two platform steps.

#include <functional>
#include <string>

namespace radix::toolkit {

class TTextAnnouncer {
public:
    // Runs a task once the event being handled is done.
    using TRunLater = std::function<void(std::function<void()> task)>;
    // Tells assistive technology the text.
    using TAnnounce = std::function<void(const std::string& text)>;

    TTextAnnouncer(TRunLater runLater, TAnnounce announce);

    void Written(const std::string& text);

private:
    void AnnouncePending();

    TRunLater runLater_;
    TAnnounce announce_;
    std::string pending_;
    bool scheduled_ = false;
};

} // namespace radix::toolkit
