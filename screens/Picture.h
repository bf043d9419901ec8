#pragma once

#include <memory>

#include "assets/PictureAsset.h"
#include "screens/DrawnControl.h"
#include "screens/Enlarged.h"

namespace rebus::screens {

// Shows one picture at its natural size from the control's top-left corner,
// cut at the control's edges; decodes it on the first paint. On a scaled
// screen it is enlarged smoothly once per show, not on every paint.
class Picture : public DrawnControl {
public:
    Picture(std::string name, std::unique_ptr<assets::PictureAsset> asset);

    assets::PictureAsset* asset() const { return asset_.get(); }
    void paint(QPainter& painter) override;
    void releasePaintCaches() override { enlarged_.release(); }
    // Whether an enlargement is held, for tests.
    bool holdsEnlargement() const { return enlarged_.holds(); }

private:
    std::unique_ptr<assets::PictureAsset> asset_;
    EnlargedCache enlarged_;
};

}  // namespace rebus::screens
