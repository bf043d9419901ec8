#pragma once

#include <memory>

#include "assets/PictureAsset.h"
#include "screens/DrawnControl.h"

namespace rebus::screens {

// Shows one picture at its natural size from the control's top-left corner,
// cut at the control's edges; decodes it on the first paint.
class Picture : public DrawnControl {
public:
    Picture(std::string name, std::unique_ptr<assets::PictureAsset> asset);

    assets::PictureAsset* asset() const { return asset_.get(); }
    void paint(QPainter& painter) override;

private:
    std::unique_ptr<assets::PictureAsset> asset_;
};

}  // namespace rebus::screens
