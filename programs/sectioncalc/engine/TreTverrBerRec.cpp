#include "programs/sectioncalc/engine/TreTverrBerRec.h"

#include <string>

#include "framework/data/VxCountrySettings.h"
#include "platform/format.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "programs/sectioncalc/engine/TreTveGeomRec.h"
#include "programs/sectioncalc/engine/TreTveStavElem.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"

namespace sectioncalc {

VX_IMPLEMENT_SERIAL(CTreTverrBerRec, CVxRecord, 510 | VERSIONABLE_SCHEMA)

namespace {

// Why a run could not compute a case: the section it ended on has no size to check ("Tverrsnittet
// %s har ikke mål som kan kontrolleres ..."), the sizing stepped to such a section
// ("Dimensjoneringen kom fra %s til tverrsnittet %s ..."), or else a case that could not be
// computed.
constexpr unsigned kTextSectionWithoutSize = 22673, kTextSizedToSectionWithoutSize = 22674,
                   kTextCaseNotComputed = 22675;

std::string Metres(double value) {
    return CountrySettings().FormatDouble(value, "%.3f", false, 3);
}

// The text of a refused run, from what the run left (before it is taken back): the section it
// ended on, and the one it began with.
std::string WhyNotCalculated(CTreTverrAnalVxRec* run, const std::string& sectionBefore) {
    CTreTveGeomRec* geometry = run != nullptr ? run->GetFirstGeometry() : nullptr;
    if (geometry == nullptr) return VxFormat(LoadString(kTextCaseNotComputed), "");
    const std::string section = geometry->GetText(TGEOM_NAME);
    const double h = geometry->GetHeight();
    const double b = geometry->GetWidth();
    const bool sized =
        geometry->GetTreProfil() != nullptr && h > 0.0 && b > 0.0 && geometry->GetArea() > 0.0;
    if (sized) return VxFormat(LoadString(kTextCaseNotComputed), section);
    if (section != sectionBefore)
        return VxFormat(LoadString(kTextSizedToSectionWithoutSize), sectionBefore, section,
                        Metres(h), Metres(b));
    return VxFormat(LoadString(kTextSectionWithoutSize), section, Metres(h), Metres(b));
}

}  // namespace

void CTreTverrBerRec::DeclareColumns(CVxDataExchange& dx) {
    DeclareRecordFlags(dx, VXR_KEEP_STATUS);
    DeclareBool(dx, m_increase, TVERRBER_INCREASE, VXF_DEFAULT, 0, 0);
}

int CTreTverrBerRec::Calculate(int) {
    CTreTverrAnalVxRec* run = AsTreTverrAnalVxRec(GetRunRecord());
    auto* member = run != nullptr ? dynamic_cast<CTreTveStavElem*>(run->GetFirstMember()) : nullptr;
    if (member == nullptr) return 0;
    CTreTveGeomRec* geometry = run->GetFirstGeometry();
    const std::string sectionBefore = geometry != nullptr ? geometry->GetText(TGEOM_NAME) : "";
    const int answer = member->Run(GetInt(TVERRBER_INCREASE) != 0);
    // The calculation is refused: the user is told why, and the command takes back what the run
    // wrote.
    if (answer == 0) VxMessageBox(WhyNotCalculated(run, sectionBefore), MB_OK | MB_ICONSTOP);
    return answer;
}

}  // namespace sectioncalc
