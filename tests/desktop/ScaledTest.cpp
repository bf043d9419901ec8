// The quiz on a desktop that asks for a scale factor (Xft.dpi, as GNOME and
// KDE set it): every window is its 96-dpi layout enlarged as a whole, as if
// it were one picture, with its text drawn at the enlarged size and its
// pictures resampled smoothly: from 150 % on, those drawn at twice the size.
#include <QColor>
#include <QPainter>
#include <cmath>
#include <sstream>

#include "Drawn.h"
#include "Pixels.h"
#include "Poll.h"
#include "QuestionWindows.h"
#include "QuizDesktopTest.h"
#include "screens/PictureSizes.h"

namespace rebus::desktop {
namespace {

// A picture as a smooth enlargement shows it: every device pixel it covers.
QImage smoothlyEnlarged(const QImage& picture, double f) {
    const QSize device(int(std::ceil(picture.width() * f - 1e-6)), int(std::ceil(picture.height() * f - 1e-6)));
    return picture.convertToFormat(QImage::Format_RGB32)
        .scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The rebus as the screen shows it at `f`: from 150 % on, the picture drawn
// at twice the size, shrunk by the painter's smooth blend (or pixel for pixel
// at 200 %); below it, the designed picture enlarged.
QImage rebusAsShown(std::string_view file, double f) {
    if (f < 1.5) return smoothlyEnlarged(decodedPicture(file, assets::PictureRole::Rebus), f);
    const QImage larger = decodedPicture(screens::largerFileName(file), assets::PictureRole::Rebus);
    const QSize device(int(std::ceil(larger.width() * f / 2 - 1e-6)), int(std::ceil(larger.height() * f / 2 - 1e-6)));
    QImage shown(device, QImage::Format_RGB32);
    QPainter painter(&shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(device)), larger.convertToFormat(QImage::Format_RGB32));
    return shown;
}

struct Likeness {
    long compared = 0;
    double meanDifference = 0;  // per channel, 0 to 255
    double farShare = 0;        // pixels with a channel off by more than 24
    std::string describe() const {
        std::ostringstream s;
        s << compared << " pixels compared, mean difference " << meanDifference << ", " << farShare * 100
          << " % far off";
        return s.str();
    }
};

// Compares the client shot, inside `area` and outside `skip`, with the
// expected picture drawn with its top-left corner at `at`.
Likeness compare(const QImage& client, const QImage& expected, QPoint at, const QRect& area,
                 const std::vector<QRect>& skip) {
    Likeness out;
    long far = 0;
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint p(x, y);
            if (!client.rect().contains(p) || !expected.rect().contains(p - at)) continue;
            if (std::any_of(skip.begin(), skip.end(), [&](const QRect& r) { return r.contains(p); })) continue;
            const QRgb a = client.pixel(p), b = expected.pixel(p - at);
            const int dr = std::abs(qRed(a) - qRed(b)), dg = std::abs(qGreen(a) - qGreen(b)),
                      db = std::abs(qBlue(a) - qBlue(b));
            sum += (dr + dg + db) / 3.0;
            if (std::max({dr, dg, db}) > 24) ++far;
            ++out.compared;
        }
    if (out.compared) {
        out.meanDifference = sum / out.compared;
        out.farShare = double(far) / out.compared;
    }
    return out;
}

// The height of the run of `colour` down the column, from `from` on.
int runDown(const QImage& image, QPoint from, QRgb colour) {
    int rows = 0;
    for (int y = from.y(); y < image.height() && (image.pixel(from.x(), y) & 0xffffff) == (colour & 0xffffff); ++y)
        ++rows;
    return rows;
}

template <typename T>
class ScaledTest : public QuizDesktopTest {
protected:
    static void SetUpTestSuite() { startDesktop(Screen{.width = 3840, .height = 2400, .xftDpi = T::dpi}); }
};

// 200 %, 150 % and 125 %, as desktops offer them.
using Factors = ::testing::Types<AtDpi<192>, AtDpi<144>, AtDpi<120>>;
class FactorName {
public:
    template <typename T>
    static std::string GetName(int) {
        return T::dpi == 192 ? "Twice" : T::dpi == 144 ? "OneAndAHalf" : "OneAndAQuarter";
    }
};
TYPED_TEST_SUITE(ScaledTest, Factors, FactorName);

TYPED_TEST(ScaledTest, Form1StandsWhereItsLayoutPutsItTimesTheFactor) {
    ASSERT_NO_FATAL_FAILURE(this->firstRestore());
    const double f = this->scale();
    const WindowInfo form1 = this->infoOf("Form1");
    // Frameless: the window's own corner is its outer corner.
    EXPECT_NEAR(form1.x, kForm1.topLeft.x() * f, 1);
    EXPECT_NEAR(form1.y, kForm1.topLeft.y() * f, 1);
    EXPECT_NEAR(form1.width, kForm1.client.width() * f, 1);
    EXPECT_NEAR(form1.height, (kForm1.client.height() + kForm1MenuBar) * f, 1);
}

TYPED_TEST(ScaledTest, PicturesAreEnlargedSmoothlyAndTheBackgroundCoversTheClientArea) {
    ASSERT_NO_FATAL_FAILURE(this->firstRestore());
    const double f = this->scale();
    const QuestionWindow& w = questionWindows().front();
    const QImage rebus = rebusAsShown(w.rebus, f);
    const QRect rebusShown = scaledRect(w.image2, f) & QRect(this->scaled(w.image2.topLeft()), rebus.size());
    std::vector<QRect> over;
    for (const QRect& r : w.windowedControls()) over.push_back(scaledRect(r, f));
    over.push_back(scaledRect(w.label2(), f));
    over.push_back(scaledRect(QRect(QPoint(200, 88), textSize(kForm1Label1Font, kForm1Label1Text)), f));
    const auto rebusSeenIn = [&](const QImage& c) {
        return compare(c, rebus, this->scaled(w.image2.topLeft()), rebusShown, over);
    };
    // The window may be mapped a moment before it is first painted.
    const QImage client =
        this->clientShotWhen("Form1", [&](const QImage& c) { return rebusSeenIn(c).meanDifference < 2.0; });
    ASSERT_NEAR(client.width(), kForm1.client.width() * f, 1);
    ASSERT_NEAR(client.height(), kForm1.client.height() * f, 1);

    const Likeness rebusSeen = rebusSeenIn(client);
    EXPECT_GT(rebusSeen.compared, long(rebusShown.width()) * rebusShown.height() / 2);
    EXPECT_LT(rebusSeen.meanDifference, 2.0) << "Image2: " << rebusSeen.describe();
    EXPECT_LT(rebusSeen.farShare, 0.005) << "Image2: " << rebusSeen.describe();

    // The background is seen everywhere that nothing lies over it, to the
    // last row and column of the client area.
    over.push_back(rebusShown);
    const QImage background = smoothlyEnlarged(decodedPicture(w.background, assets::PictureRole::Background), f);
    const QRect whole = client.rect();
    const Likeness backgroundSeen = compare(client, background, this->scaled(w.image1.topLeft()), whole, over);
    EXPECT_GT(backgroundSeen.compared, long(whole.width()) * whole.height() / 2);
    EXPECT_LT(backgroundSeen.meanDifference, 2.0) << "Image1: " << backgroundSeen.describe();
    EXPECT_LT(backgroundSeen.farShare, 0.005) << "Image1: " << backgroundSeen.describe();
    const QRect bottomRows(0, whole.height() - 8, whole.width(), 8);
    EXPECT_EQ(count(client, bottomRows, kBtnFace), 0) << "plain window colour in the bottom rows";
}

TYPED_TEST(ScaledTest, LabelTextIsDrawnTallerByTheFactor) {
    ASSERT_NO_FATAL_FAILURE(this->firstRestore());
    const double f = this->scale();
    const QSize text = textSize(kForm1Label1Font, kForm1Label1Text);
    // The heading's cream box is exactly its text's height, and holds its
    // green letters.
    const QImage client = this->clientShotWhen(
        "Form1", [&](const QImage& c) { return runDown(c, this->scaled(QPoint(202, 88)), kCream) > 0; });
    EXPECT_NEAR(runDown(client, this->scaled(QPoint(202, 88)), kCream), text.height() * f, 1);
    const QRect box = scaledRect(QRect(QPoint(200, 88), text), f);
    EXPECT_GE(count(client, box, kGreen), int(40 * f * f)) << "no green letters in the heading";
}

// Down through the middle of the answer field's top edge: its two frame
// lines, then its white inside, each line its 96-dpi pixel enlarged (two
// device pixels at twice, one or two otherwise) with nothing of the
// background between them.
TYPED_TEST(ScaledTest, TheAnswerFieldsFrameIsItsUnscaledFrameEnlarged) {
    ASSERT_NO_FATAL_FAILURE(this->firstRestore());
    const double f = this->scale();
    const QRect edit = questionWindows().front().edit();
    const int x = this->scaled(QPoint(edit.center().x(), 0)).x();
    const auto runsDown = [&](const QImage& c) {
        std::vector<std::pair<QRgb, int>> runs;  // colour, device pixels
        // From the device row above the field's, which shows the background.
        for (int y = int(std::ceil(edit.top() * f)) - 1; y < int((edit.top() + 6) * f) && y < c.height(); ++y) {
            const QRgb p = c.pixel(x, y) & 0xffffff;
            if (runs.empty() || runs.back().first != p)
                runs.emplace_back(p, 1);
            else
                ++runs.back().second;
        }
        if (!runs.empty()) runs.erase(runs.begin());
        return runs;
    };
    const auto framed = [&](const QImage& c) {
        const auto runs = runsDown(c);
        return runs.size() >= 3 && runs[0].first == 0xa0a0a0u;
    };
    const auto runs = runsDown(this->clientShotWhen("Form1", framed));
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(runs[0].first, 0xa0a0a0u) << "outer line";
    EXPECT_EQ(runs[1].first, 0x646464u) << "inner line";
    EXPECT_EQ(runs[2].first, 0xffffffu) << "the background shows between the frame and the field";
    for (int i : {0, 1}) {
        if (f == 2.0)
            EXPECT_EQ(runs[i].second, 2) << "line " << i;
        else
            EXPECT_TRUE(runs[i].second == 1 || runs[i].second == 2) << "line " << i << ": " << runs[i].second;
    }
}

TYPED_TEST(ScaledTest, TheRulesWindowOpensAtItsOuterSizeAndPlaceTimesTheFactor) {
    ASSERT_NO_FATAL_FAILURE(this->firstRestore());
    ASSERT_NO_FATAL_FAILURE(this->openRules());
    const double f = this->scale();
    // The window manager's frame is its own, in screen pixels; the window
    // fits its outer size to it.
    QRect outer;
    ASSERT_TRUE(waitUntil([&] {
        outer = this->windowRect("Form9");
        return this->infoOf("Form9").frame.size() == 4;
    })) << "Form9 was never framed";
    EXPECT_NEAR(outer.x(), kForm9TopLeft.x() * f, 2);
    EXPECT_NEAR(outer.y(), kForm9TopLeft.y() * f, 2);
    EXPECT_NEAR(outer.width(), kForm9Outer.width() * f, 2);
    EXPECT_NEAR(outer.height(), kForm9Outer.height() * f, 2);
}

// The whole quiz played through on a screen scaled twice.
class ScaledPlayTest : public QuizDesktopTest {
protected:
    static void SetUpTestSuite() { startDesktop(Screen{.width = 3840, .height = 2400, .xftDpi = 192}); }
};

TEST_F(ScaledPlayTest, FiveRightAnswersThenTheResultsAndTheClosingWindow) {
    const char* const answers[] = {"Лимон", "Иммунитет", "Движение", "Витамины", "Отдых"};
    ASSERT_NO_FATAL_FAILURE(firstRestore());
    const std::vector<QuestionWindow>& windows = questionWindows();
    for (size_t i = 0; i < windows.size(); ++i) {
        const QuestionWindow& w = windows[i];
        SCOPED_TRACE(w.title());
        if (i > 0) {
            ASSERT_NO_FATAL_FAILURE(goOn(1, int(i)));
        }
        ASSERT_TRUE(waitActive(w.title()));
        clickCentre(w.title(), kHintButton);
        clickCentre(w.title(), w.edit());
        type(answers[i]);
        clickCentre(w.title(), w.accept());
        // "Правильно!": green letters in its box, enlarged with the window.
        const QRect verdict = scaledRect(w.label3Box(), scale());
        const auto shown = [&](const QImage& c) { return count(c, verdict, kGreen) >= 20; };
        EXPECT_TRUE(shown(clientShotWhen(w.title(), shown))) << "no verdict \"Правильно!\"";
        if (i == 0) keepWindowShot(w.title(), "form1@2x.png");
    }
    clickCentre("Form5", kCloseButton);
    ASSERT_TRUE(waitActive("Form7"));
    keepWindowShot("Form7", "form7@2x.png");
    clickCentre("Form7", kCloseButton);
    ASSERT_TRUE(waitViewable("Form10"));
    ASSERT_TRUE(waitActive("Form10"));
    keepWindowShot("Form10", "form10@2x.png");
    clickCentre("Form10", kForm10CloseButton);
    expectExitsWithZero();
}

}  // namespace
}  // namespace rebus::desktop
