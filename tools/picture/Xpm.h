#pragma once

// Reads an XPM picture whose colours are "#RRGGBB" or "None" (transparent).

#include "Picture.h"

#include <string>

// Throws std::runtime_error when the text is not such a picture.
Picture ReadXpm(const std::string& text);
