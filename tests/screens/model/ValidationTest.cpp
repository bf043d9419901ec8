/*
 * Exercises findDescriptionFault, which takes a window description and a predicate for the
 * handlers its class has, and gives back either nothing or a message. The tests start from what
 * window() fills with sound values, put a fault in, and look in the message for the names a reader
 * needs to find it. Messages are searched for parts, not compared whole, so the wording around
 * those names is free to change. Sound descriptions are tried too, so that a check grown too
 * strict fails here as well.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "screens/Validation.h"

namespace rebus::screens {
namespace {

using K = ControlKind;

// The window class TTestForm has exactly these handlers.
bool hasHandler(std::string_view name) {
    // The transparent std::less<> lets find compare the string_view as it is, with no std::string
    // built per lookup. NoSuchHandler must stay out of this set, as the missing-handler tests rest
    // on its absence.
    static const std::set<std::string, std::less<>> handlers{"Image1Click", "Edit1Change", "N2Click", "FormCreate"};
    return handlers.find(name) != handlers.end();
}

// What a test leaves alone is sound here, so a fault comes from what the test adds. The size is
// given by the client pair only: a test that sets width or height has to reset clientWidth and
// clientHeight first, unless it wants the clash.
ScreenDescription window(std::vector<ControlDescription> controls) {
    return {.name = "Form4", .className = "TTestForm", .clientWidth = 300, .clientHeight = 200,
            .color = Color::clBtnFace, .controls = std::move(controls)};
}

// N2 lies two levels below the menu component and has a handler the class knows. Tests that look
// for N2 or N2Click therefore also show that the search goes down through the children.
ControlDescription mainMenu() {
    return {.kind = K::MainMenu, .name = "MainMenu1", .left = 8, .top = 8,
            .children = {{.kind = K::MenuItem, .name = "N1", .caption = "Файл",
                          .children = {{.kind = K::MenuItem, .name = "N2", .caption = "Выход", .onClick = "N2Click"}}}}};
}

TEST(ValidationTest, ASoundDescriptionHasNoFault) {
    // Several properties accepted here are refused on another kind further down: OnClick passes on
    // an image but not on a label, TabOrder and OnChange on an edit but not on a label or a memo,
    // ReadOnly on a memo but not on a button. Together they show that the answer depends on the
    // kind.
    ScreenDescription d = window({
        {.kind = K::Image, .name = "Image1", .left = 0, .top = 0, .width = 10, .height = 10, .enabled = false,
         .onClick = "Image1Click"},
        {.kind = K::Label, .name = "Label1", .left = 0, .top = 0, .width = 10, .height = 10, .color = Color::clCream,
         .font = FontDescription{.name = "Arial"}, .parentFont = false, .caption = "x"},
        {.kind = K::Edit, .name = "Edit1", .left = 0, .top = 0, .width = 10, .height = 10, .tabOrder = 0,
         .onChange = "Edit1Change"},
        {.kind = K::Memo, .name = "Memo1", .left = 0, .top = 0, .width = 10, .height = 10,
         .color = Color::clMoneyGreen, .lines = std::vector<std::string_view>{"a"}, .readOnly = true},
        mainMenu(),
    });
    d.menu = "MainMenu1";
    d.onCreate = "FormCreate";
    EXPECT_EQ(findDescriptionFault(d, hasHandler), std::nullopt);
}

// The property is spelled as the message spells it, OnClick for the field onClick. With faulty
// left null, the message has to name the control itself.
struct PropertyCase {
    ControlDescription control;
    const char* property;
    const char* faulty = nullptr;  // the control at fault, when not the top one
};

class MissingPropertyTest : public ::testing::TestWithParam<PropertyCase> {};

TEST_P(MissingPropertyTest, NamesTheWindowTheControlAndTheProperty) {
    const PropertyCase& p = GetParam();
    const auto fault = findDescriptionFault(window({p.control}), hasHandler);
    // ASSERT, not EXPECT: it leaves the test here, since the lines below read through the
    // optional, which must not be done when it is empty.
    ASSERT_TRUE(fault.has_value());
    EXPECT_NE(fault->find("Form4"), std::string::npos) << *fault;
    // For the menu case this is N7, so naming only the enclosing MainMenu1 does not pass.
    const std::string faulty = p.faulty ? p.faulty : std::string(p.control.name);
    EXPECT_NE(fault->find(faulty), std::string::npos) << *fault;
    EXPECT_NE(fault->find(p.property), std::string::npos) << *fault;
}

// A property counts as given even when its value is zero, false or a default: TabOrder 0,
// ParentColor false and an empty FontDescription are all faults here. The test name joins control
// and property, as in Edit1_Caption, and GoogleTest needs it unique, so a second row with the same
// pair needs another control name.
INSTANTIATE_TEST_SUITE_P(Kinds, MissingPropertyTest, ::testing::Values(
    PropertyCase{{.kind = K::Label, .name = "Label1", .onClick = "Image1Click"}, "OnClick"},
    PropertyCase{{.kind = K::Edit, .name = "Edit1", .caption = "x"}, "Caption"},
    PropertyCase{{.kind = K::Image, .name = "Image1", .font = FontDescription{}}, "Font"},
    PropertyCase{{.kind = K::Image, .name = "Image1", .color = Color::clRed}, "Color"},
    PropertyCase{{.kind = K::Button, .name = "Button1", .readOnly = true}, "ReadOnly"},
    PropertyCase{{.kind = K::Memo, .name = "Memo1", .onChange = "Edit1Change"}, "OnChange"},
    PropertyCase{{.kind = K::Edit, .name = "Edit1", .parentColor = false}, "ParentColor"},
    PropertyCase{{.kind = K::Label, .name = "Label1", .tabOrder = 0}, "TabOrder"},
    PropertyCase{{.kind = K::BitBtn, .name = "BitBtn1", .picture = PictureRef{"a.jpg", assets::PictureRole::Rebus}},
                 "Picture"},
    PropertyCase{{.kind = K::MainMenu, .name = "MainMenu1", .width = 10}, "Width"},
    // A fault deep in a menu is found too.
    PropertyCase{{.kind = K::MainMenu, .name = "MainMenu1",
                  .children = {{.kind = K::MenuItem, .name = "N7", .visible = false}}}, "Visible", "N7"}
), [](const auto& info) { return std::string(info.param.control.name) + "_" + info.param.property; });

struct HandlerCase {
    ControlDescription control;
    const char* event;
};

class MissingHandlerTest : public ::testing::TestWithParam<HandlerCase> {};

TEST_P(MissingHandlerTest, NamesTheHandlerTheClassLacks) {
    const HandlerCase& p = GetParam();
    const auto fault = findDescriptionFault(window({p.control}), hasHandler);
    ASSERT_TRUE(fault.has_value());
    // The message must carry all four: the window, its class, the handler looked for and the event
    // that asked for it. The loop reports each missing part by itself.
    for (const char* part : {"Form4", "TTestForm", "NoSuchHandler", p.event})
        EXPECT_NE(fault->find(part), std::string::npos) << part << " missing from: " << *fault;
}

// The last row hides the handler two levels down in a menu, yet its test is called
// MainMenu1_OnClick, because the name comes from the outermost control.
INSTANTIATE_TEST_SUITE_P(Events, MissingHandlerTest, ::testing::Values(
    HandlerCase{{.kind = K::Image, .name = "Image1", .onClick = "NoSuchHandler"}, "OnClick"},
    HandlerCase{{.kind = K::Edit, .name = "Edit1", .onChange = "NoSuchHandler"}, "OnChange"},
    HandlerCase{{.kind = K::MainMenu, .name = "MainMenu1",
                 .children = {{.kind = K::MenuItem, .name = "N1",
                               .children = {{.kind = K::MenuItem, .name = "N2", .onClick = "NoSuchHandler"}}}}},
                "OnClick"}
), [](const auto& info) { return std::string(info.param.control.name) + "_" + info.param.event; });

TEST(ValidationTest, AWindowEventTheClassLacksIsAFault) {
    for (const bool onShow : {false, true}) {
        // The window has no controls, so the fault can only come from its own event. The
        // conditional below yields the field itself, not a copy: with onShow false the assignment
        // lands in d.onCreate, and d.onShow stays unset.
        ScreenDescription d = window({});
        (onShow ? d.onShow : d.onCreate) = "NoSuchHandler";
        const auto fault = findDescriptionFault(d, hasHandler);
        ASSERT_TRUE(fault.has_value());
        EXPECT_NE(fault->find("NoSuchHandler"), std::string::npos) << *fault;
        EXPECT_NE(fault->find(onShow ? "OnShow" : "OnCreate"), std::string::npos) << *fault;
    }
}

// The two names fail for different reasons: MainMenu2 is not in the window at all, while Label1 is
// there but is a label. A check that only looked the name up would let the second one through.
TEST(ValidationTest, AMenuMustNameAMainMenuOfTheWindow) {
    for (const char* named : {"MainMenu2", "Label1"}) {
        ScreenDescription d = window({mainMenu(), {.kind = K::Label, .name = "Label1", .caption = "x"}});
        d.menu = named;
        const auto fault = findDescriptionFault(d, hasHandler);
        ASSERT_TRUE(fault.has_value()) << named;
        EXPECT_NE(fault->find("Menu"), std::string::npos) << *fault;
        EXPECT_NE(fault->find(named), std::string::npos) << *fault;
    }
}

TEST(ValidationTest, GivingBothSizePairsIsAFault) {
    // window() has already set the client size to 300 by 200, so adding the outer size gives both
    // pairs.
    ScreenDescription d = window({});
    d.width = 400;
    d.height = 300;
    const auto fault = findDescriptionFault(d, hasHandler);
    ASSERT_TRUE(fault.has_value());
    EXPECT_NE(fault->find("Form4"), std::string::npos) << *fault;

    // One field of each pair is enough to clash.
    ScreenDescription half = window({});
    // This leaves clientWidth 300 beside height 300. No dimension is given twice, yet mixing the
    // pairs is still a fault.
    half.clientHeight.reset();
    half.height = 300;
    EXPECT_TRUE(findDescriptionFault(half, hasHandler).has_value());

    // The outer pair alone is accepted, which shows that the faults above come from the mixture
    // and not from width and height themselves.
    ScreenDescription outerOnly = window({});
    outerOnly.clientWidth.reset();
    outerOnly.clientHeight.reset();
    outerOnly.width = 400;
    outerOnly.height = 300;
    EXPECT_EQ(findDescriptionFault(outerOnly, hasHandler), std::nullopt);
}

// The window class's handlers act on controls it names; each must be in the
// description with the kind the class takes it for.
struct UsedCase {
    const char* name;
    UsedControl used;
    std::vector<const char*> named;  // parts of the message; none when sound
};

class UsedControlTest : public ::testing::TestWithParam<UsedCase> {};

TEST_P(UsedControlTest, AControlTheClassUsesMustBeThereWithItsKind) {
    const UsedCase& p = GetParam();
    ScreenDescription d = window({
        {.kind = K::Edit, .name = "Edit1", .left = 0, .top = 0, .width = 10, .height = 10},
        {.kind = K::Memo, .name = "Memo1", .left = 0, .top = 0, .width = 10, .height = 10},
        mainMenu(),
    });
    // Edit1 is present with the right kind and comes first, so the outcome hangs on the second
    // entry; a check that stopped after one control would miss it.
    const UsedControl used[] = {{"Edit1", K::Edit}, p.used};
    const auto fault = findDescriptionFault(d, hasHandler, used);
    // An empty list stands for a sound case. The return keeps such a case away from the assertion
    // below, which demands a fault.
    if (p.named.empty()) {
        EXPECT_EQ(fault, std::nullopt);
        return;
    }
    ASSERT_TRUE(fault.has_value());
    for (const char* part : p.named) EXPECT_NE(fault->find(part), std::string::npos) << part << " missing from: " << *fault;
}

// In the last row Memo1 exists as a memo while the class takes it for an edit. The message then
// has to give both kinds in words, so that a reader sees what was expected and what was found.
INSTANTIATE_TEST_SUITE_P(Controls, UsedControlTest, ::testing::Values(
    UsedCase{"Present", {"Memo1", K::Memo}, {}},
    UsedCase{"InAMenu", {"N2", K::MenuItem}, {}},
    UsedCase{"Missing", {"Label3", K::Label}, {"Form4", "TTestForm", "Label3", "label"}},
    UsedCase{"OfAnotherKind", {"Memo1", K::Edit}, {"Form4.Memo1", "TTestForm", "edit field", "multi-line text box"}}
), [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rebus::screens
