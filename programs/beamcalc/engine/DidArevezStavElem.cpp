#include "programs/beamcalc/engine/DidArevezStavElem.h"

#include "framework/data/PxtDocument.h"
#include "framework/data/VxRecordList.h"
#include "platform/strings.h"
#include "programs/beamcalc/engine/StatikkTreStavKB.h"
#include "statics/KombVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/TKapStavRec.h"
#include "statics/TekKjoringRec.h"
#include "timber/TreKapStavRec.h"
#include "timber/TreKapStavResult.h"
#include "timber/TreTverrsnitt.h"
#include "timber/VxProLibBasisDoc.h"

VX_IMPLEMENT_SERIAL(CDidArevezStavElem, CTreEuroStavElem, 510 | VERSIONABLE_SCHEMA)

namespace {
constexpr unsigned kTextSpan = 1034;  // "Felt"
}  // namespace

// ---- record ----

void CDidArevezStavElem::DeclareColumns(CVxDataExchange& dx) {
    CTreEuroStavElem::DeclareColumns(dx);
    constexpr std::uint16_t kLimited = VXF_DEFAULT | VXF_MIN | VXF_USERMIN | VXF_USERMAX;
    RedeclareFloat(dx, TRESTAV_LENGTH_LT, kLimited, 0, "%.0f", 0.0f, 0.0f, 0.0f, 0.0f, 100000.0f);
}

CVxRecord* CDidArevezStavElem::CreateListRecord(CVxRecordList* list, int typeValue, int column) {
    // Asked before the span administrator, which would make the continuous beam's object.
    switch (GetSubListType(list)) {
        case kListStatikk:
            return new CStatikkTreStavKB;
        case kListMemberCheckInputs:
            return new CTreKapStavRec;
        default:
            return CTreEuroStavElem::CreateListRecord(list, typeValue, column);
    }
}

void CDidArevezStavElem::GetListRecordClasses(const CVxRecordList* list,
                                              CVxRecordClasses& classes) const {
    switch (GetSubListType(list)) {
        case kListStatikk:
            return classes.Add<CStatikkTreStavKB>();
        case kListMemberCheckInputs:
            return classes.Add<CTreKapStavRec>();
        default:
            return CTreEuroStavElem::GetListRecordClasses(list, classes);
    }
}

// ---- the check inputs follow the combinations ----

void CDidArevezStavElem::AddCombination(CKombVxRec* combination, int index) {
    CTreEuroStavElem::AddCombination(combination, index);
    CVxRecordList* inputs = GetList(kListMemberCheckInputs);
    if (inputs == nullptr) return;
    InsertLinked(inputs, combination, index >= 0 && index <= inputs->GetCount() ? index : -1);
}

void CDidArevezStavElem::RemoveCombination(CKombVxRec* combination, int index) {
    CTreEuroStavElem::RemoveCombination(combination, index);
    RemoveLinkedOrAt(GetList(kListMemberCheckInputs), combination, index);
}

void CDidArevezStavElem::ClearCombinations() {
    CTreEuroStavElem::ClearCombinations();
    if (CVxRecordList* inputs = GetList(kListMemberCheckInputs)) inputs->RemoveAll();
}

// ---- checks ----

int CDidArevezStavElem::CheckInput(CTreKapStavRec* input, int* holds) {
    *holds = 1;
    if (input->IsUlsCase() == 0) return 1;
    *holds = 0;
    CVxRecord* combination = input->GetLink(TKAPSTAV_COMBINATION);
    bool stresses = true;
    ForEachRecord(GetList(kListSectionPoints), [&](CVxRecord* r) {
        auto* section = DynamicDowncast<CTreTverrsnitt>(r);
        if (stresses && section != nullptr && section->CalcStresses(combination, -1) == 0)
            stresses = false;
    });
    auto* result = DynamicDowncast<CTreKapStavResult>(input->GetResult());
    if (!stresses || result == nullptr) return 0;
    return CheckCase(input, result, holds);
}

int CDidArevezStavElem::DimensionInput(CTreKapStavRec* input, bool* stepped) {
    *stepped = false;
    SetDimensioning(true);
    CPxtDocument* doc = GetDocument();
    if (doc != nullptr) doc->EnableWarnings(false);
    int holds = 0;
    for (;;) {
        if (CheckInput(input, &holds) != 0 && holds != 0) break;
        if (NextProfil() == 0) break;
        *stepped = true;
    }
    if (doc != nullptr) doc->EnableWarnings(true);
    const int answer = CheckInput(input, &holds);
    if ((answer == 0 || holds == 0) && doc != nullptr) doc->WarnOnce(kWarnNoSectionHolds, false, 0);
    return answer;
}

int CDidArevezStavElem::CheckOrDimension(CVxRecord* combination, CVxRecord* input, bool automatic,
                                         int* repeat) {
    if (input != nullptr) {
        auto* memberInput = DynamicDowncast<CTreKapStavRec>(input);
        if (memberInput == nullptr) return 0;
        if (automatic) {
            bool stepped = false;
            const int answer = DimensionInput(memberInput, &stepped);
            if (stepped && repeat != nullptr) *repeat = 1;
            return answer;
        }
        SetDimensioning(false);
        int holds = 0;
        const int answer = CheckInput(memberInput, &holds);
        if (holds == 0)
            if (CPxtDocument* doc = GetDocument()) doc->WarnOnce(kWarnCapacity, false, 0);
        return answer;
    }
    const int selector = combination != nullptr ? -1 : 0;
    if (automatic) {
        const int answer = Dimension(combination, selector);
        if (WasStepped() != 0 && repeat != nullptr) *repeat = 1;
        return answer;
    }
    SetDimensioning(false);
    return CheckMember(combination, selector);
}

std::string CDidArevezStavElem::GetSectionChangeSubject(CVxRecord* geometry) {
    CVxRecordList* spans = GetOwnerList();
    if (spans == nullptr || spans->GetCount() < 2) return {};
    std::string numbers;
    for (int i = 0; i < spans->GetCount(); ++i) {
        auto* span = DynamicDowncast<CStavVxElem>(spans->GetAt(i));
        if (span == nullptr || span->GetSectionGeometry(0.0f, true) != geometry) continue;
        numbers += (numbers.empty() ? "" : ", ") + std::to_string(i + 1);
    }
    return LoadString(kTextSpan) + " " + numbers;
}
