/*
 * Fills the gaps in a font description from a default-constructed Font; a given name stays a view,
 * so its characters must outlive the result.
 */
#include "screens/Font.h"

namespace rebus::screens {

Font settle(const FontDescription& d) {
    const Font defaults;
    return Font{
        .name = d.name.value_or(defaults.name),
        .height = d.height.value_or(defaults.height),
        .color = d.color.value_or(defaults.color),
        .style = d.style.value_or(defaults.style),
        .charset = d.charset.value_or(defaults.charset),
        .pitch = d.pitch.value_or(defaults.pitch),
    };
}

}  // namespace rebus::screens
