#include "statics/StavKBList.h"

#include <vector>

#include "framework/data/VxSpreadInfo.h"
#include "framework/output/VxPrintFile.h"
#include "platform/messagebox.h"
#include "statics/BeamResultInfos.h"
#include "statics/ConjugateBeam.h"
#include "statics/FeltValgRec.h"
#include "statics/LasterKBList.h"
#include "statics/ReportTable.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomVxRec.h"
#include "statics/TverrKBList.h"

VX_IMPLEMENT_SERIAL(CStavKBList, CVxRecordList, 510 | VERSIONABLE_SCHEMA)

namespace {
constexpr unsigned kAskDeleteSpans = 2576;

CStatBjelkVxRec* BeamOf(const CVxRecordList* list) {
    CVxRecord* owner = list->GetOwnerRecord();
    return owner != nullptr ? DynamicDowncast<CStatBjelkVxRec>(GetTekRun(owner)) : nullptr;
}

// Marks the run record as changing a span's section type for its lifetime.
class SectionTypeChange {
public:
    explicit SectionTypeChange(CStatBjelkVxRec* beam) : m_beam(beam) {
        if (m_beam != nullptr) m_beam->SetChangingSectionType(true);
    }
    ~SectionTypeChange() {
        if (m_beam != nullptr) m_beam->SetChangingSectionType(false);
    }
    SectionTypeChange(const SectionTypeChange&) = delete;
    SectionTypeChange& operator=(const SectionTypeChange&) = delete;

private:
    CStatBjelkVxRec* m_beam;
};
}  // namespace

int CStavKBList::FindFelt(double x, double& local) const {
    std::vector<double> lengths;
    for (POSITION pos = GetHeadPosition(); pos != nullptr;)
        lengths.push_back(GetNext(pos)->GetFloat(STAV_LENGTH));
    return ::FindFelt(lengths, x, local);
}

void CStavKBList::OnBeforeChange(CVxRecord* record, bool inserting, std::uint32_t flags,
                                 CVxDataDestination* sender) {
    CVxRecordList::OnBeforeChange(record, inserting, flags, sender);
    CStatBjelkVxRec* beam = BeamOf(this);
    if ((flags & VXC_UNDO) != 0 || beam == nullptr || beam->IsChangingSectionType()) return;
    auto* cases = DynamicDowncast<CLasterKBList>(beam->LoadCases());
    if (cases == nullptr) return;
    // A new span may have its load already (its geometry brought it); this keeps it single.
    if (inserting)
        cases->UpdateSelfWeightForSpan(record);
    else
        cases->UpdateSelfWeightForSpanChange(record, 0);
}

bool CStavKBList::CanRemoveRecord(CVxRecord* record) const {
    if (CStatBjelkVxRec* beam = BeamOf(this))
        if (beam->ReleaseSpan(record) == 0) return false;
    return CVxRecordList::CanRemoveRecord(record);
}

std::vector<int> CStavKBList::RemovableRecordsAt(const std::vector<int>& indices) const {
    std::vector<int> removable;
    std::vector<CVxRecord*> spans;
    for (int index : indices) {
        CVxRecord* span = GetAt(index);
        if (span == nullptr || !CanRemoveAt(index) || !CVxRecordList::CanRemoveRecord(span))
            continue;
        removable.push_back(index);
        spans.push_back(span);
    }
    if (CStatBjelkVxRec* beam = BeamOf(this))
        if (!spans.empty() && beam->ReleaseSpans(spans) == 0) return {};
    return removable;
}

bool CStavKBList::IncludeRowInTable(int row, CVxSpreadInfo* info) const {
    if (m_pSpanFilter == nullptr || info == nullptr || info->GetMainSource() != this) return true;
    CVxRecord* choice = m_pSpanFilter->GetAt(row);
    return choice != nullptr && choice->GetInt(FELTVALG_PRINT) != 0;
}

int CStavKBList::ReleaseSectionGeometry(CVxRecord* geometry) {
    int answer = 0;
    for (int i = 0; i < GetCount();) {
        auto* span = static_cast<CStavVxElem*>(GetAt(i));
        if (span->GetSectionGeometry(0.0f, false) != geometry) {
            ++i;
            continue;
        }
        if (answer == 0) {
            CTekKjoringRec* run = GetTekRun(span);
            constexpr unsigned kButtons = MB_YESNOCANCEL | MB_ICONQUESTION;
            answer = run != nullptr ? run->ShowMessage(kAskDeleteSpans, kButtons)
                                    : VxMessageBoxId(kAskDeleteSpans, kButtons);
            if (answer == IDCANCEL) return 0;
            if (answer != IDYES) return 1;
        }
        RemoveAtIndex(i, 0, nullptr);
    }
    return 1;
}

int CStavKBList::AssignGeometry(CStavVxElem* member, CVxRecord* geometry) {
    const int index = IndexOf(member);
    if (index < 0 || geometry == nullptr) return 0;
    const int type = geometry->GetInt(TGEOM_TYPE);
    if (member->GetInt(STAV_TYPE) != type) {
        {
            SectionTypeChange change(BeamOf(this));
            member->ChangeInt(type, VXC_AFTER, nullptr, STAV_TYPE);
        }
        member = DynamicDowncast<CStavVxElem>(GetAt(index));
        if (member == nullptr) return 0;
    }
    return member->SetUniformGeometry(geometry, 0);
}

int CStavKBList::AssignGeometryAt(int index, CVxRecord* geometry) {
    auto* member = DynamicDowncast<CStavVxElem>(GetAt(index));
    return member != nullptr ? AssignGeometry(member, geometry) : 0;
}

void CStavKBList::PrintDisplacements(CVxPrintFile& pf, bool& first, CVxRecord* combination) {
    CForskyFeltKBInfo info;
    info.Bind(GetOwnerRecord(), combination, 0);
    const unsigned title = combination != nullptr ? 1614 : 1255;
    const int level = combination != nullptr ? 1 : 0;
    PrintReportTable(pf, info, {title, level, 1258, 0, 0, TakeFirstTableFlags(first, 3)},
                     {{0, 1260, 1262, 1263}, {1, 1264, 1266, 1263}, {2, 1268, 1270, 1263}});
}

void CStavKBList::PrintSpanForceSummary(CVxPrintFile& pf, CVxRecord* combination, int kind,
                                        bool& first) {
    CFeltKreftKBInfo info;
    info.BindMembers(GetOwnerRecord(), combination, kind);
    const unsigned title = kind == 0 ? 1400 : kind == 1 ? 1401 : 1622;
    const int level = kind == 0 || kind == 1 ? 0 : 1;
    PrintReportTable(pf, info, {title, level, 1422, 0, 0, TakeFirstTableFlags(first, 3)},
                     {{1, 1424, 1426, 1427},
                      {2, 1428, 1430, 1431},
                      {4, 1432, 1434, 1435},
                      {3, 1436, 1438, 1439},
                      {6, 1440, 1442, 1443},
                      {5, 1444, 1446, 1447},
                      // The marker "**" heads its column and leads its line in the legend.
                      {7, 1448, 1449}});
}

void CStavKBList::PrintSectionForces(CVxPrintFile& pf, CVxRecord* combination, int kind,
                                     CVxRecordList* spanFilter, bool& first) {
    bool headed = false;
    for (int i = 0; i < GetCount(); ++i) {
        CVxRecord* choice = spanFilter != nullptr ? spanFilter->GetAt(i) : nullptr;
        auto* span = DynamicDowncast<CStavVxElem>(GetAt(i));
        if (choice == nullptr || choice->GetInt(FELTVALG_PRINT) == 0 || span == nullptr) continue;
        auto* sections = DynamicDowncast<CTverrKBList>(span->GetList(kListSectionPoints));
        if (sections == nullptr) continue;
        if (!headed) {
            headed = true;
            if (kind == 0 || kind == 1)
                pf.WriteHeadingId(kind == 0 ? 1460 : 1461, 0);
            else
                pf.WriteHeadingId(1626, 1);
            pf.WriteLineFeeds(1);
        }
        sections->PrintSectionForceTable(pf, combination, kind, i, first);
    }
}
