/*
 * Gives the picture tests their raw material: file bytes, a JPEG's marker layout and its decoded
 * pixels. walkJpeg reads the structure without libjpeg, so segments and restart markers can be
 * checked apart from decoding, and metadataName labels what it found. Failures come out as
 * exceptions.
 */
#include "PictureFiles.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <jpeglib.h>

namespace rebus::pictures::test {

std::filesystem::path sourceRoot() { return REBUS_SOURCE_DIR; }

std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

JpegLayoutSeen walkJpeg(const std::vector<std::uint8_t>& f) {
    JpegLayoutSeen seen;
    if (f.size() < 4 || f[0] != 0xff || f[1] != 0xd8) throw std::runtime_error("no SOI");
    size_t i = 2;
    while (i + 2 <= f.size()) {
        if (f[i] != 0xff) throw std::runtime_error("marker expected at " + std::to_string(i));
        const std::uint8_t marker = f[i + 1];
        if (marker == 0xd9) {
            // Bytes after the end marker are not an error here; they only leave the flag false.
            seen.endsAtEoi = i + 2 == f.size();
            return seen;
        }
        if (i + 4 > f.size()) break;
        // The length counts its own two bytes but not the marker: 16 means 14 bytes of payload and
        // a step of 18.
        const size_t length = size_t(f[i + 2]) << 8 | f[i + 3];
        if (length < 2 || i + 2 + length > f.size()) throw std::runtime_error("bad segment length");
        seen.segments.push_back({marker, {f.begin() + long(i + 4), f.begin() + long(i + 2 + length)}});
        i += 2 + length;
        if (marker != 0xda) continue;
        // Entropy-coded data up to the next marker that is not a restart.
        while (i + 1 < f.size()) {
            if (f[i] != 0xff) { ++i; continue; }
            const std::uint8_t next = f[i + 1];
            // 0xff 0x00 is a data byte of 0xff, so both are skipped. After 0xff 0xff only one is,
            // since the second may begin a marker.
            if (next == 0x00 || next == 0xff) { i += next == 0x00 ? 2 : 1; continue; }
            if (next >= 0xd0 && next <= 0xd7) { ++seen.restartMarkers; i += 2; continue; }
            // i stays on the marker, so the outer loop reads it as the next segment, another scan
            // included, or as the end.
            break;
        }
    }
    throw std::runtime_error("no EOI");
}

std::string metadataName(const JpegSegment& s) {
    auto startsWith = [&](const char* sig, size_t n) {
        // The length is passed in because the signatures contain zero bytes, where a C string
        // would stop.
        return s.payload.size() >= n && std::equal(sig, sig + n, s.payload.begin());
    };
    switch (s.marker) {
        case 0xe0: return startsWith("JFIF\0", 5) ? "JFIF" : "APP0?";
        case 0xe1:
            if (startsWith("Exif\0\0", 6)) return "Exif";
            if (startsWith("http://ns.adobe.com/xap/1.0/\0", 29)) return "XMP";
            return "APP1?";
        case 0xe2: return startsWith("ICC_PROFILE\0", 12) ? "ICC" : "APP2?";
        case 0xed: return startsWith("Photoshop 3.0\0", 14) ? "Photoshop" : "APP13?";
        case 0xee: return startsWith("Adobe", 5) ? "Adobe" : "APP14?";
        case 0xfe: return "COM";
        default:
            return s.marker >= 0xe0 && s.marker <= 0xef ? "APP?" : "";
    }
}

namespace {

// libjpeg does not expect error_exit to return, and its default ends the process; throwing lets
// decodeJpeg clean up and the test report the message.
[[noreturn]] void fail(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    throw std::runtime_error(message);
}

}  // namespace

Decoded decodeJpeg(const std::vector<std::uint8_t>& file) {
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    // Set after jpeg_std_error, which fills in the default handlers.
    jerr.error_exit = fail;
    jpeg_create_decompress(&cinfo);
    Decoded out;
    try {
        jpeg_mem_src(&cinfo, file.data(), static_cast<unsigned long>(file.size()));
        jpeg_read_header(&cinfo, TRUE);
        out.ycbcr = cinfo.jpeg_color_space == JCS_YCbCr;
        // Reading the header sets the defaults, so these choices must come after it and before
        // decompression starts.
        cinfo.out_color_space = JCS_RGB;
        cinfo.dct_method = JDCT_FLOAT;
        cinfo.do_fancy_upsampling = TRUE;
        jpeg_start_decompress(&cinfo);
        out.width = int(cinfo.output_width);
        out.height = int(cinfo.output_height);
        out.rgb.resize(size_t(out.width) * out.height * 3);
        while (cinfo.output_scanline < cinfo.output_height) {
            // Rows are packed without padding, as Decoded::at expects; jpeg_read_scanlines
            // advances output_scanline, which ends the loop.
            JSAMPROW row = &out.rgb[size_t(cinfo.output_scanline) * out.width * 3];
            jpeg_read_scanlines(&cinfo, &row, 1);
        }
        jpeg_finish_decompress(&cinfo);
    } catch (...) {
        jpeg_destroy_decompress(&cinfo);
        throw;
    }
    jpeg_destroy_decompress(&cinfo);
    return out;
}

}  // namespace rebus::pictures::test
