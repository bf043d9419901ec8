#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace rebus::pictures::test {

// The committed assets, read from the source tree.
std::filesystem::path sourceRoot();
std::vector<std::uint8_t> readFile(const std::filesystem::path& path);

// One marker segment of a JPEG file, payload without marker and length.
struct JpegSegment {
    std::uint8_t marker;
    std::vector<std::uint8_t> payload;
};

struct JpegLayoutSeen {
    std::vector<JpegSegment> segments;  // everything before the entropy data, in order
    int restartMarkers = 0;             // RSTn seen in the entropy data
    bool endsAtEoi = false;             // EOI is the file's last two bytes
};

// Walks the markers of a whole file; throws on a malformed one.
JpegLayoutSeen walkJpeg(const std::vector<std::uint8_t>& file);

// Names an application or comment segment by its marker and signature:
// "JFIF", "Exif", "XMP", "ICC", "Photoshop", "Adobe", "COM"; empty for
// every other segment.
std::string metadataName(const JpegSegment& s);

struct Decoded {
    int width = 0, height = 0;
    bool ycbcr = false;  // colour space libjpeg settled on from the file
    std::vector<std::uint8_t> rgb;
    const std::uint8_t* at(int x, int y) const { return &rgb[(size_t(y) * width + x) * 3]; }
};

// Decodes with the program's settings: float IDCT, fancy upsampling, RGB.
Decoded decodeJpeg(const std::vector<std::uint8_t>& file);

}  // namespace rebus::pictures::test
