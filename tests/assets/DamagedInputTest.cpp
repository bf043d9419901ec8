// Damaged files never end the program: the holder stays empty and the fault
// is reported once, naming the holder.
#include "BmpFixture.h"
#include "JpegFixture.h"

#include "assets/PictureAsset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace rebus::assets {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Counts newlines, so a message counts as one only if it ends its line.
long countLines(const std::string& s) { return std::count(s.begin(), s.end(), '\n'); }

// ---- JPEG -------------------------------------------------------------------

enum class Outcome { RefusedAtHeader, RefusedAtDecode, DecodedDespiteWarnings };

// make builds the file when the test runs; outcome selects the checks that
// LeavesTheHolderEmptyAndReportsOnce applies.
struct JpegDamage {
    const char* name;
    std::function<Bytes()> make;
    Outcome outcome;
};

Bytes goodJpeg()
{
    testing::JpegRecipe r;
    r.restartInterval = 2;
    return testing::makeJpeg(r);
}

// Works on its own copy, so the caller's bytes stay whole. The position must not be negative, as
// it is converted to an unsigned size.
Bytes cutAt(Bytes b, long at)
{
    b.resize(std::size_t(at));
    return b;
}

// Offsets in this table count from the 0xFF of the marker found. A frame header holds the marker
// (2 bytes), length (2), precision (1), height (2), width (2), the component count and then the
// components. A scan header takes at most 16 bytes with four components, so offsets of 20 and more
// lie in the coded data.
const JpegDamage kJpegDamage[] = {
    {"OnlyStartOfImage", [] { return Bytes{0xFF, 0xD8}; }, Outcome::RefusedAtHeader},
    {"NotAJpeg", [] { return Bytes{'B', 'M', 1, 2, 3, 4, 5, 6, 7, 8}; }, Outcome::RefusedAtHeader},
    {"CutInsideTheFrameHeader",
     [] {
         const Bytes b = goodJpeg();
         // Keeps six bytes of the segment: marker, length, precision and the first half of the
         // height.
         return cutAt(b, testing::findMarker(b, 0xC0) + 6);
     },
     Outcome::RefusedAtHeader},
    {"CutBeforeStartOfScan",
     [] {
         const Bytes b = goodJpeg();
         // The frame header is whole here, but the file ends before any scan, and that already
         // counts as an unreadable header.
         return cutAt(b, testing::findMarker(b, 0xDA));
     },
     Outcome::RefusedAtHeader},
    {"ZeroWidth",
     [] {
         Bytes b = goodJpeg();
         const long sof = testing::findMarker(b, 0xC0);
         // The width is the two bytes at 7 and 8.
         b[sof + 7] = b[sof + 8] = 0;
         return b;
     },
     Outcome::RefusedAtHeader},
    {"BadSamplingFactor",
     [] {
         Bytes b = goodJpeg();
         const long sof = testing::findMarker(b, 0xC0);
         // Byte 9 is the component count and byte 10 the first component's id, so 11 holds its two
         // sampling factors, which may only run from 1 to 4.
         b[sof + 11] = 0x55;  // Y 5 x 5
         return b;
     },
     Outcome::RefusedAtHeader},
    {"FourComponents",
     [] {
         testing::JpegRecipe r;
         r.components = 4;
         // JFIF covers one or three components, so its segment is left out of a four-component
         // file.
         r.jfif = false;
         return testing::makeJpeg(r);
     },
     Outcome::RefusedAtHeader},
    {"ScanNamesAMissingHuffmanTable",
     [] {
         Bytes b = goodJpeg();
         const long sos = testing::findMarker(b, 0xDA);
         // The header still reads well, since the tables a scan names are needed only when
         // decoding starts; hence the refusal comes one step later.
         b[sos + 6] = 0x33;  // first component: DC and AC table 3, never defined
         return b;
     },
     Outcome::RefusedAtDecode},
    {"CutInsideTheScan",
     [] {
         const Bytes b = goodJpeg();
         // Some coded data remains after the scan header, so the picture keeps its full size and
         // the missing part only causes decoder warnings.
         return cutAt(b, testing::findMarker(b, 0xDA) + 40);
     },
     Outcome::DecodedDespiteWarnings},
    {"GarbageInsideTheScan",
     [] {
         Bytes b = goodJpeg();
         const long sos = testing::findMarker(b, 0xDA);
         // Every seventh byte changes, from beyond the scan header to 40 bytes before the end, so
         // the headers and the closing marker stay intact.
         for (std::size_t i = std::size_t(sos) + 20; i < b.size() - 40; i += 7)
             b[i] = std::uint8_t(i * 37) & 0x7F;  // no 0xFF, so no marker appears
         return b;
     },
     Outcome::DecodedDespiteWarnings},
    {"UnknownMarkerInsideTheScan",
     [] {
         Bytes b = goodJpeg();
         const std::size_t at = std::size_t(testing::findMarker(b, 0xDA)) + 30;
         // Overwrites two bytes in place, so the length stays the same. Unlike the garbage above,
         // a marker of this kind makes the decoder give up.
         b[at] = 0xFF;
         b[at + 1] = 0xF1;
         return b;
     },
     Outcome::RefusedAtDecode},
    {"NoEndOfImage",
     [] {
         const Bytes b = goodJpeg();
         // The end-of-image marker is the last two bytes; all the coded data before it is kept.
         return cutAt(b, long(b.size()) - 2);
     },
     Outcome::DecodedDespiteWarnings},
};

class DamagedJpeg : public ::testing::TestWithParam<JpegDamage> {};

// The capture spans the creation and two calls of pixels(), so a fault reported again on the
// second call would show as a second line.
TEST_P(DamagedJpeg, LeavesTheHolderEmptyAndReportsOnce)
{
    const JpegDamage& d = GetParam();
    const Bytes file = d.make();
    // The count is shared by all pictures of the process, so only the difference from here on says
    // something about this one.
    const long before = PictureAsset::decodeCount();

    ::testing::internal::CaptureStderr();
    PictureAsset a = PictureAsset::jpeg("Form3.Image3", PictureRole::Hotspot, file);
    // Read before pixels() is called, because a failed decode empties the holder too; this is what
    // separates the two kinds of refusal.
    const bool emptyAfterHeader = a.empty();
    const std::span<const std::uint8_t> first = a.pixels();
    const std::size_t firstSize = first.size();
    // Asks again on purpose: a refused picture must remember its failure, which the decode count
    // below confirms.
    const std::span<const std::uint8_t> second = a.pixels();
    const std::string err = ::testing::internal::GetCapturedStderr();

    // The file's bytes are kept even where the picture is refused.
    EXPECT_EQ(a.fileBytes().size(), file.size());
    EXPECT_EQ(second.size(), firstSize);
    switch (d.outcome) {
    case Outcome::RefusedAtHeader:
        EXPECT_TRUE(emptyAfterHeader);
        EXPECT_EQ(PictureAsset::decodeCount(), before) << "an unreadable header must not be decoded";
        break;
    case Outcome::RefusedAtDecode:
        EXPECT_FALSE(emptyAfterHeader);
        EXPECT_EQ(PictureAsset::decodeCount(), before + 1) << "a refused picture is not decoded again";
        break;
    case Outcome::DecodedDespiteWarnings:
        EXPECT_FALSE(a.empty());
        EXPECT_EQ(firstSize, std::size_t(a.width()) * a.height() * 3);
        EXPECT_EQ(err, "") << "decoder warnings are not reported";
        // Leaves before the checks below, which describe an empty holder and apply to both kinds
        // of refusal.
        return;
    }
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(a.width(), 0);
    EXPECT_EQ(a.height(), 0);
    EXPECT_EQ(firstSize, 0u);
    EXPECT_FALSE(a.decoded());
    EXPECT_EQ(countLines(err), 1) << err;
    EXPECT_NE(err.find("Form3.Image3"), std::string::npos) << err;
}

INSTANTIATE_TEST_SUITE_P(Inputs, DamagedJpeg, ::testing::ValuesIn(kJpegDamage),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- BMP --------------------------------------------------------------------

struct BmpDamage {
    // damage changes a good file in place, so each case differs from a readable bitmap in the
    // named respect alone.
    const char* name;
    std::function<void(Bytes&)> damage;
};

// The file has 54 + 4 * 16 = 118 bytes. One value for all pixels is enough, as these tests look at
// size and refusal, not at the colours.
Bytes goodBmp()
{
    testing::BmpRecipe r;
    r.width = 5;  // 15-byte rows padded to 16
    r.height = 4;
    r.rgb.assign(5 * 4 * 3, 200);
    return testing::makeBmp(r);
}

// The header fields touched are the pixel offset at 10, header size at 14, width at 18, height at
// 22, planes at 26, bits per pixel at 28 and compression at 30. The good file needs 64 bytes of
// pixels: cutting 4 leaves 60, and an offset of 56 leaves 62. A height of 0x80000000 has no
// positive counterpart in 32 bits, and 0x7FFFFFFF * 3 does not fit in them.
const BmpDamage kBmpDamage[] = {
    {"ShorterThanTheHeaders", [](Bytes& b) { b.resize(53); }},
    {"WrongMagic", [](Bytes& b) { b[0] = 'M', b[1] = 'B'; }},
    {"CoreHeaderOf12Bytes", [](Bytes& b) { testing::put32(b, 14, 12); }},
    {"InfoHeaderLongerThanTheFile", [](Bytes& b) { testing::put32(b, 14, 0xFFFFFFF0u); }},
    {"EightBitsPerPixel", [](Bytes& b) { testing::put16(b, 28, 8); }},
    {"ThirtyTwoBitsPerPixel", [](Bytes& b) { testing::put16(b, 28, 32); }},
    {"RunLengthCompressed", [](Bytes& b) { testing::put32(b, 30, 1); }},
    {"NoPlanes", [](Bytes& b) { testing::put16(b, 26, 0); }},
    {"ZeroWidth", [](Bytes& b) { testing::put32(b, 18, 0); }},
    {"NegativeWidth", [](Bytes& b) { testing::put32(b, 18, std::uint32_t(-5)); }},
    {"ZeroHeight", [](Bytes& b) { testing::put32(b, 22, 0); }},
    {"MostNegativeHeight", [](Bytes& b) { testing::put32(b, 22, 0x80000000u); }},
    {"WidthWhoseRowSizeOverflows", [](Bytes& b) { testing::put32(b, 18, 0x7FFFFFFFu); }},
    {"HugeButConsistentLooking", [](Bytes& b) { testing::put32(b, 18, 100000), testing::put32(b, 22, 100000); }},
    {"PixelOffsetPastTheEnd", [](Bytes& b) { testing::put32(b, 10, std::uint32_t(b.size() + 1)); }},
    {"PixelOffsetInsideTheHeaders", [](Bytes& b) { testing::put32(b, 10, 20); }},
    {"PixelDataCutShort", [](Bytes& b) { b.resize(b.size() - 4); }},
    {"PixelOffsetLeavingTooFewBytes", [](Bytes& b) { testing::put32(b, 10, 54 + 2); }},
};

class DamagedBmp : public ::testing::TestWithParam<BmpDamage> {};

// Creation and the later pixels() call share one capture, so the single line allowed covers both.
TEST_P(DamagedBmp, IsRefusedWithOneMessage)
{
    Bytes file = goodBmp();
    GetParam().damage(file);
    ::testing::internal::CaptureStderr();
    PictureAsset g = PictureAsset::glyph("Form2.BitBtn3", PictureRole::AcceptGlyph, file);
    const std::span<const std::uint8_t> px = g.pixels();
    const std::string err = ::testing::internal::GetCapturedStderr();

    EXPECT_TRUE(g.empty());
    EXPECT_EQ(g.width(), 0);
    EXPECT_EQ(g.height(), 0);
    EXPECT_TRUE(px.empty());
    // A refused glyph has no bottom-left pixel to take the colour from and gives black.
    EXPECT_EQ(g.transparentColor(), (Rgb{0, 0, 0}));
    EXPECT_EQ(countLines(err), 1) << err;
    EXPECT_NE(err.find("Form2.BitBtn3"), std::string::npos) << err;
}

INSTANTIATE_TEST_SUITE_P(Inputs, DamagedBmp, ::testing::ValuesIn(kBmpDamage),
                         [](const auto& info) { return std::string(info.param.name); });

// No bytes at all is an empty picture, not a damaged one: nothing is written.
TEST(EmptyPicture, IsEmptyWithoutAMessage)
{
    // Both kinds are tried, as they are created by different functions; neither may report
    // anything, unlike a file of a few wrong bytes.
    for (const PictureKind kind : {PictureKind::Jpeg, PictureKind::Bmp}) {
        SCOPED_TRACE(kind == PictureKind::Jpeg ? "JPEG" : "BMP");
        ::testing::internal::CaptureStderr();
        PictureAsset a = kind == PictureKind::Jpeg ? PictureAsset::jpeg("Form1.Image1", PictureRole::Rebus, {})
                                                   : PictureAsset::glyph("Form1.BitBtn1", PictureRole::HintGlyph, {});
        const std::span<const std::uint8_t> px = a.pixels();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_TRUE(a.empty());
        EXPECT_EQ(a.width(), 0);
        EXPECT_EQ(a.height(), 0);
        EXPECT_TRUE(px.empty());
    }
}

// The counterpart of the damaged cases: if goodBmp() itself were refused, they would all pass
// without testing their damage.
TEST(DamagedBmp, TheUndamagedFixtureIsRead)
{
    ::testing::internal::CaptureStderr();
    PictureAsset g = PictureAsset::glyph("Form2.BitBtn3", PictureRole::AcceptGlyph, goodBmp());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(g.width(), 5);
    EXPECT_EQ(g.height(), 4);
}

}  // namespace
}  // namespace rebus::assets
