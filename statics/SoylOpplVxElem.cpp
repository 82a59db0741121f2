#include "statics/SoylOpplVxElem.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "framework/data/VxChangeView.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/output/VxPrintFile.h"
#include "platform/format.h"
#include "platform/strings.h"
#include "statics/BeamFormInfos.h"
#include "statics/BinaryRow.h"
#include "statics/ReportTable.h"
#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"

VX_IMPLEMENT_SERIAL(CSoylOpplVxElem, CVxElemData, 510 | VERSIONABLE_SCHEMA)

namespace {
constexpr std::uint16_t kLimited = VXF_DEFAULT | VXF_MIN | VXF_USERMIN | VXF_USERMAX;

// Hard minimum of columns 2 to 9 (no hard maximum but for ks).
constexpr float kHardMin[8] = {100, 100, 0, 100, 60, 60, 60, 0};
}  // namespace

void CSoylOpplVxElem::DeclareColumns(CVxDataExchange& dx) {
    DeclareString(dx, m_name, SOYL_NAME, VXF_DEFAULT, 0, LoadString(1870).c_str());
    DeclareInt(dx, m_type, SOYL_TYPE, VXF_DEFAULT, 0, "%i", kSoylGeneral, 0, 0, 0, 0);
    DeclareFloat(dx, m_length, SOYL_LENGTH, kLimited, 0, "%.0f", 2500, 100, 0, 100, 30000);
    DeclareFloat(dx, m_inertia, SOYL_INERTIA, kLimited, 0, "%.2e", 6.75e8f, 100, 0, 100, 1e15f);
    DeclareFloat(dx, m_ks, SOYL_KS, kLimited | VXF_MAX, 0, "%.2f", 0, 0, 1, 0, 1);
    DeclareFloat(dx, m_e, SOYL_E, kLimited, 0, "%.0f", 20000, 100, 0, 100, 1000000);
    DeclareFloat(dx, m_b, SOYL_B, kLimited, 0, "%.0f", 300, 60, 0, 60, 10000);
    DeclareFloat(dx, m_h, SOYL_H, kLimited, 0, "%.0f", 300, 60, 0, 60, 10000);
    DeclareFloat(dx, m_dy, SOYL_DY, kLimited, 0, "%.0f", 300, 60, 0, 60, 10000);
    DeclareFloat(dx, m_di, SOYL_DI, kLimited, 0, "%.0f", 0, 0, 0, 0, 10000);
}

double CSoylOpplVxElem::InertiaOf(int type, double b, double h, double dy, double di) {
    switch (type) {
        case kSoylRectangle:
            return h * h * h * b / 12.0;
        case kSoylCircle:
            return (dy * dy * dy * dy - di * di * di * di) * std::numbers::pi / 64.0;
        case kSoylWall:
            return h * h * h * 1000.0 / 12.0;
        default:
            return 0;
    }
}

double CSoylOpplVxElem::RotationalSpring(double ks, double es, double is, double ls) {
    if (ls <= 0) return 0;
    return 12.0 / (4.0 - ks) * es * is / ls;
}

int CSoylOpplVxElem::TypeForProgram(int programType, int type) {
    switch (programType) {
        case 0:
            return kSoylGeneral;
        case 1:
            return type == kSoylWall ? kSoylRectangle : type;
        case 2:
            return type == kSoylRectangle || type == kSoylCircle ? kSoylWall : type;
        default:
            return type;
    }
}

int CSoylOpplVxElem::ProgramType() const {
    const CTekKjoringRec* run = GetTekRun();
    return run != nullptr ? run->GetProgramType() : -1;
}

int CSoylOpplVxElem::CalcInertia() {
    if (m_type == kSoylGeneral) return 1;
    const double is = InertiaOf(m_type, m_b, m_h, m_dy, m_di);
    // A hollow section without wall (di >= dy) has no stiffness; it is refused when entered and
    // by the run record's check, so the stored value is never made zero or negative here.
    if (is > 0) SetFloat(static_cast<float>(is), SOYL_INERTIA);
    return 1;
}

double CSoylOpplVxElem::GetRotationalSpring() {
    return RotationalSpring(m_ks, GetAnalysisModulus(), m_inertia, m_length);
}

bool CSoylOpplVxElem::OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                                     int column) {
    const bool after = (flags & VXC_AFTER) != 0;
    const bool check = (flags & VXC_VALIDATE) != 0;
    if (column == SOYL_NAME) {
        CVxRecordList* list = GetOwnerList();
        if (list == nullptr || value == nullptr) return true;
        const auto& text = *static_cast<std::string*>(value);
        if (check && (flags & VXC_FROM_CONTROL) != 0)
            return list->IsTextUnique(this, SOYL_NAME, text);
        if (after) list->IsTextUnique(this, SOYL_NAME, text);
        // The lists of column names (the support grid's choices) follow a rename.
        if (after && list->GetDocument() != nullptr)
            CVxSpreadInfo::NotifyListChanged(list->GetDocument(), list, true);
        return true;
    }
    // A hollow circle needs an inner diameter below the outer one.
    if (check && value != nullptr && (column == SOYL_DI || column == SOYL_DY)) {
        const float v = *static_cast<float*>(value);
        const float dy = column == SOYL_DY ? v : m_dy;
        const float di = column == SOYL_DI ? v : m_di;
        if (di >= dy) return false;
    }
    if (after && (flags & VXC_MORE) == 0) {
        if (column == SOYL_TYPE) {
            // The kind is brought into line with the program first, so Is is worked out for the
            // kind the column finally has.
            const int forced = TypeForProgram(ProgramType(), m_type);
            if (forced != m_type) SetInt(forced, SOYL_TYPE);
        }
        if (column == SOYL_TYPE || (column >= SOYL_B && column <= SOYL_DI)) CalcInertia();
    }
    return CVxElemData::OnColumnChange(value, flags, sender, column);
}

void CSoylOpplVxElem::WriteClipboard(CBinaryWriter& out) {
    out.Text(m_name);
    out.Int(m_type);
    for (float v : {m_length, m_inertia, m_ks, m_e, m_b, m_h, m_dy, m_di}) out.Float(v);
}

bool CSoylOpplVxElem::ReadRow(CBinaryReader& in, Row& row) {
    if (!in.Text(row.name) || !in.Int(row.type)) return false;
    if (row.type < kSoylRectangle || row.type > kSoylGeneral) return false;
    for (int i = 0; i < 8; ++i) {
        if (!in.Float(row.values[i])) return false;
        const float v = row.values[i];
        if (!std::isfinite(v) || v < kHardMin[i]) return false;
    }
    const float ks = row.values[SOYL_KS - SOYL_LENGTH];
    if (ks > 1) return false;
    if (row.values[SOYL_DI - SOYL_LENGTH] >= row.values[SOYL_DY - SOYL_LENGTH]) return false;
    // The inertia a section's measures give is stored as a float: one beyond its range would be
    // stored as an infinity, saved, and refused when the file is opened again.
    if (row.type != kSoylGeneral) {
        const double inertia =
            InertiaOf(row.type, row.values[SOYL_B - SOYL_LENGTH], row.values[SOYL_H - SOYL_LENGTH],
                      row.values[SOYL_DY - SOYL_LENGTH], row.values[SOYL_DI - SOYL_LENGTH]);
        if (!(inertia <= std::numeric_limits<float>::max())) return false;
    }
    return true;
}

void CSoylOpplVxElem::StoreRow(const Row& row) {
    SetString(row.name, SOYL_NAME);
    SetInt(row.type, SOYL_TYPE);
    for (int i = 0; i < 8; ++i) SetFloat(row.values[i], SOYL_LENGTH + i);
    const int forced = TypeForProgram(ProgramType(), m_type);
    if (forced != m_type) SetInt(forced, SOYL_TYPE);
    CalcInertia();
}

std::vector<int> CSoylOpplVxElem::ReportColumns(int type) {
    std::vector<int> columns{SOYL_TYPE, SOYL_LENGTH, SOYL_INERTIA, SOYL_KS, SOYL_E};
    switch (type) {
        case kSoylRectangle:
            columns.insert(columns.end(), {SOYL_H, SOYL_B});
            break;
        case kSoylCircle:
            columns.insert(columns.end(), {SOYL_DY, SOYL_DI});
            break;
        case kSoylWall:
            columns.push_back(SOYL_H);
            break;
        default:
            break;
    }
    return columns;
}

void CSoylOpplVxElem::PrintColumn(CVxPrintFile& pf) {
    WriteReportTitleLine(pf, LoadString(ReportTitleId(m_type)) + ": " + m_name);
    CSoylOpplVxInfo info;
    info.BindRecord(::GetTekRun(this), this);
    // Label, symbol and unit of each data column (1 to 9); the kind shows through its value list.
    static const ReportRow kRows[] = {
        {1, 1698, 1700, 0, 1701}, {2, 1706, 1708, 1709}, {3, 1726, 1728, 1729},
        {4, 1710, 1712},          {5, 1714, 1716, 1717}, {6, 1722, 1724, 1725},
        {7, 1718, 1720, 1721},    {8, 1730, 1732, 1733}, {9, 1734, 1736, 1737},
    };
    std::vector<ReportRow> rows;
    for (int column : ReportColumns(m_type))
        if (column >= 1 && column <= 9) rows.push_back(kRows[column - 1]);
    PrintReportGroup(pf, info, 0, rows);
    PrintRotationalSpring(pf);
}

void CSoylOpplVxElem::PrintRotationalSpring(CVxPrintFile& pf) {
    constexpr unsigned kTextSpring = 1738;   // "Rotasjonsstivhet ... = %s kNm/rad"
    constexpr unsigned kTextTyped = 1739;    // "med E = Es = %s MPa"
    constexpr unsigned kTextReduced = 1740;  // "med E = Es · E / E0,mean ... = %s MPa ..."
    constexpr int kPlainFont = 9;
    const double modulus = GetAnalysisModulus();
    pf.SelectReportFont(kPlainFont);
    pf.SetWrapMode(2);
    // The numbers in the user's regional settings, as every other number of the printout.
    const CVxCountrySettings& numbers = CountrySettings();
    pf.WriteText(VxFormat(LoadString(kTextSpring),
                          numbers.FormatDouble(GetRotationalSpring() / 1e6, "%.1f", false, 1)));
    pf.WriteLineFeeds(1);
    pf.WriteText(VxFormat(LoadString(modulus == m_e ? kTextTyped : kTextReduced),
                          numbers.FormatDouble(modulus, "%.0f", false, 0)));
    pf.WriteLineFeeds(1);
    pf.SetWrapMode(0);
}

CVxDisplayingNode* CSoylOpplVxElem::CreateTreeNode(CVxChangeView*) {
    return CreateListItemTreeNode();
}
