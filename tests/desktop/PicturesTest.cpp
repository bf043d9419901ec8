// Every picture control shows exactly the part of its picture that falls
// inside it, pixel for pixel as the decoder gives it (the display is 24-bit,
// so nothing is dithered), and what the picture leaves uncovered shows what
// lies beneath.
#include "Drawn.h"
#include "Pixels.h"
#include "Poll.h"
#include "QuestionWindows.h"
#include "QuizDesktopTest.h"

namespace rebus::desktop {
namespace {

// Where a picture control shows its picture: the control cut to the picture
// drawn from its top-left corner and to the client area.
QRect shownPart(const QRect& control, const QImage& picture, const QSize& client) {
    return control & QRect(control.topLeft(), picture.size()) & QRect(QPoint(0, 0), client);
}

using PicturesTest = QuizDesktopTest;

void expectResultsPictures(const QImage& client) {
    ASSERT_EQ(client.size(), kForm7.client);
    const QImage background = decodedPicture("form7-background.jpg", assets::PictureRole::Background);
    const QImage trophy = decodedPicture("form7-trophy.jpg", assets::PictureRole::Trophy);
    ASSERT_FALSE(background.isNull());
    ASSERT_FALSE(trophy.isNull());

    const QRect label1(kForm7Label1At, textSize(kForm7Label1Font, kForm7CountWords + u'0'));
    const QRect label2(QPoint(240, 112), textSize({.name = "Segoe UI", .height = -40, .style = screens::fsBoldUnderline},
                                                  QStringLiteral("Результаты:")));
    // The trophy, 236 x 236, is cut to its control's 225 columns; the
    // control's bottom 5 rows show the background.
    const QRect trophyShown(16, 192, 225, 236);

    const PictureMismatch trophySeen = comparePicture(client, trophy, trophyShown.topLeft(), trophyShown);
    EXPECT_EQ(trophySeen.differing, 0) << "Image2: " << trophySeen.describe();
    EXPECT_EQ(trophySeen.compared, 225 * 236);

    const PictureMismatch backgroundSeen = comparePicture(client, background, QPoint(-104, -512), client.rect(),
                                                          {label1, label2, kCloseButton, trophyShown});
    EXPECT_EQ(backgroundSeen.differing, 0) << "Image1: " << backgroundSeen.describe();
    EXPECT_GT(backgroundSeen.compared, 300000);

    EXPECT_GT(label1.right(), client.rect().right());
    EXPECT_EQ(boxEdgeFault(client, label1 & client.rect(), kBtnFace), "") << "Label1";
    EXPECT_EQ(boxEdgeFault(client, label2, kBtnFace), "") << "Label2";
}

TEST_F(PicturesTest, QuestionWindowsShowTheirBackgroundAndRebusOneToOne) {
    ASSERT_NO_FATAL_FAILURE(firstRestore());
    const std::vector<QuestionWindow>& windows = questionWindows();
    for (size_t i = 0; i < windows.size(); ++i) {
        const QuestionWindow& w = windows[i];
        SCOPED_TRACE(w.title());
        if (i > 0) {
            ASSERT_NO_FATAL_FAILURE(goOn(1, int(i)));
        }
        ASSERT_TRUE(waitActive(w.title()));
        const QImage background = decodedPicture(w.background, assets::PictureRole::Background);
        const QImage rebus = decodedPicture(w.rebus, assets::PictureRole::Rebus);
        ASSERT_FALSE(background.isNull());
        ASSERT_FALSE(rebus.isNull());
        const QRect rebusShown = shownPart(w.image2, rebus, w.placement.client);
        const QImage client = clientShot(w.title());
        ASSERT_EQ(client.size(), w.placement.client);

        // The rebus over the background; the controls over both.
        std::vector<QRect> over = w.windowedControls();
        over.push_back(w.label2());
        if (w.title() == "Form1") over.push_back(QRect(QPoint(200, 88), textSize(kForm1Label1Font, kForm1Label1Text)));
        if (w.title() == "Form3") over.push_back(QRect(kHotspot, QSize(1, 1)));
        const PictureMismatch rebusSeen = comparePicture(client, rebus, w.image2.topLeft(), rebusShown, over);
        EXPECT_EQ(rebusSeen.differing, 0) << "Image2: " << rebusSeen.describe();
        EXPECT_GT(rebusSeen.compared, rebusShown.width() * rebusShown.height() / 2);

        over.push_back(rebusShown);
        const QRect backgroundShown = shownPart(w.image1, background, w.placement.client);
        EXPECT_EQ(backgroundShown, QRect(QPoint(0, 0), w.placement.client)) << "the background leaves a gap";
        const PictureMismatch backgroundSeen =
            comparePicture(client, background, w.image1.topLeft(), backgroundShown, over);
        EXPECT_EQ(backgroundSeen.differing, 0) << "Image1: " << backgroundSeen.describe();
        EXPECT_GT(backgroundSeen.compared, backgroundShown.width() * backgroundShown.height() / 2);

        if (w.title() == "Form3") {
            // The hotspot shows the top-left pixel of its picture, alone.
            const QImage hotspot = decodedPicture("form3-hotspot.jpg", assets::PictureRole::Hotspot);
            ASSERT_FALSE(hotspot.isNull());
            EXPECT_EQ(client.pixel(kHotspot) & 0xffffff, hotspot.pixel(0, 0) & 0xffffff) << "Image3";
        }
    }
}

// The results window after the last question: the photograph and the trophy
// around the two labels, each label a box of the window colour exactly the
// size of its text. The count line, wider than the room left of it, is cut
// at the client area's right edge. Then the closing window.
TEST_F(PicturesTest, ResultsThenClosingWindowShowTheirPicturesOneToOne) {
    ASSERT_NO_FATAL_FAILURE(firstRestore());
    ASSERT_NO_FATAL_FAILURE(goOn(4));
    ASSERT_TRUE(waitActive("Form5"));
    clickCentre("Form5", kCloseButton);
    ASSERT_TRUE(waitActive("Form7"));
    ASSERT_NO_FATAL_FAILURE(expectResultsPictures(clientShot("Form7")));
    clickCentre("Form7", kCloseButton);
    ASSERT_TRUE(waitViewable("Form10"));
    ASSERT_TRUE(waitActive("Form10"));
    const QImage closing = decodedPicture("form10-closing.jpg", assets::PictureRole::Closing);
    ASSERT_FALSE(closing.isNull());
    const QImage client = clientShot("Form10");
    ASSERT_EQ(client.size(), kForm10.client);

    const QRect image1(-16, -16, 625, 857);
    const QRect shown = shownPart(image1, closing, kForm10.client);
    EXPECT_EQ(shown, QRect(0, 0, 609, 838));
    const PictureMismatch seen = comparePicture(client, closing, image1.topLeft(), shown, {kForm10CloseButton});
    EXPECT_EQ(seen.differing, 0) << "Image1: " << seen.describe();
    EXPECT_GT(seen.compared, 500000);

    // Columns 609 and 610: the window colour above and below "Закрыть",
    // which reaches the right edge and covers them in rows 8 to 32.
    EXPECT_TRUE(uniformly(client, QRect(609, 0, 2, 8), kBtnFace));
    EXPECT_TRUE(uniformly(client, QRect(609, 33, 2, 838 - 33), kBtnFace));
    // The button's own bevel stands in column 609 there.
    EXPECT_LT(count(client, QRect(609, 8, 1, 25), kBtnFace), 20) << "the button does not reach the strip";
}

}  // namespace
}  // namespace rebus::desktop
