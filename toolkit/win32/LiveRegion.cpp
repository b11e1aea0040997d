#include "toolkit/win32/LiveRegion.h"

#include <oleacc.h>

namespace radix::toolkit {

namespace {

// UI Automation's LiveSetting property and its value Polite.
constexpr GUID LiveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG Polite = 1;

// The annotation service, released on leaving the scope; null where COM or the service is not
// there.
class PropertyServices {
public:
    PropertyServices() {
        if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IAccPropServices, reinterpret_cast<void**>(&services_)))) {
            services_ = nullptr;
        }
    }
    ~PropertyServices() {
        if (services_ != nullptr) {
            services_->Release();
        }
    }
    PropertyServices(const PropertyServices&) = delete;
    PropertyServices& operator=(const PropertyServices&) = delete;

    IAccPropServices* operator->() const { return services_; }
    explicit operator bool() const { return services_ != nullptr; }

private:
    IAccPropServices* services_ = nullptr;
};

} // namespace

void MarkAsLiveRegion(HWND control) {
    if (const PropertyServices services; services) {
        VARIANT polite;
        VariantInit(&polite);
        polite.vt = VT_I4;
        polite.lVal = Polite;
        // Failing (wine answers E_NOTIMPL) leaves the control unmarked and otherwise whole.
        static_cast<void>(services->SetHwndProp(control, static_cast<DWORD>(OBJID_CLIENT),
                                                CHILDID_SELF, LiveSettingProperty, polite));
    }
}

void UnmarkLiveRegion(HWND control) {
    if (const PropertyServices services; services) {
        static_cast<void>(services->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT),
                                                   CHILDID_SELF, &LiveSettingProperty, 1));
    }
}

void ReportLiveRegionChanged(HWND control) {
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, control, OBJID_CLIENT, CHILDID_SELF);
}

} // namespace radix::toolkit
