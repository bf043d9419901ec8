#pragma once

#include <QColor>
#include <QImage>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rebus::screens::testing {

// Picture files made by the test and handed to the builder by name.
class TestFiles {
public:
    // A JPEG of one colour.
    TestFiles& jpeg(std::string name, int width, int height, QColor color);
    TestFiles& jpeg(std::string name, const QImage& image);
    // A 24-bit BMP from RGB888 pixels, top row first.
    TestFiles& bmp(std::string name, int width, int height, std::vector<std::uint8_t> rgb);
    // A file of exactly these bytes, none or damaged ones included.
    TestFiles& raw(std::string name, std::vector<std::uint8_t> bytes);

    std::function<std::span<const std::uint8_t>(std::string_view)> source() const;

private:
    std::shared_ptr<std::map<std::string, std::vector<std::uint8_t>, std::less<>>> files_ =
        std::make_shared<std::map<std::string, std::vector<std::uint8_t>, std::less<>>>();
};

}  // namespace rebus::screens::testing
