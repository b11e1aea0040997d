// The program block: start the application, create the one window, run until it is closed.

#include "Application.h"
#include "Unit1.h"

int main() {
    Application.Initialize();
    Application.CreateForm(Form1);
    Application.Run();
    return 0;
}
