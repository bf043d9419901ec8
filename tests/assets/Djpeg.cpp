/*
 * Writes the JPEG bytes to a temporary file, has the djpeg program convert it through the shell,
 * and parses the binary PPM that comes back. Both temporary files are removed before the result is
 * checked, so a failed check does not leave them behind.
 */
#include "Djpeg.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace rebus::assets::testing {
namespace {

// The process id keeps test processes running side by side apart, and the counter keeps calls
// within one process apart.
std::string tempPath(const char* suffix)
{
    static std::atomic<int> counter{0};
    return ::testing::TempDir() + "rebus-djpeg-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + suffix;
}

}  // namespace

Ppm runDjpeg(const std::vector<std::uint8_t>& jpeg, const std::string& switches)
{
    const std::string in = tempPath(".jpg");
    const std::string out = tempPath(".ppm");
    // The stream is a temporary, closed when this statement ends, so the bytes are on disk before
    // djpeg opens the file.
    std::ofstream(in, std::ios::binary).write(reinterpret_cast<const char*>(jpeg.data()), std::streamsize(jpeg.size()));
    const std::string cmd = std::string(DJPEG_EXECUTABLE) + " " + switches + " -pnm -outfile '" + out + "' '" + in + "'";
    const int rc = std::system(cmd.c_str());
    std::ifstream f(out, std::ios::binary);
    std::string magic;
    int maxval = 0;
    Ppm ppm;
    f >> magic >> ppm.width >> ppm.height >> maxval;
    f.get();  // the single whitespace byte before the samples
    ppm.rgb.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    std::remove(in.c_str());
    std::remove(out.c_str());
    EXPECT_EQ(rc, 0) << cmd;
    EXPECT_EQ(magic, "P6") << cmd;
    EXPECT_EQ(maxval, 255);
    // A 37 x 23 picture must bring 37 * 23 * 3 = 2553 sample bytes.
    if (magic != "P6" || ppm.rgb.size() != std::size_t(ppm.width) * ppm.height * 3) {
        ADD_FAILURE() << "djpeg gave no usable PPM: " << cmd;
        return {};
    }
    return ppm;
}

}  // namespace rebus::assets::testing
