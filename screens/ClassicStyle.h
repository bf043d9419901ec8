#pragma once

#include <QProxyStyle>

namespace rebus::screens {

// The classic 3-D look (the toolkit's "Windows" style), with its frames,
// bevels, button outlines and focus dots drawn as a 96-dpi screen draws
// them and enlarged as a whole on a scaled screen. Unchanged at a scale of 1.
class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace rebus::screens
