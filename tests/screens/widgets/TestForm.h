#pragma once

#include <QTest>
#include <initializer_list>
#include <map>
#include <string>

#include "screens/Builder.h"
#include "screens/Description.h"
#include "screens/Form.h"
#include "TestFiles.h"

namespace rebus::screens::testing {

// A window class whose handlers only count how often they ran.
class TestForm : public Form {
public:
    explicit TestForm(std::initializer_list<const char*> handlers = {}) : Form("TestForm", "TTestForm") {
        for (const char* h : handlers) addHandler(h, [this, name = std::string(h)] { ++calls_[name]; });
    }
    int calls(const std::string& handler) const {
        const auto it = calls_.find(handler);
        return it == calls_.end() ? 0 : it->second;
    }

private:
    std::map<std::string, int> calls_;
};

// A borderless 300 x 200 white window laid out at 96 dpi, holding the given
// controls.
inline ScreenDescription testWindow(std::vector<ControlDescription> controls) {
    return {.name = "TestForm", .className = "TTestForm", .clientWidth = 300, .clientHeight = 200,
            .borderStyle = BorderStyle::bsNone, .color = Color::clWhite, .pixelsPerInch = 96, .textHeight = 13,
            .controls = std::move(controls)};
}

// Builds at 96 dpi with the test's own picture files, shows the window and
// waits until it can be drawn.
inline void buildAndShow(const ScreenDescription& d, Form& form, const TestFiles& files = {}, int dpi = 96,
                         int layoutPercent = 100) {
    build(d, form, BuildOptions{.screenDpi = dpi, .layoutPercent = layoutPercent, .files = files.source()});
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
}

// Types the text one key at a time, as a keyboard with any layout would.
inline void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

inline void activate(Form& form) {
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

}  // namespace rebus::screens::testing
