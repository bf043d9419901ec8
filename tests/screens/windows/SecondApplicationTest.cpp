// The quiz makes a second application where its windows would not fit the
// screen, and builds them again at the layout that fits. The toolkit forgets
// what was installed on the first (screen readers' objects among it), so the
// windows of the second must be whole to a screen reader too, and the same.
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
    QStringList form1Tree;
};

// What a screen reader learns of an object and all below it, but where each
// stands on the screen: one line per object, indented by its depth.
void describe(QAccessibleInterface* object, int depth, QStringList& lines) {
    if (!object) {
        lines << QString(depth * 2, u' ') + QStringLiteral("(none)");
        return;
    }
    const QAccessible::State state = object->state();
    lines << QString(depth * 2, u' ') +
                 QStringLiteral("%1 name=\"%2\" description=\"%3\" value=\"%4\" focusable=%5 readOnly=%6 invisible=%7")
                     .arg(int(object->role()))
                     .arg(object->text(QAccessible::Name), object->text(QAccessible::Description),
                          object->text(QAccessible::Value))
                     .arg(state.focusable)
                     .arg(state.readOnly)
                     .arg(state.invisible);
    for (int i = 0; i < object->childCount(); ++i) describe(object->child(i), depth + 1, lines);
}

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
    QStringList form1;
    describe(QAccessible::queryAccessibleInterface(&windows[WindowId::Form1]), 0, form1);
    return {window->role(), window->text(QAccessible::Name), drawn, form1};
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
    // Question 1, the window a player meets first, is the same tree at the fit.
    EXPECT_GE(first.form1Tree.size(), 10) << first.form1Tree.join(u'\n').toStdString();
    EXPECT_EQ(second.form1Tree.join(u'\n').toStdString(), first.form1Tree.join(u'\n').toStdString());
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
