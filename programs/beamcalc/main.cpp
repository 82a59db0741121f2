// beamcalc: continuous timber beams to Eurocode 5.
#include <QApplication>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/strings.h"
#include "programs/beamcalc/ui/VxDidArevezApp.h"

extern const std::string_view kBeamcalcStringTable;

int main(int argc, char** argv) {
    AddStringTable(kBeamcalcStringTable);
    QApplication qt(argc, argv);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    CVxDidArevezApp app;
    std::string usage;
    if (!app.Start(QApplication::applicationFilePath().toStdString(), args, true, &usage)) {
        if (!usage.empty()) std::fputs(usage.c_str(), stderr);
        return usage.empty() ? 1 : 2;
    }
    return app.Run();
}
