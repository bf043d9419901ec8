// Reading a header decodes nothing; the first request for pixels decodes once.
#include "JpegFixture.h"

#include "assets/PictureAsset.h"

#include <gtest/gtest.h>

#include <memory>

namespace rebus::assets {
namespace {

TEST(DecodeOnce, HeaderReadingDecodesNothingAndTheFirstRequestDecodesOnce)
{
    testing::JpegRecipe r;
    r.width = 40;
    r.height = 30;
    const std::vector<std::uint8_t> file = testing::makeJpeg(r);

    const long before = PictureAsset::decodeCount();
    std::vector<PictureAsset> window;
    window.push_back(PictureAsset::jpeg("Form2.Image1", PictureRole::Background, file));
    window.push_back(PictureAsset::jpeg("Form2.Image2", PictureRole::Rebus, file));
    PictureAsset& background = window[0];

    EXPECT_EQ(background.width(), 40);
    EXPECT_EQ(background.height(), 30);
    EXPECT_EQ(background.kind(), PictureKind::Jpeg);
    EXPECT_EQ(background.holder(), "Form2.Image1");
    EXPECT_EQ(background.role(), PictureRole::Background);
    EXPECT_FALSE(background.decoded());
    EXPECT_EQ(PictureAsset::decodeCount(), before);

    // The file bytes are kept as given, not re-encoded.
    ASSERT_EQ(background.fileBytes().size(), file.size());
    EXPECT_TRUE(std::equal(file.begin(), file.end(), background.fileBytes().begin()));

    const std::span<const std::uint8_t> first = background.pixels();
    EXPECT_EQ(PictureAsset::decodeCount(), before + 1);
    EXPECT_TRUE(background.decoded());
    EXPECT_EQ(first.size(), 40u * 30u * 3u);

    const std::span<const std::uint8_t> again = background.pixels();
    EXPECT_EQ(PictureAsset::decodeCount(), before + 1);
    EXPECT_EQ(again.data(), first.data());
    EXPECT_FALSE(window[1].decoded());  // a holder never painted never decodes

    // Moving the asset (a vector growing, a window handing it on) keeps its pixels.
    auto moved = std::make_unique<PictureAsset>(std::move(window[0]));
    EXPECT_TRUE(moved->decoded());
    EXPECT_EQ(moved->pixels().data(), first.data());
    EXPECT_EQ(PictureAsset::decodeCount(), before + 1);
}

}  // namespace
}  // namespace rebus::assets

namespace rebus::assets {
namespace {

// Bytes carried in the program are viewed where they lie; any other bytes are
// copied, and the copy goes with the asset when it moves.
TEST(FileBytes, CarriedBytesAreViewedAndOtherBytesAreOwnedThroughAMove)
{
    testing::JpegRecipe r;
    r.width = 8;
    r.height = 8;
    auto file = std::make_unique<std::vector<std::uint8_t>>(testing::makeJpeg(r));

    PictureAsset carried = PictureAsset::jpeg("Form1.Image2", PictureRole::Rebus, *file, ByteStorage::CarriedInProgram);
    EXPECT_EQ(carried.fileBytes().data(), file->data());

    PictureAsset copied = PictureAsset::jpeg("Form1.Image2", PictureRole::Rebus, *file);
    EXPECT_NE(copied.fileBytes().data(), file->data());
    const std::vector<std::uint8_t> expected = *file;
    file.reset();  // the copy must not depend on the caller's buffer

    std::vector<PictureAsset> held;
    held.push_back(std::move(copied));
    for (int i = 0; i < 8; ++i)  // growing the vector moves the asset again
        held.push_back(PictureAsset::jpeg("Form1.Image2", PictureRole::Rebus, expected));
    ASSERT_EQ(held[0].fileBytes().size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), held[0].fileBytes().begin()));
    EXPECT_EQ(held[0].pixels().size(), 8u * 8u * 3u);
}

}  // namespace
}  // namespace rebus::assets
