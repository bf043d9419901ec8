/*
 * Makes picture files in memory and serves their bytes by name. The adding methods store into one
 * shared map and return the object, so calls can be chained; source() hands out a lookup over that
 * same map.
 */
#include "TestFiles.h"

#include <QBuffer>
#include <QImage>
#include <stdexcept>

#include "BmpFixture.h"

namespace rebus::screens::testing {

TestFiles& TestFiles::jpeg(std::string name, int width, int height, QColor color) {
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(color);
    return jpeg(std::move(name), image);
}

TestFiles& TestFiles::jpeg(std::string name, const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Quality 100 keeps colours close to those given, though JPEG may still shift them slightly.
    if (!image.save(&buffer, "JPG", 100)) throw std::runtime_error("cannot write a JPEG");
    (*files_)[std::move(name)] = std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    return *this;
}

TestFiles& TestFiles::bmp(std::string name, int width, int height, std::vector<std::uint8_t> rgb) {
    (*files_)[std::move(name)] = assets::testing::makeBmp({.width = width, .height = height, .rgb = std::move(rgb)});
    return *this;
}

TestFiles& TestFiles::raw(std::string name, std::vector<std::uint8_t> bytes) {
    (*files_)[std::move(name)] = std::move(bytes);
    return *this;
}

std::function<std::span<const std::uint8_t>(std::string_view)> TestFiles::source() const {
    // Capturing the shared pointer keeps the map alive after this object is gone. The spans point
    // into its vectors, so storing the same name again invalidates those given out earlier.
    return [files = files_](std::string_view name) -> std::span<const std::uint8_t> {
        const auto it = files->find(name);
        // A picture the test gives without one at twice the size has none.
        if (it == files->end() && name.find("@2x") != std::string_view::npos) return {};
        // Any other unknown name is a mistake in the test and stops it.
        if (it == files->end()) throw std::runtime_error("no test file " + std::string(name));
        return it->second;
    };
}

}  // namespace rebus::screens::testing
