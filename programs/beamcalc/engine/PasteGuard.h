// What every paste of the timber input shares: a scratch record of the kind a paste would make,
// whose column dictionary tells the limits the pasted values must keep before anything changes,
// and the one undo action that a paste's changes make together.
#pragma once

#include <cstdint>
#include <string>

class CPxtDocument;
class CVxRecord;
class CVxRecordList;

// The paste-failed text every timber clipboard shows.
inline constexpr const char* kTextPasteFailed = "Dette gikk til @&* @@\xC2\xA3$!";
// The undo label of a paste ("Skrive data").
inline constexpr unsigned kPasteAction = 27446;

// A record made by the list's factory for the type value, put into the list's document (so the
// program's limits apply) but not into the list; deleted with the probe.
class CPasteProbe {
public:
    CPasteProbe(CVxRecordList* list, int typeValue = -1, int column = -1);
    // Takes a record made elsewhere, put into the document of the list it would live in.
    CPasteProbe(CVxRecord* record, CVxRecordList* home);
    ~CPasteProbe();
    CPasteProbe(const CPasteProbe&) = delete;
    CPasteProbe& operator=(const CPasteProbe&) = delete;

    CVxRecord* Get() const { return m_record; }
    // A finite value the column's limits accept (false for a column of another type).
    bool FloatFits(int column, float value) const;
    bool IntFits(int column, std::int32_t value) const;

private:
    CVxRecord* m_record = nullptr;
};

// Opens the undo action unless one is open already (the caller's then holds the changes);
// Cancel rolls back what was recorded, the destructor closes the action.
class CPasteAction {
public:
    explicit CPasteAction(CPxtDocument* document, unsigned label = kPasteAction);
    ~CPasteAction();
    CPasteAction(const CPasteAction&) = delete;
    CPasteAction& operator=(const CPasteAction&) = delete;
    void Cancel();

private:
    CPxtDocument* m_document = nullptr;
    bool m_own = false;
};
