// bench_detail_kept DESIGNED.png X,Y,W,H SCALED.png X,Y,W,H
//
// How much of a picture's fine detail a scaled screen keeps. The detail of
// an image is the mean difference, per pixel and channel (0 to 1), between
// it and itself halved (each 2 x 2 block averaged) and doubled again
// (bilinear): what a smooth enlargement cannot bring back. An enlarged
// picture is already smooth at that step and keeps little of it; one drawn
// for the screen's pixels keeps about as much as the designed picture has.
// Prints both details and their ratio, scaled over designed.

#include <QCoreApplication>
#include <QImage>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace {

double detail(const QImage& shot) {
    const QImage image = shot.convertToFormat(QImage::Format_RGB32);
    const QSize half(image.width() / 2, image.height() / 2);
    const QImage halved = image.scaled(half, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage again = halved.scaled(half * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double sum = 0;
    long n = 0;
    for (int y = 0; y < again.height(); ++y)
        for (int x = 0; x < again.width(); ++x) {
            const QRgb a = image.pixel(x, y), b = again.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            n += 3;
        }
    return n ? sum / n / 255.0 : 0;
}

QImage cut(const char* file, const char* rect) {
    const QImage image(QString::fromLocal8Bit(file));
    const QStringList v = QString::fromLatin1(rect).split(',');
    if (image.isNull() || v.size() != 4) {
        std::fprintf(stderr, "bench_detail_kept: cannot read %s at %s\n", file, rect);
        std::exit(2);
    }
    return image.copy(v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: bench_detail_kept DESIGNED.png X,Y,W,H SCALED.png X,Y,W,H\n");
        return 2;
    }
    QCoreApplication app(argc, argv);  // image plugins
    const double designed = detail(cut(argv[1], argv[2]));
    const double scaled = detail(cut(argv[3], argv[4]));
    std::printf("detail designed %.4f scaled %.4f kept %.2f\n", designed, scaled, designed > 0 ? scaled / designed : 0);
    return 0;
}
