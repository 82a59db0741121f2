#include "statics/TverrGeomKBList.h"

#include "framework/data/PxtDocument.h"
#include "framework/output/VxPrintFile.h"
#include "platform/messagebox.h"
#include "statics/BinaryRow.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/TGeomKBRec.h"
#include "statics/TGeomVxRec.h"

VX_IMPLEMENT_SERIAL(CTverrGeomKBList, CVxRecordList, 510 | VERSIONABLE_SCHEMA)

namespace {
constexpr unsigned kInsertAction = 27440;  // "Sett inn"
constexpr unsigned kWriteAction = 27446;   // "Skrive data"
constexpr int kGeneral = 0;
constexpr int kSlab = 3;
constexpr int kChooserStart = 5;  // "Rektangulær bjelke"
constexpr int kListDefault = -1;  // no kind: the list's own default geometry
}  // namespace

bool CTverrGeomKBList::CanRemoveRecord(CVxRecord* record) const {
    CVxRecord* owner = GetOwnerRecord();
    auto* beam = owner != nullptr ? DynamicDowncast<CStatBjelkVxRec>(GetTekRun(owner)) : nullptr;
    if (beam != nullptr && beam->ReleaseSectionGeometry(record) == 0) return false;
    return CVxRecordList::CanRemoveRecord(record);
}

CVxRecord* CTverrGeomKBList::CreateRecord(int typeValue, int column) {
    if (typeValue == -1 && column == -1 && m_newKind != -1)
        return CVxRecordList::CreateRecord(m_newKind, 1);
    return CVxRecordList::CreateRecord(typeValue, column);
}

std::optional<int> CTverrGeomKBList::ChooseNewKind(const KindChooser& chooser, int programType) {
    int kind = kGeneral;
    if (programType == 2) {
        kind = kSlab;
    } else if (programType != 0) {
        const std::optional<int> chosen =
            chooser ? chooser(*this, kChooserStart) : std::optional<int>{};
        if (!chosen) return std::nullopt;
        kind = *chosen;
    }
    return HasRecordClass(kind) ? kind : kListDefault;
}

CVxRecord* CTverrGeomKBList::AddNewGeometry(const KindChooser& chooser, int programType) {
    const std::optional<int> kind = ChooseNewKind(chooser, programType);
    if (!kind) {
        m_newKind = -1;
        return nullptr;
    }
    CPxtDocument* doc = GetDocument();
    const bool ownAction = doc != nullptr && !doc->GetUndoList().HasOpenAction() &&
                           doc->GetUndoList().BeginAction(kInsertAction);
    m_newKind = *kind;
    CVxRecord* record = AddNew(true, VXC_FROM_CONTROL | VXC_AFTER | 0x10000, nullptr);
    if (record != nullptr && *kind != kListDefault && record->GetInt(TGEOM_TYPE) != *kind)
        record->SetInt(*kind, TGEOM_TYPE);
    if (ownAction) doc->GetUndoList().EndAction();
    m_newKind = -1;
    return record;
}

CVxRecord* CTverrGeomKBList::FindBySectionType(int type) const {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        CVxRecord* r = GetNext(pos);
        if (r->GetInt(TGEOM_TYPE) == type) return r;
    }
    return nullptr;
}

std::vector<std::uint8_t> CTverrGeomKBList::WriteAll() const {
    // The rows are those of the beam's own geometries; a program layer's geometries have a
    // clipboard of their own and are left out.
    std::vector<CTGeomKBRec*> rows;
    for (POSITION pos = GetHeadPosition(); pos != nullptr;)
        if (auto* g = DynamicDowncast<CTGeomKBRec>(GetNext(pos))) rows.push_back(g);
    CBinaryWriter out;
    out.Int(static_cast<std::int32_t>(rows.size()));
    for (CTGeomKBRec* g : rows) {
        out.Int(g->m_type);
        g->WriteClipboard(out);
    }
    return std::move(out.Bytes());
}

std::vector<std::uint8_t> CTverrGeomKBList::WriteOne(CTGeomKBRec* geometry) {
    CBinaryWriter out;
    out.Int(geometry->m_type);
    geometry->WriteClipboard(out);
    return std::move(out.Bytes());
}

bool CTverrGeomKBList::PasteAll(const std::vector<std::uint8_t>& bytes) {
    return Store(bytes, true);
}

bool CTverrGeomKBList::PasteOne(const std::vector<std::uint8_t>& bytes) {
    return Store(bytes, false);
}

bool CTverrGeomKBList::Store(const std::vector<std::uint8_t>& bytes, bool wholeList) {
    CBinaryReader in(bytes);
    std::int32_t count = 1;
    // A whole list of no geometries would leave the spans without the sections they use.
    if (wholeList && (!in.Int(count) || count <= 0 || count > kMaxRows)) count = -1;
    // A kind is taken only when the list makes a beam geometry for it, which can hold the row.
    auto takesRow = [&](std::int32_t kind) {
        if (!HasRecordClass(kind)) return false;
        CVxRecord* probe = CreateRecord(kind, 1);
        const bool beamGeometry = DynamicDowncast<CTGeomKBRec>(probe) != nullptr;
        if (probe != nullptr) CVxRecord::Delete(probe);
        return beamGeometry;
    };
    std::vector<std::pair<std::int32_t, CTGeomKBRec::Row>> rows;
    for (std::int32_t i = 0; count >= 0 && i < count; ++i) {
        std::int32_t kind = 0;
        CTGeomKBRec::Row row;
        if (!in.Int(kind) || !takesRow(kind) || !CTGeomKBRec::ReadRow(in, row)) break;
        rows.emplace_back(kind, std::move(row));
    }
    if (count < 0 || static_cast<std::int32_t>(rows.size()) != count || !in.AtEnd()) {
        VxMessageBox("Dette gikk til", MB_OK);
        return false;
    }
    CPxtDocument* doc = GetDocument();
    const bool ownAction = doc != nullptr && !doc->GetUndoList().HasOpenAction() &&
                           doc->GetUndoList().BeginAction(kWriteAction);
    if (wholeList) RemoveAll(0, nullptr);
    for (const auto& [kind, row] : rows) {
        CVxRecord* record = CreateRecord(kind, 1);
        if (record == nullptr) continue;
        AddTail(record);
        if (record->GetInt(TGEOM_TYPE) != kind) record->SetInt(kind, TGEOM_TYPE);
        if (auto* g = DynamicDowncast<CTGeomKBRec>(record)) g->StoreRow(row);
    }
    if (ownAction) doc->GetUndoList().EndAction();
    return true;
}

void CTverrGeomKBList::PrintAll(CVxPrintFile& pf) {
    pf.WriteHeadingId(5187, 1);
    pf.WriteLineFeeds(1);
    ForEachRecord(this, [&](CVxRecord* r) {
        if (auto* geometry = DynamicDowncast<CTGeomVxRec>(r)) geometry->PrintGeometry(pf);
    });
}
