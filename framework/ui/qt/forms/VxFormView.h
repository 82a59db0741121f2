// The framework's form view: a scrolling view of a form template whose controls the form data
// wraps at the initial update. It answers the controls' queries as their host, shows the form's
// help descriptor in the help pane, stretches its grids with the window, passes update hints on,
// and routes the Edit menu and the table commands to the focused control.
#pragma once

#include <QScrollArea>
#include <memory>
#include <string>

#include "framework/ui/qt/forms/VxFormData.h"
#include "framework/ui/qt/shell/VxWnd.h"

class CPxtDocument;
class CTegneInfo;
class CVxChangeView;
class CVxRecord;

class CVxFormView : public QScrollArea, public CVxWnd {
public:
    // `gridOption`: given to the grids of the template.
    CVxFormView(int templateId, bool gridOption, QWidget* parent = nullptr);
    ~CVxFormView() override;

    // The widget the template is built on.
    QWidget* GetForm() const { return m_form; }
    int GetTemplateId() const { return m_templateId; }
    CVxFormData& GetFormData() { return m_formData; }
    CPxtDocument* GetDocument() const { return m_pDocument; }
    // Makes the view one of the document's views.
    void SetDocument(CPxtDocument* document);
    int GetFormTextId() const { return m_formTextId; }
    void SetFormTextId(int id) { m_formTextId = id; }
    int GetHelpContextId() const { return m_helpContextId; }
    void SetHelpContextId(int id) { m_helpContextId = id; }
    CTegneInfo* GetHelpDescriptor() const { return m_pHelp.get(); }
    void SetHelpDescriptor(std::unique_ptr<CTegneInfo> descriptor);

    // Shows the descriptor in the main window's help pane; a null descriptor does nothing.
    virtual void ShowHelp(CTegneInfo* descriptor, int formId, int formTextId, int fieldId,
                          int subId);
    // Called by the model tree when it selects the view's data group; 1.
    virtual int SetDataGroup(CVxChangeView* group) { return (void)group, 1; }
    virtual int GetDataGroupIndex() const { return m_formData.GetDataGroupIndex(); }
    // Takes the focus from a control inside the view, so that its pending input is committed.
    virtual void TakeFocus();
    virtual int OnBoundListChanged(int first, int second) { return (void)first, (void)second, 0; }
    // Which locked field the id names and why it is locked, as told to a user who types into
    // it; empty where the field's own words do (its label, and that it cannot be changed).
    virtual std::string LockedFieldMessage(int id) { return (void)id, std::string(); }
    // Wraps the controls and shows the help descriptor (the view is shown and sized by then).
    virtual void OnInitialUpdate();
    // F1: the help file at the view's help context; false without one.
    bool OnCommandHelp();

    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;
    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(CVxCmdUI& ui) override;

protected:
    // An update hint from the document (a message with wParam 1): a control's refresh shows the
    // view's control of that id again; the data hints go on to the view itself.
    virtual void OnUpdate(unsigned hint, LPARAM object);
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Sizes the form to the pane as its flags ask, after flowing its sections.
    void StretchControls();
    void FlowSections();

    int m_templateId;
    QWidget* m_form;
    CVxFormData m_formData;
    CPxtDocument* m_pDocument = nullptr;
    int m_formTextId = 0;
    int m_helpContextId = 0;
    std::unique_ptr<CTegneInfo> m_pHelp;
    bool m_fitting = false;
};

// The run record of the view's document; null without a document.
CVxRecord* GetRunRecordOfView(const QWidget* view);
