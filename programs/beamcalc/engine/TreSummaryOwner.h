// The summary part of a timber beam's statics objects: the object owns one list, made through
// the run record's list factory (a plain list when the factory has none), that holds one result
// record of the summary class, made when a new object (not one being read or restored) is
// attached. The span keeps its member summary this way, the section point its section summary.
#pragma once

#include "framework/data/VxRecordList.h"
#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"

template <class TBase, class TSummary, int kList>
class TTreSummaryOwner : public TBase {
public:
    static constexpr int kListSummary = kList;

    void InitRecord() override {
        if (m_pSummary == nullptr) {
            CTekKjoringRec* run = GetTekRun(this);
            m_pSummary = run != nullptr ? run->CreateSubList(kListSummary) : nullptr;
            if (m_pSummary == nullptr) m_pSummary = new CVxRecordList;
            m_pSummary->SetOwnsFlag(1);
            this->AddSubList(m_pSummary);
        }
        TBase::InitRecord();
    }
    void OnAttached(bool openingOrUndoing) override {
        TBase::OnAttached(openingOrUndoing);
        if (!openingOrUndoing) EnsureSummary();
    }
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override {
        if (list != nullptr && list == m_pSummary) return new TSummary;
        return TBase::CreateListRecord(list, typeValue, column);
    }
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override {
        if (list != nullptr && list == m_pSummary) return classes.Add<TSummary>();
        TBase::GetListRecordClasses(list, classes);
    }
    CVxRecordList** GetSubListPtr(int listType) override {
        if (listType == kListSummary) return &m_pSummary;
        return TBase::GetSubListPtr(listType);
    }
    int GetSubListType(const CVxRecordList* list) const override {
        if (list != nullptr && list == m_pSummary) return kListSummary;
        return TBase::GetSubListType(list);
    }

    // The summary record; null when the list has none.
    TSummary* GetSummary() const {
        if (m_pSummary == nullptr || m_pSummary->GetCount() == 0) return nullptr;
        return DynamicDowncast<TSummary>(m_pSummary->GetHead());
    }

protected:
    // Makes the summary record when the list has none.
    void EnsureSummary() {
        if (m_pSummary != nullptr && m_pSummary->GetCount() == 0) FillListTo(m_pSummary, 1);
    }

    CVxRecordList* m_pSummary = nullptr;
};
