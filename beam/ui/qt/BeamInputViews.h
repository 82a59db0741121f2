// The beam's input forms in the form pane of the three-pane frame, and what they leave to other
// parts of the program: the explanatory sketches of the help pane, the section-kind choice and
// the combination generation. Each form is registered under its run-time class name, which the
// model tree's data groups name (BeamGroupViews).
//
//   CGenMatKBAlfaView   (200) the beam material: E and density
//   CGenGeomView        (202) one general cross-section geometry
//   CSoylOpplVxView     (203) one column or wall geometry; the fields follow its type
#pragma once

#include <functional>
#include <memory>

#include "beam/ui/BeamFormBindings.h"
#include "framework/ui/ObjectItemView.h"
#include "framework/ui/PxtAlfaFormView.h"
#include "statics/BeamFormInfos.h"

class CPxtDocument;
class CStatBjelkVxRec;
class CTegneInfo;

// ---- what the forms ask of other parts ----

// The explanatory sketches the forms show in the help pane.
enum class BeamSketch {
    mainGeometry,       // CHovedGeomTegneInfo
    loadCase,           // CHovedLastTegneInfo
    columnRectangular,  // the column form, rectangular column
    columnCircular,     // the column form, circular column
    columnPlain,        // the column form, wall and general column
};
// The sketch maker, for a program that draws sketches of its own; without one (or when it gives
// none) a form shows the beam's sketch of the kind (the general column shows its text only).
using BeamSketchMaker = std::function<std::unique_ptr<CTegneInfo>(BeamSketch)>;
void SetBeamSketchMaker(BeamSketchMaker maker);
// The sketch of the kind: the maker's, else the beam's.
std::unique_ptr<CTegneInfo> MakeBeamSketch(BeamSketch kind);

// What the generate button runs instead of the combination-generation dialog (180), for tests
// and programs that generate otherwise; without it the dialog is run modally for the document.
using GenerateCombinationsHook = std::function<void(CPxtDocument&)>;
void SetGenerateCombinationsHook(GenerateCombinationsHook hook);
const GenerateCombinationsHook& GetGenerateCombinationsHook();

// Registers every input form and list form under its class name (once is enough).
void RegisterBeamInputViews();

// The beam run record of the view's document; null without one.
CStatBjelkVxRec* BeamRunOfView(const QWidget* view);
// Gives the edit of the id the focus with all its text selected and its start in view.
void FocusAndSelectAll(QWidget* form, int id);

// ---- the material ----

class CMatKBAlfaView : public CPxtAlfaFormView {
public:
    CMatKBAlfaView(int templateId, QWidget* parent);
};

class CGenMatKBAlfaView : public CMatKBAlfaView {
public:
    static constexpr int kTemplateId = 200;
    explicit CGenMatKBAlfaView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CGenMatKBAlfaView() override;

    void FillControls() override;
    CVxSpreadInfo* GetSpreadInfo() const override { return &m_info; }

private:
    mutable CGenMatKBInfo m_info;
};

// ---- one cross-section geometry ----

class CBasGeomView : public CObjectItemView {
public:
    using CObjectItemView::CObjectItemView;

    // The section list's form.
    void ShowOverview() override;
    // A new geometry from the section list (its kind chosen as the program type asks), its own
    // form then shown.
    void InsertRecord() override;
};

class CGenGeomView : public CBasGeomView {
public:
    static constexpr int kTemplateId = 202;
    explicit CGenGeomView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CGenGeomView() override;

    void FillControls() override;
    CVxSpreadInfo* GetSpreadInfo() const override { return &m_info; }
    // The selected section becomes the bound one; 0 without a group or a source.
    int SetDataGroup(CVxChangeView* group) override;
    // A section still named by default: the name field takes the focus, its text selected.
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

private:
    mutable CGenGeomInfo m_info;
};

// ---- one column or wall geometry ----

class CSoylOpplVxView : public CObjectItemView {
public:
    static constexpr int kTemplateId = 203;
    explicit CSoylOpplVxView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CSoylOpplVxView() override;

    void FillControls() override;
    void OnInitialUpdate() override;
    CVxSpreadInfo* GetSpreadInfo() const override { return &m_info; }
    int SetDataGroup(CVxChangeView* group) override;
    void ShowOverview() override;
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;
    // The help pane shows the sketch of the shown type.
    void ShowHelp(CTegneInfo* descriptor, int formId, int formTextId, int fieldId,
                  int subId) override;

    // The type the form shows: the type list's code of the chosen text, 3 (general) for a text
    // without a code.
    int GetShownType() const;
    // Shows, hides, enables and disables the fields for the shown type and picks its sketch.
    void ShowTypeFields();
    // The sketch now active (rectangular, circular or plain).
    BeamSketch GetActiveSketch() const { return m_activeSketch; }
    CTegneInfo* GetActiveSketchInfo() const;

private:
    void FillTypeCombo();

    mutable CSoylOpplVxInfo m_info;
    std::unique_ptr<CTegneInfo> m_rectangular;
    std::unique_ptr<CTegneInfo> m_circular;
    BeamSketch m_activeSketch = BeamSketch::columnPlain;
};
