#include "statics/StavKBList.h"

#include <vector>

#include "framework/data/VxSpreadInfo.h"
#include "platform/messagebox.h"
#include "statics/ConjugateBeam.h"
#include "statics/LasterKBList.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomVxRec.h"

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

bool CStavKBList::IncludeRowInTable(int row, CVxSpreadInfo* info) const {
    if (m_pSpanFilter == nullptr || info == nullptr || info->GetMainSource() != this) return true;
    CVxRecord* choice = m_pSpanFilter->GetAt(row);
    return choice != nullptr && choice->GetInt(0) != 0;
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
