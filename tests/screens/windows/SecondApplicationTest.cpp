// The quiz makes a second application where its windows would not fit the
// screen, and builds them again at the layout that fits. The toolkit forgets
// what was installed on the first (screen readers' objects among it), so the
// windows of the second must be whole to a screen reader too.
#include <QAccessible>
#include <QApplication>
#include <gtest/gtest.h>

#include "assets/PictureAsset.h"
#include "screens/ClientArea.h"
#include "screens/Look.h"
#include "screens/forms/Windows.h"

namespace rebus::screens {
namespace {

struct Seen {
    QAccessible::Role role;
    QString name;
    int drawnChildren;  // labels and pictures in the client area
};

Seen seenOnApplication(int layoutPercent) {
    static int argc = 1;
    static char name[] = "rebus";
    static char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    applyLook(app);
    Windows windows(BuildOptions{.screenDpi = 96, .layoutPercent = layoutPercent});
    Form& form2 = windows[WindowId::Form2];
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form2);
    QAccessibleInterface* area = QAccessible::queryAccessibleInterface(form2.clientArea());
    int drawn = 0;
    for (int i = 0; area && i < area->childCount(); ++i) drawn += area->child(i) && !area->child(i)->object();
    return {window->role(), window->text(QAccessible::Name), drawn};
}

TEST(SecondApplication, BuildsWindowsAsWholeToAScreenReaderAsTheFirst) {
    const Seen first = seenOnApplication(100);
    const Seen second = seenOnApplication(88);  // as on 1366 x 768
    for (const Seen& seen : {first, second}) {
        EXPECT_EQ(seen.role, QAccessible::Window);
        EXPECT_EQ(seen.name, QStringLiteral("Вопрос 2 из 5"));
    }
    EXPECT_GE(first.drawnChildren, 2) << "the label and the rebus";
    EXPECT_EQ(second.drawnChildren, first.drawnChildren);
}

}  // namespace
}  // namespace rebus::screens

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    rebus::assets::setDisplayDepth(24);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
