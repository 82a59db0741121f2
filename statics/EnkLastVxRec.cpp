#include "statics/EnkLastVxRec.h"

#include <string>

#include "framework/data/VxColInfo.h"
#include "framework/data/VxCountrySettings.h"
#include "platform/format.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "statics/EgenLastKBRec.h"
#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"

namespace {
// "Jevn last", "Punktlast", "Momentlast", "Trapeslast": the kinds as the load grid lists them.
constexpr unsigned kFirstKindText = 1127;
// The note of a change of kind and its line per value set to 0.
constexpr unsigned kTextKindCleared = 1820, kTextClearedValue = 1822;

// The short name and the unit of a cleared column, as the load grid heads it.
std::pair<unsigned, unsigned> HeaderOf(int column) {
    switch (column) {
        case ENKLAST_X1:
            return {1134, 1135};  // "x1", "mm"
        case ENKLAST_X2:
            return {1146, 1147};  // "x2", "mm"
        default:
            return {1150, 1151};  // "q2", "kN/m"
    }
}
}  // namespace

VX_IMPLEMENT_SERIAL(CEnkLastVxRec, CVxRecord, 510 | VERSIONABLE_SCHEMA)

void CEnkLastVxRec::DeclareColumns(CVxDataExchange& dx) {
    DeclareInt(dx, m_type, ENKLAST_TYPE, VXF_DEFAULT | VXF_NOCOPY | VXF_RECORDTYPE, 0, nullptr,
               KindOfClass(), 0, 0, 0, 0);
    DeclareLink(dx, m_member, ENKLAST_MEMBER, 0);
    DeclareInt(dx, m_int2, ENKLAST_INT2, VXF_DEFAULT, 0, nullptr, 1, 0, 0, 0, 0);
    DeclareInt(dx, m_int3, ENKLAST_INT3, VXF_DEFAULT, 0, nullptr, 1, 0, 0, 0, 0);
    DeclareFloat(dx, m_x1, ENKLAST_X1, VXF_DEFAULT, 0, "%.0f", 0, 0, 0, 0, 0);
    DeclareFloat(dx, m_x2, ENKLAST_X2, VXF_DEFAULT, 0, "%.0f", 0, 0, 0, 0, 0);
    DeclareFloat(dx, m_q1, ENKLAST_Q1, VXF_DEFAULT, 0, "%.1f", 0, 0, 0, 0, 0);
    DeclareFloat(dx, m_q2, ENKLAST_Q2, VXF_DEFAULT, 0, "%.1f", 0, 0, 0, 0, 0);
    if (CTekKjoringRec* run = GetTekRun(this)) run->DeclareTypeColumns(dx, this, kListSingleLoads);
}

void CEnkLastVxRec::OnReplaced(CVxRecord* replaced) {
    m_cleared.clear();
    if (replaced == nullptr) return;
    CopyColumnsFrom(replaced, -1, true);
    const int kind = KindOfClass();
    const bool uniform = kind == 0, pointOrMoment = kind == 1 || kind == 2;
    for (const int column : {ENKLAST_X1, ENKLAST_X2, ENKLAST_Q2}) {
        const bool unused = uniform || (pointOrMoment && column != ENKLAST_X1);
        const float held = static_cast<float>(GetFloat(column));
        if (!unused || held == 0.0f) continue;
        m_cleared.push_back({column, held});
        ChangeFloat(0.0f, 0, nullptr, column);
    }
}

bool CEnkLastVxRec::OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                                   int column) {
    if (column == ENKLAST_TYPE && (flags & VXC_AFTER) != 0) {
        const bool byUser = (flags & VXC_FROM_CONTROL) != 0 && (flags & VXC_PASTED) == 0;
        const std::vector<SClearedValue> cleared = std::move(m_cleared);
        m_cleared.clear();
        if (byUser && !cleared.empty()) {
            const int kind = KindOfClass();
            std::string note = VxFormat(LoadString(kTextKindCleared),
                                        LoadString(kFirstKindText + static_cast<unsigned>(kind)));
            for (const SClearedValue& c : cleared) {
                const CVxColInfo* info = GetColInfo(c.column);
                const std::string format = info != nullptr ? info->GetFormat() : std::string();
                const auto [name, unit] = HeaderOf(c.column);
                note += "\n" +
                        VxFormat(LoadString(kTextClearedValue), LoadString(name),
                                 CountrySettings().FormatStoredFloat(
                                     c.value, format.empty() ? "%.1f" : format.c_str(), false, 0),
                                 LoadString(unit));
            }
            VxMessageBox(note, MB_OK | MB_ICONINFORMATION);
        }
    }
    return CVxRecord::OnColumnChange(value, flags, sender, column);
}

CVxRecord* CEnkLastVxRec::ResolveLink(int column, int storedIndex) {
    if (column == ENKLAST_MEMBER) return ResolveInRunList(this, kListMembers, storedIndex);
    return nullptr;
}

bool CEnkLastVxRec::HoldsDerivedValue(int column) {
    if (column != ENKLAST_Q1 || GetOwnerList() == nullptr) return false;
    auto* selfWeight = DynamicDowncast<CEgenLastKBRec>(GetOwnerList()->GetOwnerRecord());
    return selfWeight != nullptr && selfWeight->HoldsDerivedLoad(*this);
}

SingleLoad CEnkLastVxRec::GetLoad() const {
    return SingleLoadFromColumns(m_type, m_x1, m_x2, m_q1, m_q2);
}

int CEnkLastVxRec::AddFixedEndForces(double L, int endKinds, CVxMatrise& F) {
    CVxMatrise part(2, 3);
    if (::FixedEndForces(GetLoad(), L, endKinds, part))
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c) F.Element(r, c) += part.Element(r, c);
    return 1;
}

int CEnkLastVxRec::AddSectionPart(double x, CVxMatrise& row) {
    CVxMatrise part(1, 3);
    if (::SectionPart(GetLoad(), x, part))
        for (int c = 0; c < 3; ++c) row.Element(0, c) += part.Element(0, c);
    return 1;
}

int CEnkLastVxRec::AddShearCorrection(double x, const ShearZone& zone, int endKinds,
                                      CVxMatrise& row) {
    CVxMatrise part(1, 3);
    if (::ShearCorrection(GetLoad(), x, zone, endKinds, part))
        for (int c = 0; c < 3; ++c) row.Element(0, c) += part.Element(0, c);
    return 1;
}

bool CEnkLastVxRec::SplitOverSpans(std::span<const double> spanLengths,
                                   std::vector<SplitPart>& parts) {
    return ::SplitOverSpans(GetLoad(), spanLengths, parts);
}

int CEnkLastVxRec::ValidateLoad(const LoadPlacement& placement) {
    return ::ValidateLoad(GetLoad(), placement);
}
