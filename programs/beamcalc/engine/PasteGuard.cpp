/*
 * Supplies two scoped helpers for pasting. A probe lends the column limits of a scratch record to
 * the value tests, which answer false when there is no record or no such column. An action gathers
 * the changes of a paste into one undo step.
 */
#include "programs/beamcalc/engine/PasteGuard.h"

#include <cmath>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxColInfo.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxUndoList.h"

CPasteProbe::CPasteProbe(CVxRecordList* list, int typeValue, int column) {
    if (list == nullptr) return;
    m_record = list->CreateRecord(typeValue, column);
    if (m_record == nullptr) return;
    m_record->SetOwnerList(list);
    m_record->SetDocument(list->GetDocument());
}

CPasteProbe::CPasteProbe(CVxRecord* record, CVxRecordList* home) : m_record(record) {
    if (m_record == nullptr) return;
    m_record->SetOwnerList(home);
    m_record->SetDocument(home != nullptr ? home->GetDocument() : nullptr);
}

CPasteProbe::~CPasteProbe() {
    if (m_record == nullptr) return;
    // The record points at a list that does not hold it, so the link is cut before the record is
    // deleted.
    m_record->SetOwnerList(nullptr);
    CVxRecord::Delete(m_record);
}

bool CPasteProbe::FloatFits(int column, float value) const {
    const CVxColInfo* info = m_record != nullptr ? m_record->GetColInfo(column) : nullptr;
    // The finite test stands before the limits, so NaN and infinity are refused whatever the
    // limits are.
    return info != nullptr && info->m_type == VXCOL_FLOAT && std::isfinite(value) &&
           info->IsFloatValid(value);
}

bool CPasteProbe::IntFits(int column, std::int32_t value) const {
    const CVxColInfo* info = m_record != nullptr ? m_record->GetColInfo(column) : nullptr;
    return info != nullptr && info->m_type == VXCOL_INT && info->IsIntValid(value);
}

CPasteAction::CPasteAction(CPxtDocument* document, unsigned label) : m_document(document) {
    // True just when this object opened the action. Inside a caller's open action, Cancel and the
    // destructor do nothing, and rolling back stays with the caller.
    m_own = document != nullptr && !document->GetUndoList().HasOpenAction() &&
            document->GetUndoList().BeginAction(label);
}

CPasteAction::~CPasteAction() {
    if (m_own) m_document->GetUndoList().EndAction();
}

void CPasteAction::Cancel() {
    if (m_own) m_document->GetUndoList().CancelAction();
    m_own = false;
}
