/*
 * Answers a screen reader's question about a window with an object that wraps the system's
 * standard accessible object. AnswerAccessibleObject creates the standard object, hands it to an
 * AccessibleProxy with a copy of the facts, and marshals the proxy into the message result. From
 * then on the reader's calls come to the proxy: those about the object itself are answered from
 * the facts where they supply something, the rest go on to the standard object. Reference counts
 * decide how long both live, so the proxy can outlast the call that made it.
 */
#include "toolkit/win32/AccessibleProxy.h"

#include <oleacc.h>
#include <utility>

namespace radix::toolkit {

namespace {

constexpr wchar_t PressAction[] = L"Нажать";

// CHILDID_SELF is the integer 0 and means the object, not one of its children. The type is tested
// first because lVal holds a meaningful number only in a VT_I4 variant.
bool IsSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// Hands out a new BSTR that the caller must free. The length is passed on, so an empty text gives
// an allocated empty string, and null is left to mean that memory ran out.
HRESULT Text(const std::wstring& text, BSTR* out) {
    if (out == nullptr) {
        return E_POINTER;
    }
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

// The switch names each role and has no default, so a compiler that checks enum switches can point
// out a role added later. Alert leaves the switch and shares the final return, which also covers a
// value outside the enum.
LONG SystemRole(TAccessibleRole role) {
    switch (role) {
    case TAccessibleRole::StaticText:
        return ROLE_SYSTEM_STATICTEXT;
    case TAccessibleRole::Text:
        return ROLE_SYSTEM_TEXT;
    case TAccessibleRole::PushButton:
        return ROLE_SYSTEM_PUSHBUTTON;
    case TAccessibleRole::Alert:
        break;
    }
    return ROLE_SYSTEM_ALERT;
}

// The standard object with our facts for the object itself; its children and everything else
// are the standard object's. COM interfaces have no virtual destructor: the object deletes itself
// in its last Release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class AccessibleProxy final : public IAccessible {
public:
    // Takes over the caller's reference to the standard object without an AddRef; the destructor
    // gives it back.
    AccessibleProxy(HWND window, IAccessible* standard, AccessibilityFacts facts)
        : window_(window), standard_(standard), facts_(std::move(facts)) {}
    ~AccessibleProxy() { standard_->Release(); }
    AccessibleProxy(const AccessibleProxy&) = delete;
    AccessibleProxy& operator=(const AccessibleProxy&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr) {
            return E_POINTER;
        }
        // All three interfaces get the same pointer, as IAccessible derives from IDispatch and
        // that from IUnknown. COM compares the IUnknown pointers to tell whether two references
        // mean one object.
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        // IEnumVARIANT, IOleWindow and the like: the standard object's.
        return standard_->QueryInterface(iid, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is kept in a local because the member no longer exists after the delete.
        const ULONG left = --references_;
        if (left == 0) {
            delete this;
        }
        return left;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        return standard_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return standard_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return standard_->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argumentError) override {
        return standard_->Invoke(id, iid, locale, flags, parameters, result, exception,
                                 argumentError);
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return standard_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
        return standard_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return standard_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        // The name is the one text taken from the facts even when empty: an empty Name is reported
        // as an empty string and does not fall back to the system's guess.
        return IsSelf(child) ? Text(facts_.Name, name) : standard_->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        // Tests whether a value was given, not whether it has text: an edit that is empty reports
        // an empty value, while a control without a value leaves the answer to the system.
        if (IsSelf(child) && facts_.Value) {
            return Text(*facts_.Value, value);
        }
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        if (IsSelf(child) && !facts_.Description.empty()) {
            return Text(facts_.Description, description);
        }
        return standard_->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (!IsSelf(child)) {
            return standard_->get_accRole(child, role);
        }
        if (role == nullptr) {
            return E_POINTER;
        }
        // The variant is only an output, so it is initialised without clearing what it held
        // before.
        VariantInit(role);
        role->vt = VT_I4;
        role->lVal = SystemRole(facts_.Role);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        // The state starts from the standard object, which knows what changes while the window
        // lives, such as focus and visibility. The read-only bit is then added to it, and only to
        // a successful integer answer; a failure is passed on untouched.
        const HRESULT result = standard_->get_accState(child, state);
        if (SUCCEEDED(result) && IsSelf(child) && facts_.ReadOnly && state->vt == VT_I4) {
            state->lVal |= STATE_SYSTEM_READONLY;
        }
        return result;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        if (IsSelf(child) && !facts_.Shortcut.empty()) {
            return Text(facts_.Shortcut, shortcut);
        }
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
        return standard_->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return standard_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        // A greyed control claims no action, whatever the system's object would say of it.
        if (IsSelf(child) && !Available()) {
            if (action == nullptr) {
                return E_POINTER;
            }
            *action = nullptr;
            // S_FALSE with a null string is the Active Accessibility way to say that there is no
            // such property, as opposed to an error.
            return S_FALSE;
        }
        if (IsSelf(child) && facts_.Press) {
            return Text(PressAction, action);
        }
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override {
        return standard_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        // The same order of tests as in get_accDefaultAction, so that what is offered and what can
        // be done agree: a greyed control refuses, then Press runs if there is one, then the
        // system's object decides.
        if (IsSelf(child) && !Available()) {
            return DISP_E_MEMBERNOTFOUND;
        }
        if (IsSelf(child) && facts_.Press) {
            facts_.Press();
            return S_OK;
        }
        return standard_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return standard_->put_accValue(child, value);
    }

private:
    // Asked at each call: a screen reader keeps the object while the control is greyed and
    // enabled again.
    bool Available() const { return IsWindowEnabled(window_) != FALSE; }

    HWND window_;
    // One owned reference, held for the whole life of the proxy, so the forwarding methods need no
    // null test.
    IAccessible* standard_;
    AccessibilityFacts facts_;
    // Starts at one for the creator, who must call Release once.
    ULONG references_ = 1;
};
#pragma GCC diagnostic pop

} // namespace

std::function<void()> ButtonPress(HWND button) {
    // The handle is captured by value, so the function may outlive the caller's variables.
    // BM_CLICK makes the button notify its parent as a mouse click would, so the press takes the
    // same way to the handler.
    return [button] { PostMessageW(button, BM_CLICK, 0, 0); };
}

LRESULT AnswerAccessibleObject(HWND window, WPARAM wParam, LPARAM lParam,
                               const AccessibilityFacts& facts) {
    // Object identifiers are 32-bit signed numbers, OBJID_CLIENT being -4. The cast drops the
    // upper half of a 64-bit lParam, which need not carry the sign.
    if (static_cast<LONG>(lParam) != OBJID_CLIENT) {
        return 0;
    }
    IAccessible* standard = nullptr;
    if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, IID_IAccessible,
                                         reinterpret_cast<void**>(&standard)))) {
        return 0;
    }
    // The facts are copied here. A reader that keeps the object goes on seeing them as they were
    // at this question, apart from whether the window is enabled, which is asked afresh.
    auto* proxy = new AccessibleProxy(window, standard, facts);
    const LRESULT answer = LresultFromObject(IID_IAccessible, wParam, proxy);
    proxy->Release(); // the answer holds its own reference
    // A failed LresultFromObject returns an error code in the same number; it is turned into 0 so
    // that it is not taken for an object.
    return SUCCEEDED(answer) ? answer : 0;
}

} // namespace radix::toolkit
