// "Далее" replaces one window with the next in one step: followed frame by
// frame from the X server, the place where the windows stand always shows
// the old window whole or the new one whole, never the empty desktop
// between them nor a window half painted. At 100 % and at 200 %, where the
// next window takes longest to paint.
#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "Poll.h"
#include "QuizDesktopTest.h"
#include "ScreenGrab.h"

namespace rebus::desktop {
namespace {

// The share of the pixels of two pictures of one area that differ.
double differing(const QImage& a, const QImage& b) {
    long n = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) n += (p[x] & 0xffffff) != (q[x] & 0xffffff);
    }
    return double(n) / (double(a.width()) * a.height());
}

// What may differ from a whole window: a focus frame drawn or taken away as
// the activation moves, and the rows of Form1 that stand out above and below
// Form2 while both are shown; far less than an empty or half-painted window.
constexpr double kAlike = 0.02;

class WindowChange : public QuizDesktopTest {
protected:
    void expectOneStep() {
        ASSERT_NO_FATAL_FAILURE(firstRestore());
        ASSERT_TRUE(waitActive("Form1"));
        ScreenGrab screen(desktop().display());
        ASSERT_TRUE(screen.ready());
        const QPoint form2Size = scaled(QPoint(kForm2.client.width(), kForm2.client.height()));
        const QRect form2(scaled(kForm2.topLeft), QSize(form2Size.x(), form2Size.y()));
        const QRect area = windowRect("Form1") | form2;
        const QPoint next = clientOrigin("Form1") + scaled(kNextButton.center());
        desktop().tool({"xdotool", "mousemove", std::to_string(next.x()), std::to_string(next.y())});
        pauseBeforeClickOn("Form1");
        const QImage before = screen.grab(area);
        ASSERT_FALSE(before.isNull());

        desktop().tool({"xdotool", "click", "1"});
        // Every frame until the old window has been gone a while.
        std::vector<QImage> frames;
        const auto start = std::chrono::steady_clock::now();
        auto goneSince = std::chrono::steady_clock::time_point{};
        while (std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
            frames.push_back(screen.grab(area));
            if (goneSince == decltype(goneSince){}) {
                if (frames.size() % 10 == 0 && isViewable("Form2") && !isViewable("Form1"))
                    goneSince = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - goneSince > std::chrono::milliseconds(500)) {
                break;
            }
        }
        ASSERT_NE(goneSince, decltype(goneSince){}) << "Form2 did not replace Form1";
        const QImage after = screen.grab(area);
        ASSERT_GT(differing(before, after), 0.2) << "this area cannot tell the two windows apart";

        for (std::size_t i = 0; i < frames.size(); ++i) {
            const double fromBefore = differing(frames[i], before), fromAfter = differing(frames[i], after);
            if (std::min(fromBefore, fromAfter) > kAlike) {
                frames[i].save(QString::fromStdString(artifact(testName() + "-frame.png")));
                ADD_FAILURE() << "frame " << i << " of " << frames.size() << " shows neither window whole: "
                              << fromBefore * 100 << " % unlike Form1, " << fromAfter * 100 << " % unlike Form2";
                break;
            }
        }
    }
};

TEST_F(WindowChange, NextWindowComesInOneStep) { expectOneStep(); }

class WindowChangeTwice : public WindowChange {
protected:
    static void SetUpTestSuite() { startDesktop(Screen{.width = 3840, .height = 2400, .xftDpi = 192}); }
};

TEST_F(WindowChangeTwice, NextWindowComesInOneStep) { expectOneStep(); }

}  // namespace
}  // namespace rebus::desktop
