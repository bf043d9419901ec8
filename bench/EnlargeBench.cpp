// Ways of showing the part of Form2's background its window shows (769 x 857
// of 3000 x 2000, decoded as RGB888) on a screen scaled 1.25, 1.5 and 2
// times, into a backing store of that scale:
//   copy        a smooth scaled copy made (QImage::scaled) and drawn one to
//               one, then dropped: what the program did before;
//   paint       the painter draws the held pixels scaled, smoothly, straight
//               into the store (drawEnlarged): what it does now;
//   paint32     the same from a 32-bit copy of the cut, made first;
//   unscaled    the cut drawn one to one at 1x, for scale.
// Google Benchmark, CPU time. With --once WAY RATIO it does one draw, for
// callgrind (WAY none draws nothing: Qt spreads large blits and scalings
// over a pool of threads, so count the whole run and subtract that one).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "assets/EmbeddedFiles.h"
#include "assets/PictureAsset.h"
#include "screens/Enlarged.h"

namespace {

using rebus::assets::PictureAsset;

const QSize kShown(769, 857);

PictureAsset& background() {
    static PictureAsset asset = PictureAsset::jpeg("form2-background.jpg", rebus::assets::PictureRole::Background,
                                                   rebus::assets::embeddedFile("form2-background.jpg"));
    return asset;
}

QImage cut() {
    PictureAsset& a = background();
    return QImage(a.pixels().data(), kShown.width(), kShown.height(), a.width() * 3, QImage::Format_RGB888);
}

QImage store(double ratio) {
    QImage image((QSizeF(kShown) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}

void draw(const std::string& way, const QImage& view, QImage& into) {
    if (way == "none") return;  // the decode and set-up alone, to subtract
    QPainter painter(&into);
    const double ratio = into.devicePixelRatio();
    if (way == "copy") {
        const QSize device(int(std::ceil(view.width() * ratio - 1e-6)), int(std::ceil(view.height() * ratio - 1e-6)));
        QImage copy = view.convertToFormat(QImage::Format_RGB32).scaled(device, Qt::IgnoreAspectRatio,
                                                                         Qt::SmoothTransformation);
        copy.setDevicePixelRatio(ratio);
        painter.drawImage(QPoint(0, 0), copy);
    } else if (way == "paint32") {
        rebus::screens::drawEnlarged(painter, QPoint(0, 0), view.convertToFormat(QImage::Format_RGB32));
    } else {
        rebus::screens::drawEnlarged(painter, QPoint(0, 0), view);
    }
}

void enlarge(benchmark::State& state, std::string way, double ratio) {
    const QImage view = cut();
    QImage into = store(ratio);
    for (auto _ : state) {
        draw(way, view, into);
        benchmark::DoNotOptimize(into.constBits());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--once") == 0) {
        const QImage view = cut();
        QImage into = store(std::atof(argv[3]));
        draw(argv[2], view, into);
        return 0;
    }
    benchmark::RegisterBenchmark("unscaled/1", enlarge, std::string("paint"), 1.0)->Unit(benchmark::kMillisecond);
    for (double ratio : {1.25, 1.5, 2.0})
        for (const char* way : {"copy", "paint", "paint32"})
            benchmark::RegisterBenchmark((std::string(way) + "/" + std::to_string(ratio).substr(0, 4)).c_str(),
                                         enlarge, std::string(way), ratio)
                ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
