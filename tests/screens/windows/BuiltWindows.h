#pragma once

// The nine real windows, built once per test suite as the program builds them
// at start-up, for tests that read back what the built windows hold.

#include <QString>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "flow/WindowId.h"
#include "quiz/Score.h"
#include "screens/ClientArea.h"
#include "screens/DrawnControl.h"
#include "screens/Form.h"
#include "screens/forms/Windows.h"

namespace rebus::screens::testing {

class BuiltWindows : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // A fresh run: no answer counted yet, as at start-up.
        quiz::processScore() = quiz::Score{};
        windows = new Windows(BuildOptions{.screenDpi = 96});
    }
    static void TearDownTestSuite() {
        delete windows;
        windows = nullptr;
    }

    static Form& form(WindowId id) { return (*windows)[id]; }

    // The windowed controls, in creation order: the client area's own child
    // widgets.
    static std::vector<QWidget*> windowedControls(WindowId id) {
        const QList<QWidget*> children = form(id).clientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        return {children.begin(), children.end()};
    }

    template <class T>
    static std::vector<std::string> namesOf(WindowId id) {
        std::vector<std::string> names;
        for (QWidget* w : windowedControls(id))
            if (dynamic_cast<T*>(w)) names.push_back(w->objectName().toStdString());
        for (DrawnControl* c : form(id).clientArea()->drawn())
            if (dynamic_cast<T*>(c)) names.push_back(c->name());
        return names;
    }

    static inline Windows* windows = nullptr;
};

inline std::string utf8(const QString& s) { return s.toStdString(); }

}  // namespace rebus::screens::testing

// Texts in failure messages as they read, spaces included.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
