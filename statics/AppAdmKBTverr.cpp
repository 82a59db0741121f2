/*
 * Gives a beam section point its result lists and the rows that must exist from the start.
 * OnAttach works on lists that CreateSubList provides, and the records in them come from
 * CreateListRecord, so a list type has to be known to both. GetListRecordClasses names the same
 * classes as the factory.
 */
#include "statics/AppAdmKBTverr.h"

#include "statics/GenForskyRec.h"
#include "statics/StaticsRun.h"
#include "statics/StatikkTverr.h"
#include "statics/TExtrBDSnittRec.h"
#include "statics/TKombSnittRec.h"
#include "statics/TLastSnittRec.h"

VX_IMPLEMENT_DYNAMIC(CAppAdmKBTverr, CAppAdministrator)

namespace {
// The beam's own result records of the section lists, with the class each must derive from.
const CAppAdministrator::ListRecordClass kResultClasses[] = {
    {kListSectionLoadCase, "CTLastKBSnittRec", RUNTIME_CLASS(CTLastSnittRec)},
    {kListSectionCombination, "CTKombKBSnittRec", RUNTIME_CLASS(CTKombSnittRec)},
    {kListSectionExtremes, "CTExtrKBSnittRec", RUNTIME_CLASS(CTExtrBDSnittRec)},
    {kListSectionDeflections, "CTverrForskyKBRec", RUNTIME_CLASS(CGenForskyRec)},
    {kListDeflectionExtremes, "CTverrForskyExtKBRec", RUNTIME_CLASS(CGenForskyRec)},
};
constexpr int kExtremeCount = 2;
constexpr int kExtremeKind = 1;
}  // namespace

void CAppAdmKBTverr::OnAttach(CVxRecord* element, bool openingOrUndoing) {
    CAppAdministrator::OnAttach(element, openingOrUndoing);
    if (openingOrUndoing || element == nullptr) return;
    CVxRecordList* extremes = *element->GetSubListPtr(kListSectionExtremes);
    // The list is brought to its two rows before they are numbered by position: the first gets 0
    // in column 1, the second 1. A row beyond these would keep its value.
    FillListTo(extremes, kExtremeCount);
    int kind = 0;
    ForEachRecord(extremes, [&](CVxRecord* r) {
        if (kind < kExtremeCount) r->SetInt(kind, kExtremeKind);
        ++kind;
    });
    CVxRecordList* statikk = *element->GetSubListPtr(kListStatikk);
    // An existing statics object is kept; only an empty list gets one.
    if (statikk != nullptr && statikk->GetCount() == 0) FillListTo(statikk, 1);
}

CVxRecord* CAppAdmKBTverr::CreateListRecord(int listType) {
    if (listType == kListStatikk) return new CStatikkTverr;
    return CreateListRecordOf(kResultClasses, listType);
}

void CAppAdmKBTverr::GetListRecordClasses(int listType, CVxRecordClasses& classes) const {
    // This mirrors the special case in CreateListRecord, because the statics object is not in the
    // name table.
    if (listType == kListStatikk) classes.Add<CStatikkTverr>();
    AddListRecordClassOf(kResultClasses, listType, classes);
}

CVxRecordList* CAppAdmKBTverr::CreateSubList(int listType) {
    switch (listType) {
        case kListSectionLoadCase:
        case kListSectionCombination:
        case kListSectionExtremes:
        case kListSectionDeflections:
        case kListStatikk:
        case kListDeflectionExtremes:
            return new CVxRecordList;
        default:
            return nullptr;
    }
}
