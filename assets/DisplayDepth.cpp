/*
 * Keeps one display depth for the whole process, 24 until setDisplayDepth replaces it.
 */
#include "assets/PictureAsset.h"

namespace rebus::assets {
namespace {
int g_displayDepth = 24;
}

void setDisplayDepth(int bitsPerPixel) { g_displayDepth = bitsPerPixel; }
int displayDepth() { return g_displayDepth; }

}  // namespace rebus::assets
