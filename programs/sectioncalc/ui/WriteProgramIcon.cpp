// Writes the program's icon as a PNG file for the desktop entry:
//   sectioncalc_icon <file.png> <size>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "programs/sectioncalc/ui/ProgramIcon.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("Bruk: sectioncalc_icon <fil.png> <størrelse>\n", stderr);
        return 2;
    }
    // Drawing needs no screen: the build may run where there is none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int size = std::atoi(argv[2]);
    if (size <= 0 ||
        !sectioncalc::ProgramIconImage(size).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "sectioncalc_icon: kan ikke skrive %s\n", argv[1]);
        return 1;
    }
    return 0;
}
