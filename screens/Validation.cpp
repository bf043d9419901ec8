/*
 * Checks a window description against the window class before anything is built from it, and
 * returns the first fault as text. findDescriptionFault goes through the window's own properties,
 * then its control tree, its menu name, and lastly the controls that the class's code relies on.
 * controlFault and findControl both recurse through the children, so menu items are checked like
 * top-level controls. Nothing is changed or kept between calls; handler names are tested through
 * the lookup the caller passes in.
 */
#include "screens/Validation.h"

#include <initializer_list>

namespace rebus::screens {

namespace {

using K = ControlKind;

bool oneOf(K kind, std::initializer_list<K> kinds) {
    for (K k : kinds)
        if (k == kind) return true;
    return false;
}

// The words used for a kind in messages. The switch has no default, so a compiler that warns about
// switches can point out a kind added later.
std::string_view kindName(K kind) {
    switch (kind) {
    case K::Label: return "label";
    case K::Image: return "picture control";
    case K::BitBtn: return "glyph button";
    case K::Button: return "push button";
    case K::Edit: return "edit field";
    case K::Memo: return "multi-line text box";
    case K::MainMenu: return "main menu";
    case K::MenuItem: return "menu item";
    }
    return "control";
}

// One row of the table in controlFault: a property, whether this control gives it, and the kinds
// that may have it. An initializer_list does not own its elements, so a row must not outlive the
// lists it was made from.
struct Property {
    std::string_view name;
    bool given;
    std::initializer_list<K> kinds;
};

// Checks one control and then its descendants; the first fault ends the search.
std::optional<std::string> controlFault(const ScreenDescription& screen, const ControlDescription& c,
                                        const HandlerLookup& hasHandler) {
    const auto placed = {K::Label, K::Image, K::BitBtn, K::Button, K::Edit, K::Memo};
    const auto fonted = {K::Label, K::BitBtn, K::Button, K::Edit, K::Memo};
    const auto clickable = {K::Image, K::BitBtn, K::Button, K::MenuItem};
    const auto windowed = {K::BitBtn, K::Button, K::Edit, K::Memo};
    // A main menu may carry a design position; it has no effect.
    const auto positioned = {K::Label, K::Image, K::BitBtn, K::Button, K::Edit, K::Memo, K::MainMenu};
    // A property that a control may give needs a row here, or it passes on a kind that has no use
    // for it. For example, TabOrder on a Label is refused, since "windowed" holds only BitBtn,
    // Button, Edit and Memo.
    const Property properties[] = {
        {"Left", c.left.has_value(), positioned},
        {"Top", c.top.has_value(), positioned},
        {"Width", c.width.has_value(), placed},
        {"Height", c.height.has_value(), placed},
        {"Visible", c.visible.has_value(), placed},
        {"Enabled", c.enabled.has_value(), placed},
        {"Color", c.color.has_value(), {K::Label, K::Edit, K::Memo}},
        {"ParentColor", c.parentColor.has_value(), {K::Label}},
        {"Font", c.font.has_value(), fonted},
        {"ParentFont", c.parentFont.has_value(), fonted},
        {"Caption", c.caption.has_value(), {K::Label, K::BitBtn, K::Button, K::MenuItem}},
        {"Lines", c.lines.has_value(), {K::Memo}},
        {"ReadOnly", c.readOnly.has_value(), {K::Memo}},
        {"TabOrder", c.tabOrder.has_value(), windowed},
        {"Picture", c.picture.has_value(), {K::Image}},
        {"Glyph", c.glyph.has_value(), {K::BitBtn}},
        {"OnClick", c.onClick.has_value(), clickable},
        {"OnChange", c.onChange.has_value(), {K::Edit}},
        {"Items", !c.children.empty(), {K::MainMenu, K::MenuItem}},
    };
    const std::string where = std::string(screen.name) + "." + std::string(c.name);
    for (const Property& p : properties)
        if (p.given && !oneOf(c.kind, p.kinds))
            return where + ": " + std::string(kindName(c.kind)) + " has no property " + std::string(p.name);

    // Runs after the kind check, so a handler name reaching this point sits on a kind that may
    // have the event. An absent handler is no fault.
    for (const auto& [event, handler] : {std::pair{"OnClick", c.onClick}, std::pair{"OnChange", c.onChange}})
        if (handler && !hasHandler(*handler))
            return where + ": " + event + " names " + std::string(*handler) + ", which " +
                   std::string(screen.className) + " does not have";

    // A nested control is reported under the window's name alone: a fault in N2 of Form1 reads
    // "Form1.N2", without MainMenu1 or N1.
    for (const ControlDescription& child : c.children)
        if (auto fault = controlFault(screen, child, hasHandler)) return fault;
    return std::nullopt;
}

// Depth first, so with duplicate names the first in that order wins. The pointer leads into the
// description's own vectors and is good only while those stay unchanged.
const ControlDescription* findControl(const std::vector<ControlDescription>& controls, std::string_view name) {
    for (const ControlDescription& c : controls) {
        if (c.name == name) return &c;
        if (const ControlDescription* child = findControl(c.children, name)) return child;
    }
    return nullptr;
}

// TForm7 uses Label1 as a Label: were it described as an Image, the message would be
// "Form7.Label1: TForm7 uses it as label, but it is described as picture control".
std::optional<std::string> usedControlFault(const ScreenDescription& screen, const UsedControl& used) {
    const std::string where = std::string(screen.name) + "." + used.name + ": " + std::string(screen.className);
    const ControlDescription* c = findControl(screen.controls, used.name);
    if (!c)
        return where + " uses the " + std::string(kindName(used.kind)) + " " + used.name + ", which " +
               std::string(screen.name) + " does not have";
    if (c->kind != used.kind)
        return where + " uses it as " + std::string(kindName(used.kind)) + ", but it is described as " +
               std::string(kindName(c->kind));
    return std::nullopt;
}

}  // namespace

std::optional<std::string> findDescriptionFault(const ScreenDescription& screen,
                                                const HandlerLookup& hasHandler,
                                                std::span<const UsedControl> used) {
    const std::string window(screen.name);
    // One value from each pair is enough for a fault: a client width with an outer height is
    // refused too.
    if ((screen.clientWidth || screen.clientHeight) && (screen.width || screen.height))
        return window + ": gives both a client size and an outer size";
    if (screen.onCreate && !hasHandler(*screen.onCreate))
        return window + ": OnCreate names " + std::string(*screen.onCreate) + ", which " +
               std::string(screen.className) + " does not have";
    if (screen.onShow && !hasHandler(*screen.onShow))
        return window + ": OnShow names " + std::string(*screen.onShow) + ", which " +
               std::string(screen.className) + " does not have";
    for (const ControlDescription& c : screen.controls)
        if (auto fault = controlFault(screen, c, hasHandler)) return fault;
    // Only top-level controls count, and the kind must match as well as the name, so findControl,
    // which also descends into children, would be too lenient here.
    if (screen.menu) {
        bool found = false;
        for (const ControlDescription& c : screen.controls)
            found = found || (c.kind == K::MainMenu && c.name == *screen.menu);
        if (!found) return window + ": Menu names " + std::string(*screen.menu) + ", which is not a main menu of it";
    }
    for (const UsedControl& u : used)
        if (auto fault = usedControlFault(screen, u)) return fault;
    return std::nullopt;
}

}  // namespace rebus::screens
