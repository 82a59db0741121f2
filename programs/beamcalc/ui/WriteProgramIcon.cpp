// Writes the program's icon as a PNG file for the desktop entry:
//   beamcalc_icon <file.png> <size>
#include "framework/program/qt/ProgramIconFrame.h"
#include "programs/beamcalc/ui/ProgramIcon.h"

int main(int argc, char** argv) {
    return WriteProgramIconMain(argc, argv, "beamcalc_icon", ProgramIconImage);
}
