// sectioncalc: one timber member checked or sized for many sets of section forces, to Eurocode 5.
#include <QApplication>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/VxCommandLine.h"
#include "platform/registered_classes.h"
#include "platform/strings.h"
#include "programs/sectioncalc/ui/VxTreTverrApp.h"

extern const std::string_view kSectioncalcStringTable;

int main(int argc, char** argv) {
    // Every record class of the program's modules must be there to read its files.
    if (!CheckRegisteredClasses()) return 1;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    // A bad command line is answered before any window (or display) is needed.
    if (ParseCommandLine(args).usageError) {
        std::fputs(UsageText("sectioncalc").c_str(), stderr);
        return 2;
    }
    AddStringTable(kSectioncalcStringTable);
    QApplication qt(argc, argv);
    sectioncalc::CVxTreTverrApp app;
    if (!app.Start(QApplication::applicationFilePath().toStdString(), args, true)) return 1;
    return app.Run();
}
