#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/PictureAsset.h"
#include "screens/Color.h"
#include "screens/Font.h"

namespace rebus::screens {

enum class ControlKind {
    Label,     // drawn: text in a box of its colour, sized to the text
    Image,     // drawn: one picture at its natural size
    BitBtn,    // windowed: glyph and caption centred together
    Button,    // windowed: the standard push button
    Edit,      // windowed: one line of input
    Memo,      // windowed: word-wrapped lines
    MainMenu,  // the window's menu bar
    MenuItem,
};

enum class BorderStyle { bsNone, bsSingle, bsSizeable };
enum class WindowState { wsNormal, wsMinimized };

// A picture carried in the program, named by its embedded file.
struct PictureRef {
    std::string_view file;
    assets::PictureRole role;
};

// One control as its window's description gives it. A field left empty takes
// its kind's default when the window is built.
struct ControlDescription {
    ControlKind kind;
    std::string_view name;
    std::optional<int> left{}, top{}, width{}, height{};
    std::optional<bool> visible{};
    std::optional<bool> enabled{};
    std::optional<Color> color{};  // implies parentColor = false
    std::optional<bool> parentColor{};
    std::optional<FontDescription> font{};  // implies parentFont = false
    std::optional<bool> parentFont{};
    std::optional<std::string_view> caption{};
    std::optional<std::vector<std::string_view>> lines{};
    std::optional<bool> readOnly{};
    std::optional<int> tabOrder{};
    std::optional<PictureRef> picture{};
    std::optional<PictureRef> glyph{};
    std::optional<std::string_view> onClick{};
    std::optional<std::string_view> onChange{};
    std::vector<ControlDescription> children{};  // menu items
};

struct ScreenDescription {
    std::string_view name;       // the WindowId
    std::string_view className;  // the class that holds its handlers
    std::optional<int> left{}, top{};
    std::optional<int> clientWidth{}, clientHeight{};
    std::optional<int> width{}, height{};  // outer size
    std::optional<BorderStyle> borderStyle{};
    std::optional<std::string_view> caption{};
    Color color;
    std::optional<FontDescription> font{};
    std::optional<std::string_view> menu{};
    std::optional<WindowState> windowState{};
    std::optional<std::string_view> onCreate{};
    std::optional<std::string_view> onShow{};  // each time the window is shown, before it is drawn
    std::optional<int> pixelsPerInch{};
    std::optional<int> textHeight{};
    std::vector<ControlDescription> controls{};
};

}  // namespace rebus::screens
