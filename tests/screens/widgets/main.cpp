#include <QApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include "assets/PictureAsset.h"
#include "screens/Look.h"

// One application for the whole binary, with the program's look, drawing
// off screen.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    rebus::screens::applyLook(app);
    rebus::assets::setDisplayDepth(app.primaryScreen()->depth());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
