/*
 * Gives a table section its neutral answers and carries it to and from a line of the text table
 * file. ParseValues fills the input columns, then calls the virtual Recalculate, where a derived
 * section can work out its constants. GetPrincipalAxis asks the virtual second moments, so on this
 * class itself, where they are 0, it finds no strong axis.
 */
#include "timber/TreProfil.h"

#include <cmath>

#include "platform/format.h"
#include "platform/text1252.h"
#include "timber/ProLibProfilTabell.h"
#include "timber/ProLibProfilTabellHolder.h"
#include "timber/ProLibTextLine.h"
#include "timber/TreTableKeys.h"

VX_IMPLEMENT_SERIAL(CTreProfil, CProLibProfil, 510 | VERSIONABLE_SCHEMA)

int CTreProfil::SectionTypeOfTableKind(int tableKind) {
    constexpr int kVeneerTable = 4;
    if (tableKind == kVeneerTable) return kVeneerType;
    return TreTableKeys::IsGlulamKind(tableKind) ? kGlulamType : kSawnType;
}

int CTreProfil::GetSectionType() const {
    const auto* table = dynamic_cast<const CProLibProfilTabell*>(GetOwnerList());
    return SectionTypeOfTableKind(table != nullptr ? table->GetTableKind() : -1);
}

int CTreProfil::CalcStresses(CVxRecord*, CVxRecord*, CTreMaterVxRec*) {
    return 0;
}

int CTreProfil::CalcLateralBuckling(CTreMaterVxRec*, double, double*, double*) {
    return 0;
}

int CTreProfil::GetPrincipalAxis(int* axis) {
    const double i2 = GetSecondMoment(2);
    const double i3 = GetSecondMoment(3);
    int found = 0;
    // The larger moment gives the strong axis. With I2 = 1000, I3 = 999.5 differs by less than 1
    // and gives 0; I3 = 990 gives 2, I3 = 1010 gives 3.
    if (i2 > 0.0 && i3 > 0.0 && !(std::fabs(i2 - i3) < i2 / 1000.0)) found = i3 < i2 ? 2 : 3;
    if (axis != nullptr) *axis = found;
    return found != 0 ? 1 : 0;
}

std::string CTreProfil::WriteLine() {
    std::string key;
    if (CProLibProfilTabell* list = dynamic_cast<CProLibProfilTabell*>(GetOwnerList()))
        if (CVxRecord* holder = list->GetOwnerRecord()) key = holder->GetText(HOLDER_KEY);
    const std::string name = GetText(PROFIL_NAME);
    // At tab stops of eight, a 12-character name with quotes and semicolon fills 15 cells and two
    // tabs reach 24; 13 characters fill 16 and one tab reaches 24 too.
    const char* head = CharacterCount(name) <= 12 ? "%s;%4i;\t'%s';\t\t'%s';\t'%s';\t'%s';\t%2i;"
                                                  : "%s;%4i;\t'%s';\t'%s';\t'%s';\t'%s';\t%2i;";
    std::string line = VxFormat(head, key, GetInt(PROFIL_KIND), name, GetText(PROFIL_TEXT),
                                std::string(), std::string(), 0);
    const int count = GetColumnCount();
    for (int c = PROFIL_KIND + 1; c < count; ++c) {
        // The file is read back with "." whatever the regional setting.
        const std::string text = GetColumnType(c) == VXCOL_FLOAT
                                     ? VxFormat(GetFormat(c), static_cast<double>(GetFloat(c)))
                                     : FormatValue(c, 0);
        line += VxFormat("\t%s;", text);
    }
    while (!line.empty() && line.back() == ';') line.pop_back();
    return line;
}

int CTreProfil::ParseValues(const std::string& values) {
    const int inputs = GetInputColumnCount();
    int read = 0;
    std::string::size_type start = 0;
    // The bound takes in the end of the text, so "1;2;" counts three fields, the last empty and
    // read as 0, and an empty text counts one. Fields past the input columns are counted but not
    // stored.
    for (int column = PROFIL_KIND + 1; start <= values.size(); ++column) {
        auto semi = values.find(';', start);
        if (semi == std::string::npos) semi = values.size();
        double v = 0.0;
        ScanValueField(values.substr(start, semi - start), v);
        if (column < inputs) SetFloat(static_cast<float>(v), column);
        ++read;
        start = semi + 1;
    }
    Recalculate();
    return read;
}

double CTreProfil::KcritOf(double l) {
    if (l >= 1.4) return 1.0 / (l * l);
    if (l > 0.75) return 1.56 - 0.75 * l;
    return 1.0;
}
