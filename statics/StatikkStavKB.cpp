#include "statics/StatikkStavKB.h"

#include <vector>

#include "statics/ConjugateBeam.h"
#include "statics/GenForskyFeltRec.h"
#include "statics/GenForskyRec.h"
#include "statics/GenMatVxRec.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/KombVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomVxRec.h"
#include "statics/TKombSnittRec.h"
#include "statics/TekKjoringRec.h"
#include "statics/TverrForskyKBRec.h"
#include "statics/VxStivhetRec.h"
#include "statics/VxTverrElem.h"

VX_IMPLEMENT_SERIAL(CStatikkStavKB, CStatikkStav, 510 | VERSIONABLE_SCHEMA)

namespace {
constexpr unsigned kMemberWithoutNodes = 1805, kMemberWithoutMaterial = 1806,
                   kMemberWithoutSection = 1807;
// Message ids a section record may report while it forms its curvatures.
constexpr int kFirstMessageId = 1, kLastMessageId = 20039;
// The geometry column of the second moment of area, mm4.
constexpr int kGeometryInertia = 4;
// The value type of a pass's curvature in a section's displacement record.
constexpr int kCurvatureType = 256;

// The combinations a deflection operation handles: the one given, or (mode 1) every
// serviceability combination of the run record.
std::vector<CKombVxRec*> CombinationsFor(CVxRecord* member, CKombVxRec* combination, int mode) {
    std::vector<CKombVxRec*> out;
    if (mode != 1) {
        if (combination != nullptr) out.push_back(combination);
        return out;
    }
    ForEachRecord(GetRunList(member, kListCombinations), [&](CVxRecord* r) {
        auto* k = DynamicDowncast<CKombVxRec>(r);
        if (k != nullptr && IsServiceabilityType(k->GetInt(KOMB_TYPE))) out.push_back(k);
    });
    return out;
}

// The records of the combinations at every section point, each point's list walked once (a
// deflection operation asks for them combination by combination, point by point): the record of
// combination j at point i, as FindLinked in the point's list of that type finds it, is at
// i * combinations.size() + j.
std::vector<CVxRecord*> RecordsAtSections(const std::vector<CVxTverrElem*>& sections, int listType,
                                          const std::vector<CKombVxRec*>& combinations) {
    std::vector<CVxRecord*> records;
    records.reserve(sections.size() * combinations.size());
    std::vector<CVxRecord*> found;
    for (CVxTverrElem* s : sections) {
        FindLinkedInOrder<CKombVxRec>(s->GetList(listType), combinations, found);
        records.insert(records.end(), found.begin(), found.end());
    }
    return records;
}

std::vector<CVxTverrElem*> SectionsOf(CStavVxElem* member) {
    std::vector<CVxTverrElem*> out;
    ForEachRecord(member->GetList(kListSectionPoints),
                  [&](CVxRecord* r) { out.push_back(static_cast<CVxTverrElem*>(r)); });
    return out;
}

std::vector<double> PositionsOf(const std::vector<CVxTverrElem*>& sections) {
    std::vector<double> x;
    for (CVxTverrElem* s : sections) x.push_back(s->GetX());
    return x;
}

SpanEnd SpanEndOf(CVxRecord* node) {
    SpanEnd end;
    if (node == nullptr) return end;
    end.x = node->GetFloat(KNUTE_X);
    end.offset = node->GetFloat(KNOPP_OFFSET);
    end.width = node->GetFloat(KNOPP_WIDTH);
    return end;
}
}  // namespace

void CStatikkStavKB::DeclareColumns(CVxDataExchange& dx) {
    CStatikkStav::DeclareColumns(dx);
    DeclareFloat(dx, m_axisS, STATSTAV_AXIS_S, VXF_DEFAULT | VXF_USERMIN | VXF_USERMAX, 0, "%.0f",
                 0.0f, 0.0f, 0.0f, -10000.0f, 10000.0f);
}

CStavVxElem* CStatikkStavKB::GetMember() const {
    return DynamicDowncast<CStavVxElem>(GetOwnerRecord());
}

int CStatikkStavKB::CalcStiffness(CStavVxElem* member, CVxRecordList* stiffness, int flag) {
    if (flag == 0 || member == nullptr) return 0;
    auto* record =
        stiffness != nullptr ? DynamicDowncast<CVxStivhetRec>(stiffness->GetHead()) : nullptr;
    CVxRecord* geometry = member->GetSectionGeometry(0.0f, false);
    CVxRecord* material = member->GetLink(STAV_MATERIAL);
    if (record != nullptr)
        record->SetFlexibility(member->GetLength(),
                               geometry != nullptr ? geometry->GetFloat(kGeometryInertia) : 0.0f,
                               material != nullptr ? material->GetFloat(GENMAT_E) : 0.0f);
    return 1;
}

int CStatikkStavKB::Validate(CStavVxElem* member) {
    if (member == nullptr) return 0;
    if (member->GetLink(STAV_START) == nullptr || member->GetLink(STAV_END) == nullptr)
        return static_cast<int>(kMemberWithoutNodes);
    if (member->GetLink(STAV_MATERIAL) == nullptr) return static_cast<int>(kMemberWithoutMaterial);
    if (member->GetSectionGeometry(0.0f, false) == nullptr)
        return static_cast<int>(kMemberWithoutSection);
    return 0;
}

float CStatikkStavKB::GetStartPosition(int flags) {
    CStavVxElem* member = GetMember();
    if (member == nullptr) return 0.0f;
    return static_cast<float>(SpanStartPosition(SpanEndOf(member->GetLink(STAV_START)), flags));
}

float CStatikkStavKB::GetEndPosition(int flags) {
    CStavVxElem* member = GetMember();
    if (member == nullptr) return 0.0f;
    return static_cast<float>(SpanEndPosition(SpanEndOf(member->GetLink(STAV_START)),
                                              SpanEndOf(member->GetLink(STAV_END)), flags));
}

// ---- displacements ----

int CStatikkStavKB::CalcDeflections(CStavVxElem* member, int, int mode) {
    return CalcDeflections(member, static_cast<CKombVxRec*>(nullptr), mode);
}

int CStatikkStavKB::FillSpanDeflections(CStavVxElem* member, int, int mode) {
    return FillSpanDeflections(member, static_cast<CKombVxRec*>(nullptr), mode);
}

int CStatikkStavKB::CalcDeflections(CStavVxElem* member, CKombVxRec* combination, int mode) {
    if (member == nullptr) return 0;
    const std::vector<CVxTverrElem*> sections = SectionsOf(member);
    const std::vector<double> x = PositionsOf(sections);
    const double L = member->GetLength();
    CVxRecord* material = member->GetLink(STAV_MATERIAL);
    const float E = material != nullptr ? material->GetFloat(GENMAT_E) : 0.0f;
    int handled = 0;
    const int endCode = member->GetEndCode();
    std::vector<CGenForskyRec*> records;
    std::vector<double> curvature;
    records.reserve(sections.size());
    curvature.reserve(sections.size());
    const std::vector<CKombVxRec*> combinations = CombinationsFor(member, combination, mode);
    const std::size_t count = combinations.size();
    const std::vector<CVxRecord*> deflections =
        RecordsAtSections(sections, kListSectionDeflections, combinations);
    const std::vector<CVxRecord*> results =
        RecordsAtSections(sections, kListSectionCombination, combinations);
    for (std::size_t j = 0; j < count; ++j) {
        records.clear();
        for (std::size_t i = 0; i < sections.size(); ++i) {
            auto* record = static_cast<CGenForskyRec*>(deflections[i * count + j]);
            if (record == nullptr) return 0;
            record->Reset();
            int message = 0;
            // The beam's own record is told where it hangs and its combination's record, which
            // it would look up.
            if (record->IsExactly(RUNTIME_CLASS(CTverrForskyKBRec)))
                static_cast<CTverrForskyKBRec*>(record)->SetCurvaturesFrom(
                    static_cast<CTKombSnittRec*>(results[i * count + j]), sections[i], endCode, E,
                    &message);
            else
                record->SetCurvatures(E, &message);
            if (message >= kFirstMessageId && message <= kLastMessageId) return 0;
            records.push_back(record);
        }
        if (records.empty()) continue;
        for (int p = 1; p <= GetDeflectionPassCount(); ++p) {
            curvature.clear();
            for (CGenForskyRec* r : records)
                curvature.push_back(r->GetByType(kCurvatureType + p, 0));
            const ConjugateBeamResult result = ConjugateBeamDeflections(x, curvature, L);
            if (result.w.size() != records.size()) return 0;
            for (std::size_t i = 0; i < records.size(); ++i)
                if (records[i]->AddByType(result.w[i], p) == 0) return 0;
            if (records.front()->AddByType(result.startRotation, -p) == 0 ||
                records.back()->AddByType(result.endRotation, -p) == 0)
                return 0;
        }
        ++handled;
    }
    return handled > 0 ? 1 : 0;
}

int CStatikkStavKB::AddCantileverRotation(CStavVxElem* member, CantileverEnd end,
                                          CKombVxRec* combination, int mode) {
    if (member == nullptr) return 0;
    const int code = member->GetEndCode();
    const int kind = end == kFreeAtStart ? code % 256 : code / 256;
    if (kind != kSupportCantilever) return 0;
    const bool freeAtEnd = end == kFreeAtEnd;
    const std::vector<CVxTverrElem*> sections = SectionsOf(member);
    if (sections.empty()) return 0;
    const std::vector<double> x = PositionsOf(sections);
    const double L = member->GetLength();

    // The neighbour shares the support: the span before a free end node, after a free start.
    CVxRecordList* members = GetRunList(member, kListMembers);
    const int i = members != nullptr ? members->IndexOf(member) : -1;
    auto* neighbour = members != nullptr && i >= 0
                          ? DynamicDowncast<CStavVxElem>(members->GetAt(freeAtEnd ? i - 1 : i + 1))
                          : nullptr;
    std::vector<CVxTverrElem*> neighbourSections;
    if (neighbour != nullptr) neighbourSections = SectionsOf(neighbour);
    CVxTverrElem* own = freeAtEnd ? sections.front() : sections.back();
    CVxTverrElem* other = neighbourSections.empty() ? nullptr
                          : freeAtEnd               ? neighbourSections.back()
                                                    : neighbourSections.front();

    for (CKombVxRec* k : CombinationsFor(member, combination, mode)) {
        CGenForskyRec* ownRecord = own->GetDeflectionRecord(k);
        CGenForskyRec* otherRecord = other != nullptr ? other->GetDeflectionRecord(k) : nullptr;
        for (int j = 1; j <= GetDeflectionPassCount(); ++j) {
            const double theta = -(otherRecord != nullptr ? otherRecord->GetByType(-j, 1) : 0.0) -
                                 (ownRecord != nullptr ? ownRecord->GetByType(-j, 0) : 0.0);
            std::vector<double> w(x.size(), 0.0);
            ::AddCantileverRotation(x, L, theta, freeAtEnd, w);
            for (std::size_t s = 0; s < sections.size(); ++s)
                if (CGenForskyRec* r = sections[s]->GetDeflectionRecord(k)) r->AddByType(w[s], j);
        }
    }
    return 1;
}

int CStatikkStavKB::FillSpanDeflections(CStavVxElem* member, CKombVxRec* combination, int mode) {
    if (member == nullptr) return 0;
    CVxRecordList* rows = member->GetList(kListSpanDeflections);
    if (rows == nullptr) return 0;
    const std::vector<CVxTverrElem*> sections = SectionsOf(member);
    CGenForskyFeltRec* extremes = nullptr;
    if (mode == 1) {
        rows->RemoveAll();
        FillListTo(rows, 1);
        extremes = DynamicDowncast<CGenForskyFeltRec>(rows->GetHead());
        if (extremes == nullptr) return 0;
        extremes->Reset();
        for (CVxTverrElem* s : sections)
            if (CVxRecordList* list = s->GetList(kListDeflectionExtremes))
                if (auto* e = DynamicDowncast<CGenForskyRec>(list->GetHead())) e->Reset();
    }
    int ok = 1;
    const std::vector<CKombVxRec*> combinations = CombinationsFor(member, combination, mode);
    const std::size_t count = combinations.size();
    const std::vector<CVxRecord*> deflections =
        RecordsAtSections(sections, kListSectionDeflections, combinations);
    for (std::size_t j = 0; j < count; ++j) {
        CKombVxRec* k = combinations[j];
        auto* row = DynamicDowncast<CGenForskyFeltRec>(FindLinked(rows, k));
        if (row == nullptr) {
            row = DynamicDowncast<CGenForskyFeltRec>(InsertLinked(rows, k, -1));
            if (row == nullptr) return 0;
            row->Reset();
        }
        for (std::size_t i = 0; i < sections.size(); ++i) {
            CVxTverrElem* s = sections[i];
            auto* record = static_cast<CGenForskyRec*>(deflections[i * count + j]);
            if (row->Merge(record, 0) == 0) ok = 0;
            if (extremes == nullptr) continue;
            CVxRecordList* list = s->GetList(kListDeflectionExtremes);
            auto* e = list != nullptr ? DynamicDowncast<CGenForskyRec>(list->GetHead()) : nullptr;
            if (e != nullptr && e->Merge(record) == 0) ok = 0;
            if (extremes->Merge(record, 0) == 0) ok = 0;
        }
    }
    return ok;
}
