/*
 * Turns column geometries into bytes for the clipboard and back, and also guards removal and
 * prints the list. Both paste methods end in Store, which parses the complete input into plain
 * rows before it touches the list, so refused data leave the records as they were. The whole-list
 * form starts with a count and the single-record form has none, so each must be read by its
 * matching paste method.
 */
#include "statics/SoyleGeomKBList.h"

#include "framework/data/PxtDocument.h"
#include "framework/output/VxPrintFile.h"
#include "platform/clipboard.h"
#include "platform/messagebox.h"
#include "statics/BinaryRow.h"
#include "statics/SoylOpplVxElem.h"
#include "statics/StaticsRun.h"

VX_IMPLEMENT_SERIAL(CSoyleGeomKBList, CVxRecordList, 510 | VERSIONABLE_SCHEMA)

bool CSoyleGeomKBList::CanRemoveRecord(CVxRecord* record) const {
    if (releaseColumnGeometry && !releaseColumnGeometry(record)) return false;
    return CVxRecordList::CanRemoveRecord(record);
}

std::vector<std::uint8_t> CSoyleGeomKBList::WriteAll() const {
    CBinaryWriter out;
    out.Int(GetCount());
    for (POSITION pos = GetHeadPosition(); pos != nullptr;)
        static_cast<CSoylOpplVxElem*>(GetNext(pos))->WriteClipboard(out);
    return std::move(out.Bytes());
}

std::vector<std::uint8_t> CSoyleGeomKBList::WriteOne(CSoylOpplVxElem* record) {
    CBinaryWriter out;
    record->WriteClipboard(out);
    return std::move(out.Bytes());
}

bool CSoyleGeomKBList::PasteAll(const std::vector<std::uint8_t>& bytes) {
    return Store(bytes, true);
}

bool CSoyleGeomKBList::PasteOne(const std::vector<std::uint8_t>& bytes) {
    return Store(bytes, false);
}

bool CSoyleGeomKBList::Store(const std::vector<std::uint8_t>& bytes, bool wholeList) {
    CBinaryReader in(bytes);
    std::int32_t count = 1;
    // A single record has no count in its bytes, so count stays 1. The value -1 marks a count that
    // is unreadable or out of range: the loop then reads nothing and the test below refuses.
    if (wholeList && (!in.Int(count) || count < 0 || count > kMaxRows)) count = -1;
    std::vector<CSoylOpplVxElem::Row> rows;
    for (std::int32_t i = 0; count >= 0 && i < count; ++i) {
        CSoylOpplVxElem::Row row;
        if (!CSoylOpplVxElem::ReadRow(in, row)) break;
        rows.push_back(std::move(row));
    }
    // Leftover bytes refuse the paste too: a count of 2 before three rows reads two rows and stops
    // short of the end. A count of 0 with nothing after it passes and empties the list.
    if (count < 0 || static_cast<std::int32_t>(rows.size()) != count || !in.AtEnd()) {
        VxMessageBox("Dette gikk til", MB_OK);
        return false;
    }
    CPxtDocument* doc = GetDocument();
    // Inside an action that is already open the paste joins that one; EndAction is called just for
    // an action begun here.
    const bool ownAction = doc != nullptr && !doc->GetUndoList().HasOpenAction() &&
                           doc->GetUndoList().BeginAction(27446);
    if (wholeList) RemoveAll(0, nullptr);
    for (const auto& row : rows) {
        auto* record = dynamic_cast<CSoylOpplVxElem*>(AddNew(true, 0, nullptr));
        if (record != nullptr) record->StoreRow(row);
    }
    if (ownAction) doc->GetUndoList().EndAction();
    return true;
}

bool CSoyleGeomKBList::CopyToClipboard() const {
    CVxClipboard& clip = Clipboard();
    return clip.SetData(clip.RegisterFormat(kFormatAllColumns), WriteAll());
}

bool CSoyleGeomKBList::PasteFromClipboard() {
    CVxClipboard& clip = Clipboard();
    // Data found under the whole-list format decide the answer: if they are refused, the
    // one-record format is not tried.
    if (auto all = clip.GetData(clip.RegisterFormat(kFormatAllColumns))) return PasteAll(*all);
    if (auto one = clip.GetData(clip.RegisterFormat(kFormatOneColumn))) return PasteOne(*one);
    return false;
}

void CSoyleGeomKBList::PrintAll(CVxPrintFile& pf) {
    pf.WriteHeadingId(5188, 1);
    pf.WriteLineFeeds(1);
    ForEachRecord(this, [&](CVxRecord* r) {
        if (auto* column = DynamicDowncast<CSoylOpplVxElem>(r)) column->PrintColumn(pf);
    });
}
