#pragma once

#include "toolkit/FormDescription.h"

class TForm1;

// The form description of TForm1: the window and every control with its place, caption, font,
// state at start, tab order and handlers.
const radix::toolkit::TFormDescription<TForm1>& Form1Description();
