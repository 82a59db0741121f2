#include "programs/beamcalc/engine/TreGeomKBList.h"

#include <exception>
#include <memory>
#include <optional>

#include "framework/data/PxtDocument.h"
#include "platform/archive.h"
#include "platform/file.h"
#include "programs/beamcalc/engine/TreGeomKBRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/TGeomVxRec.h"
#include "timber/ProLibProject.h"

VX_IMPLEMENT_SERIAL(CTreGeomKBList, CTverrGeomKBList, 510 | VERSIONABLE_SCHEMA)

namespace {
constexpr unsigned kNewRecordAction = 27440;  // "Sett inn"
constexpr unsigned kPasteAction = 27446;      // "Skrive data"
constexpr int kGeneralSection = 0;
}  // namespace

int CTreGeomKBList::GetDefaultSectionType() const {
    CVxRecord* owner = GetOwnerRecord();
    auto* beam = owner != nullptr ? DynamicDowncast<CStatBjelkVxRec>(GetTekRun(owner)) : nullptr;
    return beam != nullptr && beam->IsDesignProgram() != 0 ? CTreGeomKBRec::kSectionType
                                                           : kGeneralSection;
}

CVxRecord* CTreGeomKBList::CreateRecord(int typeValue, int column) {
    if (typeValue == -1 && column == -1 && GetNewSectionKind() == -1)
        return CTverrGeomKBList::CreateRecord(GetDefaultSectionType(), TGEOM_TYPE);
    return CTverrGeomKBList::CreateRecord(typeValue, column);
}

template <class Make>
CVxRecord* CTreGeomKBList::InNewRecordAction(Make make) {
    CPxtDocument* doc = GetDocument();
    const bool ownAction = doc != nullptr && !doc->GetUndoList().HasOpenAction() &&
                           doc->GetUndoList().BeginAction(kNewRecordAction);
    CVxRecord* record = make();
    if (ownAction) doc->GetUndoList().EndAction();
    return record;
}

CVxRecord* CTreGeomKBList::InsertNewAt(int index, bool before, std::uint32_t flags,
                                       CVxDataDestination* sender) {
    return InNewRecordAction(
        [&] { return CTverrGeomKBList::InsertNewAt(index, before, flags, sender); });
}

CVxRecord* CTreGeomKBList::AddNew(bool atTail, std::uint32_t flags, CVxDataDestination* sender) {
    return InNewRecordAction([&] { return CTverrGeomKBList::AddNew(atTail, flags, sender); });
}

bool CTreGeomKBList::PasteGeometry(const std::vector<std::uint8_t>& data) {
    std::unique_ptr<CVxRecord> made;
    CTreGeomKBRec* geometry = nullptr;
    std::optional<CTreGeomKBRec::Body> body;
    try {
        CMemFile memory{std::vector<std::uint8_t>(data)};
        CArchive ar(&memory, CArchive::load);
        const std::int32_t type = ar.ReadInt32();
        made.reset(CreateRecord(type, TGEOM_TYPE));
        geometry = DynamicDowncast<CTreGeomKBRec>(made.get());
        if (geometry != nullptr) body = geometry->ParseBody(ar, GetProLibProject(GetOwnerRecord()));
    } catch (const std::exception&) {
        body.reset();
    }
    if (!body) {
        if (made != nullptr) CVxRecord::Delete(made.release());
        return false;
    }
    CPxtDocument* doc = GetDocument();
    const bool ownAction = doc != nullptr && !doc->GetUndoList().HasOpenAction() &&
                           doc->GetUndoList().BeginAction(kPasteAction);
    AddTail(made.release());
    geometry->ApplyBody(*body);
    if (ownAction) doc->GetUndoList().EndAction();
    return true;
}
