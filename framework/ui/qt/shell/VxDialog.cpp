/*
 * Ties a template dialog to its form data: controls are wrapped through OnCreateControlObject,
 * attached when the dialog opens and detached when it goes. Messages the dialog does not answer
 * itself pass on to the form data, and a focus message refreshes both the help pane and the
 * control's own help.
 */
#include "framework/ui/qt/shell/VxDialog.h"

#include "framework/data/PxtDocument.h"
#include "framework/data/VxMessageArgs.h"
#include "framework/data/VxMessageIds.h"
#include "framework/output/TegneInfo.h"
#include "framework/ui/qt/controls/VxEdit.h"
#include "framework/ui/qt/shell/HelpDockingWnd.h"

CVxDialog::CVxDialog(int templateId, bool gridOption, QWidget* parent)
    : CVxTemplateDialog(templateId, parent), m_formData(gridOption) {}

CVxDialog::~CVxDialog() {
    // Runs while the form data and the base dialog with its windows still exist; both are
    // destroyed only after this body.
    m_formData.DetachControls();
}

CVxRecord* CVxDialog::GetRunRecord() const {
    const auto* doc = dynamic_cast<const CPxtDocument*>(m_pDocument);
    return doc != nullptr ? doc->GetRunRecord() : nullptr;
}

void CVxDialog::SetHelpDescriptor(std::unique_ptr<CTegneInfo> descriptor) {
    m_pHelp = std::move(descriptor);
}

void CVxDialog::ShowHelp(CTegneInfo* descriptor, int formId, int formTextId, int fieldId,
                         int subId) {
    ShowHelpInPane(descriptor, formId, formTextId, fieldId, subId);
}

CVxWnd* CVxDialog::OnCreateControlObject(int id, QWidget* window) {
    return m_formData.CreateControl(id, window);
}

bool CVxDialog::OnInitDialog() {
    m_formData.AttachControls(this);
    m_formData.SetToolTips();
    if (m_pHelp) {
        const int focused = m_formData.GetFocusedControlId(false);
        // With no control focused yet the field id is 0, never a negative one.
        ShowHelp(m_pHelp.get(), GetTemplateId(), m_formTextId, focused > 0 ? focused : 0, -1);
        m_pHelp->m_pDocument = m_pDocument;
    }
    return true;
}

bool CVxDialog::ExchangeEditFloat(bool saving, int id, float& value) {
    // A missing control gives null here just as a foreign one does, so an absent id also counts as
    // success and leaves the value untouched.
    auto* edit = dynamic_cast<CVxEdit*>(m_formData.FindControl(id));
    if (edit == nullptr) return true;
    if (!saving) {
        edit->SetFloatText(value);
        return true;
    }
    return edit->GetFloatValue(value);
}

LRESULT CVxDialog::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_VX_CREATECONTROL:
            return CreatedControlArg::Pack(
                OnCreateControlObject(static_cast<int>(wParam), ChildWindowArg::Unpack(lParam)));
        case WM_VX_FOCUS:
            if (m_pHelp)
                ShowHelp(m_pHelp.get(), GetTemplateId(), m_formTextId,
                         m_formData.GetFocusedControlId(false), static_cast<int>(wParam));
            m_formData.ShowControlHelp(static_cast<int>(wParam), {});
            return 0;
        default:
            return m_formData.OnMessage(message, wParam, lParam);
    }
}
