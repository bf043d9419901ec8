/*
 * Lets the first marker present settle the question, so contradicting later evidence is ignored.
 */
#include "assets/JpegColorSpace.h"

namespace rebus::assets {

bool samplesAreRgb(const JpegColorMarkers& m)
{
    if (m.jfif)
        return false;
    if (m.adobe)
        return m.adobeTransform == 0;
    return m.componentIds == std::array<int, 3>{'R', 'G', 'B'};
}

}  // namespace rebus::assets
