#pragma once

#include <cstdint>
#include <vector>

namespace rebus::pictures {

// Payloads of the metadata segments (without marker and length). Each is the
// smallest well-formed instance of its kind; none carries a date, so the
// files come out the same on every run.

std::vector<std::uint8_t> exifPayload();       // APP1, Orientation = 1 (top-left)
std::vector<std::uint8_t> photoshopPayload();  // APP13, "Photoshop 3.0" with one 8BIM block
std::vector<std::uint8_t> xmpPayload();        // APP1, an XMP packet
std::vector<std::uint8_t> iccPayload();        // APP2, the sRGB profile in one chunk
std::vector<std::uint8_t> adobePayload();      // APP14, transform 1 (YCbCr)
std::vector<std::uint8_t> commentPayload();    // COM

}  // namespace rebus::pictures
