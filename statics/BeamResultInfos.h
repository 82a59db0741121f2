// The bindings of the beam's result tables, each bound for one combination or for the extremes of
// one kind (index 0 the ultimate, 1 the serviceability extremes):
//   CFeltKreftKBInfo   rows the spans (111); 0 the span length, 1-7 the span-force row's columns
//                      1-7 (list 124: the row linked to the combination, or the row at the index)
//   CForskyFeltKBInfo  rows the spans; 0, 1, 2 the displacement row's columns 2, 3, 1 ("fg",
//                      "fmax", "fmin"; list 145: the row of the combination, else the first row,
//                      the extremes over all serviceability combinations)
//   CTKombKBSnittInfo  rows the section points of one span (113); 0 the position x, 1-8 the
//                      groups of the section record (list 134 by combination, list 141 at the
//                      index) as shown (moments negated, sagging positive): V and M at the
//                      largest shown moment (columns 6, 5) and at the smallest (3, 2), then V and
//                      M at the largest shear (8, 9) and at the smallest (11, 12).
#pragma once

#include "framework/data/VxSpreadInfo.h"

class CVxRecordList;

// The shared part: a main source, and the sub-record of a row in one of its records' lists.
class CResultRowInfo : public CVxSpreadInfo {
public:
    CVxRecord* CreateSubRecord(int spreadColumn, CVxRecord* mainRecord) override;

protected:
    // Sets the main source and maps the row's record columns behind the main columns.
    void BindResults(CVxDataSource* root, CVxDataSource* main, CVxRecord* combination, int index,
                     int resultList, std::initializer_list<int> mainColumns,
                     std::initializer_list<int> resultColumns);
    // The record of the row's list without combination (the extremes).
    virtual CVxRecord* ExtremeRecord(CVxRecordList* list) const;

    CVxRecord* m_pCombination = nullptr;
    int m_index = -1;
    int m_resultList = 0;
};

class CFeltKreftKBInfo : public CResultRowInfo {
public:
    void BindMembers(CVxDataSource* root, CVxRecord* combination, int index);
};

class CForskyFeltKBInfo : public CResultRowInfo {
public:
    void Bind(CVxDataSource* root, CVxRecord* combination, int index);

protected:
    CVxRecord* ExtremeRecord(CVxRecordList* list) const override;
};

class CTKombKBSnittInfo : public CResultRowInfo {
public:
    // The section points of the span; the section records of the combination, or of the
    // extremes at the index when the combination is null.
    void BindSpan(CVxDataSource* root, CVxRecord* span, CVxRecord* combination, int index);
    // The same for the span at the index of the run record's member list; a span index outside
    // the list binds no rows.
    void BindSpanAt(CVxRecord* run, int spanIndex, CVxRecord* combination, int index);
};
