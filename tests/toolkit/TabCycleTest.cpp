// The order of the Tab key over a form's controls.

#include "toolkit/shared/TabCycle.h"

#include "tests/toolkit/FakePlatform.h"

#include <array>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

using namespace radix::toolkit;

namespace {

constexpr TFontStyle Font{11, false};

// Five controls named by their place in creation order.
class TabCycleTest : public ::testing::Test {
protected:
    // Declared before the controls because their initializers pass it in: members are built in
    // declaration order, so swapping the two would hand over an object that is not yet
    // constructed.
    TEntries entries;
    std::array<FakeButton, 5> controls{{
        {entries, {"c0", {}, "", Font, true, 0}},
        {entries, {"c1", {}, "", Font, true, 0}},
        {entries, {"c2", {}, "", Font, true, 0}},
        {entries, {"c3", {}, "", Font, true, 0}},
        {entries, {"c4", {}, "", Font, true, 0}},
    }};

    // Turns the pointers into names so that a failed comparison prints controls a reader can
    // recognise, not addresses. Each pointer is dereferenced, so the cycle may hold no null.
    std::vector<std::string> Names(const std::vector<TWinControl*>& cycle) const {
        std::vector<std::string> names;
        names.reserve(cycle.size());
        for (const TWinControl* control : cycle) {
            names.push_back(control->Name());
        }
        return names;
    }
};

TEST_F(TabCycleTest, AscendingTabOrderTiesInCreationOrderControlsOutsideLeftOut) {
    // c0 and c3 share order 2 and keep their creation order; c1 has no order and drops out.
    // Sorted: 0 is c2, 1 is c4, then c0 and c3.
    const std::array<TTabStop, 5> stops{{
        {&controls[0], 2},
        {&controls[1], NoTabOrder},
        {&controls[2], 0},
        {&controls[3], 2},
        {&controls[4], 1},
    }};
    EXPECT_EQ(Names(TabCycle(stops)), (std::vector<std::string>{"c2", "c4", "c0", "c3"}));
}

struct StepCase {
    const char* Name;
    int From; // -1: a control outside the cycle
    bool Backwards;
    std::set<int> Refusing; // controls that cannot take the focus
    int To;                 // -1: none
};

void PrintTo(const StepCase& row, std::ostream* out) {
    *out << row.Name;
}

class TabStepTest : public TabCycleTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(TabStepTest, NextControlThatCanTakeTheFocus) {
    const StepCase& c = GetParam();
    // c4 is left out so that it can stand for a focus outside the cycle; for the others the index
    // in a row is also the place in the cycle.
    const std::vector<TWinControl*> cycle{&controls[0], &controls[1], &controls[2], &controls[3]};
    const TWinControl* from = c.From < 0 ? &controls[4] : &controls[c.From];
    const TWinControl* next =
        NextInTabCycle(cycle, from, c.Backwards, [&](const TWinControl& control) {
            for (int refusing : c.Refusing) {
                if (&control == &controls[refusing]) {
                    return false;
                }
            }
            return true;
        });
    EXPECT_EQ(next, c.To < 0 ? nullptr : &controls[c.To]);
}

// From 2 forwards with 3 and 0 refusing, the search passes 3, wraps to 0 and stops at 1. With 0, 1
// and 3 refusing it comes round to 2 itself; if 2 refuses too, it must end with null instead of
// circling on.
INSTANTIATE_TEST_SUITE_P(
    Steps, TabStepTest,
    ::testing::Values(StepCase{"Forward", 1, false, {}, 2}, StepCase{"Backward", 1, true, {}, 0},
                      StepCase{"WrapsFromTheLast", 3, false, {}, 0},
                      StepCase{"WrapsBackFromTheFirst", 0, true, {}, 3},
                      StepCase{"SkipsDisabled", 0, false, {1, 2}, 3},
                      StepCase{"SkipsDisabledAcrossTheEnd", 2, false, {3, 0}, 1},
                      StepCase{"FromOutsideStartsAtTheFirst", -1, false, {}, 0},
                      StepCase{"FromOutsideBackwardsAtTheLast", -1, true, {}, 3},
                      StepCase{"BackToItselfWhenAloneAble", 2, false, {0, 1, 3}, 2},
                      StepCase{"NoneCanTakeIt", 2, false, {0, 1, 2, 3}, -1}),
    [](const ::testing::TestParamInfo<StepCase>& row) { return row.param.Name; });

TEST_F(TabCycleTest, AnEmptyCycleHasNoNextControl) {
    // The predicate accepts every control, so null can only come from the cycle being empty.
    EXPECT_EQ(NextInTabCycle({}, &controls[0], false, [](const TWinControl&) { return true; }),
              nullptr);
}

} // namespace
