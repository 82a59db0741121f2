// beamcalc: continuous timber beams to Eurocode 5.
#include <QApplication>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/VxCommandLine.h"
#include "platform/registered_classes.h"
#include "platform/strings.h"
#include "programs/beamcalc/ui/VxDidArevezApp.h"

extern const std::string_view kBeamcalcStringTable;

int main(int argc, char** argv) {
    // Every record class of the program's modules must be there to read its files.
    if (!CheckRegisteredClasses()) return 1;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    // A bad command line is answered before any window (or display) is needed.
    if (ParseCommandLine(args).usageError) {
        std::fputs(UsageText("beamcalc").c_str(), stderr);
        return 2;
    }
    AddStringTable(kBeamcalcStringTable);
    QApplication qt(argc, argv);
    CVxDidArevezApp app;
    if (!app.Start(QApplication::applicationFilePath().toStdString(), args, true)) return 1;
    return app.Run();
}
