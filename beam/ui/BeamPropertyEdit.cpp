/*
 * Holds the decisions behind the property dialogs: one undo action around an OK, the open and
 * zeroed fields for each type, the name choices and the copying to other selected objects. The
 * undo action runs from Begin to End or Cancel, and its destructor cancels what is still open. The
 * other functions are free functions without shared state, working on the records and lists passed
 * in. The copy functions write through the records' change calls, so the caller should run them
 * while the undo action is open if they are to belong to the same OK.
 */
#include "beam/ui/BeamPropertyEdit.h"

#include "framework/data/PxtDocument.h"
#include "framework/data/VxRecord.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxUndoList.h"
#include "statics/EnkLastVxRec.h"
#include "statics/GenMatVxRec.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/SoylOpplVxElem.h"
#include "statics/TGeomVxRec.h"

namespace {
constexpr unsigned kPropertiesText = 27443;  // "Egenskaper..."
// A cell change as the editor's figures make it: from a control, checked before and after.
constexpr std::uint32_t kCopyFlags = 0x103800;

// These values are compared with the content of the ENKLAST_TYPE column, so renumbering them would
// change the meaning of stored loads.
enum LoadType { kUniform = 0, kPoint = 1, kMoment = 2, kTrapezoid = 3 };
}  // namespace

// ---- the undo action of one OK ----

CPropertyEditAction::~CPropertyEditAction() {
    if (m_open) Cancel();
}

bool CPropertyEditAction::Begin() {
    if (m_open || m_document == nullptr) return false;
    CVxUndoList& undo = m_document->GetUndoList();
    // The top of the undo list is remembered before the action begins, so that End can tell
    // whether a new entry was added.
    m_before = undo.PeekUndo();
    m_changed = false;
    m_own = !undo.HasOpenAction() && undo.BeginAction(kPropertiesText);
    // The hold comes after BeginAction because it keeps actions from opening, this one's own
    // included.
    m_joined.emplace(&undo);
    m_open = true;
    return true;
}

void CPropertyEditAction::Release() {
    m_joined.reset();
    m_open = false;
}

void CPropertyEditAction::End() {
    if (!m_open) return;
    // The hold must be lifted first, or the list would not let the own action be closed. Cancel
    // keeps the same order.
    Release();
    CVxUndoList& undo = m_document->GetUndoList();
    if (m_own) {
        undo.EndAction();
        // Only the top entries are compared: if the same one is on top as before Begin, no new
        // action was kept.
        m_changed = undo.PeekUndo() != m_before;
    } else {
        m_changed = true;
    }
    m_own = false;
}

void CPropertyEditAction::Cancel() {
    if (!m_open) return;
    Release();
    // A joined action belongs to whoever opened it, so only the hold is released. The second test
    // covers an own action that is no longer open.
    if (m_own && m_document->GetUndoList().HasOpenAction())
        m_document->GetUndoList().CancelAction();
    m_own = false;
    m_changed = false;
}

// ---- enabling rules ----

SupportFieldStates SupportFieldsFor(int type, bool endNode, bool several) {
    // The fields start closed and the switch opens them. A column below (3) at an end node gives
    // below, width and offset; at an inner node the offset stays closed. A type without a case,
    // such as a spring (2), returns with applies false.
    SupportFieldStates s;
    if (several) {
        s.applies = true;
        return s;
    }
    switch (type) {
        case kSupportCantilever:
            s.applies = true;
            return s;
        case kSupportFree:
        case kSupportFixed:
            break;
        case kSupportColumnBelow:
            s.below = true;
            break;
        case kSupportColumnAbove:
            s.above = true;
            break;
        case kSupportColumnBoth:
            s.below = s.above = true;
            break;
        default:
            return s;
    }
    s.applies = true;
    s.width = true;
    s.offset = endNode;
    return s;
}

LoadFieldStates LoadFieldsFor(int type, bool several) {
    LoadFieldStates s;
    s.type = s.span = !several;
    s.position = !several && type != kUniform;
    // These two depend on the type alone, so they stay open for a trapezoid even when several
    // loads are edited.
    s.extent = s.intensity2 = type == kTrapezoid;
    return s;
}

LoadZeroedFields LoadZeroedFieldsFor(int type) {
    LoadZeroedFields z;
    z.position = type == kUniform;
    // A trapezoid, like an unknown type, has nothing zeroed.
    z.intensity2 = type == kUniform || type == kPoint || type == kMoment;
    return z;
}

const char* LoadIntensityUnit(int type) {
    if (type == kPoint) return "kN";
    if (type == kMoment) return "kNm";
    return "kN/m";
}

// ---- names and links ----

static_assert(kNameColumn == TGEOM_NAME && kNameColumn == SOYL_NAME && kNameColumn == GENMAT_NAME);

std::vector<std::string> RecordNames(const CVxRecordList* list) {
    std::vector<std::string> names;
    if (list == nullptr) return names;
    // Null entries are skipped, so a position in the result matches the list index only when the
    // list has none.
    for (int i = 0; i < list->GetCount(); ++i)
        if (CVxRecord* record = list->GetAt(i)) names.push_back(record->GetText(kNameColumn));
    return names;
}

std::string LinkedName(CVxRecord* record, int linkColumn) {
    CVxRecord* linked = record != nullptr ? record->GetLink(linkColumn) : nullptr;
    return linked != nullptr ? linked->GetText(kNameColumn) : std::string();
}

CVxRecord* FindRecordByName(CVxRecordList* list, const std::string& name) {
    // The empty entry that NameChoices can put first thus leads to null, meaning no link, and
    // never to a record without a name.
    if (list == nullptr || name.empty()) return nullptr;
    POSITION pos = nullptr;
    return list->FindRecordByText(kNameColumn, name, pos);
}

std::vector<std::string> NameChoices(const CVxRecordList* list, bool noneAllowed,
                                     const std::string& current) {
    std::vector<std::string> choices;
    // With the names A and B and none not allowed, a current name A gives A, B, while an empty one
    // gives an empty entry, A, B. Positions then shift by one against the list.
    if (noneAllowed || current.empty()) choices.emplace_back();
    for (std::string& name : RecordNames(list)) choices.push_back(std::move(name));
    return choices;
}

// ---- the span of a load ----

int LoadSpanNumber(CVxRecord* load, const CVxRecordList* members) {
    CVxRecord* member = load != nullptr ? load->GetLink(ENKLAST_MEMBER) : nullptr;
    if (member == nullptr || members == nullptr) return 0;
    return members->IndexOf(member) + 1;
}

// ---- the copy to the other selected objects ----

int CopySupportType(CVxRecord* edited, const std::vector<CVxRecord*>& others,
                    CVxDataDestination* sender) {
    auto* source = DynamicDowncast<CKnuteOpplKBElem>(edited);
    if (source == nullptr) return 0;
    const int type = source->GetInt(KNOPP_TYPE);
    int kept = 0;
    for (CVxRecord* record : others) {
        auto* node = DynamicDowncast<CKnuteOpplKBElem>(record);
        // Nodes that already have the type are passed over before the end test, so they are not
        // counted as kept.
        if (node == nullptr || node == source || node->GetInt(KNOPP_TYPE) == type) continue;
        // Copying the fixed type to one end node and two inner nodes of other types changes the
        // end node and returns 2.
        if (CKnuteOpplKBElem::IsEndOnlyType(type) && node->IsEndNode() == 0) {
            ++kept;
            continue;
        }
        node->ChangeInt(type, kCopyFlags, sender, KNOPP_TYPE);
    }
    return kept;
}

void CopyLoadValues(CVxRecord* edited, const std::vector<CVxRecord*>& others,
                    CVxDataDestination* sender) {
    if (edited == nullptr) return;
    const bool trapezoid = edited->GetInt(ENKLAST_TYPE) == kTrapezoid;
    const float q1 = edited->GetFloat(ENKLAST_Q1);
    // A load that is not a trapezoid lends its single intensity to both ends: a uniform 10 makes a
    // selected trapezoid 10 and 10, with its extent unchanged.
    const float q2 = trapezoid ? edited->GetFloat(ENKLAST_Q2) : q1;
    const float extent = edited->GetFloat(ENKLAST_X2);
    for (CVxRecord* load : others) {
        if (load == nullptr || load == edited) continue;
        load->ChangeFloat(q1, kCopyFlags, sender, ENKLAST_Q1);
        // The target's own type decides, since types are not copied: a trapezoid of 10 and 4 gives
        // a uniform load just the 10.
        if (load->GetInt(ENKLAST_TYPE) != kTrapezoid) continue;
        load->ChangeFloat(q2, kCopyFlags, sender, ENKLAST_Q2);
        if (trapezoid) load->ChangeFloat(extent, kCopyFlags, sender, ENKLAST_X2);
    }
}
