#pragma once

#include <memory>

#include "assets/PictureAsset.h"
#include "screens/DrawnControl.h"
#include "screens/Enlarged.h"
#include "screens/PictureSizes.h"

namespace rebus::screens {

// Shows one picture at its natural size from the control's top-left corner,
// cut at the control's edges; decodes it on the first paint. On a scaled
// screen the painter enlarges the shown part smoothly as it paints, and in a
// shrunk layout it shrinks it; where the picture was also drawn at twice the
// size and the screen has the pixels for it, that one is drawn instead, into
// the same place.
class Picture : public DrawnControl {
public:
    explicit Picture(std::string name, PictureSizes sizes);

    assets::PictureAsset* asset() const { return sizes_.designed(); }
    assets::PictureAsset* largerAsset() const { return sizes_.larger(); }
    // Below 1 where the layout is shrunk: the picture shrinks with it.
    void setLayoutScale(qreal scale) { layoutScale_ = scale; }
    void paint(QPainter& painter) override;
    // Words for a player who cannot see the picture.
    void setWords(QString name, QString description) {
        name_ = std::move(name);
        description_ = std::move(description);
    }
    QString spokenName() const override { return name_; }
    QString spokenDescription() const override { return description_; }

private:
    PictureSizes sizes_;
    qreal layoutScale_ = 1.0;
    QString name_, description_;
};

}  // namespace rebus::screens
