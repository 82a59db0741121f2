/*
 * Gives the connection's lists their status, their views in the group tree and, for materials and
 * force sets, copy and paste. A copy binds infos to the run record and writes their rows to a byte
 * vector, which goes to the clipboard or into a data object. A material paste first reads and
 * checks the whole vector into a MaterialBody, and only then changes records, inside one
 * PasteInOneAction. Force sets leave their rows to the shared grid functions and supply just the
 * binding and the ranges. Reader and writer must agree on the order of kinds and columns, as the
 * data carry no column numbers.
 */
#include "ForbLists.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>

#include "ForbBindings.h"
#include "ForbDataGroups.h"
#include "ForbKrefterRec.h"
#include "ForbTypes.h"
#include "TreForbMatRec.h"
#include "TreForbindelVxRec.h"
#include "TreFrbStavList.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxColInfo.h"
#include "framework/data/VxUndoList.h"
#include "platform/archive.h"
#include "platform/clipboard.h"
#include "platform/file.h"
#include "platform/messagebox.h"
#include "timber/GridRowsClipboard.h"
#include "timber/ListRecordColumns.h"
#include "timber/TreMaterVxRec.h"

namespace jointcalc {

VX_IMPLEMENT_SERIAL(CTreTveGeomList, CVxRecordList, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTreTveMaterList, CTreMaterVxList, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTTreTverrKapSnittList, CVxRecordList, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTResTreTverrTverrList, CVxRecordList, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTResTreTverrSnittList, CVxRecordList, 510 | VERSIONABLE_SCHEMA)

using namespace Forb;

namespace {

// Undo label of a paste ("Lim inn").
// A paste writes as the grids do: checked, stored, told after the write.
constexpr std::uint32_t kPaste = VXC_PASTED | VXC_VALIDATE | VXC_AFTER;
// A member's pasted kind is the user's choice: the part's cross-section follows it.
constexpr std::uint32_t kPasteKind = kPaste | VXC_FROM_CONTROL;
// The kLast limits are the highest values allowed, not counts: durations run 0 to 4, five classes.
// kLastMaterialKind must stay the last index of kClassCount, which is read with a kind checked
// against it.
constexpr std::int32_t kLastDurationClass = 4;
constexpr int kLastMaterialKind = 8;
constexpr int kLastFastenerKind = 5;
constexpr int kLastBoltGrade = 7;
// The strength classes each member material kind offers (C14-C50, D30-D70, GL24c-GL36h, LVL,
// plywood, hardboard, particleboard, OSB, steel plate).
constexpr int kClassCount[] = {12, 6, 8, 2, 3, 3, 4, 3, 1};
// A column number of the material record, not a service class; the highest class is the constant
// after it.
constexpr int kMaterialServiceClass = 5;
constexpr int kLastServiceClass = 2;

std::vector<std::uint8_t> Archived(const std::function<void(CArchive&)>& write) {
    CMemFile memory;
    {
        // The inner block ends the archive before Detach takes the buffer, so nothing is still to
        // be written when the bytes are handed over.
        CArchive ar(&memory, CArchive::store);
        write(ar);
        ar.Close();
    }
    return memory.Detach();
}

// One value of a pasted record: its column, kind of value and what it holds.
struct PastedValue {
    int column;
    // Tells which of f and i holds the value; the other stays 0.
    bool isFloat;
    float f = 0.0f;
    std::int32_t i = 0;
};

// Reads one bound record's values as CopyRows wrote them (row count 1, then the columns in the
// map's order), checking each against the column of a record of the kind the list would make.
// `intCheck` may refuse an int of a column. Nothing when the data do not fit.
std::optional<std::vector<PastedValue>> ReadRecordValues(
    CArchive& ar, CVxRecordList* list, int kind, int kindColumn,
    const std::vector<std::pair<int, int>>& spreadToColumn,
    const std::function<bool(int column, std::int32_t value)>& intCheck) {
    if (ar.ReadInt32() != 1) return std::nullopt;
    std::vector<PastedValue> values;
    for (const auto& [spread, column] : spreadToColumn) {
        (void)spread;
        // The column is looked up for the pasted kind, not for the record now in the list, because
        // the paste may change the kind and with it the columns and their limits.
        const CVxColInfo* c = ColumnOfListRecords(list, column, kind, kindColumn);
        if (c == nullptr) return std::nullopt;
        PastedValue v{column, c->m_type == VXCOL_FLOAT};
        if (c->m_type == VXCOL_FLOAT) {
            v.f = ar.ReadFloat();
            // Infinity and NaN are refused before the column's own limits are asked.
            if (!std::isfinite(v.f) || !c->IsFloatValid(v.f)) return std::nullopt;
        } else if (c->m_type == VXCOL_INT || c->m_type == VXCOL_BOOL) {
            v.i = ar.ReadInt32();
            // A bool is stored as a full integer, so anything but 0 and 1 is refused here; ints go
            // by the column's limits.
            if (c->m_type == VXCOL_BOOL ? (v.i != 0 && v.i != 1) : !c->IsIntValid(v.i))
                return std::nullopt;
            if (intCheck && !intCheck(column, v.i)) return std::nullopt;
        } else {
            // Without a known width for the value the following reads would be out of step, so
            // another column type ends the reading.
            return std::nullopt;
        }
        values.push_back(v);
    }
    return values;
}

// Writes the values through the Change calls with the paste flags. The skipped column is the kind,
// which ApplyMaterials has already set and verified by then.
void WriteValues(CVxRecord& record, const std::vector<PastedValue>& values, int skipColumn) {
    for (const PastedValue& v : values) {
        if (v.column == skipColumn) continue;
        if (v.isFloat)
            record.ChangeFloat(v.f, kPaste, nullptr, v.column);
        else
            record.ChangeInt(v.i, kPaste, nullptr, v.column);
    }
}

// The spread-to-record columns in the order a binding mapping them copies them (its map's order,
// which the set of spread columns decides).
std::vector<std::pair<int, int>> InCopyOrder(const std::vector<std::pair<int, int>>& columns) {
    // An unbound binding serves only to sort: it gets the same mapping as the one that copied, and
    // its column order is then the order of the values in the data. Reading in the order of the
    // input pairs could assign values to the wrong columns.
    CVxSpreadInfo order;
    for (const auto& [spread, column] : columns) order.MapColumn(spread, column);
    std::vector<std::pair<int, int>> ordered;
    for (std::uint16_t sc : order.GetColumnOrder())
        ordered.emplace_back(sc, order.GetSourceColumn(sc));
    return ordered;
}

// The material binding's columns for a record of the kind.
std::vector<std::pair<int, int>> MaterialColumns(CVxRecordList* list, int kind) {
    std::vector<std::pair<int, int>> columns;
    // Spread columns 0 to 15 stand for sixteen successive record columns from TREMAT_KIND on.
    for (int s = 0; s <= 15; ++s) columns.emplace_back(s, TREMAT_KIND + s);
    // Column 20 is bound where the material has it.
    if (ColumnOfListRecords(list, 20, kind, TREMAT_KIND) != nullptr) columns.emplace_back(16, 20);
    return InCopyOrder(columns);
}

// The five columns from FMAT_KIND on are common to all kinds; the rest come from the info's table
// for the kind. The info is not bound, since the kind read from the data may differ from the
// record's.
std::vector<std::pair<int, int>> FastenerMaterialColumns(int kind) {
    std::vector<std::pair<int, int>> columns;
    for (int s = 0; s <= 4; ++s) columns.emplace_back(s, FMAT_KIND + s);
    CTreForbFMatInfo info;
    for (const auto& k : info.KindColumns(kind)) columns.emplace_back(k.spread, k.column);
    return InCopyOrder(columns);
}

// A complete, checked paste held apart from the records, so that data refused halfway through have
// changed nothing.
struct MaterialBody {
    std::int32_t kinds[2] = {0, 0};
    std::vector<PastedValue> parts[2];
    std::int32_t fastenerKind = 0;
    std::vector<PastedValue> fastener;
};

// Reads part 1, part 2 and the fastener, each as its kind followed by its values, the order
// WriteMaterials writes. Any misfit gives nothing; the run is used only to look up columns.
std::optional<MaterialBody> ReadMaterialBody(CTreForbindelVxRec& run,
                                             const std::vector<std::uint8_t>& data) {
    MaterialBody body;
    try {
        CMemFile memory(data);
        CArchive ar(&memory, CArchive::load);
        for (int part = 0; part < 2; ++part) {
            const std::int32_t kind = ar.ReadInt32();
            // Must come before the values are read, as the kind indexes kClassCount in the check
            // below.
            if (kind < 0 || kind > kLastMaterialKind) return std::nullopt;
            body.kinds[part] = kind;
            auto values = ReadRecordValues(ar, run.GetMaterialList(), kind, TREMAT_KIND,
                                           MaterialColumns(run.GetMaterialList(), kind),
                                           [kind](int column, std::int32_t v) {
                                               // The kind stands twice in the data, ahead of the
                                               // row and as a column in it, and the two must agree.
                                               if (column == TREMAT_KIND) return v == kind;
                                               // The class limit depends on the kind: kind 0 has 12
                                               // classes, so 11 passes and 12 is refused, while
                                               // kind 8 has one and takes only 0.
                                               if (column == TREMAT_KIND + 1)
                                                   return v >= 0 && v < kClassCount[kind];
                                               if (column == kMaterialServiceClass)
                                                   return v >= 0 && v <= kLastServiceClass;
                                               return true;
                                           });
            if (!values) return std::nullopt;
            body.parts[part] = std::move(*values);
        }
        const std::int32_t kind = ar.ReadInt32();
        if (kind < 0 || kind > kLastFastenerKind) return std::nullopt;
        body.fastenerKind = kind;
        CVxRecordList* fastenerList = run.GetFastenerMaterial() != nullptr
                                          ? run.GetFastenerMaterial()->GetOwnerList()
                                          : nullptr;
        auto values =
            ReadRecordValues(ar, fastenerList, kind, FMAT_KIND, FastenerMaterialColumns(kind),
                             [kind](int column, std::int32_t v) {
                                 if (column == FMAT_KIND) return v == kind;
                                 // Bolts take grades 0 to 7; for the other kinds the column must
                                 // hold 0.
                                 if (column == FMAT_GRADE)
                                     return v >= 0 && v <= (kind == kBolts ? kLastBoltGrade : 0);
                                 return true;
                             });
        if (!values) return std::nullopt;
        body.fastener = std::move(*values);
        // Bytes left over mean the data were laid out differently from what was read, so the
        // values are not used even though each passed its check.
        if (ar.BytesLeft() != 0) return std::nullopt;
    } catch (const std::exception&) {
        // An exception during reading counts as data that do not fit, like a failed check.
        return std::nullopt;
    }
    return body;
}

// Writes a checked body into the records: for each part the kind first, then the class values,
// then the pasted values. A missing record or a kind that did not take is thrown to the caller,
// PasteInOneAction.
void ApplyMaterials(CTreForbindelVxRec& run, const MaterialBody& body) {
    for (int part = 0; part < 2; ++part) {
        CTreMaterVxRec* material = run.GetMaterial(part);
        if (material == nullptr) throw std::runtime_error("material");
        if (material->GetInt(TREMAT_KIND) != body.kinds[part])
            material->ChangeInt(body.kinds[part], kPasteKind, nullptr, TREMAT_KIND);
        // A change of kind can replace the record, so the pointer is fetched again before it is
        // used.
        material = run.GetMaterial(part);
        if (material == nullptr || material->GetInt(TREMAT_KIND) != body.kinds[part])
            throw std::runtime_error("material kind");
        // The clipboard carries the class and its values but not the mean density: the pasted
        // class gives the values the clipboard does not carry, the pasted ones then take their
        // place.
        for (const PastedValue& v : body.parts[part])
            if (v.column == TREMAT_CLASS && !v.isFloat) material->FillFromClass(v.i);
        WriteValues(*material, body.parts[part], TREMAT_KIND);
    }
    CTreForbMatRec* fastener = run.GetFastenerMaterial();
    if (fastener == nullptr) throw std::runtime_error("fastener");
    if (fastener->GetInt(FMAT_KIND) != body.fastenerKind) {
        // The kind goes to the material first and then to the run, and only when it differs, so a
        // paste of the same kind leaves the geometry alone.
        fastener->ChangeInt(body.fastenerKind, 0, nullptr, FMAT_KIND);
        // The geometry always has the material's kind.
        run.SetFastenerKind(body.fastenerKind);
    }
    // Fetched again for the same reason as the timber parts, and checked, since the values were
    // read for this kind's columns.
    fastener = run.GetFastenerMaterial();
    if (fastener == nullptr || fastener->GetInt(FMAT_KIND) != body.fastenerKind)
        throw std::runtime_error("fastener kind");
    WriteValues(*fastener, body.fastener, FMAT_KIND);
}

std::optional<std::vector<std::uint8_t>> DataOf(const CVxDataObject& data, const char* format) {
    return data.GetData(Clipboard().RegisterFormat(format));
}

// Asks the run record to validate one group; a list without a run record answers 0. The status
// functions below differ only in the group they pass.
int GroupStatus(const CVxRecordList& list, int group) {
    CTreForbindelVxRec* run = AsTreForbindelVxRec(list.GetRunRecord());
    return run != nullptr ? run->Validate(group) : 0;
}
}  // namespace

int CTreTveMaterList::GetStatusFlags() const {
    return GroupStatus(*this, kValidateMaterials);
}

// Answers the number of the text to show when there are no force sets, and 0 once there is one.
int CTTreTverrKapSnittList::CheckInput() const {
    return GetCount() == 0 ? static_cast<int>(kTextNoForceSets) : 0;
}

int CTTreTverrKapSnittList::GetStatusFlags() const {
    return GroupStatus(*this, kValidateForces);
}

int CTResTreTverrTverrList::GetStatusFlags() const {
    return GroupStatus(*this, kValidateResults);
}

CVxChangeView* CTreTveMaterList::GetChangeView(int number, bool existingOnly) {
    // Looks without creating, to learn whether the next call makes the group. After that call the
    // two cases look alike, and the views would be set again each time.
    const bool existed = CTreMaterVxList::GetChangeView(number, true) != nullptr;
    CVxChangeView* group = CTreMaterVxList::GetChangeView(number, existingOnly);
    if (group != nullptr && !existed && number == 0)
        SetForbGroupViews(group, kViewMaterial, "", kImageMaterials, kFormatMaterials);
    return group;
}

CVxChangeView* CTTreTverrKapSnittList::GetChangeView(int number, bool existingOnly) {
    // Same test as for the materials: only a newly made group 0 gets its views, here with a
    // drawing of the loads.
    const bool existed = CVxRecordList::GetChangeView(number, true) != nullptr;
    CVxChangeView* group = CVxRecordList::GetChangeView(number, existingOnly);
    if (group != nullptr && !existed && number == 0)
        SetForbGroupViews(group, kViewForceSets, kViewLoadDrawing, kImageForceSets,
                          kFormatForceSets);
    return group;
}

CVxChangeView* CTResTreTverrTverrList::GetChangeView(int number, bool existingOnly) {
    const bool existed = CVxRecordList::GetChangeView(number, true) != nullptr;
    CVxChangeView* group = CVxRecordList::GetChangeView(number, existingOnly);
    // The group of results is set up without a clipboard format, unlike the two above.
    if (group != nullptr && !existed && number == 0)
        SetForbGroupViews(group, kViewUtilisations, kViewResultDrawing, kImageResults);
    return group;
}

// ---- the materials' clipboard ----

std::vector<std::uint8_t> CTreTveMaterList::WriteMaterials() {
    CTreForbindelVxRec* run = AsTreForbindelVxRec(GetRunRecord());
    CTreTverrMatInfo part1(0), part2(1);
    CTreForbFMatInfo fastener;
    // All three must bind, or the result is empty; a copy never holds just some of the materials.
    if (!part1.BindRecord(run) || !part2.BindRecord(run) || !fastener.BindRecord(run)) return {};
    return Archived([&](CArchive& ar) {
        ar.SetDocument(GetDocument());
        for (CTreTverrMatInfo* info : {&part1, &part2}) {
            // The kind goes ahead of the row because the reader needs it to know which columns
            // follow.
            ar.WriteInt32(run->GetMaterialKind(info->GetPart()));
            info->CopyRows(ar);
        }
        ar.WriteInt32(run->GetFastenerMaterial()->GetInt(FMAT_KIND));
        fastener.CopyRows(ar);
    });
}

bool CTreTveMaterList::CopyToClipboard() {
    return PutOnClipboard(kFormatMaterials, WriteMaterials());
}

// Shows the failure message when there is no run record or the data do not fit, before any record
// is touched. Otherwise the writing runs as one action on the document, whose outcome is the
// answer.
bool CTreTveMaterList::PasteMaterials(const std::vector<std::uint8_t>& data) {
    CTreForbindelVxRec* run = AsTreForbindelVxRec(GetRunRecord());
    std::optional<MaterialBody> body;
    if (run != nullptr) body = ReadMaterialBody(*run, data);
    if (!body) {
        VxMessageBox(kTextPasteFailed, MB_OK);
        return false;
    }
    return PasteInOneAction(GetDocument(), [&] { ApplyMaterials(*run, *body); });
}

bool CTreTveMaterList::PasteFromClipboard() {
    // A clipboard without this format answers false with no message; the message is for data that
    // are there but cannot be read.
    std::optional<std::vector<std::uint8_t>> data = TakeFromClipboard(kFormatMaterials);
    return data && PasteMaterials(*data);
}

std::unique_ptr<CVxDataObject> CTreTveMaterList::CreateClipboardData(CVxChangeView*) {
    std::vector<std::uint8_t> body = WriteMaterials();
    // Null tells the caller that there is nothing to offer, which happens when a binding failed in
    // WriteMaterials.
    if (body.empty()) return nullptr;
    auto data = std::make_unique<CVxDataObject>();
    data->SetData(Clipboard().RegisterFormat(kFormatMaterials), std::move(body));
    return data;
}

bool CTreTveMaterList::PasteFrom(const CVxDataObject& data) {
    std::optional<std::vector<std::uint8_t>> body = DataOf(data, kFormatMaterials);
    return body && PasteMaterials(*body);
}

// ---- the force sets' clipboard ----

namespace {

// The values of a force-set row as the info, bound here to the list's run record, copies them,
// with the ranges they must lie in; none when the info cannot be bound.
std::vector<GridRowValue> PastedForceSetRow(CVxRecordList* list, CTTreTverrKapSnittInfo& info) {
    // Binds the caller's info as a side effect, which PasteRows relies on.
    if (!info.BindRecord(AsTreForbindelVxRec(list->GetRunRecord()))) return {};
    // The columns of a row in the order the grid's binding copies them.
    std::vector<GridRowValue> row;
    for (std::uint16_t sc : info.GetColumnOrder()) {
        const int column = info.GetSourceColumn(sc);
        const CVxColInfo* c = ColumnOfListRecords(list, column);
        // Direction is held to 0 to 360 degrees and duration to classes 0 to 4; a remaining
        // column, such as the force, gets no range here.
        if (column == FKRAFT_DIRECTION)
            row.push_back({c, 0.0, 360.0});
        else if (column == FKRAFT_DURATION)
            row.push_back({c, 0.0, kLastDurationClass});
        else
            row.push_back({c});
    }
    return row;
}

}  // namespace

std::vector<std::uint8_t> CTTreTverrKapSnittList::WriteRows() {
    CTTreTverrKapSnittInfo info;
    // Without a run record to bind to, the answer is empty, and CreateClipboardData then offers
    // nothing.
    if (!info.BindRecord(AsTreForbindelVxRec(GetRunRecord()))) return {};
    return WriteGridRows(info, GetDocument());
}

bool CTTreTverrKapSnittList::CopyToClipboard() {
    return PutOnClipboard(kFormatForceSets, WriteRows());
}

bool CTTreTverrKapSnittList::PasteRows(const std::vector<std::uint8_t>& data) {
    CTTreTverrKapSnittInfo info;
    // The row argument is worked out before PasteGridRows starts, so info, passed by reference, is
    // already bound when the function uses it.
    return PasteGridRows(info, GetDocument(), data, PastedForceSetRow(this, info));
}

bool CTTreTverrKapSnittList::PasteFromClipboard() {
    std::optional<std::vector<std::uint8_t>> data = TakeFromClipboard(kFormatForceSets);
    return data && PasteRows(*data);
}

std::unique_ptr<CVxDataObject> CTTreTverrKapSnittList::CreateClipboardData(CVxChangeView*) {
    std::vector<std::uint8_t> rows = WriteRows();
    if (rows.empty()) return nullptr;
    auto data = std::make_unique<CVxDataObject>();
    data->SetData(Clipboard().RegisterFormat(kFormatForceSets), std::move(rows));
    return data;
}

bool CTTreTverrKapSnittList::PasteFrom(const CVxDataObject& data) {
    // Takes the rows from the given data object instead of the clipboard; both ways end in
    // PasteRows and its checks.
    std::optional<std::vector<std::uint8_t>> rows = DataOf(data, kFormatForceSets);
    return rows && PasteRows(*rows);
}

}  // namespace jointcalc
