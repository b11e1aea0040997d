// The program block: start the application, create the one window, run until it is closed.

#include "toolkit/Application.h"
#include "window/Unit1.h"

int main() {
    radix::toolkit::Application.Initialize();
    radix::toolkit::Application.CreateForm(Form1);
    radix::toolkit::Application.Run();
    return 0;
}
