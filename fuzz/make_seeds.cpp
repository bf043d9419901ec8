// Writes the small seed files of fuzz/corpus. Built and run by
// `scripts/fuzz --make-seeds`; the output is committed.
#include "../tests/assets/BmpFixture.h"
#include "../tests/assets/JpegFixture.h"

#include <fstream>
#include <string>

using namespace rebus::assets::testing;

namespace {

// Replaces the file if it exists. The jpeg and bmp folders must be there already, since an
// ofstream creates no folders.
void write(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Neither 19 nor 13 is a multiple of 8, so the last blocks of each row and column are only partly
// filled by the picture.
JpegRecipe small(int h, int v, int restart, bool jfif, int adobe)
{
    JpegRecipe r;
    r.width = 19;
    r.height = 13;
    r.lumaH = h;
    r.lumaV = v;
    r.restartInterval = restart;
    r.jfif = jfif;
    r.adobeTransform = adobe;
    r.quality = 75;
    return r;
}

}  // namespace

int main(int argc, char** argv)
{
    // Takes exactly one argument, the corpus folder.
    if (argc != 2)
        return 2;
    const std::string dir = argv[1];
    write(dir + "/jpeg/jfif-1x1.jpg", makeJpeg(small(1, 1, 0, true, -1)));
    write(dir + "/jpeg/jfif-2x1-restart2.jpg", makeJpeg(small(2, 1, 2, true, -1)));
    write(dir + "/jpeg/jfif-2x2-restart1.jpg", makeJpeg(small(2, 2, 1, true, 1)));
    write(dir + "/jpeg/adobe-only-ycc.jpg", makeJpeg(small(1, 1, 0, false, 1)));
    JpegRecipe meta = small(1, 1, 3, true, 1);
    meta.metadata = true;
    write(dir + "/jpeg/with-metadata.jpg", makeJpeg(meta));
    // The component ids are set to letters as well, so the samples are marked as RGB in more than
    // one way.
    JpegRecipe rgb = small(1, 1, 0, false, 0);
    rgb.rgbSamples = true;
    rgb.componentIds = {'R', 'G', 'B'};
    write(dir + "/jpeg/rgb-adobe0.jpg", makeJpeg(rgb));
    JpegRecipe grey = small(1, 1, 0, true, -1);
    grey.components = 1;
    write(dir + "/jpeg/grey.jpg", makeJpeg(grey));

    // At three bytes a pixel the rows take 3, 6, 9 and 12 bytes, which need 1, 2, 3 and 0 bytes to
    // reach a multiple of four.
    for (int w : {1, 2, 3, 4}) {
        BmpRecipe b;
        b.width = w;
        b.height = 3;
        b.rgb.assign(std::size_t(w) * 3 * 3, 0);
        // As 29 is odd, the at most 36 bytes all differ, and a swapped or shifted one shows: index
        // 9 gives 261, stored as 5.
        for (std::size_t i = 0; i < b.rgb.size(); ++i)
            b.rgb[i] = std::uint8_t(i * 29);
        b.topDown = w == 3;
        write(dir + "/bmp/w" + std::to_string(w) + ".bmp", makeBmp(b));
    }
    return 0;
}
