// A form description row per class of control: compiled twice by the test binding_rows, once as
// it is, which must compile, and once with RADIX_WRONG_BINDING, a key filter bound to a button,
// which must not.

#include "toolkit/FormDescription.h"

#include <array>

using namespace radix::toolkit;

namespace {

class BindingForm {
public:
    TButton* Button1 = nullptr;
    TEdit* Edit1 = nullptr;
    void Edit1KeyPress(TObject*, char&) {}
    void Button1Click(TObject*) {}
};

constexpr TFontStyle Font{11, false};

[[maybe_unused]] const std::array<TControlDescription<BindingForm>, 2> Rows = {{
    TEditRow<BindingForm>{&BindingForm::Edit1,
                          {"Edit1", {0, 0, 10, 10}, "", Font, true, 0},
                          {.OnKeyPress = &BindingForm::Edit1KeyPress}},
#ifdef RADIX_WRONG_BINDING
    TButtonRow<BindingForm>{&BindingForm::Button1,
                            {"Button1", {0, 0, 10, 10}, "", Font, true, 1},
                            {.OnKeyPress = &BindingForm::Edit1KeyPress}},
#else
    TButtonRow<BindingForm>{&BindingForm::Button1,
                            {"Button1", {0, 0, 10, 10}, "", Font, true, 1},
                            {.OnClick = &BindingForm::Button1Click}},
#endif
}};

} // namespace
