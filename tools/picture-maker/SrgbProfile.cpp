/*
 * Builds an ICC profile as a byte vector in memory. Helpers make each tag's body, then srgbProfile
 * lays down the header, reserves the tag table, appends the bodies and patches their offsets and
 * sizes back into the table. The total size goes in last, once the length is known.
 */
#include "picture-maker/SrgbProfile.h"

#include <cmath>
#include <string>

namespace rebus::pictures {

namespace {

// Append-only big-endian writer; put32 alone overwrites, and needs its four bytes to exist
// already.
class Bytes {
public:
    std::vector<std::uint8_t> data;
    void u8(unsigned v) { data.push_back(std::uint8_t(v)); }
    // u8 keeps only the low byte, so v needs no mask here.
    void u16(unsigned v) { u8(v >> 8); u8(v); }
    void u32(std::uint32_t v) { u16(v >> 16); u16(v & 0xffff); }
    void tag(const char* sig) { for (int i = 0; i < 4; ++i) u8(std::uint8_t(sig[i])); }
    // Signed fixed point with 16 fraction bits: 1.0 becomes 0x00010000 and 0.9642 becomes 63190,
    // or 0xF6D6.
    void s15f16(double v) { u32(std::uint32_t(std::int32_t(std::lround(v * 65536.0)))); }
    void zeros(size_t n) { data.insert(data.end(), n, 0); }
    void pad4() { while (data.size() % 4) u8(0); }
    void put32(size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) data[at + i] = std::uint8_t(v >> (24 - 8 * i));
    }
};

std::vector<std::uint8_t> xyzType(double x, double y, double z) {
    Bytes b;
    b.tag("XYZ ");
    b.zeros(4);
    b.s15f16(x);
    b.s15f16(y);
    b.s15f16(z);
    return b.data;
}

std::vector<std::uint8_t> textDescription(const std::string& text) {
    Bytes b;
    b.tag("desc");
    b.zeros(4);
    // The count includes the closing zero byte, so 12 characters are stored as 13.
    b.u32(std::uint32_t(text.size() + 1));
    for (char c : text) b.u8(std::uint8_t(c));
    b.u8(0);
    b.zeros(4 + 4);  // Unicode language code and count
    b.zeros(2 + 1 + 67);  // ScriptCode code, count and its fixed buffer
    return b.data;
}

std::vector<std::uint8_t> textType(const std::string& text) {
    Bytes b;
    b.tag("text");
    b.zeros(4);
    for (char c : text) b.u8(std::uint8_t(c));
    b.u8(0);
    return b.data;
}

std::vector<std::uint8_t> srgbCurve() {
    constexpr int kPoints = 1024;
    Bytes b;
    b.tag("curv");
    b.zeros(4);
    b.u32(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        const double v = double(i) / (kPoints - 1);
        // The straight segment near black covers entries 0 to 41; from 42 on the power curve
        // applies. The last entry has v = 1 and stores 65535.
        const double lin = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        b.u16(unsigned(std::lround(lin * 65535.0)));
    }
    return b.data;
}

}  // namespace

std::vector<std::uint8_t> srgbProfile() {
    struct Tag {
        const char* sig;
        std::vector<std::uint8_t> body;
    };
    const std::vector<std::uint8_t> curve = srgbCurve();
    const Tag tags[] = {
        {"desc", textDescription("sRGB (Rebus)")},
        {"cprt", textType("No copyright, use freely")},
        {"wtpt", xyzType(0.9642, 1.0, 0.8249)},
        {"rXYZ", xyzType(0.4361, 0.2225, 0.0139)},
        {"gXYZ", xyzType(0.3851, 0.7169, 0.0971)},
        {"bXYZ", xyzType(0.1431, 0.0606, 0.7141)},
        {"rTRC", curve},
        {"gTRC", curve},
        {"bTRC", curve},
    };
    constexpr size_t kTagCount = std::size(tags);

    Bytes p;
    p.u32(0);  // size, filled in below
    p.zeros(4);  // preferred CMM
    p.u32(0x02100000);  // version 2.1
    p.tag("mntr");
    p.tag("RGB ");
    p.tag("XYZ ");
    p.u16(2000); p.u16(1); p.u16(1); p.u16(0); p.u16(0); p.u16(0);  // a fixed date
    p.tag("acsp");
    p.zeros(4 + 4 + 4 + 4 + 8 + 4);  // platform, flags, maker, model, attributes, intent
    p.s15f16(0.9642); p.s15f16(1.0); p.s15f16(0.8249);  // PCS illuminant D50
    p.zeros(4 + 16 + 28);  // creator, profile ID, reserved
    p.u32(kTagCount);
    // The header takes 128 bytes and the tag count 4, so the table starts at 132. Its 108 bytes
    // must be reserved before any body is added, or the bodies' offsets would be wrong.
    const size_t table = p.data.size();
    p.zeros(kTagCount * 12);

    size_t curveOffset = 0, curveSize = 0;
    for (size_t i = 0; i < kTagCount; ++i) {
        // The three curve tags share one copy: the first writes it, the next two reuse its offset.
        // Zero can mean "not written yet" because the header occupies that position.
        const bool sharedCurve = tags[i].body == curve && curveOffset != 0;
        size_t offset = curveOffset, size = curveSize;
        if (!sharedCurve) {
            // Bodies start on multiples of 4, but the recorded size leaves out the padding: the
            // 103-byte description at 240 ends at 343, so the next body starts at 344.
            p.pad4();
            offset = p.data.size();
            size = tags[i].body.size();
            p.data.insert(p.data.end(), tags[i].body.begin(), tags[i].body.end());
            if (tags[i].body == curve) { curveOffset = offset; curveSize = size; }
        }
        const size_t at = table + i * 12;
        for (int k = 0; k < 4; ++k) p.data[at + k] = std::uint8_t(tags[i].sig[k]);
        p.put32(at + 4, std::uint32_t(offset));
        p.put32(at + 8, std::uint32_t(size));
    }
    p.pad4();
    // Must follow the final padding, which counts towards the total.
    p.put32(0, std::uint32_t(p.data.size()));
    return p.data;
}

}  // namespace rebus::pictures
