#pragma once

#include "FormDescription.h"

class TForm1;

// The form description of TForm1: the window and every control with its place, caption, font,
// state at start, tab order and handlers.
const TFormDescription<TForm1>& Form1Description();
