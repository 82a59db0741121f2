#include "programs/beamcalc/engine/DidArevezVxRec.h"

#include <algorithm>

#include "framework/data/VxChangeView.h"
#include "platform/clipboard.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "programs/beamcalc/engine/AppAdmKTreTverr.h"
#include "programs/beamcalc/engine/DidArevezInputLimits.h"
#include "programs/beamcalc/engine/DidArevezStavElem.h"
#include "programs/beamcalc/engine/KnuteOpplTreBjeList.h"
#include "programs/beamcalc/engine/KombRodOvoviList.h"
#include "programs/beamcalc/engine/KombRodOvoviRec.h"
#include "programs/beamcalc/engine/LasterTreBjeList.h"
#include "programs/beamcalc/engine/RodOvoviBerRec.h"
#include "programs/beamcalc/engine/RodOvoviMaterList.h"
#include "programs/beamcalc/engine/SoylOpplTrbjElem.h"
#include "programs/beamcalc/engine/SoylOpplTrbjList.h"
#include "programs/beamcalc/engine/StatikkTreStavKB.h"
#include "programs/beamcalc/engine/TreGeomKBList.h"
#include "statics/GenMatVxRec.h"
#include "statics/KombVxRec.h"
#include "statics/SoylOpplVxElem.h"
#include "statics/SoyleGeomKBList.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomKBRec.h"
#include "statics/TverrGeomKBList.h"
#include "timber/ProLibGeomVxRec.h"
#include "timber/TreMatEUHardRec.h"
#include "timber/TreMatEUKonstrRec.h"
#include "timber/TreMatEULimtreRec.h"
#include "timber/TreMaterVxList.h"

VX_IMPLEMENT_SERIAL(CDidArevezVxRec, CStatBjelkVxRec, 510 | VERSIONABLE_SCHEMA)

namespace {

// The column through which a type change makes geometries.
constexpr int kTypeColumn = TGEOM_TYPE;
constexpr std::uint32_t kUserAfter = VXC_AFTER | VXC_FROM_CONTROL;

// The timber section types and the record classes the geometry list makes of them. The classes
// are made by their run-time names, as a file names them; a program without them keeps the
// continuous beam's geometry.
constexpr int kTimberSection = 28;
constexpr int kLastTimberSection = 31;
constexpr const char* kTimberGeometryClass = "CTreGeomKBRec";
constexpr const char* kRectangularGeometryClass = "CTreGeom_REKT_KBRec";
// The other record classes of the timber model that are made by name.
constexpr const char* kPrintSettingsClass = "CRodOvoviUtsRec";

// The string of the design standard by annex (0 EN, 1 NS-EN, 2 SS-EN).
constexpr unsigned kStandardTexts[3] = {5198, 27013, 5199};

// A record of the class registered under the name when it derives from the base, else null.
CVxRecord* MakeByName(const char* className, const CRuntimeClass* base) {
    return CAppAdministrator::CreateRecordOfClass(className, base);
}

CVxRecord* MakeMaterial(int kind) {
    switch (kind) {
        case 1:
            return new CTreMatEUHardRec;
        case 2:
            return new CTreMatEULimtreRec;
        default:
            return new CTreMatEUKonstrRec;
    }
}

// The geometry of a section type; null leaves it to the continuous beam.
CVxRecord* MakeGeometry(int type) {
    if (type == 0) return new CTGeomKBRec;
    if (type == kTimberSection) return MakeByName(kTimberGeometryClass, RUNTIME_CLASS(CTGeomVxRec));
    if (type > kTimberSection && type <= kLastTimberSection)
        return MakeByName(kRectangularGeometryClass, RUNTIME_CLASS(CTGeomVxRec));
    return nullptr;
}

CStatikkTreStavKB* TimberStatics(CVxRecord* member) {
    auto* span = DynamicDowncast<CStavVxElem>(member);
    return span != nullptr ? DynamicDowncast<CStatikkTreStavKB>(span->GetStatikkObject()) : nullptr;
}

}  // namespace

CDidArevezVxRec* AsDidArevezVxRec(CObject* object) {
    return DynamicDowncast<CDidArevezVxRec>(object);
}

// ---- data groups ----

int CDidArevezVxRec::GetNodeStatus(CVxChangeView* node) const {
    if (IsTimber() && FindChangeView(node) == kAlwaysFinishedGroup) return 1;
    return Base::GetNodeStatus(node);
}

std::optional<DataGroupViews> CDidArevezVxRec::GetDataGroupViews(int group) const {
    if (!IsTimber()) return std::nullopt;
    return TimberDataGroupViews(group);
}

// ---- factories ----

CVxRecord* CDidArevezVxRec::CreateListRecord(CVxRecordList* list, int typeValue, int column) {
    if (!IsTimber() || list == nullptr)
        return CStatBjelkVxRec::CreateListRecord(list, typeValue, column);
    CVxRecord* made = nullptr;
    if (list == Materials())
        made = MakeMaterial(typeValue);
    else if (list == Geometries() && column == kTypeColumn)
        made = MakeGeometry(typeValue);
    else if (list == Members())
        made = new CDidArevezStavElem;
    else if (list == Columns())
        made = new CSoylOpplTrbjElem;
    else if (list == Combinations() || list == PatternCombinations())
        made = new CKombRodOvoviRec;
    return made != nullptr ? made : Base::CreateListRecord(list, typeValue, column);
}

void CDidArevezVxRec::GetListRecordClasses(const CVxRecordList* list,
                                           CVxRecordClasses& classes) const {
    if (!IsTimber() || list == nullptr) return Base::GetListRecordClasses(list, classes);
    if (list == Materials()) {
        classes.Add<CTreMatEUKonstrRec>();
        classes.Add<CTreMatEUHardRec>();
        classes.Add<CTreMatEULimtreRec>();
        return;
    }
    if (list == Members()) return classes.Add<CDidArevezStavElem>();
    if (list == Columns()) return classes.Add<CSoylOpplTrbjElem>();
    if (list == Combinations() || list == PatternCombinations())
        return classes.Add<CKombRodOvoviRec>();
    const int type = GetSubListType(list);
    if (type == kListCalcSettings) return classes.Add<CRodOvoviBerRec>();
    if (type == kListPrintSettings) {
        CVxRecordClasses named;
        named.AddByName(kPrintSettingsClass, RUNTIME_CLASS(CVxRecord));
        if (!named.IsEmpty()) return classes.Add(named.Classes().front());
    }
    if (list == Geometries()) {
        classes.AddByName(kTimberGeometryClass, RUNTIME_CLASS(CTGeomVxRec));
        classes.AddByName(kRectangularGeometryClass, RUNTIME_CLASS(CTGeomVxRec));
    }
    Base::GetListRecordClasses(list, classes);
}

CVxRecord* CDidArevezVxRec::CreateSettingsRecord(int listType) {
    if (IsTimber()) {
        if (listType == kListCalcSettings) return new CRodOvoviBerRec;
        if (listType == kListPrintSettings)
            if (CVxRecord* made = MakeByName(kPrintSettingsClass, RUNTIME_CLASS(CVxRecord)))
                return made;
    }
    return Base::CreateSettingsRecord(listType);
}

CVxRecordList* CDidArevezVxRec::CreateSubList(int listType) {
    switch (listType) {
        case kListMaterials:
            return new CRodOvoviMaterList;
        case kListNodes:
            return new CKnuteOpplTreBjeList;
        case kListLoadCases:
            return new CLasterTreBjeList;
        case kListCombinations:
            return new CKombRodOvoviList;
        case kListGeometries:
            return new CTreGeomKBList;
        case kListColumnGeometries:
            return new CSoylOpplTrbjList;
        case kListSectionChecks:
        case kListMemberSummary:
        case kListSectionSummary:
            return new CVxRecordList;
        default:
            return Base::CreateSubList(listType);
    }
}

std::unique_ptr<CAppAdministrator> CDidArevezVxRec::CreateAdministrator(int listType) {
    if (listType == kListSectionPoints) return std::make_unique<CAppAdmKTreTverr>();
    return Base::CreateAdministrator(listType);
}

void CDidArevezVxRec::DeclareTypeColumns(CVxDataExchange& dx, CVxRecord* record, int recordType) {
    Base::DeclareTypeColumns(dx, record, recordType);
    DeclareDidArevezTypeColumns(dx, recordType);
}

// ---- the actions annex ----

bool CDidArevezVxRec::OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                                     int column) {
    if (IsTimber() && column == STATBJ_ANNEX && (flags & kUserAfter) == kUserAfter)
        if (auto* material = DynamicDowncast<CGenMatVxRec>(GetMaterial()))
            material->SetNationalAnnex(GetNationalAnnex(), static_cast<int>(flags));
    return Base::OnColumnChange(value, flags, sender, column);
}

void CDidArevezVxRec::ChangeNationalAnnex(int annex, std::uint32_t flags) {
    Base::ChangeNationalAnnex(annex, flags);
    if (IsTimber() && flags == 0)
        if (auto* material = DynamicDowncast<CGenMatVxRec>(GetMaterial()))
            material->SetNationalAnnex(annex, 0);
}

std::string CDidArevezVxRec::GetStandardDescription() const {
    const int annex = GetNationalAnnex();
    if (!IsTimber() || annex < 0 || annex > 2) return Base::GetStandardDescription();
    const std::string& text = LoadString(kStandardTexts[annex]);
    const std::size_t eol = text.find('\n');
    return eol == std::string::npos ? std::string() : text.substr(eol + 1);
}

// ---- the model ----

int CDidArevezVxRec::IsDesignProgram() const {
    return IsTimber() ? 1 : 0;
}

int CDidArevezVxRec::Validate(int check, int index) {
    const int answer = Base::Validate(check, index);
    if (!IsTimber() || (check != kCheckAll && check != kCheckMaterials)) return answer;
    auto* material = DynamicDowncast<CTreMaterVxRec>(GetMaterial());
    std::vector<unsigned> found;
    if (material != nullptr) {
        ForEachRecord(Members(), [&](CVxRecord* member) {
            auto* span = static_cast<CStavVxElem*>(member);
            auto* geometry =
                DynamicDowncast<CProLibGeomVxRec>(span->GetSectionGeometry(0.0f, true));
            if (geometry == nullptr) return;
            if (const int id = material->CheckSectionKind(geometry->GetProfilTableKind()); id != 0)
                found.push_back(static_cast<unsigned>(id));
        });
    }
    if (check == kCheckAll)
        for (unsigned id : found) ShowMessage(id, MB_OK | MB_ICONSTOP);
    return found.empty() ? answer : 0;
}

int CDidArevezVxRec::GetSectionType(int memberIndex) {
    CVxRecordList* members = Members();
    if (memberIndex < 0 || memberIndex >= members->GetCount()) return 0;
    auto* span = DynamicDowncast<CStavVxElem>(members->GetAt(memberIndex));
    CVxRecord* geometry = span != nullptr ? span->GetSectionGeometry(0.0f, true) : nullptr;
    return geometry != nullptr ? geometry->GetInt(TGEOM_TYPE) : 0;
}

std::vector<SectionTypeChoice> CDidArevezVxRec::GetSectionTypeChoices() const {
    if (GetProgramType() == kProgramStatics) return {{0, 1900}};
    if (GetProgramType() == kProgramTimber) return {{28, 1928}, {29, 1929}, {30, 1930}, {31, 1931}};
    return {};
}

void CDidArevezVxRec::FillSectionTypeCombo(
    const std::function<void(int, unsigned)>& addItem) const {
    for (const SectionTypeChoice& choice : GetSectionTypeChoices())
        addItem(choice.type, choice.textId);
}

CVxRecord* CDidArevezVxRec::GetMaterial() const {
    return Materials()->GetHead();
}

// ---- clipboard formats ----

std::vector<unsigned> CDidArevezVxRec::FormatsOf(const char* timberAll, const char* timberOne,
                                                 const char* beamAll, const char* beamOne) const {
    const char* all = nullptr;
    const char* one = nullptr;
    if (GetProgramType() == kProgramTimber) {
        all = timberAll;
        one = timberOne;
    } else if (GetProgramType() == kProgramStatics) {
        all = beamAll;
        one = beamOne;
    }
    if (all == nullptr) return {};
    return {Clipboard().RegisterFormat(all), Clipboard().RegisterFormat(one)};
}

std::vector<unsigned> CDidArevezVxRec::GetGeometryFormats() const {
    return FormatsOf(kFormatAllProfileSections, kFormatOneProfileSection, kFormatAllSections,
                     kFormatOneSection);
}

std::vector<unsigned> CDidArevezVxRec::GetColumnGeometryFormats() const {
    return FormatsOf(kFormatAllTimberColumns, kFormatOneTimberColumn, kFormatAllColumns,
                     kFormatOneColumn);
}

namespace {
void AddFormats(CVxChangeView* group, const std::vector<unsigned>& formats) {
    if (group == nullptr) return;
    for (unsigned format : formats) {
        const std::vector<unsigned>& known = group->GetClipboardFormats();
        if (std::find(known.begin(), known.end(), format) == known.end())
            group->AddClipboardFormat(format);
    }
}
}  // namespace

void CDidArevezVxRec::RegisterGeometryFormats(CVxChangeView* group) const {
    AddFormats(group, GetGeometryFormats());
}

void CDidArevezVxRec::RegisterColumnGeometryFormats(CVxChangeView* group) const {
    AddFormats(group, GetColumnGeometryFormats());
}

unsigned CDidArevezVxRec::GetGeometryListFormat() const {
    const std::vector<unsigned> formats = GetGeometryFormats();
    return formats.empty() ? 0 : formats.front();
}

unsigned CDidArevezVxRec::GetColumnGeometryListFormat() const {
    const std::vector<unsigned> formats = GetColumnGeometryFormats();
    return formats.empty() ? 0 : formats.front();
}

std::optional<std::vector<std::uint8_t>> CDidArevezVxRec::ClipboardDataOf(
    const std::vector<unsigned>& formats, int* all) const {
    for (std::size_t i = 0; i < formats.size(); ++i) {
        if (auto data = Clipboard().GetData(formats[i])) {
            if (all != nullptr) *all = i == 0 ? 1 : 0;
            return data;
        }
    }
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> CDidArevezVxRec::GetGeometryClipboardData(int* all) const {
    return ClipboardDataOf(GetGeometryFormats(), all);
}

std::optional<std::vector<std::uint8_t>> CDidArevezVxRec::GetColumnGeometryClipboardData(
    int* all) const {
    return ClipboardDataOf(GetColumnGeometryFormats(), all);
}

// ---- the timber design over the spans ----

int CDidArevezVxRec::PrepareUlsSectionForces(CKombVxRec* combination, int index) {
    int answer = 1;
    ForEachRecord(Members(), [&](CVxRecord* member) {
        CStatikkTreStavKB* statics = TimberStatics(member);
        if (statics == nullptr) {
            answer = 0;
            return;
        }
        statics->ClearSectionCapacities();
        if (statics->PrepareUlsSectionForces(combination, index) == 0) answer = 0;
    });
    return answer;
}

int CDidArevezVxRec::CheckMembers(CVxRecord* combination, CVxRecord* input, bool automatic,
                                  int* repeat) {
    int stepped = 0;
    int answer = 1;
    ForEachRecord(Members(), [&](CVxRecord* member) {
        auto* span = DynamicDowncast<CDidArevezStavElem>(member);
        if (span == nullptr || span->CheckOrDimension(combination, input, automatic, &stepped) == 0)
            answer = 0;
    });
    if (repeat != nullptr) *repeat = stepped;
    return answer;
}

int CDidArevezVxRec::SummariseMemberResults() {
    int answer = 1;
    ForEachRecord(Members(), [&](CVxRecord* member) {
        CStatikkTreStavKB* statics = TimberStatics(member);
        if (statics == nullptr || statics->SummariseResults() == 0) answer = 0;
    });
    return answer;
}
