// The nine real windows, built as the program builds them, off screen.
#include <QApplication>
#include <QClipboard>
#include <QScreen>
#include <gtest/gtest.h>

#include <memory>

#include "assets/PictureAsset.h"
#include "quiz/CountLine.h"
#include "quiz/QuestionSpec.h"
#include "quiz/Score.h"
#include "screens/ClientArea.h"
#include "screens/EditField.h"
#include "screens/GlyphButton.h"
#include "screens/Label.h"
#include "screens/MemoBox.h"
#include "screens/Picture.h"
#include "screens/forms/Windows.h"
#include "widgets/TestForm.h"

namespace rebus::screens {
namespace {

class NineWindows : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        quiz::processScore() = quiz::Score{};  // as at start-up, whatever ran before
        decodesBeforeBuild = assets::PictureAsset::decodeCount();
        windows = new Windows(BuildOptions{.screenDpi = 96});
        decodesAfterBuild = assets::PictureAsset::decodeCount();
    }
    static void TearDownTestSuite() {
        delete windows;
        windows = nullptr;
    }

    static Form& form(WindowId id) { return (*windows)[id]; }

    // Shows the window and paints it once, as the first show on a screen does.
    static QImage showAndPaint(WindowId id) {
        Form& f = form(id);
        f.show();
        return f.grab().toImage();
    }

    static inline Windows* windows = nullptr;
    static inline long decodesBeforeBuild = 0;
    static inline long decodesAfterBuild = 0;
};

TEST_F(NineWindows, StartUpDecodesNoPicture) { EXPECT_EQ(decodesAfterBuild, decodesBeforeBuild); }

TEST_F(NineWindows, ResultsLineIsComposedWhileTheResultsWindowIsCreated) {
    EXPECT_EQ(form(WindowId::Form7).label("Label1")->caption(),
              QString::fromUtf8("У вас правильных ответов 0"));
    // The label keeps its corner and takes the size of the new line.
    EXPECT_EQ(form(WindowId::Form7).label("Label1")->rect().topLeft(), QPoint(264, 248));
    EXPECT_GT(form(WindowId::Form7).label("Label1")->rect().width(), 109);
}

TEST_F(NineWindows, FirstPaintDecodesTheWindowsPicturesOnceAndShowingAgainDecodesNothing) {
    Form& f = form(WindowId::Form2);
    ASSERT_FALSE(f.picture("Image1")->asset()->decoded());
    const long before = assets::PictureAsset::decodeCount();
    showAndPaint(WindowId::Form2);
    EXPECT_EQ(assets::PictureAsset::decodeCount(), before + 2);  // background and rebus
    EXPECT_TRUE(f.picture("Image1")->asset()->decoded());
    EXPECT_TRUE(f.picture("Image2")->asset()->decoded());

    f.hide();
    showAndPaint(WindowId::Form2);
    EXPECT_EQ(assets::PictureAsset::decodeCount(), before + 2);
    f.hide();

    // A window that is never shown never decodes.
    EXPECT_FALSE(form(WindowId::Form7).picture("Image1")->asset()->decoded());
    EXPECT_FALSE(form(WindowId::Form7).picture("Image2")->asset()->decoded());
}

// Shown after the last question, the results window gives the count of the
// run, not the count at start-up; its pictures wait for that first paint.
TEST_F(NineWindows, ShowingTheResultsWindowComposesTheLineAgainFromTheCount) {
    Form& f = form(WindowId::Form7);
    for (const int count : {3, 5, 0}) {
        quiz::processScore().CorrectCount = count;
        const long before = assets::PictureAsset::decodeCount();
        showAndPaint(WindowId::Form7);
        EXPECT_EQ(f.label("Label1")->caption(), QString::fromUtf8("У вас правильных ответов ") + QString::number(count));
        EXPECT_EQ(f.label("Label1")->rect().topLeft(), QPoint(264, 248));
        EXPECT_TRUE(f.picture("Image1")->asset()->decoded());
        EXPECT_TRUE(f.picture("Image2")->asset()->decoded());
        if (count == 3) {
            EXPECT_EQ(assets::PictureAsset::decodeCount(), before + 2) << "the first paint decodes both";
        }
        f.hide();
    }
    quiz::processScore() = quiz::Score{};
}

TEST_F(NineWindows, ClientAreasHaveTheirDesignedSizes) {
    struct Case {
        WindowId id;
        QSize client;
    };
    const Case cases[] = {
        {WindowId::Form1, {757, 768}}, {WindowId::Form2, {758, 784}}, {WindowId::Form3, {757, 778}},
        {WindowId::Form4, {756, 773}}, {WindowId::Form5, {757, 780}}, {WindowId::Form7, {755, 540}},
        {WindowId::Form8, {358, 407}}, {WindowId::Form10, {611, 838}},
    };
    for (const Case& c : cases) EXPECT_EQ(form(c.id).clientArea()->size(), c.client) << nameOf(c.id);
}

TEST_F(NineWindows, PicturesAreSeenThroughTheirHoldersFromTheTopLeft) {
    // Form10's picture ends two columns short of the client area's right edge,
    // where the window colour shows.
    const QImage shot = showAndPaint(WindowId::Form10);
    form(WindowId::Form10).hide();
    Picture* image = form(WindowId::Form10).picture("Image1");
    const auto pixels = image->asset()->pixels();
    const int width = image->asset()->width();
    for (const QPoint client : {QPoint(0, 0), QPoint(300, 400), QPoint(608, 837), QPoint(20, 837)}) {
        const QPoint picture = client + QPoint(16, 16);
        const std::uint8_t* p = pixels.data() + (std::size_t(picture.y()) * width + picture.x()) * 3;
        EXPECT_EQ(shot.pixelColor(client), QColor(p[0], p[1], p[2])) << client.x() << "," << client.y();
    }
    for (int y : {0, 40, 400, 837})
        for (int x : {609, 610}) EXPECT_EQ(shot.pixelColor(x, y), QColor(240, 240, 240)) << x << "," << y;
}

// One question played through its real controls: hint twice, typing, a right
// answer, and a second Accept that changes nothing.
TEST_F(NineWindows, QuestionOnePlayedThroughItsControls) {
    Form& f = form(WindowId::Form1);
    showAndPaint(WindowId::Form1);
    const QString hint = QString::fromUtf8(quiz::kQuestions[0].hint.data());

    f.glyphButton("BitBtn1")->click();
    f.glyphButton("BitBtn1")->click();
    EXPECT_EQ(f.memo("Memo1")->toPlainText(), hint + hint);

    EXPECT_FALSE(f.memo("Memo2")->isVisibleTo(&f));
    f.edit("Edit1")->setFocus();
    testing::typeText(f.edit("Edit1"), QString::fromUtf8("Лимон"));
    EXPECT_TRUE(f.memo("Memo2")->isVisibleTo(&f));

    f.glyphButton("BitBtn3")->click();
    EXPECT_TRUE(f.label("Label3")->isVisible());
    EXPECT_FALSE(f.label("Label4")->isVisible());
    EXPECT_FALSE(f.edit("Edit1")->isEnabled());
    EXPECT_EQ(f.edit("Edit1")->text(), QString::fromUtf8("Лимон"));
    EXPECT_EQ(quiz::processScore().CorrectCount, 1);

    f.glyphButton("BitBtn3")->click();
    EXPECT_EQ(quiz::processScore().CorrectCount, 1);
    EXPECT_TRUE(f.label("Label3")->isVisible());
    f.hide();
}

// An answer copied from elsewhere often ends with a line break the field
// cannot show; pasted, it is judged as what the player sees.
TEST_F(NineWindows, PastedAnswerWithATrailingLineBreakIsRight) {
    Form& f = form(WindowId::Form2);
    showAndPaint(WindowId::Form2);
    const QString answer = QString::fromUtf8(quiz::kQuestions[1].answer.data());
    f.edit("Edit1")->setFocus();
    QApplication::clipboard()->setText(answer + QStringLiteral("\n"));
    QTest::keyClick(f.edit("Edit1"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.edit("Edit1")->text(), answer);

    f.glyphButton("BitBtn3")->click();
    EXPECT_TRUE(f.label("Label3")->isVisible());
    EXPECT_FALSE(f.label("Label4")->isVisible());
    f.hide();
}

}  // namespace
}  // namespace rebus::screens
