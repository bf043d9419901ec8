/*
 * Decodes a JPEG straight through libjpeg into a heap array of RGB rows, one scanline at a time. A
 * fatal library error runs fail(), which jumps back to the setjmp in bareDecode(), where the
 * partial buffer and the decompressor are freed and an empty image is returned.
 */
#include "bench/BareDecode.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace rebus::bench {
namespace {

struct Failure {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

// The cast works because pub is Failure's first member, so both share one address.
void fail(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<Failure*>(cinfo->err)->jump, 1); }
void quiet(j_common_ptr, int) {}

}  // namespace

BareImage bareDecode(std::span<const std::uint8_t> file)
{
    // Everything the jump may skip is plain data; the image is handed out
    // only after the last call that can fail.
    jpeg_decompress_struct cinfo{};
    Failure err{};
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = fail;
    err.pub.emit_message = quiet;
    // Volatile because it changes between setjmp and longjmp; otherwise its value would be
    // indeterminate in the cleanup branch.
    std::uint8_t* volatile out = nullptr;
    if (setjmp(err.jump)) {
        delete[] out;
        jpeg_destroy_decompress(&cinfo);
        return {};
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_RGB;
    cinfo.dct_method = JDCT_FLOAT;
    cinfo.do_fancy_upsampling = TRUE;
    cinfo.do_block_smoothing = TRUE;
    jpeg_start_decompress(&cinfo);
    const std::size_t stride = std::size_t{cinfo.output_width} * 3;
    out = new std::uint8_t[stride * cinfo.output_height];
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out + std::size_t{cinfo.output_scanline} * stride;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    BareImage image{std::unique_ptr<std::uint8_t[]>(out), int(cinfo.output_width), int(cinfo.output_height)};
    jpeg_destroy_decompress(&cinfo);
    return image;
}

}  // namespace rebus::bench
