#pragma once

#include "toolkit/shared/ToolkitOnly.h"

// What the shared layer asks of a back end beyond its forms and controls (NativeForm.h,
// Entries.h): the window session, the event loop, the program file, lower case, the modal box.

#include "toolkit/BoxAnswerer.h"

#include <memory>
#include <string>

namespace radix::toolkit {

class TForm;

// The platform's window session, while the application holds it.
class TWindowSession {
public:
    virtual ~TWindowSession() = default;

protected:
    TWindowSession() = default;
    TWindowSession(const TWindowSession&) = default;
    TWindowSession& operator=(const TWindowSession&) = default;
};

// Starts the platform's window session when none runs yet (null when one runs or the platform
// needs none) and loads the icon resource MAINICON, the icon of every window of the program.
std::unique_ptr<TWindowSession> StartWindowSession();

// Shows the main form and dispatches events until it is closed; then true. False where the
// platform's own event loop goes on after the program block has returned (the browser's): the
// forms then stay.
bool RunMainForm(TForm& mainForm);

// The path of the running program file, UTF-8.
std::string ProgramFilePath();

// The text with every letter in lower case, by the platform's case rules.
std::string LowerCase(const std::string& text);

// Shows a box of the kind with its icon, modally, and returns when it is closed. The focus then
// returns to the control that had it, without a new entry.
void ShowModalBox(TBoxKind kind, const std::string& caption, const std::string& text);

// Once the event being handled is done, and unless a box is open then, tells assistive technology
// again which control the form entered last, where the platform's last report after a box may
// name another. A platform that reports a control's focus only after the control's focus-in
// handler has returned (Qt) has its controls correct that report themselves, as they know when
// their entry moved the focus on; a platform that reports the focus as it moves has nothing to
// correct.
void AnnounceFocusOnceSettled();

} // namespace radix::toolkit
