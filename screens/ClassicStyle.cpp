#include "screens/ClassicStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include "screens/LayoutPixels.h"

namespace rebus::screens {

ClassicStyle::ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    switch (element) {
    // The sunken field and box frames with their fill, the raised button
    // bevel, the default-button outline and the dotted focus rectangle.
    case PE_Frame:
    case PE_FrameLineEdit:
    case PE_PanelLineEdit:
    case PE_PanelButtonCommand:
    case PE_PanelButtonBevel:
    case PE_FrameButtonBevel:
    case PE_FrameDefaultButton:
    case PE_FrameFocusRect:
    case PE_FrameMenu:
        paintAtLayoutPixels(*painter, option->rect, [&](QPainter& p) {
            QProxyStyle::drawPrimitive(element, option, &p, widget);
        });
        break;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

}  // namespace rebus::screens
