/*
 * Holds a property dialog's entries back until OK and then writes them to the record as one undo
 * action or not at all. OnInitDialog blocks the binding's writes. accept then runs PrepareOk,
 * ValidateControls, Begin, CommitControls and WriteAfterCommit in that order, and a false from
 * either of the last two cancels the action. Subclasses give the commit order and the enabling
 * rules; the checking and the committing pass skip the same controls, because both ask Commits.
 */
#include "beam/ui/qt/BeamPropDialog.h"

#include <QComboBox>

#include "framework/data/VxDataDestination.h"
#include "framework/data/VxMessageArgs.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxRecord.h"
#include "framework/ui/VxHost.h"
#include "framework/ui/qt/controls/VxComboBox.h"
#include "framework/ui/qt/controls/VxEdit.h"
#include "statics/StatBjelkVxRec.h"

// A null record is accepted here and gives the action a null document; OnInitDialog then returns
// false before the base class sets anything up.
CBeamPropDialog::CBeamPropDialog(int templateId, CVxRecord* record, bool several, QWidget* parent)
    : CBjelkeDialog(templateId, false, parent),
      m_pRecord(record),
      m_several(several),
      m_action(record != nullptr ? record->GetDocument() : nullptr) {}

// The walk starts at the record itself, so a run record gives itself back; null, or a chain of
// owners without a run, gives null.
CStatBjelkVxRec* CBeamPropDialog::RunOf(CVxRecord* record) {
    for (CVxRecord* r = record; r != nullptr; r = r->GetOwnerRecord())
        if (auto* run = DynamicDowncast<CStatBjelkVxRec>(r)) return run;
    return nullptr;
}

// The controls let go of the binding before it goes; an action still open is rolled back.
CBeamPropDialog::~CBeamPropDialog() {
    GetFormData().DetachControls();
}

bool CBeamPropDialog::OnInitDialog() {
    if (m_pRecord == nullptr || !CBjelkeDialog::OnInitDialog()) return false;
    // What the user enters stays in the controls until OK writes it all.
    GetFormData().SetFlag(VX_HOST_WRITEBLOCKED, true);
    UpdateEnabling();
    return true;
}

LRESULT CBeamPropDialog::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_VX_REPLACESOURCE && lParam != 0) {
        const CVxReplaceMainSourceData* data = ReplaceSourceArg::Unpack(lParam);
        // The edited record moves along only when this dialog's own binding is the one being
        // changed and its main source is still that record. Without this GetRecord would go on
        // returning the replaced record.
        if (data->info == &m_info && m_pRecord == m_info.GetMainSource())
            m_pRecord = data->replacing;
        return 0;  // the binding takes the new record itself
    }
    return CBjelkeDialog::OnMessage(message, wParam, lParam);
}

QComboBox* CBeamPropDialog::Combo(int id) const {
    return qobject_cast<QComboBox*>(GetDlgItem(id));
}

int CBeamPropDialog::GetChosenCode(int id) {
    auto* combo = dynamic_cast<CVxComboBox*>(GetFormData().FindControl(id));
    if (combo == nullptr || combo->GetItems() == nullptr) return -1;
    // The row in the combo box serves as the index into the item list, so both must keep the same
    // order. A missing control, no choice and a row beyond the list all give -1.
    const int index = combo->GetComboBox()->currentIndex();
    if (index < 0 || index >= combo->GetItems()->GetCount()) return -1;
    return combo->GetItems()->CodeAt(index);
}

void CBeamPropDialog::SetUpCodedCombo(int id, const std::vector<std::pair<int, unsigned>>& items) {
    auto* combo = dynamic_cast<CVxComboBox*>(GetFormData().FindControl(id));
    if (combo == nullptr) return;
    for (const auto& [code, text] : items) combo->AddItemFromResource(code, text);
    combo->SetCommitByIndex(true);
    combo->RefillList();
    // Connected after the fill, so the index changes of RefillList above do not run UpdateEnabling
    // through this connection. A second call for the same control would connect it twice.
    QObject::connect(combo->GetComboBox(), &QComboBox::currentIndexChanged, this,
                     [this] { UpdateEnabling(); });
}

void CBeamPropDialog::FillNames(int id, const std::vector<std::string>& names,
                                const std::string& current) {
    QComboBox* combo = Combo(id);
    if (combo == nullptr) return;
    // Clearing, adding and selecting would otherwise emit currentIndexChanged for choices the user
    // never made.
    const QSignalBlocker quiet(combo);
    combo->clear();
    for (const std::string& name : names) combo->addItem(QString::fromStdString(name));
    // A name that is not in the list gives index -1, which leaves nothing chosen, and
    // GetChosenName then returns an empty string. Case counts: "b1" does not select "B1".
    combo->setCurrentIndex(combo->findText(QString::fromStdString(current),
                                           Qt::MatchExactly | Qt::MatchCaseSensitive));
}

std::string CBeamPropDialog::GetChosenName(int id) const {
    QComboBox* combo = Combo(id);
    return combo != nullptr && combo->currentIndex() >= 0 ? combo->currentText().toStdString()
                                                          : std::string();
}

void CBeamPropDialog::EnableControl(int id, bool enable) {
    if (QWidget* w = GetDlgItem(id)) w->setEnabled(enable);
}

bool CBeamPropDialog::IsControlEnabled(int id) const {
    QWidget* w = GetDlgItem(id);
    return w != nullptr && w->isEnabled();
}

// Only edit fields are checked here; a refusal by another kind of control first shows in
// CommitControls, after the action has begun.
bool CBeamPropDialog::ValidateControls() {
    for (int id : CommitOrder()) {
        if (!Commits(id)) continue;
        auto* edit = dynamic_cast<CVxEdit*>(GetFormData().FindControl(id));
        if (edit != nullptr && edit->Validate(false) != 0) return false;
    }
    return true;
}

bool CBeamPropDialog::CommitControls() {
    // A refusal does not stop the loop: the remaining controls still commit, and accept rolls all
    // of it back.
    bool committed = true;
    for (int id : CommitOrder()) {
        if (!Commits(id)) continue;
        CVxWnd* control = GetFormData().FindControl(id);
        if (control != nullptr && control->OnMessage(WM_VX_COMMIT, 0, 0) != 0) committed = false;
    }
    return committed;
}

void CBeamPropDialog::accept() {
    // An earlier OK of several-objects mode is waiting for the figure: nothing more.
    if (m_action.IsOpen()) return;
    // Emptied for each attempt, so a field forced by an earlier, refused OK is not committed while
    // disabled in this one.
    m_forced.clear();
    if (!PrepareOk() || !ValidateControls()) return;
    if (!m_action.Begin()) return;
    CVxFormData& form = GetFormData();
    // The controls keep their texts while the record changes under them, and when it is put
    // back after a refusal the user's entries are still there to be corrected.
    const bool wasBusy = (form.GetFlags() & VX_HOST_BUSY) != 0;
    form.SetFlag(VX_HOST_BUSY, true);
    const bool taken = CommitControls() && WriteAfterCommit();
    // The rollback must come before the busy flag is restored below, while the controls still hold
    // on to their texts.
    if (!taken) m_action.Cancel();
    form.SetFlag(VX_HOST_BUSY, wasBusy);
    if (!taken) return;
    if (!m_several) m_action.End();
    CVxDialog::accept();
}
