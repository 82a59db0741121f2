#include "framework/data/VxRecord.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <iterator>
#include <utility>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxApp.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxDeletedRecords.h"
#include "framework/data/VxFileLinks.h"
#include "framework/data/VxGlobals.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxRecordWriteFilter.h"
#include "framework/data/VxUndoItems.h"
#include "platform/archive.h"
#include "platform/exceptions.h"
#include "platform/format.h"
#include "platform/messagebox.h"
#include "platform/oblist.h"
#include "platform/prefetch.h"
#include "platform/strings.h"
#include "platform/text1252.h"

VX_IMPLEMENT_SERIAL(CVxRecord, CVxDataSource, 510 | VERSIONABLE_SCHEMA)

namespace {

// Documents hold their texts in Windows-1252: a typed or pasted text with a character it cannot
// hold would silently become "?" on save, so it is refused here and the user is told which.
bool IsStorableText(const std::string& text) {
    const std::string outside = FirstCharacterOutside1252(text);
    if (outside.empty()) return true;
    VxMessageBox(VxFormat(LoadString(27464), outside), MB_OK | MB_ICONSTOP);
    return false;
}

template <class T>
bool Differs(T a, T b) {
    if constexpr (std::is_floating_point_v<T>) {
        // Writing NaN over a number is a change; only NaN over NaN is none.
        if (std::isnan(a) || std::isnan(b)) return !(std::isnan(a) && std::isnan(b));
        // So is -0 over 0 (and back): equal as numbers, but the file holds the sign.
        if (a == b) return std::signbit(a) != std::signbit(b);
    }
    return a != b;
}

// The records' scope state, all of it: what changes how every CVxRecord of this thread behaves
// while one of its class's scope objects lives (VxRecord.h says what each does). Each scope
// object sets and clears only its own part here, and nothing else writes it. Per thread, as the
// records of a document are used on one thread at a time.
// BackReferenceMoves: how many are alive, and the targets whose moves they left out.
struct MoveScope {
    int depth = 0;
    std::vector<const CVxRecord*> movedTargets;
};
thread_local MoveScope moveScope;
// DefaultsRun: the first one alive, whose float defaults new records take; null when none. Apart
// from the other, as a plain pointer: it is read for every new record, and a thread_local without
// a destructor is read directly rather than through a first-use check.
thread_local CVxRecord::DefaultsRun* defaultsScope = nullptr;

// The slot of a link's back-reference as the link remembers it, when that slot holds it; -1
// otherwise (the back-reference is then searched for).
int RememberedSlot(const std::vector<CVxRecordRef>& backRefs, const CVxRecordPtr* link,
                   const CVxRecord* linking, int column) {
    if (link == nullptr || link->m_nBackRefSlot < 0) return -1;
    const auto slot = static_cast<std::size_t>(link->m_nBackRefSlot);
    if (slot >= backRefs.size() || backRefs[slot].m_pRecord != linking ||
        static_cast<std::uint16_t>(backRefs[slot].m_nColumn) != static_cast<std::uint16_t>(column))
        return -1;
    return link->m_nBackRefSlot;
}

void ForgetMovedTarget(const CVxRecord* target) {
    std::vector<const CVxRecord*>& targets = moveScope.movedTargets;
    targets.erase(std::remove(targets.begin(), targets.end(), target), targets.end());
}

}  // namespace

CVxRecord::~CVxRecord() {
    if (m_relations && m_relations->movedFirst >= 0) ForgetMovedTarget(this);
    if (m_pDocument != nullptr) m_pDocument->GetUndoList().OnSourceDestroyed(this);
    SetState(stateNoUndo);
    ClearState(stateReplacing);
    UnbindSpreadInfos();
    DeleteColumnBindings();
    if (!(CurrentOperationCode == VXOP_UNDO && m_pDocument != nullptr)) ReleaseReferences();
    m_pOwnerList = nullptr;
}

void CVxRecord::Delete(CVxRecord* record) {
    if (record == nullptr) return;
    // Released while the whole object still lives: its link members belong to the derived class.
    // The release writes links (incoming ones cleared); a cancel must not stop it half way,
    // which would leave the record out of its list and never deleted.
    if (!(CurrentOperationCode == VXOP_UNDO && record->m_pDocument != nullptr)) {
        CVxProgressHold hold;
        record->ReleaseReferences();
    }
    delete record;
}

const CVxRecord::Relations CVxRecord::kNoRelations;

void CVxRecord::ReleaseReferences() {
    // A record retired by a replacement keeps its sub-lists: undo may put it back.
    if (!HasState(stateReplacing)) {
        std::vector<CVxRecordList*> lists;
        if (m_relations) lists = std::exchange(m_relations->subLists, {});
        for (CVxRecordList* list : lists) {
            if (list->DeletesWithOwner()) {
                // A closing document's records are each disconnected as their list deletes them:
                // disconnecting the whole list first would walk all its records once more.
                if (CurrentOperationCode != VXOP_CLOSING) list->Disconnect();
                delete list;
            } else if (list->GetOwnerRecord() == this) {
                list->SetOwnerRecord(nullptr);
            }
        }
    }
    ClearOwnLinks();
    ClearIncomingLinks();
}

// ---- declarations ----

void CVxRecord::DeclareRecordFlags(CVxDataExchange& dx, std::uint16_t flags) {
    dx.m_pInfo->SetRecordFlags(flags);
}

namespace {

std::string FormatOr(const char* format, const char* def) {
    return format != nullptr ? format : def;
}

template <class T>
void DeclareNumber(CVxDataExchange& dx, int offset, std::uint16_t type, int id, std::uint16_t flags,
                   std::uint16_t mask, const char* format, const char* defFormat, T def, T min,
                   T max, T userMin, T userMax) {
    dx.m_pInfo->AddColumn(
        static_cast<std::uint16_t>(id),
        std::make_unique<CVxNumColInfoT<T>>(type, flags, mask, offset, FormatOr(format, defFormat),
                                            def, min, max, userMin, userMax));
}

template <class T>
void RedeclareNumber(CVxDataExchange& dx, std::uint16_t type, int id, std::uint16_t flags,
                     std::uint16_t mask, const char* format, const char* defFormat, T def, T min,
                     T max, T userMin, T userMax) {
    CVxColInfo* c = dx.m_pInfo->GetColInfo(id);
    if (c == nullptr || c->m_type != type) return;
    DeclareNumber<T>(dx, c->m_offset, type, id, flags, mask, format, defFormat, def, min, max,
                     userMin, userMax);
}

}  // namespace

void CVxRecord::DeclareByte(CVxDataExchange& dx, std::uint8_t& member, int id, std::uint16_t flags,
                            std::uint16_t mask, const char* format, std::uint8_t def,
                            std::uint8_t min, std::uint8_t max, std::uint8_t userMin,
                            std::uint8_t userMax) {
    DeclareNumber<std::uint8_t>(dx, dx.OffsetOf(&member), VXCOL_BYTE, id, flags, mask, format, "%i",
                                def, min, max, userMin, userMax);
}

void CVxRecord::DeclareBool(CVxDataExchange& dx, std::int32_t& member, int id, std::uint16_t flags,
                            std::uint16_t mask, std::int32_t def) {
    dx.m_pInfo->AddColumn(static_cast<std::uint16_t>(id),
                          std::make_unique<CVxBoolColInfo>(flags, mask, dx.OffsetOf(&member), def));
}

void CVxRecord::DeclareInt(CVxDataExchange& dx, std::int32_t& member, int id, std::uint16_t flags,
                           std::uint16_t mask, const char* format, std::int32_t def,
                           std::int32_t min, std::int32_t max, std::int32_t userMin,
                           std::int32_t userMax) {
    DeclareNumber<std::int32_t>(dx, dx.OffsetOf(&member), VXCOL_INT, id, flags, mask, format, "%i",
                                def, min, max, userMin, userMax);
}

void CVxRecord::RedeclareInt(CVxDataExchange& dx, int id, std::uint16_t flags, std::uint16_t mask,
                             const char* format, std::int32_t def, std::int32_t min,
                             std::int32_t max, std::int32_t userMin, std::int32_t userMax) {
    RedeclareNumber<std::int32_t>(dx, VXCOL_INT, id, flags, mask, format, "%i", def, min, max,
                                  userMin, userMax);
}

void CVxRecord::DeclareLong(CVxDataExchange& dx, std::int32_t& member, int id, std::uint16_t flags,
                            std::uint16_t mask, const char* format, std::int32_t def,
                            std::int32_t min, std::int32_t max, std::int32_t userMin,
                            std::int32_t userMax) {
    DeclareNumber<std::int32_t>(dx, dx.OffsetOf(&member), VXCOL_LONG, id, flags, mask, format,
                                "%li", def, min, max, userMin, userMax);
}

void CVxRecord::DeclareFloat(CVxDataExchange& dx, float& member, int id, std::uint16_t flags,
                             std::uint16_t mask, const char* format, float def, float min,
                             float max, float userMin, float userMax) {
    DeclareNumber<float>(dx, dx.OffsetOf(&member), VXCOL_FLOAT, id, flags, mask, format, "%f", def,
                         min, max, userMin, userMax);
}

void CVxRecord::RedeclareFloat(CVxDataExchange& dx, int id, std::uint16_t flags, std::uint16_t mask,
                               const char* format, float def, float min, float max, float userMin,
                               float userMax) {
    RedeclareNumber<float>(dx, VXCOL_FLOAT, id, flags, mask, format, "%f", def, min, max, userMin,
                           userMax);
}

void CVxRecord::DeclareString(CVxDataExchange& dx, std::string& member, int id, std::uint16_t flags,
                              std::uint16_t mask, const char* def) {
    const CVxColInfo* old = dx.m_pInfo->GetColInfo(id);
    std::string text = def != nullptr   ? def
                       : old != nullptr ? old->GetStringStoredDefault()
                                        : std::string();
    dx.m_pInfo->AddColumn(
        static_cast<std::uint16_t>(id),
        std::make_unique<CVxStringColInfo>(flags, mask, dx.OffsetOf(&member), std::move(text)));
}

void CVxRecord::RedeclareString(CVxDataExchange& dx, int id, std::uint16_t flags,
                                std::uint16_t mask, const char* def) {
    CVxColInfo* c = dx.m_pInfo->GetColInfo(id);
    if (c == nullptr || c->m_type != VXCOL_STRING) return;
    std::string text = def != nullptr ? def : c->GetStringStoredDefault();
    dx.m_pInfo->AddColumn(
        static_cast<std::uint16_t>(id),
        std::make_unique<CVxStringColInfo>(flags, mask, c->m_offset, std::move(text)));
}

void CVxRecord::DeclareLink(CVxDataExchange& dx, CVxRecordPtr& member, int id,
                            std::uint16_t flags) {
    dx.m_pInfo->AddColumn(static_cast<std::uint16_t>(id),
                          std::make_unique<CVxPtrColInfo>(flags, dx.OffsetOf(&member)));
}

// ---- class hooks ----

bool CVxRecord::CanRemove(int, std::uint32_t, CVxDataDestination*) {
    return true;
}
CVxRecord* CVxRecord::CreateListRecord(CVxRecordList*, int, int) {
    return nullptr;
}
void CVxRecord::GetListRecordClasses(const CVxRecordList*, CVxRecordClasses&) const {}

CVxRecordList** CVxRecord::GetSubListPtr(int) {
    static CVxRecordList* none = nullptr;
    none = nullptr;
    return &none;
}

int CVxRecord::GetKeptStatus(int column) const {
    return m_pOwnerList != nullptr ? m_pOwnerList->GetKeptStatus(column) : 0;
}

CVxRecord* CVxRecord::ResolveLink(int, int) {
    return nullptr;
}
bool CVxRecord::OnColumnChange(void*, std::uint32_t, CVxDataDestination*, int) {
    return true;
}

// ---- data-source answers ----

CVxRecord* CVxRecord::GetAt(int) const {
    return const_cast<CVxRecord*>(this);
}
POSITION CVxRecord::GetPositionAt(int) const {
    return reinterpret_cast<POSITION>(const_cast<CVxRecord*>(this));
}
CVxRecord* CVxRecord::GetNextAt(POSITION& pos) const {
    pos = nullptr;
    return const_cast<CVxRecord*>(this);
}

void CVxRecord::ColumnChanged(CVxRecord* record, std::uint32_t flags, CVxDataDestination* sender,
                              int column, int row, bool rejected) {
    if (m_pOwnerList != nullptr)
        m_pOwnerList->ColumnChanged(record, flags, sender, column, row, rejected);
    CVxDataSource::ColumnChanged(record, flags, sender, column, row, rejected);
}

void CVxRecord::DisconnectChildren() {
    // A closing document's list that goes with its record disconnects each of its records as it
    // deletes it (see ReleaseReferences): disconnecting the records beforehand would walk the
    // whole tree below once more, and each is disconnected once either way.
    const bool closing = CurrentOperationCode == VXOP_CLOSING;
    for (CVxRecordList* list : RelationsOrNone().subLists)
        if (!closing || !list->DeletesWithOwner()) list->Disconnect();
}

void CVxRecord::RemoveChild(CVxDataSource* child) {
    if (!m_relations) return;
    std::vector<CVxRecordList*>& subLists = m_relations->subLists;
    auto it = std::find_if(subLists.begin(), subLists.end(), [&](CVxRecordList* l) {
        return static_cast<CVxDataSource*>(l) == child;
    });
    if (it == subLists.end()) return;
    CVxRecordList* list = *it;
    subLists.erase(it);
    if (list->DeletesWithOwner()) {
        list->Disconnect();
        delete list;
    } else {
        list->SetOwnerRecord(nullptr);
    }
}

CVxDataSource* CVxRecord::GetOwner() const {
    return m_pOwnerList;
}

// ---- dictionary ----

CVxRecordInfo* CVxRecord::BuildRecordInfo() {
    const CRuntimeClass* cls = GetRuntimeClass();
    CVxRecordInfo* info = CVxRecordInfo::Find(cls);
    if (info == nullptr) {
        auto built = std::make_unique<CVxRecordInfo>(cls);
        CVxDataExchange dx(built.get(), this);
        DeclareColumns(dx);
        built->ReadUserLimits();
        info = CVxRecordInfo::Adopt(std::move(built));
        OnRecordInfoBuilt(info);
    }
    m_pRecordInfo = info;
    return info;
}

bool CVxRecord::AreInputsWithinDeclaredLimits() {
    const CVxRecordInfo* info = GetRecordInfo();
    if (info == nullptr) return true;
    // Results (columns with a status mask) are not inputs and are not checked; a column the
    // record derives from others need only be a number.
    for (std::uint16_t id : info->GetFileOrder()) {
        const CVxColInfo* c = info->GetColInfo(id);
        if (c == nullptr || c->m_statusMask != 0) continue;
        switch (c->m_type) {
            case VXCOL_INT:
            case VXCOL_LONG:
            case VXCOL_FLOAT:
                if (IsDerivedColumn(id)
                        ? c->m_type == VXCOL_FLOAT && !std::isfinite(*Member<float>(c))
                        : !c->IsWithinDeclaredLimits(Member<char>(c)))
                    return false;
                break;
            case VXCOL_DOUBLE:
                if (!std::isfinite(*Member<double>(c))) return false;
                break;
            default:
                break;
        }
    }
    return true;
}

int CVxRecord::GetColumnType(int column) {
    const CVxColInfo* c = GetColInfo(column);
    return c != nullptr ? c->m_type : -1;
}

std::uint16_t CVxRecord::GetColumnFlags(int column) {
    const CVxColInfo* c = GetColInfo(column);
    return c != nullptr ? c->m_flags : 0;
}

std::uint16_t CVxRecord::GetStatusMask(int column) {
    const CVxColInfo* c = GetColInfo(column);
    return c != nullptr ? c->m_statusMask : 0;
}

std::string CVxRecord::GetFormat(int column) {
    const CVxColInfo* c = GetColInfo(column);
    return c != nullptr ? c->GetFormat() : std::string();
}

float CVxRecord::GetFloatDefault(int column) {
    const CVxColInfo* c = GetColInfo(column);
    return c != nullptr ? c->GetFloatDefault() : 0.0f;
}

std::string CVxRecord::GetTextDefault(int column) {
    const CVxColInfo* c = GetColInfo(column);
    return c != nullptr ? c->GetStringDefault() : std::string();
}

int CVxRecord::GetColumnCount() {
    return GetRecordInfo()->GetColumnCount();
}
int CVxRecord::GetUnmaskedColumnCount() {
    return GetRecordInfo()->GetColumnCount() - GetRecordInfo()->GetMaskedCount();
}
std::uint16_t CVxRecord::GetRecordFlags() {
    return GetRecordInfo()->GetRecordFlags();
}

// Every set function asks it: inline, so that the list of types folds away.
inline const CVxColInfo* CVxRecord::ColumnOf(int column, std::initializer_list<int> types) {
    const CVxColInfo* c = GetColInfo(column);
    if (c == nullptr) return nullptr;
    for (int t : types)
        if (c->m_type == t) return c;
    return nullptr;
}

// ---- reads ----

std::uint8_t CVxRecord::GetByte(int column) {
    const CVxColInfo* c = ColumnOf(column, {VXCOL_BYTE});
    return c != nullptr ? *Member<std::uint8_t>(c) : 0;
}

double CVxRecord::GetDouble(int column) {
    const CVxColInfo* c = ColumnOf(column, {VXCOL_DOUBLE, VXCOL_FLOAT});
    if (c == nullptr) return 0.0;
    return c->m_type == VXCOL_FLOAT ? *Member<float>(c) : *Member<double>(c);
}

std::int64_t CVxRecord::GetTime(int column) {
    const CVxColInfo* c = ColumnOf(column, {VXCOL_TIME});
    return c != nullptr ? *Member<std::int64_t>(c) : 0;
}

std::string CVxRecord::GetText(int column) {
    const CVxColInfo* c = ColumnOf(column, {VXCOL_BYTE, VXCOL_INT, VXCOL_STRING});
    if (c == nullptr) return {};
    if (c->m_type == VXCOL_STRING) return *Member<std::string>(c);
    const std::int32_t id =
        c->m_type == VXCOL_BYTE ? *Member<std::uint8_t>(c) : *Member<std::int32_t>(c);
    return id >= 0 ? LoadString(static_cast<unsigned>(id)) : std::string();
}

CVxRecord* CVxRecord::ResolveEmptyLink(int column) {
    if (CVxRecord* found = FindEmptyLinkTarget(column)) SetLink(found, column);
    return PeekLink(column);
}

CVxRecord* CVxRecord::FindEmptyLinkTarget(int column) {
    const CVxColInfo* c = ColumnOf(column, {VXCOL_LINK});
    if (c == nullptr || c->HasFlag(VXF_OWNEDLINK)) return nullptr;
    const CVxRecordPtr* ptr = Member<CVxRecordPtr>(c);
    return ptr->m_pTarget == nullptr ? ResolveLink(column, ptr->m_nIndex) : nullptr;
}

// ---- set functions ----

bool CVxRecord::IsRecordingUndo() const {
    return m_pDocument != nullptr && m_pDocument->GetUndoList().TakesChanges() &&
           !HasState(stateNoUndo);
}

// Every stored value passes here: kept inline, the status mask apart.
inline void CVxRecord::OnValueWritten(const CVxColInfo* c, int column) {
    PumpCalculationProgress();
    if (!NotificationsEnabled || m_pDocument == nullptr) return;
    m_pDocument->OnDataChanged();
    if (c != nullptr && c->m_statusMask == 0 &&
        (GetRecordInfo()->GetRecordFlags() & VXR_KEEP_STATUS) == 0)
        MaskDocumentStatus(column);
}

void CVxRecord::MaskDocumentStatus(int column) {
    m_pDocument->MaskStatusFlags(GetKeptStatus(column));
}

void CVxRecord::OnValueWritten(int column) {
    OnValueWritten(GetColInfo(column), column);
}

template <class T, class Item>
void CVxRecord::SetNumber(T value, int column, std::initializer_list<int> types) {
    const CVxColInfo* c = ColumnOf(column, types);
    if (c == nullptr) return;
    SetNumberAt<T, Item>(c, value, column);
}

template <class T, class Item>
inline void CVxRecord::SetNumberAt(const CVxColInfo* c, T value, int column) {
    T* member = Member<T>(c);
    const T old = *member;
    *member = value;
    if (Differs(old, value) && IsRecordingUndo()) RecordUndo<T, Item>(column, old);
    OnValueWritten(c, column);
}

template <class T, class Item>
void CVxRecord::RecordUndo(int column, T old) {
    m_pDocument->GetUndoList().AddItem(std::make_unique<Item>(this, column, old));
}

void CVxRecord::SetByte(std::uint8_t value, int column) {
    SetNumber<std::uint8_t, CVxUndoChangeByte>(value, column, {VXCOL_BYTE});
}
void CVxRecord::SetBool(std::int32_t value, int column) {
    SetNumber<std::int32_t, CVxUndoChangeBool>(value, column, {VXCOL_BOOL});
}
void CVxRecord::SetInt(std::int32_t value, int column) {
    SetNumber<std::int32_t, CVxUndoChangeInt>(value, column, {VXCOL_INT, VXCOL_BOOL, VXCOL_LONG});
}
void CVxRecord::SetLong(std::int32_t value, int column) {
    SetNumber<std::int32_t, CVxUndoChangeLong>(value, column, {VXCOL_LONG, VXCOL_INT});
}
void CVxRecord::SetFloat(float value, int column) {
    SetNumber<float, CVxUndoChangeFloat>(value, column, {VXCOL_FLOAT});
}
void CVxRecord::SetDouble(double value, int column) {
    SetNumber<double, CVxUndoChangeDouble>(value, column, {VXCOL_DOUBLE});
}
void CVxRecord::SetTime(std::int64_t value, int column) {
    SetNumber<std::int64_t, CVxUndoChangeTime>(value, column, {VXCOL_TIME});
}

void CVxRecord::SetString(std::string_view value, int column) {
    const CVxColInfo* c = ColumnOf(column, {VXCOL_STRING});
    if (c == nullptr) return;
    std::string* member = Member<std::string>(c);
    if (*member != value) {
        std::string old = std::exchange(*member, std::string(value));
        if (IsRecordingUndo())
            m_pDocument->GetUndoList().AddItem(
                std::make_unique<CVxUndoChangeString>(this, column, std::move(old)));
    }
    OnValueWritten(column);
}

void CVxRecord::SetLink(CVxRecord* target, int column) {
    const CVxColInfo* c = ColumnOf(column, {VXCOL_LINK});
    if (c == nullptr) return;
    CVxRecordPtr* ptr = Member<CVxRecordPtr>(c);
    CVxRecord* old = ptr->m_pTarget;
    const int place = old != target ? PlaceForUndo(old, column, ptr) : -1;
    // The same target again keeps its back-reference where it stands: the file writes the
    // target's references in their order, so moving it to the end would change the document
    // with nothing to undo and nothing to tell it is modified.
    const bool same = old == target && target != nullptr;
    if (old != nullptr && !same) old->RemoveBackReferenceOf(this, column, ptr);
    ptr->m_nIndex = -1;
    ptr->m_pTarget = target;
    if (target != nullptr && !same) target->AddBackReferenceOf(this, column, ptr);
    if (old != target && IsRecordingUndo())
        m_pDocument->GetUndoList().AddItem(
            std::make_unique<CVxUndoChangePtr>(this, column, old, place));
    OnValueWritten(c, column);
}

// ---- change functions ----

bool CVxRecord::Validate(void* value, std::uint32_t flags, CVxDataDestination* sender, int column) {
    if (!OnColumnChange(value, flags, sender, column)) return false;
    if ((GetRecordFlags() & VXR_VALIDATE_OWNERS) != 0 &&
        !ValidateThroughOwners(GetOwnerRecord(), value, flags, sender, column))
        return false;
    return true;
}

bool CVxRecord::ValidateThroughOwners(CVxRecord* record, void* value, std::uint32_t flags,
                                      CVxDataDestination* sender, int column) {
    // Each owner in turn; the chain ends at an owner whose class does not validate its owners.
    for (CVxRecord* r = record; r != nullptr; r = r->GetOwnerRecord()) {
        if (!r->OnColumnChange(value, flags | VXC_FROM_OWNED, sender, column)) return false;
        if ((r->GetRecordFlags() & VXR_VALIDATE_OWNERS) == 0) break;
    }
    return true;
}

CVxRecord* CVxRecord::FinishChange(CVxRecord* record, void* value, std::uint32_t flags,
                                   CVxDataDestination* sender, int column, std::uint32_t typeBit) {
    if ((flags & VXC_AFTER) != 0 &&
        !record->Validate(value, (flags & ~VXC_VALIDATE) | typeBit, sender, column))
        return record;
    record->ColumnChanged(record, flags, sender, column, -1, false);
    return record;
}

inline void CVxRecord::NotifyWritten(std::uint32_t flags, CVxDataDestination* sender, int column) {
    // A calculation's results are neither shown nor listened to while it writes them.
    if (IsQuiet() && (m_pOwnerList == nullptr || m_pOwnerList->IsQuiet())) return;
    NotifyWrittenToAll(flags, sender, column);
}

void CVxRecord::NotifyWrittenToAll(std::uint32_t flags, CVxDataDestination* sender, int column) {
    if (!HasPlainNotices()) {
        ColumnChanged(this, flags, sender, column, -1, false);
        return;
    }
    if (m_pOwnerList != nullptr) m_pOwnerList->TellColumnChanged(this, flags, sender, column);
    if (HasColumnBindings()) NotifyBindings(this, flags, sender, column, -1, false);
}

// ChangeNumber and FinishQuietFloat are never inlined, the only inlining hints of the records:
// they are the exits of ChangeFloat's short road, and inlined there they make every write of the
// road save and restore what they use (3 % more instructions over the cross-section program's
// 10 000 load sets, sectioncalc_loadsets_bench under callgrind).
template <class T>
[[gnu::noinline]] CVxRecord* CVxRecord::ChangeNumber(T value, std::uint32_t flags,
                                                     CVxDataDestination* sender, int column,
                                                     std::uint32_t typeBit,
                                                     void (CVxRecord::*set)(T, int)) {
    // One lookup of the column serves the whole change (every value a calculation writes).
    const CVxColInfo* c = GetColInfo(column);
    if (c == nullptr) return this;
    if ((flags & VXC_FROM_CONTROL) != 0 && c->HasFlag(VXF_NEGATED)) {
        if constexpr (std::is_signed_v<T>)
            value = static_cast<T>(-value);
        else
            value = static_cast<T>(0u - value);
    }
    if ((flags & VXC_VALIDATE) != 0 &&
        !Validate(&value, (flags & ~VXC_AFTER) | typeBit, sender, column)) {
        ColumnChanged(this, flags, sender, column, -1, true);
        return this;
    }
    CVxRecord* record = this;
    if constexpr (std::is_same_v<T, std::int32_t>) {
        if (c->m_type == VXCOL_INT && c->HasFlag(VXF_RECORDTYPE))
            record = ChangeRecordType(value, column);
        else if (c->m_type == VXCOL_BOOL)
            SetBool(value, column);
        else
            (this->*set)(value, column);
    } else if constexpr (std::is_same_v<T, float>) {
        // The column is at hand: written as SetFloat would write it, without a second lookup
        // (a check writes its results this way by the thousand).
        if (c->m_type == VXCOL_FLOAT) SetNumberAt<float, CVxUndoChangeFloat>(c, value, column);
    } else {
        (this->*set)(value, column);
    }
    if ((flags & VXC_AFTER) == 0) {  // nothing to validate afterwards: FinishChange's notice
        record->NotifyWritten(flags, sender, column);
        return record;
    }
    return FinishChange(record, &value, flags, sender, column, typeBit);
}

CVxRecord* CVxRecord::ChangeByte(std::uint8_t value, std::uint32_t flags,
                                 CVxDataDestination* sender, int column) {
    return ChangeNumber<std::uint8_t>(value, flags, sender, column, VXC_TYPE_BYTE,
                                      &CVxRecord::SetByte);
}
CVxRecord* CVxRecord::ChangeInt(std::int32_t value, std::uint32_t flags, CVxDataDestination* sender,
                                int column) {
    const std::uint32_t typeBit =
        GetColumnType(column) == VXCOL_BOOL ? VXC_TYPE_BOOL : VXC_TYPE_INT;
    return ChangeNumber<std::int32_t>(value, flags, sender, column, typeBit, &CVxRecord::SetInt);
}
CVxRecord* CVxRecord::ChangeLong(std::int32_t value, std::uint32_t flags,
                                 CVxDataDestination* sender, int column) {
    return ChangeNumber<std::int32_t>(value, flags, sender, column, VXC_TYPE_LONG,
                                      &CVxRecord::SetLong);
}
CVxRecord* CVxRecord::ChangeFloat(float value, std::uint32_t flags, CVxDataDestination* sender,
                                  int column) {
    // The short road of the values a calculation writes by the hundred thousand: nothing to
    // negate or validate, a float column of a small id, no progress dialog to serve, a column
    // whose write keeps the document's status, and nobody to tell (IsQuiet). What is left of
    // the full road is the store, its undo item and the modified mark.
    const CVxColInfo* c;
    if ((flags & (VXC_FROM_CONTROL | VXC_VALIDATE | VXC_AFTER)) == 0 && m_pRecordInfo != nullptr &&
        (c = m_pRecordInfo->GetDirectColInfo(column)) != nullptr && c->m_type == VXCOL_FLOAT &&
        CalculationProgress == nullptr && NotificationsEnabled && m_pDocument != nullptr &&
        (c->m_statusMask != 0 || (m_pRecordInfo->GetRecordFlags() & VXR_KEEP_STATUS) != 0) &&
        IsQuiet() && (m_pOwnerList == nullptr || m_pOwnerList->IsQuiet())) {
        float* member = Member<float>(c);
        const float old = *member;
        *member = value;
        if (Differs(old, value) && IsRecordingUndo()) return FinishQuietFloat(column, old);
        m_pDocument->OnDataChanged();
        return this;
    }
    return ChangeNumber<float>(value, flags, sender, column, VXC_TYPE_FLOAT, &CVxRecord::SetFloat);
}

[[gnu::noinline]] CVxRecord* CVxRecord::FinishQuietFloat(int column, float old) {
    RecordUndo<float, CVxUndoChangeFloat>(column, old);
    m_pDocument->OnDataChanged();
    return this;
}

CVxRecord* CVxRecord::ChangeDouble(double value, std::uint32_t flags, CVxDataDestination* sender,
                                   int column) {
    return ChangeNumber<double>(value, flags, sender, column, VXC_TYPE_DOUBLE,
                                &CVxRecord::SetDouble);
}
CVxRecord* CVxRecord::ChangeTime(std::int64_t value, std::uint32_t flags,
                                 CVxDataDestination* sender, int column) {
    if (GetColInfo(column) == nullptr) return this;
    if ((flags & VXC_VALIDATE) != 0 &&
        !Validate(&value, (flags & ~VXC_AFTER) | VXC_TYPE_TIME, sender, column)) {
        ColumnChanged(this, flags, sender, column, -1, true);
        return this;
    }
    SetTime(value, column);
    return FinishChange(this, &value, flags, sender, column, VXC_TYPE_TIME);
}

CVxRecord* CVxRecord::ChangeString(std::string value, std::uint32_t flags,
                                   CVxDataDestination* sender, int column) {
    if (GetColInfo(column) == nullptr) return this;
    if ((flags & VXC_VALIDATE) != 0 &&
        (!IsStorableText(value) ||
         !Validate(&value, (flags & ~VXC_AFTER) | VXC_TYPE_STRING, sender, column))) {
        ColumnChanged(this, flags, sender, column, -1, true);
        return this;
    }
    SetString(value, column);
    return FinishChange(this, &value, flags, sender, column, VXC_TYPE_STRING);
}

CVxRecord* CVxRecord::ChangeLink(CVxRecord* target, std::uint32_t flags, CVxDataDestination* sender,
                                 int column) {
    if (GetColInfo(column) == nullptr) return this;
    if ((flags & VXC_VALIDATE) != 0 &&
        !Validate(&target, (flags & ~VXC_AFTER) | VXC_TYPE_LINK, sender, column)) {
        ColumnChanged(this, flags, sender, column, -1, true);
        return this;
    }
    SetLink(target, column);
    return FinishChange(this, &target, flags, sender, column, VXC_TYPE_LINK);
}

CVxRecord* CVxRecord::ChangeRecordType(std::int32_t value, int column) {
    if (m_pDocument != nullptr) m_pDocument->SendToViews(WM_VX_BEGINUPDATE, 0, VX_UPDATE_DATA);
    CVxRecord* result = this;
    const std::int32_t old = GetInt(column);
    if (value != old) {
        if (m_pOwnerList != nullptr) {
            CVxRecordList* list = m_pOwnerList;
            CVxRecord* replacing = list->CreateRecord(value, column);
            if (replacing != nullptr && replacing != this) {
                if (!list->ReplaceRecord(this, replacing, value, old, column))
                    CVxDeletedRecords::Instance().Add(this);
                replacing->SetInt(value, column);
                result = replacing;
            }
        } else {
            SetInt(value, column);
        }
    }
    if (result->m_pDocument != nullptr)
        result->m_pDocument->SendToViews(WM_VX_ENDUPDATE, 0, VX_UPDATE_DATA);
    return result;
}

// ---- availability ----

bool CVxRecord::IsColumnAvailable(int column) {
    const CVxColInfo* c = GetColInfo(column);
    if (c == nullptr) return false;
    if (c->m_statusMask == 0) return true;
    const CPxtDocument* document = GetDocument();
    return document != nullptr && document->AreResultsValid(c->m_statusMask);
}

bool CVxRecord::IsOverUtilised(int column) {
    const CVxColInfo* c = GetColInfo(column);
    if (c == nullptr || !c->HasFlag(VXF_UTILISATION) || !IsColumnAvailable(column)) return false;
    switch (c->m_type) {
        case VXCOL_INT: {
            const std::int32_t v = *Member<std::int32_t>(c);
            return v > 1 && v != INT_MAX;
        }
        case VXCOL_FLOAT: {
            const float v = *Member<float>(c);
            return v > 1.0f && v != FLT_MAX;
        }
        case VXCOL_DOUBLE: {
            const double v = *Member<double>(c);
            return v > 1.0 && v != DBL_MAX;
        }
        default:
            return false;
    }
}

// ---- formatting ----

namespace {

// What a real utilisation beyond plus or minus 100 shows: "> 100.0", the number in the user's
// decimal sign as every other number.
std::string BeyondUtilisationText(const CVxCountrySettings& cs) {
    return "> " + cs.FormatDouble(100.0, "%.1f", false, 1);
}

}  // namespace

std::string CVxRecord::FormatValue(int column, int formatFlags, int idBase) {
    const CVxColInfo* c = GetColInfo(column);
    if (c == nullptr) return {};
    // A result whose status bits are not all valid was not calculated (or is out of date): it
    // shows as nothing rather than as a 0 that reads as a result. A link names another record,
    // never a result, and shows as usual.
    if (c->m_type != VXCOL_LINK && !IsColumnAvailable(column)) return {};
    const bool group = (formatFlags & 0x01) != 0;
    const bool negate = c->HasFlag(VXF_NEGATED);
    const std::string format = c->GetFormat();
    const char* fmt = format.empty() ? nullptr : format.c_str();
    const CVxCountrySettings& cs = CountrySettings();
    // A value the user gave shows so that it reads back as the value held (0.04 never as "0.0",
    // and a copy of the text pastes back the same number); a result, and a value the record
    // derived itself, keep their column's format.
    const bool given =
        c->m_statusMask == 0 && !c->HasFlag(VXF_UTILISATION) && !HoldsDerivedValue(column);
    auto stringId = [&](std::int32_t v) -> std::string {
        const std::int32_t id = (formatFlags & 0x10) != 0 ? v + idBase : v;
        return id >= 0 ? LoadString(static_cast<unsigned>(id)) : std::string();
    };
    switch (c->m_type) {
        case VXCOL_BYTE: {
            const std::int32_t v = *Member<std::uint8_t>(c);
            if ((formatFlags & 0x10) != 0 || c->HasFlag(VXF_STRINGID)) return stringId(v);
            return cs.FormatInt((negate ? -v : v) & 0xFF, fmt, group, 0);
        }
        case VXCOL_BOOL:
            return LoadString(*Member<std::int32_t>(c) != 0 ? 27400 : 27401);
        case VXCOL_INT: {
            std::int32_t v = *Member<std::int32_t>(c);
            if ((formatFlags & 0x10) != 0 || c->HasFlag(VXF_STRINGID)) return stringId(v);
            if (v == INT_MAX || v == -INT_MAX) return "****";
            if (negate) v = -v;
            if (c->HasFlag(VXF_UTILISATION) && (v > 100 || v < -100)) return "> 100";
            return cs.FormatInt(v, fmt, group, 0);
        }
        case VXCOL_LONG: {
            std::int32_t v = *Member<std::int32_t>(c);
            if (v == INT_MAX) return "****";
            return cs.FormatLong(negate ? -v : v, fmt, group, 0);
        }
        case VXCOL_FLOAT: {
            float v = *Member<float>(c);
            if (v == FLT_MAX || v == -FLT_MAX) return "****";
            if (negate) v = -v;
            if (c->HasFlag(VXF_UTILISATION) && (v > 100.0f || v < -100.0f))
                return BeyondUtilisationText(cs);
            if (given) return cs.FormatStoredFloat(v, fmt, group, 2);
            return cs.FormatFloat(v, fmt, group, 2);
        }
        case VXCOL_DOUBLE: {
            double v = *Member<double>(c);
            if (v == DBL_MAX || v == -DBL_MAX) return "****";
            if (negate) v = -v;
            if (c->HasFlag(VXF_UTILISATION) && (v > 100.0 || v < -100.0))
                return BeyondUtilisationText(cs);
            if (given) return cs.FormatStoredDouble(v, fmt, group, 2);
            return cs.FormatDouble(v, fmt, group, 2);
        }
        case VXCOL_STRING:
            return *Member<std::string>(c);
        case VXCOL_TIME: {
            const std::int64_t t = *Member<std::int64_t>(c);
            std::string out;
            if ((formatFlags & 0x02) != 0)
                out = cs.FormatDate(t, cs.m_ShortDatePicture);
            else if ((formatFlags & 0x04) != 0)
                out = cs.FormatDate(t, cs.m_LongDatePicture);
            if ((formatFlags & 0x08) != 0) {
                if (!out.empty()) out += ' ';
                out += cs.FormatTime(t);
            }
            return out;
        }
        case VXCOL_LINK: {
            CVxRecord* target = GetLink(column);
            if (target == nullptr) return {};
            const int position = target->GetOwnerList() != nullptr ? target->GetIndex() + 1 : 1;
            return cs.FormatInt(position, nullptr, false, 0);
        }
        default:
            return {};
    }
}

// ---- structure ----

CVxRecord* CVxRecord::GetOwnerRecord() const {
    return m_pOwnerList != nullptr ? m_pOwnerList->GetOwnerRecord() : nullptr;
}

int CVxRecord::GetIndex() const {
    if (m_pOwnerList == nullptr) return 0;
    const int i = m_pOwnerList->IndexOf(this);
    return i < 0 ? 0 : i;
}

void CVxRecord::AttachToList(CVxRecordList* list) {
    if (list != nullptr) m_pDocument = list->GetDocument();
    if (m_bInitPending) InitRecord();
    m_pOwnerList = list;
    GetRecordInfo();
    if (CurrentOperationCode != VXOP_UNDO) WriteDefaultValues();
    OnAttached(CurrentOperationCode == VXOP_OPENING || CurrentOperationCode == VXOP_UNDO);
}

void CVxRecord::AddSubList(CVxRecordList* list) {
    MakeRelations().subLists.push_back(list);
    if (list->GetOwnerRecord() != nullptr)
        list->SetOwnerRecord(this);
    else
        list->AttachToOwner(this);
}

void CVxRecord::ReplaceSubList(CVxRecordList* oldList, CVxRecordList* newList,
                               CVxRecordList** member, CVxRecord* otherOwner,
                               CVxRecordList** otherMember) {
    std::vector<CVxRecordList*>& subLists = MakeRelations().subLists;
    const auto slot = std::find(subLists.begin(), subLists.end(), oldList);
    bool kept = false;
    if (IsRecordingUndo()) {
        kept = m_pDocument->GetUndoList().AddItem(std::make_unique<CVxUndoReplaceRecordList>(
            this, oldList, newList, member, otherOwner, otherMember));
    }
    if (!kept && oldList != nullptr) {
        oldList->SetOwnerRecord(nullptr);
        if (oldList->DeletesWithOwner()) {
            oldList->Disconnect();
            delete oldList;
            oldList = nullptr;
        }
    }
    if (slot != subLists.end())
        *slot = newList;
    else
        subLists.push_back(newList);
    if (member != nullptr) *member = newList;
    if (otherOwner != nullptr) {
        auto& others = otherOwner->MakeRelations().subLists;
        const auto o = std::find(others.begin(), others.end(), newList);
        if (kept && oldList != nullptr) {
            if (o != others.end())
                *o = oldList;
            else
                others.push_back(oldList);
            oldList->SetOwnerRecord(otherOwner);
            if (otherMember != nullptr) *otherMember = oldList;
        } else {
            if (o != others.end()) others.erase(o);
            if (otherMember != nullptr && *otherMember == newList) *otherMember = nullptr;
        }
        newList->SetOwnerRecord(this);
    } else {
        newList->AttachToOwner(this);
        if (kept && oldList != nullptr) oldList->SetOwnerRecord(nullptr);
    }
}

void CVxRecord::CopyColumnsFrom(CVxRecord* source, int count, bool notify) {
    const auto& mine = GetRecordInfo()->GetDeclarationOrder();
    const auto& theirs = source->GetRecordInfo()->GetDeclarationOrder();
    std::size_t n = std::min(mine.size(), theirs.size());
    if (count >= 0 && static_cast<std::size_t>(count) < n) n = static_cast<std::size_t>(count);
    for (std::size_t i = 0; i < n; ++i) {
        const CVxColInfo* to = GetColInfo(mine[i]);
        const CVxColInfo* from = source->GetColInfo(theirs[i]);
        if (to->m_type != from->m_type) break;
        if (to->HasFlag(VXF_NOCOPY) || from->HasFlag(VXF_NOCOPY)) continue;
        switch (to->m_type) {
            case VXCOL_BYTE:
                *Member<std::uint8_t>(to) = *source->Member<std::uint8_t>(from);
                break;
            case VXCOL_BOOL:
            case VXCOL_INT:
            case VXCOL_LONG:
                *Member<std::int32_t>(to) = *source->Member<std::int32_t>(from);
                break;
            case VXCOL_FLOAT:
                *Member<float>(to) = *source->Member<float>(from);
                break;
            case VXCOL_DOUBLE:
                *Member<double>(to) = *source->Member<double>(from);
                break;
            case VXCOL_STRING:
                *Member<std::string>(to) = *source->Member<std::string>(from);
                break;
            case VXCOL_TIME:
                *Member<std::int64_t>(to) = *source->Member<std::int64_t>(from);
                break;
            case VXCOL_LINK:
                SetLink(source->Member<CVxRecordPtr>(from)->m_pTarget, mine[i]);
                break;
        }
        if (notify) ColumnChanged(this, 0, nullptr, mine[i], -1, false);
    }
}

bool CVxRecord::IsEqual(CVxRecord* other, int count) {
    const auto& mine = GetRecordInfo()->GetDeclarationOrder();
    const auto& theirs = other->GetRecordInfo()->GetDeclarationOrder();
    std::size_t n;
    if (count < 0) {
        if (mine.size() != theirs.size()) return false;
        n = mine.size();
    } else {
        n = std::min({mine.size(), theirs.size(), static_cast<std::size_t>(count)});
    }
    for (std::size_t i = 0; i < n; ++i) {
        const CVxColInfo* a = GetColInfo(mine[i]);
        const CVxColInfo* b = other->GetColInfo(theirs[i]);
        if (a->m_type != b->m_type) return false;
        if (a->HasFlag(VXF_NOCOPY) || b->HasFlag(VXF_NOCOPY)) continue;
        bool same = true;
        switch (a->m_type) {
            case VXCOL_BYTE:
                same = *Member<std::uint8_t>(a) == *other->Member<std::uint8_t>(b);
                break;
            case VXCOL_BOOL:
            case VXCOL_INT:
            case VXCOL_LONG:
                same = *Member<std::int32_t>(a) == *other->Member<std::int32_t>(b);
                break;
            case VXCOL_FLOAT:
                same = *Member<float>(a) == *other->Member<float>(b);
                break;
            case VXCOL_DOUBLE:
                same = *Member<double>(a) == *other->Member<double>(b);
                break;
            case VXCOL_STRING:
                same = *Member<std::string>(a) == *other->Member<std::string>(b);
                break;
            case VXCOL_TIME:
                same = *Member<std::int64_t>(a) == *other->Member<std::int64_t>(b);
                break;
            case VXCOL_LINK:
                same =
                    Member<CVxRecordPtr>(a)->m_pTarget == other->Member<CVxRecordPtr>(b)->m_pTarget;
                break;
        }
        if (!same) return false;
    }
    return true;
}

// Every record put into a list takes every column's default: the numeric kinds are read
// directly (the kind of a column is the one of its type).
inline void CVxRecord::StoreDefault(const CVxColInfo& c) {
    switch (c.m_type) {
        case VXCOL_BYTE:
            *Member<std::uint8_t>(&c) = static_cast<const CVxByteColInfo&>(c).EffectiveDefault();
            break;
        case VXCOL_BOOL:
            *Member<std::int32_t>(&c) = c.GetBoolDefault();
            break;
        case VXCOL_INT:
        case VXCOL_LONG:
            *Member<std::int32_t>(&c) = static_cast<const CVxIntColInfo&>(c).EffectiveDefault();
            break;
        case VXCOL_FLOAT:
            *Member<float>(&c) = static_cast<const CVxFloatColInfo&>(c).EffectiveDefault();
            break;
        case VXCOL_DOUBLE:
            *Member<double>(&c) = c.GetDoubleDefault();
            break;
        case VXCOL_STRING:
            *Member<std::string>(&c) = c.GetStringDefault();
            break;
        case VXCOL_TIME:
            *Member<std::int64_t>(&c) = c.GetTimeDefault();
            break;
        default:
            break;
    }
}

CVxRecord::DefaultsRun::DefaultsRun() : m_active(defaultsScope == nullptr) {
    if (m_active) defaultsScope = this;
}

CVxRecord::DefaultsRun::~DefaultsRun() {
    if (m_active) defaultsScope = nullptr;
}

const std::vector<float>& CVxRecord::DefaultsRun::FloatsOf(const CVxRecordInfo& info) {
    for (m_last = 0; m_last < m_classes.size(); ++m_last)
        if (m_classes[m_last].info == &info) return m_classes[m_last].floats;
    m_classes.push_back({&info, info.FloatDefaults()});
    return m_classes.back().floats;
}

void CVxRecord::StoreDefaults(const CVxRecordInfo& info) {
    if (DefaultsRun* run = defaultsScope) {
        const std::vector<float>& floats =
            run->m_last < run->m_classes.size() && run->m_classes[run->m_last].info == &info
                ? run->m_classes[run->m_last].floats
                : run->FloatsOf(info);
        for (const CVxRecordInfo::FloatRun& r : info.GetFloatRuns()) {
            std::memcpy(reinterpret_cast<char*>(this) + r.offset, floats.data() + r.first,
                        static_cast<std::size_t>(r.count) * sizeof(float));
        }
    } else {
        for (const CVxFloatColInfo* c : info.GetFloatKinds())
            *Member<float>(c) = c->EffectiveDefault();
    }
    for (const CVxColInfo* c : info.GetOtherKinds()) StoreDefault(*c);
}

void CVxRecord::WriteDefaultValues() {
    StoreDefaults(*GetRecordInfo());
}

void CVxRecord::AttachTree() {
    OnAttached(CurrentOperationCode == VXOP_OPENING);
    for (CVxRecordList* list : RelationsOrNone().subLists) {
        list->AttachTree();
        if ((m_loadFlags & 0x40) != 0) OnSubListLoaded(list);
    }
}

void CVxRecord::ResolveAllLinks() {
    for (std::uint16_t id : GetRecordInfo()->GetLinkColumns()) GetLink(id);
    for (CVxRecordList* list : RelationsOrNone().subLists) {
        for (POSITION pos = list->GetHeadPosition(); pos != nullptr;)
            list->GetNext(pos)->ResolveAllLinks();
    }
}

// ---- links ----

CVxRecordPtr* CVxRecord::LinkMember(int column) {
    const CVxColInfo* c = ColumnOf(column, {VXCOL_LINK});
    return c != nullptr ? Member<CVxRecordPtr>(c) : nullptr;
}

int CVxRecord::PlaceForUndo(const CVxRecord* old, int column, const CVxRecordPtr* link) const {
    // Only the history's items give places back; a journal gives its order back itself, and
    // costs the calculations it records no search.
    if (old == nullptr || !IsRecordingUndo() || !m_pDocument->GetUndoList().RecordsIntoHistory())
        return -1;
    return old->BackReferencePlaceOf(this, column, link);
}

int CVxRecord::BackReferencePlace(const CVxRecord* linking, int column) const {
    return BackReferencePlaceOf(linking, column,
                                const_cast<CVxRecord*>(linking)->LinkMember(column));
}

int CVxRecord::BackReferencePlaceOf(const CVxRecord* linking, int column,
                                    const CVxRecordPtr* link) const {
    if (!m_relations) return -1;
    SettleMoves();
    const std::vector<CVxRecordRef>& backRefs = m_relations->backRefs;
    const auto matches = [&](const CVxRecordRef& ref) {
        return ref.m_pRecord == linking &&
               static_cast<std::uint16_t>(ref.m_nColumn) == static_cast<std::uint16_t>(column);
    };
    int slot = RememberedSlot(backRefs, link, linking, column);
    if (slot < 0) {
        const auto found = std::find_if(backRefs.begin(), backRefs.end(), matches);
        if (found == backRefs.end()) return -1;
        slot = static_cast<int>(found - backRefs.begin());
    }
    // Without removed slots the slot is the place; the empty slots before it do not count.
    if (m_relations->removedBackRefs == 0) return slot;
    return static_cast<int>(
        std::count_if(backRefs.begin(), backRefs.begin() + slot,
                      [](const CVxRecordRef& ref) { return ref.m_pRecord != nullptr; }));
}

void CVxRecord::MoveBackReferenceTo(CVxRecord* linking, int column, int place) {
    const int slot = BackReferencePlace(linking, column);
    if (place < 0 || slot <= place) return;
    if (m_pDocument != nullptr) m_pDocument->GetUndoList().NoteBackReferences(this);
    CompactBackReferences();
    std::vector<CVxRecordRef>& backRefs = m_relations->backRefs;
    std::rotate(backRefs.begin() + place, backRefs.begin() + slot, backRefs.begin() + slot + 1);
    for (int i = place; i <= slot; ++i) {
        const CVxRecordRef& ref = backRefs[static_cast<std::size_t>(i)];
        if (CVxRecordPtr* link = ref.m_pRecord->LinkMember(ref.m_nColumn))
            if (link->m_pTarget == this) link->m_nBackRefSlot = i;
    }
}

void CVxRecord::ReserveBackReferences(std::size_t more) {
    std::vector<CVxRecordRef>& backRefs = MakeRelations().backRefs;
    if (backRefs.capacity() - backRefs.size() < more) backRefs.reserve(backRefs.size() + more);
}

void CVxRecord::AddBackReference(CVxRecord* linking, int column) {
    AddBackReferenceOf(linking, column, linking->LinkMember(column));
}

void CVxRecord::AddBackReferenceOf(CVxRecord* linking, int column, CVxRecordPtr* link) {
    if (m_pDocument != nullptr) m_pDocument->GetUndoList().NoteBackReferences(this);
    SettleMoves();
    std::vector<CVxRecordRef>& backRefs = MakeRelations().backRefs;
    // A full list closes up its empty slots, when there are enough of them, before it grows, and
    // grows by a quarter: the load cases of a long beam keep a back-reference from every section
    // point, and moving those to the end one by one (as renewed section points do) would
    // otherwise double the list.
    if (backRefs.size() == backRefs.capacity()) {
        const std::size_t removed = static_cast<std::size_t>(m_relations->removedBackRefs);
        if (removed > 0 && 4 * removed >= backRefs.size())
            CompactBackReferences();
        else
            backRefs.reserve(backRefs.size() + backRefs.size() / 4 + 4);
    }
    const bool sameDocument =
        link != nullptr && m_pDocument != nullptr && linking->m_pDocument == m_pDocument;
    if (link != nullptr) {
        link->m_nBackRefSlot = static_cast<int>(backRefs.size());
        link->m_bSameDocument = sameDocument ? 1 : 0;
    }
    backRefs.push_back({linking, column, sameDocument});
}

void CVxRecord::RemoveBackReference(CVxRecord* linking, int column) {
    if (m_relations) RemoveBackReferenceOf(linking, column, linking->LinkMember(column));
}

void CVxRecord::RemoveBackReferenceOf(CVxRecord* linking, int column, CVxRecordPtr* link) {
    const int id = static_cast<std::uint16_t>(column);
    auto matches = [&](const CVxRecordRef& ref) {
        return ref.m_pRecord == linking && static_cast<std::uint16_t>(ref.m_nColumn) == id;
    };
    if (!m_relations) return;
    if (m_pDocument != nullptr) m_pDocument->GetUndoList().NoteBackReferences(this);
    // Moves left out need not be made first: an emptied slot, inside the run of moved references
    // or outside it, leaves the others' order as it is.
    std::vector<CVxRecordRef>& backRefs = m_relations->backRefs;
    int& removed = m_relations->removedBackRefs;
    const int remembered = RememberedSlot(backRefs, link, linking, column);
    const std::size_t slot =
        remembered >= 0
            ? static_cast<std::size_t>(remembered)
            : static_cast<std::size_t>(std::find_if(backRefs.begin(), backRefs.end(), matches) -
                                       backRefs.begin());
    if (slot == backRefs.size()) return;
    // The records linking here mostly go in the order they came, and so their slots: the slot
    // four ahead is prefetched while this one is emptied (part of what closing a long beam saves
    // with the prefetch of the records a list deletes).
    if (slot + 4 < backRefs.size()) PrefetchForRead(&backRefs[slot + 4]);
    if (link != nullptr) {
        link->m_nBackRefSlot = -1;
        link->m_bSameDocument = 0;
    }
    backRefs[slot].m_pRecord = nullptr;
    ++removed;
    while (!backRefs.empty() && backRefs.back().m_pRecord == nullptr) {
        backRefs.pop_back();
        --removed;
    }
    // Compacting when half the slots are empty keeps the removals constant time on average.
    // Not while a document closes: its records all go, and compacting would only visit those
    // still linking here once more.
    if (removed > 8 && 2 * removed > static_cast<int>(backRefs.size()) &&
        CurrentOperationCode != VXOP_CLOSING)
        CompactBackReferences();
}

void CVxRecord::CompactBackReferences() const {
    SettleMoves();
    if (!m_relations || m_relations->removedBackRefs == 0) return;
    std::vector<CVxRecordRef>& backRefs = m_relations->backRefs;
    std::size_t kept = 0;
    for (const CVxRecordRef& ref : backRefs) {
        if (ref.m_pRecord == nullptr) continue;
        if (CVxRecordPtr* link = ref.m_pRecord->LinkMember(ref.m_nColumn))
            if (link->m_pTarget == this) link->m_nBackRefSlot = static_cast<int>(kept);
        backRefs[kept++] = ref;
    }
    backRefs.resize(kept);
    m_relations->removedBackRefs = 0;
}

void CVxRecord::SettleMoves() const {
    if (!m_relations || m_relations->movedFirst < 0) return;
    Relations& r = *m_relations;
    const auto first = static_cast<std::size_t>(r.movedFirst);
    const auto last = static_cast<std::size_t>(r.movedLast);
    r.movedFirst = r.movedLast = -1;
    ForgetMovedTarget(this);
    const auto live = [](const CVxRecordRef& ref) { return ref.m_pRecord != nullptr; };
    // Removals since may have taken the end of the list, run and all.
    if (last + 1 >= r.backRefs.size() ||
        std::none_of(r.backRefs.begin() + static_cast<std::ptrdiff_t>(last) + 1, r.backRefs.end(),
                     live))
        return;
    std::vector<CVxRecordRef> run;
    std::copy_if(r.backRefs.begin() + static_cast<std::ptrdiff_t>(first),
                 r.backRefs.begin() + static_cast<std::ptrdiff_t>(last) + 1,
                 std::back_inserter(run), live);
    auto* self = const_cast<CVxRecord*>(this);
    for (const CVxRecordRef& ref : run) {
        self->RemoveBackReference(ref.m_pRecord, ref.m_nColumn);
        self->AddBackReference(ref.m_pRecord, ref.m_nColumn);
    }
}

void CVxRecord::MoveBackReferenceToEnd(CVxRecord* linking, int column) {
    CVxRecordPtr* link = linking->LinkMember(column);
    CVxRecord* target = link != nullptr ? link->m_pTarget : nullptr;
    if (target == nullptr) return;
    const auto moveNow = [&] {
        target->RemoveBackReference(linking, column);
        target->AddBackReference(linking, column);
    };
    if (moveScope.depth == 0 || !target->m_relations) {
        moveNow();
        return;
    }
    Relations& r = *target->m_relations;
    const std::vector<CVxRecordRef>& backRefs = r.backRefs;
    const int slot = RememberedSlot(backRefs, link, linking, column);
    if (slot < 0) {
        moveNow();
        return;
    }
    if (r.movedFirst < 0) {
        r.movedFirst = r.movedLast = slot;
        moveScope.movedTargets.push_back(target);
        return;
    }
    // The run goes on when this is the next reference after it.
    std::size_t next = static_cast<std::size_t>(r.movedLast) + 1;
    while (next < backRefs.size() && backRefs[next].m_pRecord == nullptr) ++next;
    if (next == static_cast<std::size_t>(slot)) {
        r.movedLast = slot;
        return;
    }
    moveNow();  // settles the run first
}

CVxRecord::BackReferenceMoves::BackReferenceMoves() {
    ++moveScope.depth;
}

CVxRecord::BackReferenceMoves::~BackReferenceMoves() {
    if (--moveScope.depth > 0) return;
    std::vector<const CVxRecord*>& targets = moveScope.movedTargets;
    while (!targets.empty()) {
        const CVxRecord* target = targets.back();
        target->SettleMoves();
        if (!targets.empty() && targets.back() == target) targets.pop_back();
    }
}

const std::vector<CVxRecordRef>& CVxRecord::GetBackReferences() const {
    CompactBackReferences();
    return RelationsOrNone().backRefs;
}

int CVxRecord::BackReferenceSlot(int column) {
    const CVxRecordPtr* link = LinkMember(column);
    if (link == nullptr || link->m_pTarget == nullptr || link->m_nBackRefSlot < 0) return -1;
    const CVxRecord* target = link->m_pTarget;
    target->SettleMoves();
    const std::vector<CVxRecordRef>& refs = target->RelationsOrNone().backRefs;
    const auto slot = static_cast<std::size_t>(link->m_nBackRefSlot);
    return slot < refs.size() && refs[slot].m_pRecord == this && refs[slot].m_nColumn == column
               ? link->m_nBackRefSlot
               : -1;
}

void CVxRecord::SetBackReferences(std::vector<CVxRecordRef> refs) {
    for (std::size_t slot = 0; slot < refs.size(); ++slot) {
        CVxRecordPtr* link = refs[slot].m_pRecord != nullptr
                                 ? refs[slot].m_pRecord->LinkMember(refs[slot].m_nColumn)
                                 : nullptr;
        if (link == nullptr || link->m_pTarget != this)
            throw CArchiveException(CArchiveException::badIndex);
        link->m_nBackRefSlot = static_cast<int>(slot);
        link->m_bSameDocument = refs[slot].m_bSameDocument ? 1 : 0;
    }
    Relations& relations = MakeRelations();
    relations.backRefs = std::move(refs);
    relations.removedBackRefs = 0;
}

const std::vector<CVxRecordRef>& CVxRecord::LiveBackReferences(
    std::vector<CVxRecordRef>& scratch) const {
    const Relations& r = RelationsOrNone();
    if (r.removedBackRefs == 0 && r.movedFirst < 0) return r.backRefs;
    const auto live = [](const CVxRecordRef& ref) { return ref.m_pRecord != nullptr; };
    scratch.clear();
    scratch.reserve(static_cast<std::size_t>(GetBackReferenceCount()));
    const auto begin = r.backRefs.begin();
    const auto end = r.backRefs.end();
    // A run moved in a BackReferenceMoves goes to the end once settled (SettleMoves), unless
    // nothing live follows it.
    const auto first = begin + (r.movedFirst < 0 ? 0 : r.movedFirst);
    const auto last = r.movedFirst < 0 ? begin : begin + r.movedLast + 1;
    if (r.movedFirst < 0 || last >= end || std::none_of(last, end, live)) {
        std::copy_if(begin, end, std::back_inserter(scratch), live);
        return scratch;
    }
    std::copy_if(begin, first, std::back_inserter(scratch), live);
    std::copy_if(last, end, std::back_inserter(scratch), live);
    std::copy_if(first, last, std::back_inserter(scratch), live);
    return scratch;
}

std::vector<CVxRecordRef> CVxRecord::HeldBackReferences() const {
    std::vector<CVxRecordRef> held;
    for (const CVxRecordRef& ref : RelationsOrNone().backRefs)
        if (ref.m_pRecord != nullptr) held.push_back(ref);
    return held;
}

CVxRecord* CVxRecord::FindLinkingRecord(const CVxDataSource* source) const {
    SettleMoves();
    for (const CVxRecordRef& ref : RelationsOrNone().backRefs)
        if (ref.m_pRecord != nullptr &&
            (ref.m_pRecord == source || ref.m_pRecord->GetOwnerList() == source))
            return ref.m_pRecord;
    return nullptr;
}

void CVxRecord::ClearOwnLinks() {
    if (m_pRecordInfo == nullptr) return;
    const bool tearingDown = m_pDocument != nullptr && m_pDocument->IsTearingDown();
    for (std::uint16_t id : m_pRecordInfo->GetLinkColumns()) {
        CVxRecordPtr* ptr = Member<CVxRecordPtr>(m_pRecordInfo->GetColInfo(id));
        CVxRecord* old = ptr->m_pTarget;
        if (old == nullptr) continue;
        const int place = tearingDown ? -1 : PlaceForUndo(old, id, ptr);
        // A target of the document being torn down goes with it, and lets this record go without
        // reading it (it may be gone already): it is not told either.
        if (!tearingDown || ptr->m_bSameDocument == 0) old->RemoveBackReferenceOf(this, id, ptr);
        ptr->m_pTarget = nullptr;
        ptr->m_nIndex = -1;
        ptr->m_nBackRefSlot = -1;
        ptr->m_bSameDocument = 0;
        if (IsRecordingUndo())
            m_pDocument->GetUndoList().AddItem(
                std::make_unique<CVxUndoChangePtr>(this, id, old, place));
    }
}

void CVxRecord::ClearIncomingLinks() {
    if (!m_relations) return;
    if (m_pDocument != nullptr && m_pDocument->IsTearingDown()) {
        // The records of the document being torn down that link here go with it (some may be
        // gone already): they are let go unread, and let this record go unread in turn. Only
        // those of other documents are told. The order of the rest no longer matters.
        Relations& r = *m_relations;
        if (r.movedFirst >= 0) {
            r.movedFirst = r.movedLast = -1;
            ForgetMovedTarget(this);
        }
        std::erase_if(r.backRefs, [](const CVxRecordRef& ref) {
            return ref.m_pRecord == nullptr || ref.m_bSameDocument;
        });
        r.removedBackRefs = 0;
    }
    CompactBackReferences();
    std::vector<CVxRecordRef>& backRefs = m_relations->backRefs;
    while (!backRefs.empty()) {
        const CVxRecordRef ref = backRefs.back();
        const std::size_t before = backRefs.size();
        ref.m_pRecord->SetLink(nullptr, ref.m_nColumn);
        if (backRefs.size() == before) backRefs.pop_back();
        CompactBackReferences();
    }
    m_relations->removedBackRefs = 0;
}

void CVxRecord::TakeIncomingLinksFrom(CVxRecord* old) {
    std::vector<CVxRecordRef> refs = old->GetBackReferences();
    for (const CVxRecordRef& ref : refs) ref.m_pRecord->SetLink(this, ref.m_nColumn);
    if (old->m_relations) {
        old->m_relations->backRefs.clear();
        old->m_relations->removedBackRefs = 0;
    }
}

bool CVxRecord::IsLinkColumn(int column) {
    return GetColumnType(column) == VXCOL_LINK;
}
bool CVxRecord::IsOwnedLink(int column) {
    return IsLinkColumn(column) && (GetColumnFlags(column) & VXF_OWNEDLINK) != 0;
}

// ---- file ----

namespace {

// A back-reference as files hold it: an object reference to the linking record and the link
// column as 16 bits.
class CVxRecordRefObject : public CObject {
    VX_DECLARE_SERIAL(CVxRecordRefObject)
public:
    CVxRecord* m_pRecord = nullptr;
    int m_nColumn = 0;
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) {
            ar.WriteObject(m_pRecord);
            ar.WriteUInt16(static_cast<std::uint16_t>(m_nColumn));
            return;
        }
        m_pRecord = ar.ReadObjectOf<CVxRecord>();
        m_nColumn = ar.ReadUInt16();
        if (m_pRecord == nullptr)
            throw CArchiveException(CArchiveException::badIndex, ar.FileName());
        int flags = 0;
        if (!m_pRecord->GetLoadFlags(ar, flags)) CVxRecord::RefuseFile(ar, false);
        if ((flags & 0x100) != 0) m_nColumn += m_pRecord->GetColumnIdShift(m_nColumn);
    }
};

}  // namespace

VX_IMPLEMENT_SERIAL_NAMED(CVxRecordRefObject, CObject, "CVxRecordRef", 510 | VERSIONABLE_SCHEMA)

bool CVxRecord::LiesInCalculationOutput() const {
    for (const CVxRecordList* list = m_pOwnerList; list != nullptr;) {
        const CVxRecord* owner = list->GetOwnerRecord();
        if (owner == nullptr) return false;
        if (owner->IsCalculationOutput(list)) return true;
        list = owner->GetOwnerList();
    }
    return false;
}

std::size_t CVxRecord::CountTree() const {
    std::size_t count = 1;
    for (const CVxRecordList* list : RelationsOrNone().subLists) {
        if (list == nullptr) continue;
        for (POSITION pos = list->GetHeadPosition(); pos != nullptr;)
            count += list->GetNext(pos)->CountTree();
    }
    return count;
}

void CVxRecord::RefuseFile(CArchive& ar, bool tell) {
    auto* doc = DynamicDowncast<CVxDocument>(ar.GetDocument());
    if (tell && doc != nullptr && doc->GetFileVersion() > VxApp().documentVersion)
        VxMessageBoxId(27372, MB_OK | MB_ICONSTOP);
    throw CArchiveException(CArchiveException::badSchema, ar.FileName());
}

bool CVxRecord::GetLoadFlags(CArchive& ar, int& flags) {
    auto* doc = DynamicDowncast<CVxDocument>(ar.GetDocument());
    return doc == nullptr || doc->CheckFileVersion(flags);
}

void CVxRecord::OnLoadAborted() {
    SettleMoves();
    if (m_relations) {
        m_relations->backRefs.clear();
        m_relations->removedBackRefs = 0;
    }
    if (m_pRecordInfo == nullptr) return;
    for (std::uint16_t id : m_pRecordInfo->GetLinkColumns())
        Member<CVxRecordPtr>(m_pRecordInfo->GetColInfo(id))->m_pTarget = nullptr;
}

void CVxRecord::ForgetSubList(CVxRecordList* list) {
    if (!m_relations) return;
    std::vector<CVxRecordList*>& subLists = m_relations->subLists;
    subLists.erase(std::remove(subLists.begin(), subLists.end(), list), subLists.end());
}

void CVxRecord::WriteColumns(CArchive& ar, const std::vector<CVxRecordInfo::FileColumn>& columns,
                             const CVxFileLinks* fileLinks) {
    // The members hold their values as the file does, little-endian; a run of values of fixed
    // size is copied into the archive's block in one step (a time keeps its low 32 bits).
    static_assert(std::endian::native == std::endian::little);
    const char* const base = reinterpret_cast<const char*>(this);
    const std::size_t n = columns.size();
    for (std::size_t i = 0; i < n;) {
        const CVxRecordInfo::FileColumn& column = columns[i];
        if (column.bytes != 0) {
            std::uint8_t* out = ar.WriteInPlace(column.runBytes);
            do {
                const CVxRecordInfo::FileColumn& c = columns[i];
                switch (c.bytes) {
                    case 1:
                        std::memcpy(out, base + c.offset, 1);
                        break;
                    case 4:
                        std::memcpy(out, base + c.offset, 4);
                        break;
                    default:
                        std::memcpy(out, base + c.offset, 8);
                        break;
                }
                out += c.bytes;
                ++i;
            } while (i < n && columns[i].runBytes == 0 && columns[i].bytes != 0);
            continue;
        }
        ++i;
        if (column.type == VXCOL_STRING) {
            WriteFileText(ar, *Member<std::string>(column.kind));
        } else if (column.type == VXCOL_LINK) {
            // The target and its index as the writer holds them (a document file's: an empty
            // link resolved, the place among the records written); the link keeps its own.
            const CVxRecordPtr* ptr = Member<CVxRecordPtr>(column.kind);
            CVxRecord* target = fileLinks != nullptr ? fileLinks->TargetOf(*this, column.kind, *ptr)
                                                     : ptr->m_pTarget;
            std::int32_t index = ptr->m_nIndex;
            if (target != nullptr) {
                if (fileLinks != nullptr)
                    index = fileLinks->IndexOf(*target);
                else
                    index = target->GetOwnerList() != nullptr ? target->GetIndex() : 0;
            }
            ar.WriteObject(target);
            ar.WriteInt32(index);
        }
    }
}

void CVxRecord::WriteFileText(CArchive& ar, const std::string& member) const {
    ar.WriteString(member);
}

void CVxRecord::Serialize(CArchive& ar) {
    // A record read from a file knows its document before its columns are declared: the column
    // dictionary of a class is built once, by its first record, and takes the program's input
    // limits and formats from the document's run record. Without it, a first document opened
    // from a file would leave the whole process without them.
    if (ar.IsLoading() && m_pDocument == nullptr)
        if (auto* doc = DynamicDowncast<CPxtDocument>(ar.GetDocument())) SetDocument(doc);
    CVxRecordInfo* info = GetRecordInfo();
    const std::vector<std::uint16_t>& order = info->GetFileOrder();
    if (ar.IsStoring()) {
        // Written as the record stands, changing nothing: the back-references live now, in
        // their order (as compacting would leave them).
        CVxRecordWriteFilter* filter = CVxRecordWriteFilter::Of(ar);
        WriteColumns(ar, info->GetFileColumns(), filter != nullptr ? filter->FileLinks() : nullptr);
        std::vector<CVxRecordRef> live;
        const std::vector<CVxRecordRef>& held = LiveBackReferences(live);
        // A writer with a filter may write others: the copy before a calculation fewer of them,
        // a document file's those of the links it resolves besides.
        std::vector<CVxRecordRef> kept;
        const std::vector<CVxRecordRef>& refs =
            filter != nullptr ? filter->BackReferencesToWrite(*this, held, kept) : held;
        if (refs.empty()) {
            ar.WriteObject(nullptr);
        } else {
            // The list and its entries are made only to be written.
            ar.WriteUnsharedHeader(RUNTIME_CLASS(CObList));
            ar.WriteCount(static_cast<std::uint32_t>(refs.size()));
            for (const CVxRecordRef& ref : refs) {
                CVxRecordRefObject object;
                object.m_pRecord = ref.m_pRecord;
                object.m_nColumn = ref.m_nColumn;
                ar.WriteUnsharedObject(object);
            }
        }
        for (CVxRecordList* list : RelationsOrNone().subLists) list->Serialize(ar);
        return;
    }

    SetLoadedSchema(ar.GetObjectSchema());
    if (m_bInitPending) InitRecord();
    int flags = 0;
    if (!GetLoadFlags(ar, flags)) RefuseFile(ar, true);
    m_loadFlags = flags;
    const bool old = (flags & 1) != 0;
    for (std::uint16_t id : order) {
        const CVxColInfo* c = info->GetColInfo(id);
        if ((flags & 2) != 0 && !IsColumnInFile(id)) {
            StoreDefault(*c);
            continue;
        }
        switch (c->m_type) {
            case VXCOL_BYTE:
                *Member<std::uint8_t>(c) = ar.ReadByte();
                break;
            case VXCOL_BOOL:
            case VXCOL_INT:
            case VXCOL_LONG:
                *Member<std::int32_t>(c) = old ? ar.ReadInt16() : ar.ReadInt32();
                break;
            case VXCOL_FLOAT:
                *Member<float>(c) = ar.ReadFloat();
                break;
            case VXCOL_DOUBLE:
                *Member<double>(c) = ar.ReadDouble();
                break;
            case VXCOL_STRING:
                *Member<std::string>(c) = ar.ReadString();
                break;
            case VXCOL_TIME:
                *Member<std::int64_t>(c) = ar.ReadTime();
                break;
            case VXCOL_LINK: {
                CVxRecordPtr* ptr = Member<CVxRecordPtr>(c);
                // The target is owned by its list; its back-reference comes with its own body.
                ptr->m_pTarget = ar.ReadObjectOf<CVxRecord>();
                int linkFlags = 0;
                if (!GetLoadFlags(ar, linkFlags)) RefuseFile(ar, false);
                ptr->m_nIndex = (linkFlags & 1) != 0 ? ar.ReadInt16() : ar.ReadInt32();
                break;
            }
        }
        if ((flags & 4) != 0) OnColumnLoaded(id, ar);
    }
    if (order.empty() && (flags & 4) != 0) OnColumnLoaded(0xFFFF, ar);
    // No input gives NaN or an infinity, nor a number outside the limits the program declared
    // for its column (a user's own limits lie within those, so a file any user saved opens for
    // every user): such a number is damage, and the calculations must never meet it.
    if (!AreInputsWithinDeclaredLimits())
        throw CArchiveException(CArchiveException::badIndex, ar.FileName());

    SettleMoves();
    if (m_relations) {
        m_relations->backRefs.clear();
        m_relations->removedBackRefs = 0;
    }
    if (CObList* list = ar.ReadObjectOf<CObList>()) {
        ar.DeleteWithArchive(list);
        for (CObject* element : *list) {
            auto* ref = DynamicDowncast<CVxRecordRefObject>(element);
            if (ref == nullptr) throw CArchiveException(CArchiveException::badClass, ar.FileName());
            ar.DeleteWithArchive(ref);
            // A back-reference names a link column of the linking record.
            if (ref->m_pRecord->GetColumnType(ref->m_nColumn) != VXCOL_LINK)
                throw CArchiveException(CArchiveException::badIndex, ar.FileName());
            std::vector<CVxRecordRef>& backRefs = MakeRelations().backRefs;
            // The linking record is one of the same file, read into the same document.
            const bool sameDocument = m_pDocument != nullptr;
            CVxRecordPtr* link = ref->m_pRecord->LinkMember(ref->m_nColumn);
            link->m_nBackRefSlot = static_cast<int>(backRefs.size());
            link->m_bSameDocument = sameDocument ? 1 : 0;
            backRefs.push_back({ref->m_pRecord, ref->m_nColumn, sameDocument});
        }
    }
    for (CVxRecordList* list : RelationsOrNone().subLists)
        if (flags == 0 || IsSubListInFile(list)) list->Serialize(ar);
}
