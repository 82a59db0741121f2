// The test program of the timber result windows: the program's texts, one application object of Qt
// on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <string_view>

#include "platform/strings.h"

extern const std::string_view kBeamcalcStringTable;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    AddStringTable(kBeamcalcStringTable);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
