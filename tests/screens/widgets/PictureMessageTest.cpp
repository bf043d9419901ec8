/*
 * Checks that an empty picture file is passed over in silence, that a damaged one is reported
 * exactly once with the control's name, and that neither leaves a mark on the screen. Messages
 * gathers output while the form is built and painted twice, and the test then counts its lines. It
 * has to be created before the form is built, or messages from that step would be missed.
 */
#include <QtGlobal>
#include <algorithm>
#include <gtest/gtest.h>

#include "Pixels.h"
#include "TestForm.h"
#include "screens/GlyphButton.h"

namespace rebus::screens::testing {
namespace {

using K = ControlKind;
using Bytes = std::vector<std::uint8_t>;

// Every message written while it lives, from Qt or straight to stderr.
class Messages {
public:
    Messages() {
        ::testing::internal::CaptureStderr();
        // The handler is a plain function pointer, so the lambda can capture nothing and writes to
        // the static text instead. Qt messages are ended with a line break here so that they can
        // be counted.
        qt_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            collected() += text.toStdString() + "\n";
        });
    }
    // Restores the handler and ends the capture even when a test leaves early; after an explicit
    // finish() it changes nothing.
    ~Messages() { finish(); }
    std::string finish() {
        if (!done_) {
            qInstallMessageHandler(qt_);
            // Text written straight to stderr is added after the Qt messages, so the result is not
            // in order of time.
            collected() += ::testing::internal::GetCapturedStderr();
            done_ = true;
        }
        std::string all;
        // Leaves the shared text empty for the next object.
        std::swap(all, collected());
        return all;
    }

private:
    static std::string& collected() {
        // One text for the whole program, so two of these objects must not live at once.
        static std::string text;
        return text;
    }
    QtMessageHandler qt_ = nullptr;
    bool done_ = false;
};

// Counts line breaks, so a last line without one is not counted: "a\nb" gives 1.
long lines(const std::string& s) { return std::count(s.begin(), s.end(), '\n'); }

// A picture control and a glyph button on a white window; the file they name
// holds the case's bytes.
struct PictureCase {
    const char* name;
    bool glyph;
    Bytes bytes;
    long messages;
};

class PictureMessageTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureMessageTest, AnEmptyPictureIsSilentAndADamagedOneReportsOnce) {
    const PictureCase& p = GetParam();
    TestFiles files;
    files.raw("file", p.bytes);
    ControlDescription holder{.kind = K::Image, .name = "Image1", .left = 10, .top = 10, .width = 120, .height = 40};
    if (p.glyph) {
        holder.kind = K::BitBtn;
        holder.name = "BitBtn1";
        holder.caption = "Далее";
        holder.glyph = PictureRef{"file", assets::PictureRole::NextGlyph};
    } else {
        holder.picture = PictureRef{"file", assets::PictureRole::Rebus};
    }
    // Beside it, for comparison, the same button without any glyph.
    ControlDescription bare = holder;
    bare.name = "BitBtn2";
    bare.top = 60;
    bare.glyph.reset();
    TestForm form;
    Messages messages;
    buildAndShow(testWindow(p.glyph ? std::vector{holder, bare} : std::vector{holder}), form, files);
    const QImage first = render(form);
    // A second painting would raise the count if the damage were reported on each paint.
    const QImage second = render(form);
    const std::string written = messages.finish();

    EXPECT_EQ(lines(written), p.messages) << written;
    if (p.messages) {
        EXPECT_NE(written.find(std::string("TestForm.") + std::string(holder.name)), std::string::npos);
    }
    EXPECT_EQ(first, second);
    if (p.glyph) {
        // Its caption alone, as on a button that names no glyph.
        if (QWidget* focused = form.focusWidget()) focused->clearFocus();
        // The focus had to go first, since a focus mark on one of the two buttons would make the
        // images differ.
        EXPECT_EQ(render(*form.glyphButton("BitBtn1")), render(*form.glyphButton("BitBtn2")));
    } else {
        auto white = [](QRgb px) { return sameColor(px, QColor(255, 255, 255)); };
        EXPECT_EQ(countPixels(first, first.rect(), white), first.width() * first.height())
            << "the window's colour shows through";
    }
}

INSTANTIATE_TEST_SUITE_P(Files, PictureMessageTest, ::testing::Values(
    PictureCase{"EmptyPicture", false, {}, 0},
    PictureCase{"DamagedPicture", false, {0xFF, 0xD8, 0xFF, 0xC0, 0, 3, 1}, 1},
    PictureCase{"EmptyGlyph", true, {}, 0},
    PictureCase{"DamagedGlyph", true, {'B', 'M', 0, 0, 0}, 1}
), [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rebus::screens::testing
