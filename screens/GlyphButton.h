#pragma once

#include <QAbstractButton>
#include <QImage>
#include <memory>

#include "assets/PictureAsset.h"
#include "screens/PictureSizes.h"

namespace rebus::screens {

// Where the glyph and the caption of a glyph button go, from its state.
struct GlyphButtonLayout {
    QRect content;       // R
    QPoint glyphAt;      // top-left of the glyph
    QPoint captionAt;    // top-left of the caption's line
};
GlyphButtonLayout layOutGlyphButton(QSize button, QSize glyph, QSize caption, bool focused, bool pressed);

// A button that shows its glyph left of its caption, both centred together.
class GlyphButton : public QAbstractButton {
public:
    GlyphButton(const QString& caption, PictureSizes glyph, QWidget* parent);

    assets::PictureAsset* glyph() const { return glyph_.designed(); }
    assets::PictureAsset* largerGlyph() const { return glyph_.larger(); }
    // Below 1 where the layout is shrunk: the glyph shrinks with it.
    void setLayoutScale(qreal scale) { layoutScale_ = scale; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void paintFace(QPainter& painter);
    // The glyph as drawn on a device of that pixel ratio: cut out, or as a
    // silhouette.
    const QImage& glyphImage(bool enabled, qreal ratio);

    PictureSizes glyph_;
    qreal layoutScale_ = 1.0;
    struct Drawn {
        QImage normal;    // glyph with its transparent colour cut out; made on first use
        QImage disabled;  // silhouette in the 3-D colours; made on first use
    };
    Drawn designed_, larger_;
};

}  // namespace rebus::screens
