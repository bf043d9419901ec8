// Header reading and decoding of JPEG pictures.
#include "ReportSink.h"

#include "assets/PictureAsset.h"

#include <cstdint>
#include <cstdlib>

using namespace rebus::assets;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static ReportSink reports;
    reports.start();
    // The lowest bit of the length picks the display depth, so that both the
    // plain and the 236-colour paths are reached.
    setDisplayDepth(size % 2 ? 8 : 24);
    PictureAsset a = PictureAsset::jpeg("Fuzz.Image1", PictureRole::Background, {data, size});
    // A tiny file may declare a huge frame; decoding it is correct but slow.
    if (!a.empty() && long(a.width()) * a.height() <= 1L << 20) {
        const long w = a.width();
        const long h = a.height();
        const std::size_t got = a.pixels().size();
        if (!a.empty() && (a.width() != w || a.height() != h || got != std::size_t(w * h * 3)))
            std::abort();
        if (a.pixels().size() != got)
            std::abort();
    }
    reports.expectAtMostOneReportFor("Fuzz.Image1");
    return 0;
}
