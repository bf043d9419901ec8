// Desktop tests: one offscreen Qt application in the test process itself, for
// measuring text in the faces the quiz uses and for decoding its pictures.
// The quiz under test runs on the private X display of each suite.
#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
