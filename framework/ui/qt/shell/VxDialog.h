// The framework's dialog: a template dialog whose controls the form data wraps when it opens,
// with tool tips from the controls' strings, the status-bar help of the focused control, a help
// descriptor for the docking help pane and the document the dialog works on.
#pragma once

#include <memory>

#include "framework/ui/qt/forms/VxFormData.h"
#include "framework/ui/qt/shell/VxTemplateDialog.h"

class CTegneInfo;
class CVxDocument;
class CVxRecord;

class CVxDialog : public CVxTemplateDialog {
public:
    // `gridOption`: given to the grids of the template.
    CVxDialog(int templateId, bool gridOption, QWidget* parent);
    ~CVxDialog() override;

    CVxFormData& GetFormData() { return m_formData; }
    CVxDocument* GetDocument() const { return m_pDocument; }
    void SetDocument(CVxDocument* document) { m_pDocument = document; }
    // The run record of the document; null without one.
    CVxRecord* GetRunRecord() const;
    int GetFormTextId() const { return m_formTextId; }
    void SetFormTextId(int id) { m_formTextId = id; }
    CTegneInfo* GetHelpDescriptor() const { return m_pHelp.get(); }
    void SetHelpDescriptor(std::unique_ptr<CTegneInfo> descriptor);

    // Shows the descriptor in the main window's help pane; a null descriptor does nothing.
    virtual void ShowHelp(CTegneInfo* descriptor, int formId, int formTextId, int fieldId,
                          int subId);
    // The wrapper of a template control (the form data's by default); the form data owns it.
    virtual CVxWnd* OnCreateControlObject(int id, QWidget* window);
    // Exchanges a float with the edit of the id: loading shows it formatted by the edit's data,
    // saving parses and checks the text (false after the edit's message, the focus on it).
    // Controls that are not framework edits are left alone (true).
    bool ExchangeEditFloat(bool saving, int id, float& value);

    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

protected:
    // Wraps the controls, gives them their tool tips and shows the help descriptor. Derived
    // dialogs call it first.
    bool OnInitDialog() override;

private:
    CVxFormData m_formData;
    CVxDocument* m_pDocument = nullptr;
    int m_formTextId = 0;
    std::unique_ptr<CTegneInfo> m_pHelp;
};
