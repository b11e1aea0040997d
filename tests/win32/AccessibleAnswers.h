#pragma once

// What the tests need to ask Active Accessibility of another process's window.

#include <oleacc.h>
#include <string>
#include <windows.h>

// The child id that asks an object about itself.
inline VARIANT Self() {
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

// The text of an answer, whose string is freed.
inline std::wstring Taken(BSTR text) {
    std::wstring taken = text != nullptr ? std::wstring(text, SysStringLen(text)) : L"";
    SysFreeString(text);
    return taken;
}
