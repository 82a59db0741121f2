// The pointers that travel in the parameters of the private window messages (VxMessageIds.h).
// Senders pack them and receivers unpack them only through the aliases below (Pack and Unpack), so
// this is the one place where a pointer becomes a WPARAM, LPARAM or LRESULT and back. A payload
// belongs to the sender and lives while the message is handled; a receiver never keeps or frees it.
// A null pointer travels as 0 and comes back null.
//
// Which message carries which pointer where (the other parameters hold plain numbers):
//
//   message                    wParam                    lParam (or answer)
//   WM_VX_ATTACH               spread-info column        CVxSpreadInfo*
//   WM_VX_DATACHANGED          0                         const CVxUpdateData*
//   WM_VX_ROWSINSERTED         0                         const CVxRecordRow*
//   WM_VX_ROWSREMOVED          0                         const CVxRecordRange*
//   WM_VX_SOURCEEVENT7         0                         const CVxSelectRange*
//   WM_VX_SOURCERESET          0                         CVxRecordList*, the reordered list
//   WM_VX_CREATECONTROL        control id                QWidget*, the child; answer: the CVxWnd*
//                                                        made for it, or null
//   WM_VX_VALIDATE,            as the message says       the sending control or grid
//   WM_VX_COMMITTED,                                     (CVxMessageTarget*)
//   WM_VX_ROWENTERED,
//   WM_VX_ROWLEFT
//   WM_VX_LISTEVENT            const CVxDataCell*        the sending grid (CVxMessageTarget*)
//   WM_VX_REPLACESOURCE        0                         const CVxReplaceMainSourceData*
//   WM_VX_DISCONNECTSOURCE     0                         const CVxDisconnectSourceData*
//   WM_VX_VALIDITYCHANGED      1                         const CTreeItemRef*, or 0 for all items
//   WM_VX_CURRENTRECORD        CVxRecord*, or 0          the grid's dialog id, or the sending
//                                                        CVxDrawObject*
//
// An update hint (CVxDocument::UpdateAllViews) reaches the views as the message of its number
// with wParam 1 and the hint object in lParam: a control or grid (CVxMessageTarget*, read with
// SenderArg) for WM_VX_REFRESH, WM_VX_VALUEWRITTEN and WM_VX_COMMITTED; the table document
// (CPxtDocument*) for WM_VX_TABLECLOSING and WM_VX_TABLECHANGED; a record or 0 for
// WM_VX_PROFILECHANGED and WM_VX_OBJECTSELECTED; for WM_VX_DATAREDRAW a record, 0, or the grid
// that pasted, which is a message target and not a CObject, so only what a record sent may be
// asked its kind; the drawn object (CVxDrawObject*) for a drawing view's hint 1; the tree view
// (a message target) for WM_VX_TREECHANGED.
#pragma once

#include "platform/message.h"

class CObject;
class CPxtDocument;
class CTreeItemRef;
class CVxDataCell;
class CVxDrawObject;
class CVxMessageTarget;
class CVxRecord;
class CVxRecordList;
class CVxSpreadInfo;
class CVxWnd;
class QWidget;
struct CVxDisconnectSourceData;
struct CVxRecordRange;
struct CVxRecordRow;
struct CVxReplaceMainSourceData;
struct CVxSelectRange;
struct CVxUpdateData;

// A pointer to T in a message parameter of type Param (WPARAM, LPARAM or the answer, LRESULT) and
// back. T carries the constness the receiver gets; a sender may pack a pointer to const.
template <class T, class Param>
struct CVxMessageArg {
    static Param Pack(const T* p) { return reinterpret_cast<Param>(p); }
    static T* Unpack(Param value) { return reinterpret_cast<T*>(value); }
};

// The sending control or grid. Not const: the host sends the control messages back
// (WM_VX_VALIDATE).
using SenderArg = CVxMessageArg<CVxMessageTarget, LPARAM>;
// WM_VX_ATTACH.
using SpreadInfoArg = CVxMessageArg<CVxSpreadInfo, LPARAM>;
// The notices of a data destination.
using UpdateDataArg = CVxMessageArg<const CVxUpdateData, LPARAM>;
using RecordRowArg = CVxMessageArg<const CVxRecordRow, LPARAM>;
using RecordRangeArg = CVxMessageArg<const CVxRecordRange, LPARAM>;
using SelectRangeArg = CVxMessageArg<const CVxSelectRange, LPARAM>;
using ReorderedListArg = CVxMessageArg<CVxRecordList, LPARAM>;
// The notices of a spread info.
using ReplaceSourceArg = CVxMessageArg<const CVxReplaceMainSourceData, LPARAM>;
using DisconnectSourceArg = CVxMessageArg<const CVxDisconnectSourceData, LPARAM>;
// WM_VX_CREATECONTROL: the child in, the control made for it out.
using ChildWindowArg = CVxMessageArg<QWidget, LPARAM>;
using CreatedControlArg = CVxMessageArg<CVxWnd, LRESULT>;
// WM_VX_LISTEVENT.
using DataCellArg = CVxMessageArg<const CVxDataCell, WPARAM>;
// WM_VX_VALIDITYCHANGED.
using TreeItemArg = CVxMessageArg<const CTreeItemRef, LPARAM>;
// WM_VX_CURRENTRECORD.
using CurrentRecordArg = CVxMessageArg<CVxRecord, WPARAM>;
using DrawObjectArg = CVxMessageArg<CVxDrawObject, LPARAM>;
// Update hints: any object, compared only; a record as an object whose kind can be asked; the
// table document.
using HintObjectArg = CVxMessageArg<const void, LPARAM>;
using HintRecordArg = CVxMessageArg<const CObject, LPARAM>;
using TableDocumentArg = CVxMessageArg<const CPxtDocument, LPARAM>;
