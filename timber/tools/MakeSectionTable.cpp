// Makes a binary cross-section table file (".tpr") from a text table file (".sd"): the standard
// table the programs find beside themselves at start-up is made this way when they are built.
//
//   make_section_table <text table> <table file>
//
// The table is a standard table (status 0) of the tables document module (72); a text file that
// gives no profile, or a table that cannot be written, ends with exit code 1.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxApp.h"
#include "timber/ProLibProfilKjoringRec.h"
#include "timber/ProLibTextFile.h"
#include "timber/TreProfilKjoringRec.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "Bruk: make_section_table <tekstfil.sd> <tabell.tpr>\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "Finner ikke %s\n", argv[1]);
        return 1;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    VxApp().module = 72;
    VxApp().standard = 2;
    CPxtDocument doc;
    doc.SetRunRecord(std::make_unique<CTreProfilKjoringRec>());
    if (!doc.OnNewDocument()) return 1;
    auto* run = static_cast<CTreProfilKjoringRec*>(doc.GetRunRecord());
    // A standard table: its lines keep their "//STD/NOR" tags.
    run->SetInt(0, PROLIB_STATUS);
    const int read = ProLibTextFile::Read(*run, bytes);
    if (read <= 0) {
        std::fprintf(stderr, "Ingen profiler i %s\n", argv[1]);
        return 1;
    }
    if (!doc.OnSaveDocument(argv[2])) return 1;
    std::printf("%d profiler skrevet til %s\n", read, argv[2]);
    return 0;
}
