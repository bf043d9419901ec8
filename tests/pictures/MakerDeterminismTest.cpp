// The picture maker, run afresh into an empty directory, writes exactly the
// committed files: they are reproducible and nobody edited them by hand.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "PictureFiles.h"

namespace rebus::pictures::test {
namespace {

namespace fs = std::filesystem;

TEST(PictureMaker, RegeneratesTheCommittedFilesByteForByte) {
    const fs::path out = fs::temp_directory_path() / ("rebus-pictures-" + std::to_string(::getpid()));
    fs::remove_all(out);
    const std::string command = std::string("\"") + REBUS_PICTURE_MAKER + "\" \"" + out.string() + "\" >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    int compared = 0;
    for (const char* dir : {"assets/pictures", "assets/glyphs", "assets/icon", "docs"}) {
        for (const auto& entry : fs::directory_iterator(out / dir)) {
            const fs::path relative = fs::relative(entry.path(), out);
            const fs::path committed = sourceRoot() / relative;
            ASSERT_TRUE(fs::exists(committed)) << relative << " is made but not committed";
            EXPECT_TRUE(readFile(entry.path()) == readFile(committed)) << relative << " differs";
            ++compared;
        }
    }
    // Every committed picture is one the maker makes.
    for (const char* dir : {"assets/pictures", "assets/glyphs", "assets/icon"})
        for (const auto& entry : fs::directory_iterator(sourceRoot() / dir))
            EXPECT_TRUE(fs::exists(out / dir / entry.path().filename()))
                << entry.path() << " is committed but not made";
    EXPECT_GT(compared, 0);
    fs::remove_all(out);
}

}  // namespace
}  // namespace rebus::pictures::test
