/*
 * Prints, copies and pastes the one material of the timber beam, which is the head of the list.
 * The clipboard body is the kind as an int32 followed by the rows that CRodOvoviMaterInfo copies.
 * Both paste routes end in PasteData, which lets CheckBody test the whole body on a scratch record
 * before the document changes. The project-tree methods add the condition that the run is a timber
 * design run.
 */
#include "programs/beamcalc/engine/RodOvoviMaterList.h"

#include <exception>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxChangeView.h"
#include "platform/archive.h"
#include "platform/clipboard.h"
#include "platform/exceptions.h"
#include "platform/file.h"
#include "platform/messagebox.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/PasteGuard.h"
#include "programs/beamcalc/engine/RodOvoviMaterInfo.h"
#include "programs/beamcalc/engine/TimberInputDataGroups.h"
#include "timber/StrengthClassTables.h"
#include "timber/TreMatEuroRec.h"
#include "timber/TreMaterPrint.h"

VX_IMPLEMENT_SERIAL(CRodOvoviMaterList, CTreMaterVxList, 510 | VERSIONABLE_SCHEMA)

namespace {
constexpr std::int32_t kLastKind = 2;  // 0 structural timber, 1 hardwood, 2 glulam
constexpr std::int32_t kLastServiceClass = 2;
constexpr std::uint32_t kKindChange = VXC_VALIDATE | VXC_AFTER | VXC_PASTED;
}  // namespace

int CRodOvoviMaterList::Print(CVxPrintFile& pf) {
    auto* material = dynamic_cast<CTreMaterVxRec*>(GetHead());
    if (material == nullptr) return 0;
    CRodOvoviMaterInfo info;
    info.BindRecord(GetOwnerRecord(), material);
    // The service class and the rows after it are labelled from 3036 in this program.
    PrintTreMaterialGroup(pf, info, material, 3036);
    return 1;
}

int CRodOvoviMaterList::GetStatusFlags() const {
    auto* run = dynamic_cast<CStatBjelkVxRec*>(GetOwnerRecord());
    return run != nullptr ? run->Validate(kCheckMaterials, 0) : 0;
}

std::vector<std::uint8_t> CRodOvoviMaterList::CreateClipboardData() {
    CVxRecord* material = GetHead();
    if (material == nullptr) return {};
    CRodOvoviMaterInfo info;
    info.BindRecord(GetOwnerRecord(), material);
    CMemFile memory;
    {
        CArchive ar(&memory, CArchive::store);
        ar.SetDocument(GetDocument());
        // The kind leads the body because it decides which record class, and so which columns, the
        // rest must be read with.
        ar.WriteInt32(material->GetInt(TREMAT_KIND));
        info.CopyRows(ar);
        ar.Close();
    }
    return memory.Detach();
}

bool CRodOvoviMaterList::CopyToClipboard() {
    std::vector<std::uint8_t> body = CreateClipboardData();
    if (body.empty()) return false;
    CVxClipboard& clip = Clipboard();
    return clip.SetData(clip.RegisterFormat(kFormatTimberMaterials), std::move(body));
}

// Reads a copy of the data and changes no material of the list; *kind may already be set when the
// answer is false. Data that end too early and raise a standard exception count as refused.
bool CRodOvoviMaterList::CheckBody(const std::vector<std::uint8_t>& data, std::int32_t* kind) {
    try {
        CMemFile memory{std::vector<std::uint8_t>(data)};
        CArchive ar(&memory, CArchive::load);
        *kind = ar.ReadInt32();
        if (*kind < 0 || *kind > kLastKind) return false;
        // The record a paste of this kind writes: its class gives the columns and their limits.
        CPasteProbe probe(this, *kind, TREMAT_KIND);
        auto* material = dynamic_cast<CTreMatEuroRec*>(probe.Get());
        if (material == nullptr) return false;
        CRodOvoviMaterInfo info;
        info.BindRecord(GetOwnerRecord(), material);
        // The order depends on the kind, as solid timber has one more binding column. With 18
        // columns, 4 * (1 + 18) = 76 bytes must remain after the kind, making 80 in all; a body
        // with a different length is refused before its values are read.
        const std::vector<std::uint16_t> order = info.GetColumnOrder();
        // One row of four-byte values after the row count, and nothing else.
        if (ar.BytesLeft() != 4 * (1 + order.size()) || ar.ReadInt32() != 1) return false;
        // The number of classes comes from the table of the probed kind, so an index that is valid
        // for one kind can be refused for another. A table of 12 classes would accept 0 to 11.
        const int classes = StrengthClassTables::ClassCount(material->GetTableKind());
        for (std::uint16_t sc : order) {
            const int column = info.GetSourceColumn(sc);
            // Both value types take four bytes, so the column's type must choose the read; a wrong
            // choice would keep the position but misread the bits.
            if (material->GetColumnType(column) == VXCOL_FLOAT) {
                if (!probe.FloatFits(column, ar.ReadFloat())) return false;
                continue;
            }
            const std::int32_t v = ar.ReadInt32();
            if (!probe.IntFits(column, v)) return false;
            // The kind stands twice in the body, at the front and in its own column. Were they to
            // differ, the row would switch the material away from the kind whose limits were
            // checked.
            if (column == TREMAT_KIND && v != *kind) return false;
            if (column == TREMAT_CLASS && (v < 0 || v >= classes)) return false;
            if (column == TREMAT_SERVICE && (v < 0 || v > kLastServiceClass)) return false;
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

bool CRodOvoviMaterList::PasteData(const std::vector<std::uint8_t>& data) {
    std::int32_t kind = 0;
    if (!CheckBody(data, &kind)) {
        VxMessageBox(kTextPasteFailed, MB_OK);
        return false;
    }
    // Opened outside the try block so that the catch below can still cancel it; on success its
    // destructor closes the step.
    CPasteAction action(GetDocument());
    try {
        CVxRecord* material = GetHead();
        // An empty list gets its material here, inside the undo action, so a later failure can
        // take the new record back as well.
        if (material == nullptr) material = AddNew(true, 0, nullptr);
        if (material == nullptr) throw std::runtime_error("no material");
        // The kind first: the record of the new kind's class takes the material's place.
        material = material->ChangeInt(kind, kKindChange, nullptr, TREMAT_KIND);
        // The change can hand back a different record, so the result is tested rather than the old
        // pointer. The binding is made after this, when the kind is final, and so has the columns
        // the body was checked against.
        if (material == nullptr || material->GetInt(TREMAT_KIND) != kind)
            throw std::runtime_error("kind refused");
        CRodOvoviMaterInfo info;
        info.BindRecord(GetOwnerRecord(), material);
        CMemFile memory{std::vector<std::uint8_t>(data)};
        CArchive ar(&memory, CArchive::load);
        ar.SetDocument(GetDocument());
        // Skips the leading kind, already applied above, and leaves the archive at the row count.
        ar.ReadInt32();
        info.PasteRowsFrom(ar, 1, true);
    } catch (const std::exception&) {
        action.Cancel();
        VxMessageBox(kTextPasteFailed, MB_OK);
        return false;
    }
    return true;
}

bool CRodOvoviMaterList::PasteFromClipboard() {
    CVxClipboard& clip = Clipboard();
    std::optional<std::vector<std::uint8_t>> data =
        clip.GetData(clip.RegisterFormat(kFormatTimberMaterials));
    return data.has_value() && PasteData(*data);
}

// ---- the project tree ----

bool CRodOvoviMaterList::IsTimber() const {
    CDidArevezVxRec* run = AsDidArevezVxRec(GetOwnerRecord());
    return run != nullptr && run->IsDesignProgram() != 0;
}

CVxChangeView* CRodOvoviMaterList::GetChangeView(int number, bool existingOnly) {
    const bool existed = CTreMaterVxList::GetChangeView(number, true) != nullptr;
    CVxChangeView* group = CTreMaterVxList::GetChangeView(number, existingOnly);
    // Just a view made by this call, and just number 0, receives the timber data; a view that
    // existed before is returned as it was.
    if (group != nullptr && !existed && number == 0 && IsTimber())
        ApplyInputDataGroup(group, MaterialListDataGroup());
    return group;
}

bool CRodOvoviMaterList::CanCopyNode(CVxChangeView*) {
    return IsTimber() && GetHead() != nullptr;
}

bool CRodOvoviMaterList::CanPasteNode(CVxChangeView*) {
    // An empty list may be pasted into, unlike copied from, because PasteData creates the material
    // when there is none.
    return IsTimber();
}

std::unique_ptr<CVxDataObject> CRodOvoviMaterList::CreateClipboardData(CVxChangeView*) {
    if (!IsTimber() || GetHead() == nullptr) return nullptr;
    auto data = std::make_unique<CVxDataObject>();
    data->SetData(Clipboard().RegisterFormat(kFormatTimberMaterials), CreateClipboardData());
    return data;
}

bool CRodOvoviMaterList::PasteFrom(const CVxDataObject& data) {
    if (!IsTimber()) return false;
    auto body = data.GetData(Clipboard().RegisterFormat(kFormatTimberMaterials));
    return body.has_value() && PasteData(*body);
}
