// The node of the continuous beam (list 115): a support (or a free cantilever end) at x mm from
// the beam start, owning the span to its right. It keeps the support type, width and offset (mm),
// an additional rotational spring (N·mm per radian) and the links to its span and to the column or
// wall geometries below and above it, and gives the analysis its total rotational spring.
#pragma once

#include "statics/KnuteOpplElem.h"

enum KnuteOpplKBColumn {
    KNOPP_FLAG_A = 3,
    KNOPP_FLAG_B = 4,
    KNOPP_SPRING = 5,  // additional rotational spring Fjk, N·mm/rad
    KNOPP_OFFSET = 6,  // offset of the beam end from the support centre, mm
    KNOPP_WIDTH = 7,   // support width Xb, mm
    KNOPP_TYPE = 8,
    KNOPP_MEMBER = 9,  // the span to the right (list 111)
    KNOPP_ABOVE = 10,  // column geometry above (list 1235)
    KNOPP_BELOW = 11,  // column geometry below (list 1235)
};

// Support types (column 8); display texts are strings 1043 + type.
enum SupportType {
    kSupportCantilever = 0,
    kSupportFree = 1,
    kSupportSpring = 2,
    kSupportColumnBelow = 3,
    kSupportColumnAbove = 4,
    kSupportColumnBoth = 5,
    kSupportFixed = 6,
};

class CKnuteOpplKBElem : public CKnuteOpplElem {
    VX_DECLARE_SERIAL(CKnuteOpplKBElem)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    // Reading refuses a support type outside the seven (a damaged file), with the archive error.
    void Serialize(CArchive& ar) override;
    CVxRecord* ResolveLink(int column, int storedIndex) override;
    // The beam's result records of the node: displacements (139, 140, 143) and support forces
    // (137, 138, 142) per load case, per combination and as extremes.
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override;
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;
    bool OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                        int column) override;

    void OnAttached(bool openingOrUndoing) override;
    void OnDetached(bool closingOrUndoing) override;

    int GetSupportType() const { return m_type; }
    // The support code the spans pack into their end code: the support type (0 a cantilever end).
    int GetSupportCode() override { return m_type; }
    // 0 when the node is sound, else the message id: 5171 a cantilever end or fixed support
    // inside the beam, 1808 no span to the right of a node other than the last, 1809 a column
    // support without its column.
    int Validate();
    // The node's rotational spring, N·mm/rad: its own spring plus the columns its type uses.
    float GetSpringTotal();
    // The total, and the parts of the own spring, the column below and the column above; a total
    // not above 0 gives the whole moment to the column below (0, 1, 0).
    float GetSpringShares(float& own, float& below, float& above);
    // 1 when the node is the first or the last of its list.
    int IsEndNode() const;
    // For an inner node of type 0 or 6: 1 without applying; applying makes it free (1) and
    // answers -1. Otherwise 0.
    int FixInteriorType(bool apply);

    // The support of a node as a whole (columns 8, 3, 4, 5, 6, 7, 11, 10: type, the two flags,
    // spring, offset, width and the column links), for moving a beam end from one node to another.
    struct SupportData {
        std::int32_t type = kSupportFree, flagA = 1, flagB = 0;
        float spring = 0, offset = 0, width = 300;
        CVxRecord *below = nullptr, *above = nullptr;
    };
    SupportData GetSupportData();
    // Writes the support with the change flags (type first, so its rules see the new type).
    void ChangeSupportData(const SupportData& data, std::uint32_t flags);

    // Whether a support field (column below 11, above 10, width 7 or offset 6) is closed to the
    // user for the support type: the columns open only for the types that have them, the width
    // is closed on a cantilever end, the offset open only at an end node of types 1, 3, 4, 5, 6.
    static bool IsSupportFieldLocked(int nodeColumn, int type, bool endNode);

    static bool IsEndOnlyType(int type) {
        return type == kSupportCantilever || type == kSupportFixed;
    }
    static bool UsesColumnBelow(int type) {
        return type == kSupportColumnBelow || type == kSupportColumnBoth;
    }
    static bool UsesColumnAbove(int type) {
        return type == kSupportColumnAbove || type == kSupportColumnBoth;
    }

    std::int32_t m_flagA = 1, m_flagB = 0;
    float m_spring = 0, m_offset = 0, m_width = 300;
    std::int32_t m_type = kSupportFree;
    CVxRecordPtr m_member, m_above, m_below;

private:
    static const CVxSubListTable<CKnuteOpplKBElem> kSubLists;
};
