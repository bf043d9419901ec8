/*
 * Builds JPEG files in memory from a recipe, so tests can choose markers and layout that an
 * ordinary encoder would not write. A computed pattern is the picture: makeJpeg feeds it to
 * libjpeg row by row, and tests can call testPattern with the same size to get the source pixels
 * back for comparison. The result depends on the recipe alone, with no state kept between calls.
 */
#include "JpegFixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <jpeglib.h>

namespace rebus::assets::testing {
namespace {

// libjpeg writes the marker code and the length field itself, so body holds only the payload.
void writeMarker(jpeg_compress_struct& c, int code, const std::string& body)
{
    jpeg_write_marker(&c, code, reinterpret_cast<const JOCTET*>(body.data()), static_cast<unsigned>(body.size()));
}

// Exif with a single IFD0 entry: orientation 6 (rotate 90). Must be ignored.
std::string exifRotated()
{
    const unsigned char b[] = {'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0, 42, 0, 0, 0, 8, 0, 1,
                               0x01, 0x12, 0, 3, 0, 0, 0, 1, 0, 6, 0, 0, 0, 0, 0, 0};
    // The length is given because the array contains zero bytes, which would end a plain C string
    // early.
    return std::string(reinterpret_cast<const char*>(b), sizeof b);
}

}  // namespace

std::vector<std::uint8_t> testPattern(int width, int height)
{
    std::vector<std::uint8_t> px(std::size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &px[(std::size_t(y) * width + x) * 3];
            // Red runs from 0 to 255 across and green likewise down: at width 37, x = 18 gives 18
            // * 255 / 36 = 127. The max keeps a picture one pixel wide from dividing by zero.
            p[0] = static_cast<std::uint8_t>(x * 255 / std::max(1, width - 1));
            p[1] = static_cast<std::uint8_t>(y * 255 / std::max(1, height - 1));
            // Blue is a checkerboard of 8-pixel squares, 40 at the top left and 220 in the next
            // square, which supplies the sharp edges.
            p[2] = (x / 8 + y / 8) % 2 ? 220 : 40;
        }
    return px;
}

std::vector<std::uint8_t> makeJpeg(const JpegRecipe& r)
{
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);  // a fixture that fails to encode may end the test run
    jpeg_create_compress(&c);
    // A null buffer and zero size make libjpeg allocate the output itself and enlarge it as
    // needed; this function then has to free it.
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    jpeg_mem_dest(&c, &out, &outSize);

    c.image_width = static_cast<JDIMENSION>(r.width);
    c.image_height = static_cast<JDIMENSION>(r.height);
    c.input_components = r.components;
    c.in_color_space = r.components == 1 ? JCS_GRAYSCALE : r.components == 4 ? JCS_CMYK : JCS_RGB;
    // Needs in_color_space to be set already, and overwrites the other settings, so the recipe's
    // choices come after it.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, r.quality, TRUE);
    // Choosing the colour space also resets the component ids, sampling factors and marker flags,
    // so it must come before the lines that set those.
    if (r.rgbSamples)
        jpeg_set_colorspace(&c, JCS_RGB);
    c.write_JFIF_header = r.jfif ? TRUE : FALSE;
    c.write_Adobe_marker = FALSE;  // written by hand below with the recipe's transform flag
    c.restart_interval = static_cast<unsigned>(r.restartInterval);
    c.dct_method = JDCT_FLOAT;
    if (r.components == 3) {
        c.comp_info[0].h_samp_factor = r.lumaH;
        c.comp_info[0].v_samp_factor = r.lumaV;
        for (int i = 0; i < 3; ++i)
            c.comp_info[i].component_id = r.componentIds[i];
    }
    jpeg_start_compress(&c, TRUE);

    // The segments have to go in after the compressor is started and before the first row. The
    // Adobe body is 12 bytes: 11 fixed ones, then the transform flag.
    if (r.adobeTransform >= 0)
        writeMarker(c, JPEG_APP0 + 14,
                    std::string("Adobe\0\x64\0\0\0\0", 11) + char(static_cast<unsigned char>(r.adobeTransform)));
    if (r.metadata) {
        writeMarker(c, JPEG_APP0 + 1, exifRotated());
        writeMarker(c, JPEG_APP0 + 13, std::string("Photoshop 3.0\0" "8BIM\x04\x04\0\0\0\0\0\0", 26));
        writeMarker(c, JPEG_APP0 + 1, "http://ns.adobe.com/xap/1.0/\0<x:xmpmeta/>");
        writeMarker(c, JPEG_APP0 + 2, std::string("ICC_PROFILE\0\x01\x01", 14) + std::string(128, '\x5a'));
        writeMarker(c, JPEG_COM, "made for a test");
    }

    const std::vector<std::uint8_t> rgb = testPattern(r.width, r.height);
    std::vector<std::uint8_t> row(std::size_t(r.width) * r.components);
    while (c.next_scanline < c.image_height) {
        const std::uint8_t* src = &rgb[std::size_t(c.next_scanline) * r.width * 3];
        for (int x = 0; x < r.width; ++x) {
            // Greyscale takes green alone. With four components k % 3 wraps round, so the fourth
            // repeats red.
            if (r.components == 1)
                row[x] = src[3 * x + 1];
            else
                for (int k = 0; k < r.components; ++k)
                    row[std::size_t(x) * r.components + k] = src[3 * x + k % 3];
        }
        JSAMPROW p = row.data();
        jpeg_write_scanlines(&c, &p, 1);
    }
    jpeg_finish_compress(&c);
    // The size is final only after jpeg_finish_compress, and the bytes are copied before the
    // library's buffer is freed.
    std::vector<std::uint8_t> bytes(out, out + outSize);
    jpeg_destroy_compress(&c);
    std::free(out);
    return bytes;
}

long findMarker(const std::vector<std::uint8_t>& jpeg, std::uint8_t code)
{
    // Stopping one byte short keeps the pair inside the vector, so an empty or one-byte file gives
    // -1.
    for (std::size_t i = 0; i + 1 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == code)
            return static_cast<long>(i);
    return -1;
}

}  // namespace rebus::assets::testing
