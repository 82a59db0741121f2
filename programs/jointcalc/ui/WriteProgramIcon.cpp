// Writes the program's icon as a PNG file for the desktop entry:
//   jointcalc_icon <file.png> <size>
#include "framework/program/qt/ProgramIconFrame.h"
#include "programs/jointcalc/ui/ProgramIcon.h"

int main(int argc, char** argv) {
    return WriteProgramIconMain(argc, argv, "jointcalc_icon", jointcalc::ProgramIconImage);
}
