#include "toolkit/win32/MessageBoxes.h"

#include "toolkit/MessageDlg.h"
#include "toolkit/platform/Platform.h"
#include "toolkit/win32/AccessibleProxy.h"
#include "toolkit/win32/Density.h"
#include "toolkit/win32/FormWindow.h"
#include "toolkit/win32/WideText.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace radix::toolkit {

namespace {

// Fixed ids of the text and the icon, by which a reader of the box finds them.
constexpr int TextId = 0xFFFF;
constexpr int IconId = 0x0440;
// Lengths at 96 dpi; the box scales them to the density of the screen it opens on.
constexpr int DesignedDensity = USER_DEFAULT_SCREEN_DPI;
constexpr int Margin = 12;
constexpr int Gap = 12;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 23;
constexpr int IconSize = 32;
constexpr int FontHeight = 11;

struct BoxContent {
    TBoxKind Kind;
    std::wstring Caption;
    std::wstring Text;
    HFONT Font;
    UINT Density;

    int Scaled(int designed) const {
        return MulDiv(designed, static_cast<int>(Density), DesignedDensity);
    }
};

LPCWSTR SystemIconOf(TBoxKind kind) {
    switch (kind) {
    case TBoxKind::Warning:
        return IDI_WARNING;
    case TBoxKind::Information:
        return IDI_INFORMATION;
    case TBoxKind::Error:
    case TBoxKind::Exception:
        break;
    }
    return IDI_ERROR;
}

// The size of the text in the box's font, word-wrapped when it is wider than half the screen.
SIZE MeasureText(HWND box, const BoxContent& content) {
    const int wrapWidth = GetSystemMetrics(SM_CXSCREEN) / 2;
    HDC dc = GetDC(box);
    const HGDIOBJ previous = SelectObject(dc, content.Font);
    RECT rect{0, 0, wrapWidth, 0};
    DrawTextW(dc, content.Text.c_str(), static_cast<int>(content.Text.size()), &rect,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
    SelectObject(dc, previous);
    ReleaseDC(box, dc);
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

HWND AddChild(HWND box, LPCWSTR windowClass, LPCWSTR text, DWORD style, RECT place, int id,
              HFONT font) {
    HWND child = CreateWindowExW(0, windowClass, text, WS_CHILD | WS_VISIBLE | style, place.left,
                                 place.top, place.right - place.left, place.bottom - place.top, box,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleW(nullptr), nullptr);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return child;
}

// The box's OK button is a push button to a screen reader, which not every system's own object
// says of a button (wine's calls it a client area).
LRESULT CALLBACK OkButtonProcedure(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto original = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(button, GWLP_USERDATA));
    if (message == WM_GETOBJECT) {
        const AccessibilityFacts facts{
            L"OK", L"", TAccessibleRole::PushButton, std::nullopt, false, ButtonPress(button), L""};
        if (const LRESULT answer = AnswerAccessibleObject(button, wParam, lParam, facts)) {
            return answer;
        }
    }
    return CallWindowProcW(original, button, message, wParam, lParam);
}

// Lays the box out in pixels once its window exists, and centres it on the screen.
void BuildBox(HWND box, const BoxContent& content) {
    SetWindowTextW(box, content.Caption.c_str());
    const SIZE text = MeasureText(box, content);
    const int margin = content.Scaled(Margin);
    const int gap = content.Scaled(Gap);
    const int iconSize = content.Scaled(IconSize);
    const int buttonWidth = content.Scaled(ButtonWidth);
    const int buttonHeight = content.Scaled(ButtonHeight);
    const int bodyHeight = std::max<int>(iconSize, text.cy);
    const int textLeft = margin + iconSize + gap;
    const int textTop = margin + (bodyHeight - text.cy) / 2;
    const int clientWidth = std::max<int>(textLeft + text.cx + margin, 2 * margin + buttonWidth);
    const int buttonTop = margin + bodyHeight + gap;
    const int clientHeight = buttonTop + buttonHeight + margin;

    HWND icon = AddChild(box, L"STATIC", nullptr, SS_ICON, {margin, margin, margin, margin}, IconId,
                         content.Font);
    SendMessageW(icon, STM_SETICON,
                 reinterpret_cast<WPARAM>(LoadIconW(nullptr, SystemIconOf(content.Kind))), 0);
    AddChild(box, L"STATIC", content.Text.c_str(), SS_LEFT | SS_NOPREFIX | SS_EDITCONTROL,
             {textLeft, textTop, textLeft + text.cx, textTop + text.cy}, TextId, content.Font);
    const int buttonLeft = (clientWidth - buttonWidth) / 2;
    HWND ok = AddChild(box, L"BUTTON", L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP,
                       {buttonLeft, buttonTop, buttonLeft + buttonWidth, buttonTop + buttonHeight},
                       IDOK, content.Font);
    // The button's own procedure is kept before the new one can receive a message.
    SetWindowLongPtrW(ok, GWLP_USERDATA, GetWindowLongPtrW(ok, GWLP_WNDPROC));
    SetWindowLongPtrW(ok, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&OkButtonProcedure));

    RECT outer{0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongW(box, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongW(box, GWL_EXSTYLE)));
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    SetWindowPos(box, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(box, DM_SETDEFID, IDOK, 0);
    SetFocus(ok);
}

INT_PTR CALLBACK BoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrW(box, DWLP_USER, lParam);
        BuildBox(box, *reinterpret_cast<const BoxContent*>(lParam));
        return FALSE; // the focus is set: on OK
    case WM_GETOBJECT:
        // To a screen reader the box is an alert: its caption is the name, its text the value.
        if (const auto* content =
                reinterpret_cast<const BoxContent*>(GetWindowLongPtrW(box, DWLP_USER))) {
            const AccessibilityFacts facts{
                content->Caption, L"", TAccessibleRole::Alert, content->Text, false, nullptr, L""};
            if (const LRESULT answer = AnswerAccessibleObject(box, wParam, lParam, facts)) {
                SetWindowLongPtrW(box, DWLP_MSGRESULT, answer);
                return TRUE;
            }
        }
        break;
    case WM_COMMAND:
        // OK, Enter, Esc and the close box all close the box.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(box, mrOk);
            return TRUE;
        }
        break;
    default:
        break;
    }
    return FALSE;
}

// An empty in-memory dialog template: a modal frame with a caption and a close box. The
// controls are added in pixels when it opens, since their sizes follow the text.
std::vector<std::uint16_t> BoxTemplate() {
    static_assert(sizeof(DLGTEMPLATE) % sizeof(std::uint16_t) == 0);
    DLGTEMPLATE header{};
    header.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    std::vector<std::uint16_t> words(sizeof header / sizeof(std::uint16_t));
    std::memcpy(words.data(), &header, sizeof header);
    words.insert(words.end(), {0, 0, 0}); // no menu, the dialog class, an empty title
    return words;
}

// "MS Sans Serif" 8 pt, the font of the platform's boxes, at a screen density.
class BoxFont {
public:
    explicit BoxFont(UINT density)
        : font_(CreateFontW(-MulDiv(FontHeight, static_cast<int>(density), DesignedDensity), 0, 0,
                            0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                            L"MS Sans Serif")) {}
    ~BoxFont() { DeleteObject(font_); }
    BoxFont(const BoxFont&) = delete;
    BoxFont& operator=(const BoxFont&) = delete;

    HFONT Handle() const { return font_; }

private:
    HFONT font_;
};

} // namespace

ModalOwner::ModalOwner() : window_(GetActiveWindow()) {
    if (window_ == nullptr) {
        window_ = TFormWindow::VisibleOnThisThread();
    }
}

ModalOwner::~ModalOwner() {
    if (window_ != nullptr && IsWindow(window_) && GetActiveWindow() != window_) {
        SetActiveWindow(window_);
    }
}

void AnnounceFocusOnceSettled() {
    // Windows reports each focus move (EVENT_OBJECT_FOCUS) as SetFocus makes it, in order.
}

void ShowModalBox(TBoxKind kind, const std::string& caption, const std::string& text) {
    if (kind == TBoxKind::Exception) {
        // The exception box is the system's own.
        const ModalOwner owner;
        MessageBoxW(owner.Window(), WideFromUtf8(text).c_str(), WideFromUtf8(caption).c_str(),
                    MB_OK | MB_ICONSTOP);
        return;
    }
    const ModalOwner owner;
    // The density of the owner's monitor, or of the screen's centre, where the box opens.
    const UINT density = owner.Window() != nullptr
                             ? DensityOf(owner.Window())
                             : DensityAt(POINT{GetSystemMetrics(SM_CXSCREEN) / 2,
                                               GetSystemMetrics(SM_CYSCREEN) / 2});
    const BoxFont font(density);
    const BoxContent content{kind, WideFromUtf8(caption), WideFromUtf8(text), font.Handle(),
                             density};
    const std::vector<std::uint16_t> boxTemplate = BoxTemplate();
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr),
                            reinterpret_cast<LPCDLGTEMPLATEW>(boxTemplate.data()), owner.Window(),
                            BoxProcedure, reinterpret_cast<LPARAM>(&content));
}

} // namespace radix::toolkit
