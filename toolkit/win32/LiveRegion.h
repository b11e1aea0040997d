#pragma once

#include "toolkit/shared/ToolkitOnly.h"

// A live region: a control whose new text a screen reader reads out when the control says it
// changed, without the focus going there (UI Automation's LiveSetting, reached from Active
// Accessibility through the property annotations of oleacc).

#include <windows.h>

namespace radix::toolkit {

// Marks the control as a polite live region, read out when the user is idle. Where the system
// keeps no annotations the mark is missing; the change events still go out.
void MarkAsLiveRegion(HWND control);
// Takes the mark off before the control's window goes.
void UnmarkLiveRegion(HWND control);
// Tells assistive technology that the control's text is new.
void ReportLiveRegionChanged(HWND control);

} // namespace radix::toolkit
