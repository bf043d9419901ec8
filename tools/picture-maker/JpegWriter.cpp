/*
 * Encodes an RGB raster as a JPEG in memory, with the file layout dictated by a JpegLayout.
 * Settings are made on top of libjpeg's defaults, then the metadata segments go out in the
 * layout's order, then the rows. Two switches map each Segment to its payload and its marker, so a
 * new kind needs a case in both.
 */
#include "picture-maker/JpegWriter.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <stdexcept>

#include "picture-maker/Metadata.h"

namespace rebus::pictures {

namespace {

std::vector<std::uint8_t> payloadOf(Segment s) {
    switch (s) {
        case Segment::Exif: return exifPayload();
        case Segment::Photoshop: return photoshopPayload();
        case Segment::Xmp: return xmpPayload();
        case Segment::SrgbProfile: return iccPayload();
        case Segment::Adobe: return adobePayload();
        case Segment::Comment: return commentPayload();
    }
    return {};
}

// Exif and XMP share APP1; readers tell them apart by the signature that opens each payload.
int markerOf(Segment s) {
    switch (s) {
        case Segment::Exif:
        case Segment::Xmp: return JPEG_APP0 + 1;
        case Segment::SrgbProfile: return JPEG_APP0 + 2;
        case Segment::Photoshop: return JPEG_APP0 + 13;
        case Segment::Adobe: return JPEG_APP0 + 14;
        case Segment::Comment: return JPEG_COM;
    }
    return JPEG_COM;
}

// libjpeg requires that error_exit does not return, so its message leaves as an exception.
[[noreturn]] void fail(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    throw std::runtime_error(message);
}

}  // namespace

std::vector<std::uint8_t> encodeJpeg(const Raster& picture, const JpegLayout& layout) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jerr.error_exit = fail;
    jpeg_create_compress(&cinfo);

    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);

    cinfo.image_width = JDIMENSION(picture.width);
    cinfo.image_height = JDIMENSION(picture.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // Needs in_color_space to be set already, and resets the other parameters, so the layout's own
    // choices have to come after it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, layout.quality, TRUE);

    // Baseline Huffman with optimised tables; the files are stored once and
    // read many times.
    cinfo.optimize_coding = TRUE;
    cinfo.arith_code = FALSE;
    cinfo.dct_method = JDCT_ISLOW;

    cinfo.comp_info[0].component_id = 1;
    // Factors are relative to chroma's 1 x 1: lumaH 2 with lumaV 1 halves the colour resolution
    // across only, and an MCU then covers 16 x 8 pixels.
    cinfo.comp_info[0].h_samp_factor = layout.lumaH;
    cinfo.comp_info[0].v_samp_factor = layout.lumaV;
    cinfo.comp_info[0].quant_tbl_no = 0;
    for (int c = 1; c < 3; ++c) {
        cinfo.comp_info[c].component_id = c + 1;
        cinfo.comp_info[c].h_samp_factor = 1;
        cinfo.comp_info[c].v_samp_factor = 1;
        cinfo.comp_info[c].quant_tbl_no = 1;
    }
    cinfo.restart_interval = layout.restartMcus;

    cinfo.write_JFIF_header = layout.jfif ? TRUE : FALSE;
    cinfo.density_unit = UINT8(layout.densityUnit);
    cinfo.X_density = UINT16(layout.density);
    cinfo.Y_density = UINT16(layout.density);
    // libjpeg would put its own Adobe segment straight after the JFIF one;
    // the pictures want it last, so it is written as an ordinary segment.
    cinfo.write_Adobe_marker = FALSE;

    jpeg_start_compress(&cinfo, TRUE);
    // Markers are accepted only between jpeg_start_compress, which has written the JFIF header,
    // and the first scanline. One segment holds at most 65533 payload bytes.
    for (Segment s : layout.segments) {
        const std::vector<std::uint8_t> payload = payloadOf(s);
        jpeg_write_marker(&cinfo, markerOf(s), payload.data(), unsigned(payload.size()));
    }
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(&picture.rgb[size_t(cinfo.next_scanline) * picture.width * 3]);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);

    // The library may replace the buffer as it grows, so pointer and size are final only after
    // jpeg_finish_compress. It is malloc memory that jpeg_destroy_compress leaves to the caller,
    // hence the copy and free.
    std::vector<std::uint8_t> out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

}  // namespace rebus::pictures
