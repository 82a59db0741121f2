// Writes the program's icon as a PNG file for the desktop entry:
//   sectioncalc_icon <file.png> <size>
#include "framework/program/qt/ProgramIconFrame.h"
#include "programs/sectioncalc/ui/ProgramIcon.h"

int main(int argc, char** argv) {
    return WriteProgramIconMain(argc, argv, "sectioncalc_icon", sectioncalc::ProgramIconImage);
}
