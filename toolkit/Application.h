#pragma once

// The application object: starts the platform, creates the forms and runs the message loop.
//
// Every event handler runs through one dispatch point. An exception that escapes a handler ends
// that handler and is shown in the exception box: the exception's message with a "." added when
// its last character sorts after ".", the application title as caption, the stop icon and one
// OK. The program then goes on. An entry handler that runs inside another handler's SetFocus has
// its own boundary, so the outer handler goes on after the box.

#include "toolkit/BoxAnswerer.h"
#include "toolkit/Form.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace radix::toolkit {

class TWindowSession; // the back end's

class TApplication {
public:
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Starts the platform's window session (when none runs yet) and loads the icon resource
    // MAINICON, the icon of every window of the program. Reads no command line.
    void Initialize();

    // Constructs a form of the reference's class and stores it there; the first form created is
    // the main form. The application owns its forms; they are hidden until Run.
    template <class Form>
    void CreateForm(Form*& reference) {
        auto form = std::make_unique<Form>();
        reference = form.get();
        AddForm(std::move(form));
    }

    // Shows the main form and dispatches events until it is closed; then destroys the forms and
    // ends the window session that Initialize started.
    void Run();

    // The program file's name without its folder, cut before its first '.', its first letter as
    // it is and every later letter in lower case ("radix" gives "radix", "RADIX.EXE" "Radix").
    std::string Title() const;

    // With an answerer set, no box opens: each message box and exception box is passed to the
    // answerer and counts as closed by OK when it returns. An empty answerer (the default) opens
    // real boxes.
    void SetBoxAnswerer(TBoxAnswerer answerer) { boxAnswerer_ = std::move(answerer); }
    const TBoxAnswerer& BoxAnswerer() const { return boxAnswerer_; }

private:
    void AddForm(std::unique_ptr<TForm> form);

    std::unique_ptr<TWindowSession> session_;
    std::vector<std::unique_ptr<TForm>> forms_;
    TBoxAnswerer boxAnswerer_;
};

extern TApplication Application;

// The default title for a program file path, by the rule of TApplication::Title.
std::string DefaultTitle(const std::string& programFilePath);

} // namespace radix::toolkit
