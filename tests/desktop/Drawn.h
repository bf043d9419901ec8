#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <string_view>

#include "assets/PictureAsset.h"
#include "screens/Font.h"

namespace rebus::desktop {

// What the quiz draws, worked out independently of the running program: its
// pictures decoded from the files it carries, and the size of a text in the
// face that serves a named font.

// The picture as the decoder gives it, RGB888, one screen pixel per pixel.
QImage decodedPicture(std::string_view file, assets::PictureRole role);

// Width and line height of `text` set in `font`.
QSize textSize(const screens::Font& font, const QString& text);

// Line height of `font`.
int lineHeight(const screens::Font& font);

// `text` in `font`, black on white from its top-left corner, as a label
// draws it: for telling apart what a line says where its size cannot.
QImage drawnText(const screens::Font& font, const QString& text);

}  // namespace rebus::desktop
