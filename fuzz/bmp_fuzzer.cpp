// Reading of BMP glyphs.
#include "ReportSink.h"

#include "assets/PictureAsset.h"

#include <cstdint>
#include <cstdlib>

using namespace rebus::assets;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Static, so std::cerr is redirected once, on the first input, and its buffer lives on between
    // inputs.
    static ReportSink reports;
    reports.start();
    PictureAsset g = PictureAsset::glyph("Fuzz.BitBtn1", PictureRole::HintGlyph, {data, size});
    // Three bytes per pixel; a glyph that was refused must have no pixels and say it is empty.
    const std::size_t expected = std::size_t(g.width()) * std::size_t(g.height()) * 3;
    if (g.pixels().size() != expected || g.empty() != (expected == 0))
        std::abort();
    (void)g.transparentColor();
    reports.expectAtMostOneReportFor("Fuzz.BitBtn1");
    return 0;
}
