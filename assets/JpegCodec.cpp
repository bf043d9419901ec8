#include "assets/JpegCodec.h"

#include "assets/JpegColorSpace.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

#include <jpeglib.h>

// libjpeg reports a fatal error by calling error_exit, which by default ends
// the process. Ours longjmps back to the setjmp in whichever step is running.
// Every setjmp function keeps its state in a Session that outlives it, and no
// C++ object with a destructor is live between a setjmp and a possible
// longjmp, so the jump skips nothing.

namespace rebus::assets {
namespace {

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void errorExit(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// Warnings (data that ends early, stray bytes) are ignored: decoding goes on
// with what is there. A fatal error is reported by the caller, once.
void emitMessage(j_common_ptr, int) {}
void outputMessage(j_common_ptr) {}

struct Session {
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    std::vector<std::uint8_t> indexRow;

    Session()
    {
        std::memset(&cinfo, 0, sizeof cinfo);
        std::memset(&err, 0, sizeof err);
        cinfo.err = jpeg_std_error(&err.pub);
        err.pub.error_exit = errorExit;
        err.pub.emit_message = emitMessage;
        err.pub.output_message = outputMessage;
    }
    ~Session() { jpeg_destroy_decompress(&cinfo); }  // safe on a zeroed or failed object
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
};

// jpeg_save_markers is never called, so APPn and COM segments are skipped
// unread; the library still notes JFIF and Adobe segments for the colour space.
bool openAndReadHeader(Session& s, std::span<const std::uint8_t> file)
{
    if (setjmp(s.err.jump))
        return false;
    jpeg_create_decompress(&s.cinfo);
    jpeg_mem_src(&s.cinfo, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&s.cinfo, TRUE);
    return true;
}

std::string checkHeader(const jpeg_decompress_struct& c)
{
    if (c.num_components != 1 && c.num_components != 3)
        return "unsupported number of colour components: " + std::to_string(c.num_components);
    if (c.image_width == 0 || c.image_height == 0)
        return "picture has no pixels";
    if (static_cast<long>(c.image_width) * static_cast<long>(c.image_height) > kMaxJpegPixels)
        return "picture too large: " + std::to_string(c.image_width) + " x " + std::to_string(c.image_height);
    return {};
}

bool rgbSourceOf(const jpeg_decompress_struct& c)
{
    JpegColorMarkers m;
    m.jfif = c.saw_JFIF_marker;
    m.adobe = c.saw_Adobe_marker;
    m.adobeTransform = c.Adobe_transform;
    for (int i = 0; i < 3; ++i)
        m.componentIds[i] = c.comp_info[i].component_id;
    return samplesAreRgb(m);
}

bool startDecompress(Session& s, const DecodeSettings& settings)
{
    if (setjmp(s.err.jump))
        return false;
    jpeg_decompress_struct& c = s.cinfo;
    if (c.num_components == 3)
        c.jpeg_color_space = settings.rgbSource ? JCS_RGB : JCS_YCbCr;
    c.scale_num = 1;
    c.scale_denom = 1;
    c.out_color_space = JCS_RGB;
    c.dct_method = JDCT_FLOAT;
    c.do_fancy_upsampling = TRUE;
    c.do_block_smoothing = TRUE;
    c.buffered_image = FALSE;
    if (settings.reduceTo236Colours) {
        c.quantize_colors = TRUE;
        c.two_pass_quantize = TRUE;
        c.dither_mode = JDITHER_FS;
        c.desired_number_of_colors = 236;
    }
    jpeg_start_decompress(&c);
    return true;
}

bool readRows(Session& s, PixelBuffer& rgb)
{
    if (setjmp(s.err.jump))
        return false;
    jpeg_decompress_struct& c = s.cinfo;
    const std::size_t stride = std::size_t{c.output_width} * 3;
    while (c.output_scanline < c.output_height) {
        std::uint8_t* out = rgb.data() + std::size_t{c.output_scanline} * stride;
        if (!c.quantize_colors) {
            JSAMPROW row = out;
            jpeg_read_scanlines(&c, &row, 1);
            continue;
        }
        JSAMPROW row = s.indexRow.data();
        jpeg_read_scanlines(&c, &row, 1);
        for (JDIMENSION x = 0; x < c.output_width; ++x) {
            const int i = s.indexRow[x];
            out[3 * x] = c.colormap[0][i];
            out[3 * x + 1] = c.colormap[1][i];
            out[3 * x + 2] = c.colormap[2][i];
        }
    }
    jpeg_finish_decompress(&c);
    return true;
}

}  // namespace

JpegHeader readJpegHeader(std::span<const std::uint8_t> file)
{
    JpegHeader h;
    Session s;
    if (!openAndReadHeader(s, file)) {
        h.error = s.err.message;
        return h;
    }
    h.error = checkHeader(s.cinfo);
    if (!h.error.empty())
        return h;
    h.width = static_cast<int>(s.cinfo.image_width);
    h.height = static_cast<int>(s.cinfo.image_height);
    h.components = s.cinfo.num_components;
    h.rgbSource = h.components == 3 && rgbSourceOf(s.cinfo);
    return h;
}

std::string decodeJpeg(std::span<const std::uint8_t> file, const DecodeSettings& settings, int expectedWidth,
                       int expectedHeight, PixelBuffer& rgb)
{
    Session s;
    if (!openAndReadHeader(s, file) || !startDecompress(s, settings))
        return s.err.message;
    if (static_cast<long>(s.cinfo.output_width) != expectedWidth ||
        static_cast<long>(s.cinfo.output_height) != expectedHeight || s.cinfo.out_color_components != 3)
        return "decoded size differs from the header";
    try {
        rgb.resize(std::size_t{s.cinfo.output_width} * s.cinfo.output_height * 3);
        if (s.cinfo.quantize_colors)
            s.indexRow.assign(s.cinfo.output_width, 0);
    } catch (const std::bad_alloc&) {
        rgb.clear();
        return "not enough memory for the decoded picture";
    }
    if (!readRows(s, rgb)) {
        rgb.clear();
        return s.err.message;
    }
    return {};
}

}  // namespace rebus::assets
