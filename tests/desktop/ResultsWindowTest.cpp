// The results window is built at start-up but no action of the user shows
// it, so the desktop cannot be asked about it: it is built here as the
// program builds it, drawn off screen, and looked at the same way.
#include <QApplication>
#include <QFile>
#include <cstdlib>
#include <gtest/gtest.h>

#include "Drawn.h"
#include "Pixels.h"
#include "QuestionWindows.h"
#include "assets/PictureAsset.h"
#include "screens/ClientArea.h"
#include "screens/Look.h"
#include "screens/forms/Windows.h"

namespace rebus::desktop {
namespace {

TEST(ResultsWindowTest, PicturesShowTheirVisiblePartsOneToOneAroundTheLabels) {
    screens::Windows windows(screens::BuildOptions{.screenDpi = 96});
    screens::Form& form7 = windows[WindowId::Form7];
    form7.show();
    const QImage client = form7.clientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(client.size(), QSize(755, 540));

    const QImage background = decodedPicture("form7-background.jpg", assets::PictureRole::Background);
    const QImage trophy = decodedPicture("form7-trophy.jpg", assets::PictureRole::Trophy);
    ASSERT_FALSE(background.isNull());
    ASSERT_FALSE(trophy.isNull());

    const QString countLine = QStringLiteral("У вас правильных ответов 0");
    const QRect label1(QPoint(264, 248), textSize({.name = "Century", .height = -33, .style = screens::fsBold}, countLine));
    const QRect label2(QPoint(240, 112),
                       textSize({.name = "Segoe UI", .height = -40, .style = screens::fsBoldUnderline},
                                QStringLiteral("Результаты:")));
    const QRect button1(656, 8, 83, 25);
    // The trophy, 236 x 236, is cut to its control's 225 columns; the
    // control's bottom 5 rows show the background.
    const QRect trophyShown(16, 192, 225, 236);

    const PictureMismatch trophySeen = comparePicture(client, trophy, trophyShown.topLeft(), trophyShown);
    EXPECT_EQ(trophySeen.differing, 0) << "Image2: " << trophySeen.describe();
    EXPECT_EQ(trophySeen.compared, 225 * 236);

    const PictureMismatch backgroundSeen = comparePicture(client, background, QPoint(-104, -512), client.rect(),
                                                          {label1, label2, button1, trophyShown});
    EXPECT_EQ(backgroundSeen.differing, 0) << "Image1: " << backgroundSeen.describe();
    EXPECT_GT(backgroundSeen.compared, 300000);

    // The count line is wider than the room left of it: cut at the right edge.
    EXPECT_GT(label1.right(), client.rect().right());
    EXPECT_EQ(boxEdgeFault(client, label1 & client.rect(), kBtnFace), "") << "Label1";
    EXPECT_EQ(boxEdgeFault(client, label2, kBtnFace), "") << "Label2";

    if (const char* folder = std::getenv("REBUS_WRITE_SCREENSHOTS"); folder && *folder) {
        EXPECT_TRUE(form7.grab().save(QString::fromUtf8(folder) + QStringLiteral("/form7.png")));
    }
    form7.hide();
}

}  // namespace
}  // namespace rebus::desktop

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    rebus::screens::applyLook(app);
    rebus::assets::setDisplayDepth(24);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
