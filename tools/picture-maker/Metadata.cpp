/*
 * Builds the bytes that follow marker and length in each JPEG metadata segment. Every payload
 * starts with the signature readers recognise it by, except the comment, which is bare text. The
 * small append helpers write multi-byte numbers high byte first, whatever the host's byte order.
 */
#include "picture-maker/Metadata.h"

#include <string>

#include "picture-maker/SrgbProfile.h"

namespace rebus::pictures {

namespace {

// The string's own terminator is not part of its range, so signatures that need a NUL ask for it.
void append(std::vector<std::uint8_t>& out, const std::string& s, bool withNul) {
    out.insert(out.end(), s.begin(), s.end());
    if (withNul) out.push_back(0);
}

// Keeps the low 16 bits: 0x0112 becomes 01 12, and higher bits are dropped.
void be16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(std::uint8_t(v >> 8));
    out.push_back(std::uint8_t(v));
}

void be32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    be16(out, v >> 16);
    be16(out, v & 0xffff);
}

}  // namespace

std::vector<std::uint8_t> exifPayload() {
    std::vector<std::uint8_t> out;
    append(out, "Exif", true);
    out.push_back(0);
    // TIFF header, big-endian, first IFD right after it.
    append(out, "MM", false);
    be16(out, 42);
    // Offsets count from the "MM", not from "Exif": 2 + 2 + 4 bytes of header put the IFD at 8.
    be32(out, 8);
    // IFD0: one entry, Orientation (0x0112), SHORT, count 1, value 1.
    be16(out, 1);
    be16(out, 0x0112);
    be16(out, 3);
    be32(out, 1);
    // The value field is four bytes wide and a SHORT sits at its front, so two zero bytes follow.
    be16(out, 1);
    be16(out, 0);
    be32(out, 0);  // no further IFD
    return out;
}

std::vector<std::uint8_t> photoshopPayload() {
    std::vector<std::uint8_t> out;
    append(out, "Photoshop 3.0", true);
    // One image resource: IPTC-NAA (0x0404) holding only the record version.
    append(out, "8BIM", false);
    be16(out, 0x0404);
    be16(out, 0);  // empty Pascal name, padded to even length
    const std::vector<std::uint8_t> iptc = {0x1c, 0x02, 0x00, 0x00, 0x02, 0x00, 0x04};
    be32(out, std::uint32_t(iptc.size()));
    out.insert(out.end(), iptc.begin(), iptc.end());
    // The pad byte is not counted in the size: 7 data bytes are announced as 7 but take up 8.
    if (iptc.size() % 2) out.push_back(0);
    return out;
}

std::vector<std::uint8_t> xmpPayload() {
    std::vector<std::uint8_t> out;
    append(out, "http://ns.adobe.com/xap/1.0/", true);
    append(out,
           "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
           "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">"
           "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
           "<rdf:Description rdf:about=\"\" xmlns:tiff=\"http://ns.adobe.com/tiff/1.0/\">"
           "<tiff:Orientation>1</tiff:Orientation>"
           "</rdf:Description></rdf:RDF></x:xmpmeta>"
           "<?xpacket end=\"w\"?>",
           false);
    return out;
}

std::vector<std::uint8_t> iccPayload() {
    std::vector<std::uint8_t> out;
    append(out, "ICC_PROFILE", true);
    out.push_back(1);  // chunk 1
    out.push_back(1);  // of 1
    // The 14 bytes before it leave room for a profile of at most 65519 bytes in a single segment.
    const std::vector<std::uint8_t> profile = srgbProfile();
    out.insert(out.end(), profile.begin(), profile.end());
    return out;
}

std::vector<std::uint8_t> adobePayload() {
    std::vector<std::uint8_t> out;
    append(out, "Adobe", false);
    be16(out, 100);  // version
    be16(out, 0);    // flags0
    be16(out, 0);    // flags1
    // Has to agree with the colour space encodeJpeg stores, or decoders would convert the colours
    // wrongly.
    out.push_back(1);  // transform: YCbCr
    return out;
}

std::vector<std::uint8_t> commentPayload() {
    std::vector<std::uint8_t> out;
    append(out, "Rebus quiz picture", false);
    return out;
}

}  // namespace rebus::pictures
