// The test program of jointcalc's windows: the program's texts, one application object of Qt on
// the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <string_view>

#include "platform/strings.h"

extern const std::string_view kJointcalcStringTable;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    AddStringTable(kJointcalcStringTable);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
