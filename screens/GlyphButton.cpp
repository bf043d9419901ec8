/*
 * Paints a button showing a picture beside its caption in the normal, focused, pressed and
 * disabled states. Each paint runs through paintFace, which draws the frame, asks
 * layOutGlyphButton for positions and places the picture from glyphImage there. Positions follow
 * the designed picture's size at every pixel ratio, so a larger picture adds detail without moving
 * anything. The derived images are built on first need and kept with the button.
 */
#include "screens/GlyphButton.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

#include "screens/ButtonKeys.h"
#include "screens/Enlarged.h"
#include "screens/LayoutPixels.h"
#include "screens/Look.h"

namespace rebus::screens {

namespace {

QImage cutOut(assets::PictureAsset& glyph, int pixelsPerLayoutPixel) {
    QImage image(glyph.width(), glyph.height(), QImage::Format_ARGB32_Premultiplied);
    // The ratio gives the image its layout size: 32 pixels at ratio 2 measure 16 layout pixels.
    image.setDevicePixelRatio(pixelsPerLayoutPixel);
    const auto px = glyph.pixels();  // a glyph holds its pixels from its creation
    const auto key = glyph.transparentColor();
    for (int y = 0; y < glyph.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < glyph.width(); ++x) {
            // Three bytes a pixel, rows without padding: in a glyph 16 wide, x 2 of row 1 starts
            // at byte 54.
            const std::uint8_t* p = px.data() + (std::size_t(y) * glyph.width() + x) * 3;
            const bool transparent = p[0] == key.r && p[1] == key.g && p[2] == key.b;
            line[x] = transparent ? 0u : qRgb(p[0], p[1], p[2]);
        }
    }
    return image;
}

// Every pixel that is not pure white, in the light colour one layout pixel
// down and right, then in the shadow colour in place.
QImage silhouette(assets::PictureAsset& glyph, int pixelsPerLayoutPixel) {
    const int k = pixelsPerLayoutPixel;
    // Room for the light copy, which lies k pixels down and right: a 16 x 16 glyph at k 2 needs 18
    // x 18.
    QImage image(glyph.width() + k, glyph.height() + k, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(k);
    image.fill(0u);
    const auto px = glyph.pixels();  // a glyph holds its pixels from its creation
    const QRgb light = toQColor(Color::clBtnHighlight).rgb();
    const QRgb shadow = toQColor(Color::clBtnShadow).rgb();
    // The shadow pass must come second, as it overwrites the light pixels wherever the two copies
    // overlap.
    for (int pass = 0; pass < 2; ++pass)
        for (int y = 0; y < glyph.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(pass == 0 ? y + k : y));
            for (int x = 0; x < glyph.width(); ++x) {
                const std::uint8_t* p = px.data() + (std::size_t(y) * glyph.width() + x) * 3;
                if (p[0] == 255 && p[1] == 255 && p[2] == 255) continue;
                if (pass == 0)
                    line[x + k] = light;
                else
                    line[x] = shadow;
            }
        }
    return image;
}

}  // namespace

// Centres glyph, gap and caption as one row, and each of the two vertically by itself. A plain 75
// x 25 button with a 16 x 16 glyph and a 30 x 13 caption has a 71 x 21 content box at (2, 2); m is
// (71 - 50 + 1) / 2 = 11, so the glyph goes to (13, 5) and the caption to (33, 6).
GlyphButtonLayout layOutGlyphButton(QSize button, QSize glyph, QSize caption, bool focused, bool pressed) {
    // No glyph or no caption measures 0 x 0 (a default QSize is -1 x -1).
    if (glyph.isEmpty()) glyph = QSize(0, 0);
    if (caption.isEmpty()) caption = QSize(0, 0);
    QRect r(QPoint(0, 0), button);
    // Content that fits moves one pixel down and right when pressed, and focus alone leaves it in
    // place: the glyph at (13, 5) goes to (14, 6) only while pressed.
    if (pressed)
        r = r.adjusted(1, 1, -1, -1).translated(1, 1);
    else if (focused)
        r = r.adjusted(1, 1, -1, -1);
    else
        r = r.adjusted(2, 2, -2, -2);
    const int spacing = glyph.isEmpty() || caption.isEmpty() ? 0 : 4;
    // C++ division truncates toward zero, as the layout rule asks.
    const int m = (r.width() - (glyph.width() + spacing + caption.width()) + 1) / 2;
    return {
        r,
        QPoint(r.left() + m, r.top() + (r.height() - glyph.height() + 1) / 2),
        QPoint(r.left() + m + glyph.width() + spacing, r.top() + (r.height() - caption.height() + 1) / 2),
    };
}

GlyphButton::GlyphButton(const QString& caption, PictureSizes glyph, QWidget* parent)
    : QAbstractButton(parent), glyph_(std::move(glyph)) {
    setText(caption);
    setFocusPolicy(Qt::StrongFocus);
}

const QImage& GlyphButton::glyphImage(bool enabled, qreal ratio) {
    // Made on the first paint that needs them: most buttons are never drawn
    // disabled, and none is drawn while the windows are built.
    static const QImage none;
    const PictureSizes::Choice chosen = glyph_.choose(ratio, layoutScale_);
    if (!chosen.asset) return none;
    Drawn& drawn = chosen.pixelsPerLayoutPixel == 1 ? designed_ : larger_;
    QImage& image = enabled ? drawn.normal : drawn.disabled;
    // Nothing resets a made image. It does not depend on layoutScale_, which affects only the
    // choice of picture and the drawn size.
    if (image.isNull())
        image = enabled ? cutOut(*chosen.asset, chosen.pixelsPerLayoutPixel)
                        : silhouette(*chosen.asset, chosen.pixelsPerLayoutPixel);
    return image;
}

void GlyphButton::paintEvent(QPaintEvent*) {
    // The face is drawn whole into the window's off-screen backing store and
    // copied to the screen from there, so it never flickers.
    QPainter painter(this);
    paintFace(painter);
}

void GlyphButton::paintFace(QPainter& painter) {
    const QPalette pal = palette();
    const QRect b = rect();
    const bool pressed = isDown() && isEnabled();
    const bool focused = hasFocus() && isEnabled();
    const QColor face = toQColor(Color::clBtnFace);

    // The face and its frame lines, enlarged as a whole on a scaled screen.
    paintAtLayoutPixels(painter, b, [&](QPainter& p) {
        p.fillRect(b, face);
        if (pressed) {
            p.setPen(toQColor(Color::clWindowFrame));
            // A one-pixel pen draws a rectangle one pixel wider and higher than its size, hence
            // the extra -1 to stay inside b.
            p.drawRect(b.adjusted(0, 0, -1, -1));
            p.setPen(toQColor(Color::clBtnShadow));
            p.drawRect(b.adjusted(1, 1, -2, -2));
        } else if (focused) {
            p.setPen(toQColor(Color::clWindowFrame));
            p.drawRect(b.adjusted(0, 0, -1, -1));
            qDrawWinButton(&p, b.adjusted(1, 1, -1, -1), pal, false, nullptr);
        } else {
            qDrawWinButton(&p, b, pal, false, nullptr);
        }
    });

    const QFontMetrics metrics(font());
    const assets::PictureAsset* designed = glyph_.designed();
    // The designed size counts even when the larger picture is drawn: 16 pixels at layout scale
    // 0.75 take 12.
    const QSize glyphSize = designed && !designed->empty() ? QSize(qRound(designed->width() * layoutScale_),
                                                                   qRound(designed->height() * layoutScale_))
                                                           : QSize();
    const QSize captionSize = text().isEmpty() ? QSize() : QSize(metrics.horizontalAdvance(text()), metrics.height());
    const GlyphButtonLayout at = layOutGlyphButton(size(), glyphSize, captionSize, focused, pressed);

    painter.setFont(font());
    // drawText wants the baseline, while captionAt is the top of the line.
    const QPoint baseline = at.captionAt + QPoint(0, metrics.ascent());
    const qreal ratio = paintRatio(painter);
    if (isEnabled()) {
        drawEnlarged(painter, at.glyphAt, glyphImage(true, ratio), layoutScale_);
        painter.setPen(pal.color(QPalette::Active, QPalette::ButtonText));
        painter.drawText(baseline, text());
    } else {
        drawEnlarged(painter, at.glyphAt, glyphImage(false, ratio), layoutScale_);
        // Light first, then shadow over it, to match the silhouette.
        painter.setPen(toQColor(Color::clBtnHighlight));
        painter.drawText(baseline + QPoint(1, 1), text());
        painter.setPen(toQColor(Color::clBtnShadow));
        painter.drawText(baseline, text());
    }

    if (focused) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // Set after initFrom, which puts the whole widget's rectangle here.
        option.rect = b.adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void GlyphButton::keyPressEvent(QKeyEvent* event) {
    if (!handleButtonKey(this, event)) QAbstractButton::keyPressEvent(event);
}

// Focus changes the frame and the focus rectangle, so gaining or losing it repaints the whole
// button.
void GlyphButton::focusInEvent(QFocusEvent* event) {
    QAbstractButton::focusInEvent(event);
    update();
}

void GlyphButton::focusOutEvent(QFocusEvent* event) {
    QAbstractButton::focusOutEvent(event);
    update();
}

}  // namespace rebus::screens
