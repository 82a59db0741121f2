/*
 * Keeps one support of a continuous beam consistent while it is loaded, edited and checked, and
 * turns it into a rotational stiffness. Values live in the members bound by DeclareColumns, and
 * links are found again through the lists of the run. Edits from a control pass through
 * OnColumnChange, which adapts width, offset and column links to the support type, while Validate
 * reports what still does not fit. The node's place in its owner list decides which types it may
 * have, so adding or removing a neighbour can change the answer. Attaching and detaching also
 * notify the beam run.
 */
#include "statics/KnuteOpplKBElem.h"

#include "platform/archive.h"
#include "platform/exceptions.h"
#include "platform/messagebox.h"
#include "statics/KnutExtForskyKBRec.h"
#include "statics/KnutKForskyKBRec.h"
#include "statics/KnutLForskyKBRec.h"
#include "statics/OpplExtKreftKBRec.h"
#include "statics/OpplKKreftKBRec.h"
#include "statics/OpplLKreftKBRec.h"
#include "statics/SoylOpplVxElem.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"

VX_IMPLEMENT_SERIAL(CKnuteOpplKBElem, CKnuteOpplElem, 510 | VERSIONABLE_SCHEMA)

namespace {
constexpr unsigned kInteriorEndType = 5171;
constexpr unsigned kNoSpanToTheRight = 1808;
constexpr unsigned kColumnMissing = 1809;
// Also the width a support gets back when its type leaves cantilever. The header repeats the value
// in m_width and SupportData, so change all three together.
constexpr float kDefaultWidth = 300;

// A node without a run record still gets its message shown, through the plain message box.
void Show(CVxRecord* record, unsigned id) {
    if (CTekKjoringRec* run = GetTekRun(record))
        run->ShowMessage(id, MB_OK | MB_ICONEXCLAMATION);
    else
        VxMessageBoxId(id, MB_OK | MB_ICONEXCLAMATION);
}
}  // namespace

// The defaults given here are the same as the member initialisers in the header and must stay so.
// The offset has no VXF_MIN, unlike the spring and the width, because it may be negative: the user
// range is -5000 to 5000.
void CKnuteOpplKBElem::DeclareColumns(CVxDataExchange& dx) {
    CKnuteOpplElem::DeclareColumns(dx);
    DeclareBool(dx, m_flagA, KNOPP_FLAG_A, VXF_DEFAULT, 0, 1);
    DeclareBool(dx, m_flagB, KNOPP_FLAG_B, VXF_DEFAULT, 0, 0);
    DeclareFloat(dx, m_spring, KNOPP_SPRING, VXF_DEFAULT | VXF_MIN | VXF_USERMIN | VXF_USERMAX, 0,
                 "%.0f", 0, 0, 0, 0, 1e19f);
    DeclareFloat(dx, m_offset, KNOPP_OFFSET, VXF_DEFAULT | VXF_USERMIN | VXF_USERMAX, 0, "%.0f", 0,
                 0, 0, -5000, 5000);
    DeclareFloat(dx, m_width, KNOPP_WIDTH, VXF_DEFAULT | VXF_MIN | VXF_USERMIN | VXF_USERMAX, 0,
                 "%.0f", kDefaultWidth, 0, 0, 0, 10000);
    DeclareInt(dx, m_type, KNOPP_TYPE, VXF_DEFAULT, 0, "%i", kSupportFree, 0, 0, 0, 0);
    DeclareLink(dx, m_member, KNOPP_MEMBER, 0);
    DeclareLink(dx, m_above, KNOPP_ABOVE, 0);
    DeclareLink(dx, m_below, KNOPP_BELOW, 0);
}

void CKnuteOpplKBElem::Serialize(CArchive& ar) {
    CKnuteOpplElem::Serialize(ar);
    // The test has to follow the base call, since m_type holds the stored value only after
    // reading. Types 0 to 6 pass, while -1 or 7 stops the load before other code can branch on
    // them.
    if (ar.IsLoading() && (m_type < kSupportCantilever || m_type > kSupportFixed))
        throw CArchiveException(CArchiveException::badIndex, ar.FileName());
}

// A stored index means something only in the list it was taken from, so each link column must name
// its own list here. Above and below share the column geometries.
CVxRecord* CKnuteOpplKBElem::ResolveLink(int column, int storedIndex) {
    switch (column) {
        case KNOPP_MEMBER:
            return ResolveInRunList(this, kListMembers, storedIndex);
        case KNOPP_ABOVE:
        case KNOPP_BELOW:
            return ResolveInRunList(this, kListColumnGeometries, storedIndex);
        default:
            return CKnuteOpplElem::ResolveLink(column, storedIndex);
    }
}

// The beam's result records of the node's and the support's lists.
const CVxSubListTable<CKnuteOpplKBElem> CKnuteOpplKBElem::kSubLists = {
    {kListDisplacementLoadCase, nullptr, VxNewRecord<CKnutLForskyKBRec>},
    {kListDisplacementCombination, nullptr, VxNewRecord<CKnutKForskyKBRec>},
    {kListDisplacementExtremes, nullptr, VxNewRecord<CKnutExtForskyKBRec>},
    {kListReactionLoadCase, nullptr, VxNewRecord<COpplLKreftKBRec>},
    {kListReactionCombination, nullptr, VxNewRecord<COpplKKreftKBRec>},
    {kListReactionExtremes, nullptr, VxNewRecord<COpplExtKreftKBRec>},
};

// The beam's own record classes come first; a list that the table does not know gives null and
// falls through to the base class.
CVxRecord* CKnuteOpplKBElem::CreateListRecord(CVxRecordList* list, int typeValue, int column) {
    if (CVxRecord* record = kSubLists.NewRecord(*this, GetSubListType(list))) return record;
    return CKnuteOpplElem::CreateListRecord(list, typeValue, column);
}

void CKnuteOpplKBElem::GetListRecordClasses(const CVxRecordList* list,
                                            CVxRecordClasses& classes) const {
    // Collected separately because classes may already hold entries, so only an empty local set
    // shows that the table has no answer. The base class is then asked instead, the same choice as
    // in CreateListRecord.
    CVxRecordClasses made;
    kSubLists.AddRecordClasses(GetSubListType(list), made);
    if (made.IsEmpty()) return CKnuteOpplElem::GetListRecordClasses(list, classes);
    for (const CRuntimeClass* cls : made.Classes()) classes.Add(cls);
}

void CKnuteOpplKBElem::OnAttached(bool openingOrUndoing) {
    // A node inserted by the user brings its span; the beam run record links it in.
    if (!openingOrUndoing && !HasState(stateReplacing) && GetOwnerList() != nullptr &&
        GetOwnerList()->GetCount() > 1)
        if (auto* beam = DynamicDowncast<CStatBjelkVxRec>(GetTekRun()))
            beam->OnNodeInserted(this, VXC_VALIDATE | VXC_AFTER);
    CKnuteOpplElem::OnAttached(openingOrUndoing);
}

void CKnuteOpplKBElem::OnDetached(bool closingOrUndoing) {
    // Only a removal from a live list reaches the beam. Closing, undoing and replacing a record
    // are left out, as they are no edit of the beam's layout by the user.
    if (!closingOrUndoing && !HasState(stateReplacing) && IsInLiveList(this))
        if (auto* beam = DynamicDowncast<CStatBjelkVxRec>(GetTekRun()))
            beam->OnNodeRemoved(this, VXC_AFTER | VXC_MORE);
    CKnuteOpplElem::OnDetached(closingOrUndoing);
}

// A node outside any list counts as an end, so the end-only types are not refused for it. In a
// list of one, the node is both first and last.
int CKnuteOpplKBElem::IsEndNode() const {
    const CVxRecordList* list = GetOwnerList();
    if (list == nullptr) return 1;
    const int i = list->IndexOf(this);
    return i == 0 || i == list->GetCount() - 1 ? 1 : 0;
}

bool CKnuteOpplKBElem::IsSupportFieldLocked(int nodeColumn, int type, bool endNode) {
    switch (nodeColumn) {
        case KNOPP_BELOW:
            return !UsesColumnBelow(type);
        case KNOPP_ABOVE:
            return !UsesColumnAbove(type);
        case KNOPP_WIDTH:
            return type == kSupportCantilever;
        case KNOPP_OFFSET:
            // Leaves out the cantilever and the pure spring support: an end node of type 2 stays
            // locked, one of type 3 is open, and an inner node is locked whatever its type.
            return !endNode || !(type == kSupportFree || type == kSupportColumnBelow ||
                                 type == kSupportColumnAbove || type == kSupportColumnBoth ||
                                 type == kSupportFixed);
        default:
            return false;
    }
}

CKnuteOpplKBElem::SupportData CKnuteOpplKBElem::GetSupportData() {
    SupportData d;
    d.type = GetInt(KNOPP_TYPE);
    d.flagA = GetInt(KNOPP_FLAG_A);
    d.flagB = GetInt(KNOPP_FLAG_B);
    d.spring = GetFloat(KNOPP_SPRING);
    d.offset = GetFloat(KNOPP_OFFSET);
    d.width = GetFloat(KNOPP_WIDTH);
    d.below = GetLink(KNOPP_BELOW);
    d.above = GetLink(KNOPP_ABOVE);
    return d;
}

// Width, offset and links are written after the type, so the stored values win over anything a
// type change may have reset.
void CKnuteOpplKBElem::ChangeSupportData(const SupportData& d, std::uint32_t flags) {
    ChangeInt(d.type, flags, nullptr, KNOPP_TYPE);
    ChangeInt(d.flagA, flags, nullptr, KNOPP_FLAG_A);
    ChangeInt(d.flagB, flags, nullptr, KNOPP_FLAG_B);
    ChangeFloat(d.spring, flags, nullptr, KNOPP_SPRING);
    ChangeFloat(d.offset, flags, nullptr, KNOPP_OFFSET);
    ChangeFloat(d.width, flags, nullptr, KNOPP_WIDTH);
    ChangeLink(d.below, flags, nullptr, KNOPP_BELOW);
    ChangeLink(d.above, flags, nullptr, KNOPP_ABOVE);
}

// Lets a caller ask first and change later: the sign of the answer tells a pending correction (1)
// from one already made (-1).
int CKnuteOpplKBElem::FixInteriorType(bool apply) {
    if (IsEndNode() != 0 || !IsEndOnlyType(m_type)) return 0;
    if (!apply) return 1;
    ChangeInt(kSupportFree, 0, nullptr, KNOPP_TYPE);
    return -1;
}

bool CKnuteOpplKBElem::OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                                      int column) {
    // These rules apply only to a type coming from a control; value then points to the new type
    // while validating, and m_type is still compared as the old one.
    if (column == KNOPP_TYPE && (flags & VXC_FROM_CONTROL) != 0 && value != nullptr) {
        const int type = *static_cast<std::int32_t*>(value);
        if ((flags & VXC_VALIDATE) != 0) {
            if (IsEndNode() == 0 && IsEndOnlyType(type)) {
                Show(this, kInteriorEndType);
                return false;
            }
            // A cantilever end has no support to be wide or offset from, so both become 0. Going
            // from type 0 to 1 brings the width back to 300, while going from 1 to 3 leaves the
            // user's width alone.
            if (type == kSupportCantilever) {
                ChangeFloat(0, 0, nullptr, KNOPP_WIDTH);
                ChangeFloat(0, 0, nullptr, KNOPP_OFFSET);
            } else if (m_type == kSupportCantilever) {
                ChangeFloat(kDefaultWidth, 0, nullptr, KNOPP_WIDTH);
            }
        }
        // Drops the column links that the new type does not use. Going from 5 to 3 keeps the
        // column below and clears the one above; type 5 uses both and skips the step.
        if ((flags & VXC_AFTER) != 0 && type != kSupportColumnBoth) {
            if (type != kSupportColumnBelow && PeekLink(KNOPP_BELOW) != nullptr)
                ChangeLink(nullptr, 0, nullptr, KNOPP_BELOW);
            if (type != kSupportColumnAbove && PeekLink(KNOPP_ABOVE) != nullptr)
                ChangeLink(nullptr, 0, nullptr, KNOPP_ABOVE);
        }
    }
    return CKnuteOpplElem::OnColumnChange(value, flags, sender, column);
}

int CKnuteOpplKBElem::Validate() {
    if (IsEndNode() == 0 && IsEndOnlyType(m_type)) return kInteriorEndType;
    const CVxRecordList* list = GetOwnerList();
    // A node without a list is treated as the last one, so it needs no span to its right.
    const bool last = list == nullptr || list->IndexOf(this) == list->GetCount() - 1;
    if (!last && GetLink(KNOPP_MEMBER) == nullptr) return kNoSpanToTheRight;
    if ((UsesColumnBelow(m_type) && GetLink(KNOPP_BELOW) == nullptr) ||
        (UsesColumnAbove(m_type) && GetLink(KNOPP_ABOVE) == nullptr))
        return kColumnMissing;
    return 0;
}

float CKnuteOpplKBElem::GetSpringTotal() {
    float own = 0, below = 0, above = 0;
    return GetSpringShares(own, below, above);
}

float CKnuteOpplKBElem::GetSpringShares(float& own, float& below, float& above) {
    // The own spring counts for every support type, the columns only where the type uses them. A
    // link that yields no CSoylOpplVxElem adds 0.
    double kOwn = m_spring, kBelow = 0, kAbove = 0;
    if (UsesColumnBelow(m_type))
        if (auto* c = DynamicDowncast<CSoylOpplVxElem>(GetLink(KNOPP_BELOW)))
            kBelow = c->GetRotationalSpring();
    if (UsesColumnAbove(m_type))
        if (auto* c = DynamicDowncast<CSoylOpplVxElem>(GetLink(KNOPP_ABOVE)))
            kAbove = c->GetRotationalSpring();
    const double total = kOwn + kBelow + kAbove;
    // Guards the division. With an own spring of 1e9 and a column below of 3e9, the total is 4e9
    // and the shares are 0.25, 0.75 and 0.
    if (total > 0) {
        own = static_cast<float>(kOwn / total);
        below = static_cast<float>(kBelow / total);
        above = static_cast<float>(kAbove / total);
    } else {
        own = 0;
        below = 1;
        above = 0;
    }
    return static_cast<float>(total);
}
