// The value of a link column, embedded in the linking record, and the back-reference its target
// keeps. Every link with a target has exactly one back-reference (linking record, column) at the
// target, and every back-reference has its link.
#pragma once

class CVxRecord;

// A plain value kept inside the record (written in place, never as an object of its own).
struct CVxRecordPtr {
    CVxRecord* m_pTarget = nullptr;
    // The target's index in its owner list as of the last save or load; -1 after every SetLink.
    int m_nIndex = -1;
    // Where the target keeps this link's back-reference (a hint the target checks before use),
    // so that the back-reference goes in constant time; -1 when not known.
    signed int m_nBackRefSlot : 31 = -1;
    // Whether the link and its target were records of one document when the link was made (its
    // back-reference says the same): while that document is torn down, neither tells the other
    // it goes.
    unsigned int m_bSameDocument : 1 = 0;
};

// One back-reference: the record whose link column points at the record that keeps it.
struct CVxRecordRef {
    CVxRecord* m_pRecord = nullptr;
    int m_nColumn = 0;
    bool m_bSameDocument = false;  // as the link's
};
