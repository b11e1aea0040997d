#pragma once

// Included first by every header of platform/, shared/ and the back ends: they are the toolkit's
// own, for the toolkit and its white-box tests, which are built with RADIX_TOOLKIT_INTERNALS.
#ifndef RADIX_TOOLKIT_INTERNALS
#error "private to the toolkit: include the form library's headers, toolkit/*.h"
#endif
