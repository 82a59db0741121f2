// What the property dialogs of the beam editor (span, support, single load) decide without a
// toolkit: the undo action one OK makes, which fields a support type or load type opens, the name
// lists of the section and column choices, the span number of a load, and the copy of the edited
// values into the other selected supports or loads.
//
// One OK is one undo action "Egenskaper..." (27443). While it is open the undo list is held (its
// disable counter raised), so the actions the controls begin and end as they commit do not open
// or close on their own and all their changes join this one. Every way out lowers the counter
// again and either keeps the action or rolls it back.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/data/VxUndoList.h"

class CPxtDocument;
class CVxDataDestination;
class CVxRecord;
class CVxRecordList;
class CVxUndoAction;

class CPropertyEditAction {
public:
    explicit CPropertyEditAction(CPxtDocument* document) : m_document(document) {}
    // Still open: rolled back.
    ~CPropertyEditAction();
    CPropertyEditAction(const CPropertyEditAction&) = delete;
    CPropertyEditAction& operator=(const CPropertyEditAction&) = delete;

    // Opens the action (or, when one is open already, joins it) and holds the undo list. False
    // when this one is open already (a second OK never opens a second action) or without a
    // document.
    bool Begin();
    // Lets go of the list and keeps what was recorded.
    void End();
    // Lets go of the list and rolls back what was recorded (all of it when the action is this
    // one's own; a joined action keeps what it holds).
    void Cancel();
    bool IsOpen() const { return m_open; }
    // After End: whether a new action with changes was kept.
    bool Changed() const { return m_changed; }

private:
    void Release();

    CPxtDocument* m_document;
    bool m_open = false;
    bool m_own = false;
    bool m_changed = false;
    const CVxUndoAction* m_before = nullptr;
    // Held while open: the dialog's writes join the action instead of opening their own.
    std::optional<CVxUndoDisable> m_joined;
};

// ---- enabling rules ----

// Which fields of the support dialog are open. `applies` is false for a type code the rules do
// not know (the fields then stay as they were).
struct SupportFieldStates {
    bool applies = false;
    bool below = false;
    bool above = false;
    bool width = false;
    bool offset = false;
};
// In several-objects mode only the type may change. Otherwise: a cantilever end (0) closes all
// four; free (1) and fixed (6) close both columns; 3 opens the column below, 4 the one above, 5
// both; for 1, 3, 4, 5 and 6 the width is open and the offset only at the first and last node.
SupportFieldStates SupportFieldsFor(int type, bool endNode, bool several);

// Which fields of the load dialog are open: type and span unless several objects are edited;
// the position unless several or uniform (0); extent and intensity 2 only for a trapezoid (3);
// intensity 1 always.
struct LoadFieldStates {
    bool type = false;
    bool span = false;
    bool position = false;
    bool extent = false;
    bool intensity2 = false;
};
LoadFieldStates LoadFieldsFor(int type, bool several);
// The fields a load type has no use for, which OK writes as 0: a uniform load starts at 0 and has
// no second intensity; point and moment loads have no second intensity.
struct LoadZeroedFields {
    bool position = false;
    bool intensity2 = false;
};
LoadZeroedFields LoadZeroedFieldsFor(int type);
// The unit of intensity 1 for the load type: "kN" for a point load, "kNm" for a moment, else
// "kN/m".
const char* LoadIntensityUnit(int type);

// ---- names and links ----

// The beam's named records (cross-section geometries, column and wall geometries, materials)
// keep their names in this column.
inline constexpr int kNameColumn = 0;

// The names of the list's records in list order.
std::vector<std::string> RecordNames(const CVxRecordList* list);
// The name of the record the link column of `record` points to; empty when none.
std::string LinkedName(CVxRecord* record, int linkColumn);
// The record of the list with exactly that name; null for an empty or unknown name.
CVxRecord* FindRecordByName(CVxRecordList* list, const std::string& name);
// The choices of a name list: the names of the list, led by an empty entry when no link is
// allowed, or when the record has none now (so that the list can show what the record holds).
std::vector<std::string> NameChoices(const CVxRecordList* list, bool noneAllowed,
                                     const std::string& current);

// ---- the span of a load ----

// The load's span as the dialog shows it: its index in the member list + 1, 0 without a span.
int LoadSpanNumber(CVxRecord* load, const CVxRecordList* members);

// ---- the copy to the other selected objects (change flags 0x103800) ----

// Writes the edited node's support type into every other node. A type that belongs to the beam
// ends (cantilever end, fixed) is not written into an inner node; answers how many nodes kept
// their type for that reason.
int CopySupportType(CVxRecord* edited, const std::vector<CVxRecord*>& others,
                    CVxDataDestination* sender);
// Writes the edited load's intensity 1 into every other load; a trapezoidal load also takes
// intensity 2: the edited trapezoid's intensity 2 and extent, else the edited load's intensity 1.
void CopyLoadValues(CVxRecord* edited, const std::vector<CVxRecord*>& others,
                    CVxDataDestination* sender);
