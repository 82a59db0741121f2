#include "statics/StavKBClipInfo.h"

#include <vector>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxRecordList.h"
#include "platform/archive.h"
#include "platform/exceptions.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/RecordBindingInfo.h"
#include "statics/StaticsRun.h"
#include "statics/StavKBList.h"
#include "statics/StavVxElem.h"

namespace {
constexpr unsigned kPasteAction = 27455;
constexpr int kStatikkAxis = 0;
}  // namespace

void CStavKBClipInfo::SetRootSource(CVxDataSource* source) {
    CVxSpreadInfo::SetRootSource(source);
    SetMainSource(RunListOf(source, kListMembers));
    if (GetMappedColumnCount() != 0) return;
    MapColumn(0, STAV_LENGTH);
    MapColumn(3, -1, kStatikkAxis);
    MapColumn(6, STAV_MATERIAL, VX_LIST_INDEX, RunListOf(source, kListMaterials));
    MapColumn(8, STAV_START, VX_LIST_INDEX, RunListOf(source, kListNodes));
    MapColumn(9, STAV_END, VX_LIST_INDEX, RunListOf(source, kListNodes));
}

void CStavKBClipInfo::CopyRows(CArchive& ar) {
    CVxSpreadInfo::CopyRows(ar);
    CVxRecordList* members = RunListOf(GetRootSource(), kListMembers);
    CVxRecordList* geometries = RunListOf(GetRootSource(), kListGeometries);
    CVxRecordList* nodes = RunListOf(GetRootSource(), kListNodes);
    ForEachRecord(members, [&](CVxRecord* r) {
        auto* member = static_cast<CStavVxElem*>(r);
        CVxRecord* geometry = member->GetSectionGeometry(0.0f, true);
        ar.WriteInt32(geometry != nullptr && geometries != nullptr ? geometries->IndexOf(geometry)
                                                                   : -1);
        CVxRecord* node = nodes != nullptr ? nodes->GetAt(members->IndexOf(member)) : nullptr;
        CVxRecord* right = node != nullptr ? node->GetLink(KNOPP_MEMBER) : nullptr;
        ar.WriteInt32(right != nullptr ? members->IndexOf(right) : -1);
    });
}

void CStavKBClipInfo::PasteRows(CArchive& ar) {
    CPxtDocument* doc = GetDocument();
    CVxUndoList* undo = doc != nullptr ? &doc->GetUndoList() : nullptr;
    const bool began = undo != nullptr && !undo->HasOpenAction() && undo->BeginAction(kPasteAction);
    try {
        CVxSpreadInfo::PasteRows(ar);
        CVxRecordList* members = RunListOf(GetRootSource(), kListMembers);
        CVxRecordList* geometries = RunListOf(GetRootSource(), kListGeometries);
        CVxRecordList* nodes = RunListOf(GetRootSource(), kListNodes);
        const int count = members != nullptr ? members->GetCount() : 0;
        // Both indices of every span are read before any of them is used.
        std::vector<std::pair<std::int32_t, std::int32_t>> links;
        for (int i = 0; i < count; ++i) {
            const std::int32_t geometry = ar.ReadInt32();
            const std::int32_t right = ar.ReadInt32();
            links.emplace_back(geometry, right);
        }
        if (ar.BytesLeft() != 0)
            throw CArchiveException(CArchiveException::badIndex, ar.FileName());
        // An index names a section of the list and a span of the rows, or none (-1): data that
        // name anything else were not copied from a beam, and nothing of them is kept.
        const int sections = geometries != nullptr ? geometries->GetCount() : 0;
        for (const auto& [geometry, right] : links)
            if (geometry < -1 || geometry >= sections || right < -1 || right >= count)
                throw CArchiveException(CArchiveException::badIndex, ar.FileName());
        for (int i = 0; i < count; ++i) {
            auto* member = static_cast<CStavVxElem*>(members->GetAt(i));
            const auto [geometry, right] = links[static_cast<std::size_t>(i)];
            if (geometry >= 0) {
                if (auto* list = DynamicDowncast<CStavKBList>(members))
                    list->AssignGeometryAt(i, geometries->GetAt(geometry));
                else
                    member->SetUniformGeometry(geometries->GetAt(geometry), 0);
            }
            CVxRecord* node = nodes != nullptr ? nodes->GetAt(i) : nullptr;
            if (node != nullptr)
                node->ChangeLink(right >= 0 ? members->GetAt(right) : nullptr, 0, nullptr,
                                 KNOPP_MEMBER);
        }
    } catch (...) {
        if (began) undo->CancelAction();
        throw;
    }
    if (began) undo->EndAction();
}
