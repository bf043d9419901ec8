// The stored JPEG pictures against the table of how each file is laid out:
// which segments it carries and in what order, its frame, sampling,
// quantisation tables, restart interval and densities.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "PictureFiles.h"

namespace rebus::pictures::test {
namespace {

// Laid out as in a JFIF header: unit 1 is dots per inch, 2 dots per centimetre, so {2, 28, 28} is
// about 71 dpi.
struct Density {
    int unit, x, y;
};

// lumaH and lumaV are the first component's sampling factors; both chroma components are expected
// at 1x1. So 2, 2 means chroma at half size each way and an MCU of 16 by 16 pixels, and 1, 1 an
// MCU of 8 by 8.
struct Expected {
    const char* file;
    int width, height;
    int lumaH, lumaV;
    int restart;  // MCUs; 0 = no DRI segment
    std::vector<std::string> metadata;
    std::optional<Density> density;  // checked where the table names one
};

const std::vector<std::string> kEditor = {"JFIF", "Exif", "Photoshop", "XMP", "Adobe"};

// Each non-zero restart interval is one row of MCUs: form1-rebus is 435 wide with 16-pixel MCUs,
// which rounds up to 28, and form2-rebus is 628 wide with 8-pixel ones, giving 79. A changed width
// or sampling therefore changes the interval too.
const Expected kPictures[] = {
    {"form1-background.jpg", 1680, 1050, 1, 1, 210, kEditor, Density{2, 28, 28}},
    {"form1-rebus.jpg", 435, 146, 2, 2, 28, kEditor, {}},
    {"form2-background.jpg", 3000, 2000, 2, 2, 0, {"JFIF", "COM"}, {}},
    {"form2-rebus.jpg", 628, 196, 1, 1, 79, {"JFIF", "Exif", "Photoshop", "XMP", "ICC", "Adobe"}, {}},
    {"form3-background.jpg", 2560, 1600, 2, 2, 0, {"JFIF", "COM"}, {}},
    {"form3-rebus.jpg", 627, 196, 1, 1, 79, kEditor, {}},
    {"form3-hotspot.jpg", 14, 14, 1, 1, 2, kEditor, {}},
    {"form4-background.jpg", 1440, 900, 2, 2, 0, {"JFIF"}, {}},
    {"form4-rebus.jpg", 651, 204, 1, 1, 82, kEditor, {}},
    {"form5-background.jpg", 1600, 1200, 2, 2, 0, {"JFIF", "COM"}, {}},
    {"form5-rebus.jpg", 651, 204, 1, 1, 82, kEditor, {}},
    {"form7-background.jpg", 1920, 1200, 2, 1, 0, {"JFIF", "Photoshop", "Exif", "XMP"}, {}},
    {"form7-trophy.jpg", 236, 236, 1, 1, 30, kEditor, Density{1, 300, 300}},
    {"form10-closing.jpg", 627, 860, 1, 1, 79, {"Exif", "Photoshop", "XMP", "Adobe"}, {}},
};

// JPEG segments and ICC profiles store numbers high byte first; Exif picks its own order and is
// read separately.
unsigned be16(const std::vector<std::uint8_t>& p, size_t at) { return unsigned(p[at]) << 8 | p[at + 1]; }

// Returns the first match, or null when there is none; the pointer is into seen and lives only as
// long as it.
const JpegSegment* find(const JpegLayoutSeen& seen, std::uint8_t marker) {
    for (const auto& s : seen.segments)
        if (s.marker == marker) return &s;
    return nullptr;
}

// Orientation from an Exif payload ("Exif\0\0" then a TIFF structure).
std::optional<unsigned> exifOrientation(const std::vector<std::uint8_t>& p) {
    // TIFF offsets count from the byte-order mark, just after the six signature bytes, so the
    // readers below add this base. A mark of MM means high byte first, II low byte first. Reads go
    // through at(), so a short payload throws.
    const size_t tiff = 6;
    const bool big = p.at(tiff) == 'M';
    auto u16 = [&](size_t at) {
        return big ? unsigned(p.at(tiff + at)) << 8 | p.at(tiff + at + 1)
                   : unsigned(p.at(tiff + at + 1)) << 8 | p.at(tiff + at);
    };
    auto u32 = [&](size_t at) {
        return big ? (size_t(u16(at)) << 16) | u16(at + 2) : (size_t(u16(at + 2)) << 16) | u16(at);
    };
    // 42 is TIFF's fixed check number; read in the wrong byte order it would come out as 0x2a00.
    if (u16(2) != 42) return std::nullopt;
    const size_t ifd = u32(4);
    const unsigned entries = u16(ifd);
    for (unsigned e = 0; e < entries; ++e) {
        const size_t at = ifd + 2 + 12 * e;
        // A directory entry is 12 bytes: tag, type, count, value. Orientation is tag 0x0112, one
        // SHORT (type 3), and so small a value sits in the entry itself, in the first two bytes of
        // its value field.
        if (u16(at) == 0x0112 && u16(at + 2) == 3 && u32(at + 4) == 1) return u16(at + 8);
    }
    return std::nullopt;
}

void PrintTo(const Expected& e, std::ostream* os) { *os << e.file; }

class JpegFile : public ::testing::TestWithParam<Expected> {
protected:
    // Both calls throw on a missing or malformed file, which GoogleTest reports as a failure
    // without running the test body.
    void SetUp() override {
        bytes = readFile(sourceRoot() / "assets/pictures" / GetParam().file);
        seen = walkJpeg(bytes);
    }
    std::vector<std::uint8_t> bytes;
    JpegLayoutSeen seen;
};

TEST_P(JpegFile, CarriesItsMetadataSegmentsInOrderAndEndsAtEoi) {
    std::vector<std::string> names;
    // An application segment with an unknown signature gets a name ending in a question mark, so
    // it breaks the comparison instead of slipping by; tables and frame headers have no name and
    // are left out.
    for (const auto& s : seen.segments)
        if (const std::string n = metadataName(s); !n.empty()) names.push_back(n);
    EXPECT_EQ(names, GetParam().metadata);
    EXPECT_TRUE(seen.endsAtEoi) << "data after end-of-image";
}

TEST_P(JpegFile, IsBaselineHuffmanWithTheTablesSampling) {
    const Expected& e = GetParam();
    for (const auto& s : seen.segments) {
        // 0xc0 to 0xcf are frame types, except 0xc4 (Huffman tables), 0xc8 (reserved) and 0xcc
        // (arithmetic conditioning). Only 0xc0 is baseline.
        const bool otherFrame = s.marker >= 0xc1 && s.marker <= 0xcf && s.marker != 0xc4 &&
                                s.marker != 0xc8 && s.marker != 0xcc;
        EXPECT_FALSE(otherFrame) << "frame type " << std::hex << int(s.marker);
        EXPECT_NE(s.marker, 0xcc) << "arithmetic coding conditioning";
    }
    const JpegSegment* sof = find(seen, 0xc0);
    ASSERT_NE(sof, nullptr);
    const auto& p = sof->payload;
    // Frame header: precision in one byte, height and width in two each, the component count, then
    // three bytes per component.
    EXPECT_EQ(p[0], 8) << "sample precision";
    EXPECT_EQ(be16(p, 1), unsigned(e.height));
    EXPECT_EQ(be16(p, 3), unsigned(e.width));
    ASSERT_EQ(p[5], 3) << "component count";
    struct Component {
        int id, h, v, table;
    };
    const Component want[3] = {{1, e.lumaH, e.lumaV, 0}, {2, 1, 1, 1}, {3, 1, 1, 1}};
    for (int c = 0; c < 3; ++c) {
        const size_t at = 6 + 3 * size_t(c);
        EXPECT_EQ(p[at], want[c].id) << "component " << c;
        // One byte holds both factors, horizontal in the high four bits: 2x1 is stored as 0x21.
        EXPECT_EQ(p[at + 1] >> 4, want[c].h) << "component " << c;
        EXPECT_EQ(p[at + 1] & 15, want[c].v) << "component " << c;
        EXPECT_EQ(p[at + 2], want[c].table) << "component " << c;
    }
    ASSERT_NE(find(seen, 0xc4), nullptr) << "no Huffman table";
    ASSERT_NE(find(seen, 0xdb), nullptr) << "no quantisation table";
}

TEST_P(JpegFile, HasTheTablesRestartInterval) {
    const Expected& e = GetParam();
    const JpegSegment* dri = find(seen, 0xdd);
    if (e.restart == 0) {
        EXPECT_EQ(dri, nullptr);
        EXPECT_EQ(seen.restartMarkers, 0);
        return;
    }
    ASSERT_NE(dri, nullptr);
    EXPECT_EQ(be16(dri->payload, 0), unsigned(e.restart));
    // One restart marker between every two intervals of MCUs.
    const int mcuW = 8 * e.lumaH, mcuH = 8 * e.lumaV;
    // Partial MCUs at the right and bottom edges count whole. form1-rebus, 435 by 146 at 2x2, has
    // 28 * 10 = 280 MCUs; no marker follows the last interval, so (280 - 1) / 28 gives 9 markers,
    // where 280 / 28 would give 10.
    const int mcus = ((e.width + mcuW - 1) / mcuW) * ((e.height + mcuH - 1) / mcuH);
    EXPECT_EQ(seen.restartMarkers, (mcus - 1) / e.restart);
}

TEST_P(JpegFile, MetadataSaysYCbCrTopLeftAndTheTablesDensity) {
    const Expected& e = GetParam();
    for (const auto& s : seen.segments) {
        const std::string name = metadataName(s);
        if (name == "Adobe") {
            ASSERT_EQ(s.payload.size(), 12u);
            // The last byte of the Adobe segment tells decoders the colour transform; 1 is YCbCr.
            EXPECT_EQ(s.payload[11], 1) << "Adobe transform";
        } else if (name == "Exif") {
            EXPECT_EQ(exifOrientation(s.payload), std::optional<unsigned>(1));
        } else if (name == "JFIF" && e.density) {
            // After the five signature bytes and two of version come the unit, then x and y
            // density in two bytes each.
            EXPECT_EQ(s.payload[7], e.density->unit);
            EXPECT_EQ(be16(s.payload, 8), unsigned(e.density->x));
            EXPECT_EQ(be16(s.payload, 10), unsigned(e.density->y));
        } else if (name == "ICC") {
            // One chunk holding a whole profile that says what it is.
            const std::vector<std::uint8_t> profile(s.payload.begin() + 14, s.payload.end());
            // The 12-byte signature is followed by this chunk's number, counted from 1, and the
            // number of chunks.
            EXPECT_EQ(s.payload[12], 1);
            EXPECT_EQ(s.payload[13], 1);
            // 128 bytes of profile header plus the four-byte tag count; the fixed offsets read
            // below lie within them.
            ASSERT_GE(profile.size(), 132u);
            const size_t declared = size_t(be16(profile, 0)) << 16 | be16(profile, 2);
            EXPECT_EQ(declared, profile.size());
            EXPECT_EQ(std::string(profile.begin() + 16, profile.begin() + 20), "RGB ");
            EXPECT_EQ(std::string(profile.begin() + 36, profile.begin() + 40), "acsp");
            const unsigned tags = be16(profile, 130);
            for (unsigned t = 0; t < tags; ++t) {
                // Each tag entry is 12 bytes: signature, offset, size. Offsets count from the
                // start of the profile, so the sum must not pass its end.
                const size_t at = 132 + 12 * size_t(t);
                const size_t offset = size_t(be16(profile, at + 4)) << 16 | be16(profile, at + 6);
                const size_t size = size_t(be16(profile, at + 8)) << 16 | be16(profile, at + 10);
                EXPECT_LE(offset + size, profile.size()) << "tag " << t;
            }
        }
    }
}

TEST_P(JpegFile, DecodesAsYCbCrAtItsHeaderSize) {
    const Decoded d = decodeJpeg(bytes);
    // Checks what libjpeg concludes from the markers together, where the tests above read them one
    // by one.
    EXPECT_TRUE(d.ycbcr);
    EXPECT_EQ(d.width, GetParam().width);
    EXPECT_EQ(d.height, GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Pictures, JpegFile, ::testing::ValuesIn(kPictures),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so form1-rebus.jpg becomes form1_rebus.
                             name = name.substr(0, name.find('.'));
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace rebus::pictures::test
