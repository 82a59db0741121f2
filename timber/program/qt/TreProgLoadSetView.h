// The form "Lastvirkninger" (128) of the timber programs of one member or one joint: the grid 2002
// of the run record's load sets (a joint's force sets), one row a load set, with the columns the
// program gives, each headed by its short text and unit; one of them the load-duration class,
// chosen from its list of five classes and stored as the item's number. The help pane shows the
// form's help text and the program's force sketch.
#pragma once

#include <memory>
#include <vector>

#include "framework/data/VxRecord.h"
#include "framework/ui/qt/forms/PxtAlfaFormView.h"

class CSpreadControl;
class CTegneInfo;
class CVxRecord;

class CTreProgLoadSetView : public CPxtAlfaFormView {
public:
    static constexpr int kTemplateId = 128;
    static constexpr int kGrid = 2002;

    // A grid column: its number, the text of its spread column, its short text and unit (0:
    // none) for the header, and the spread column it shows.
    struct Column {
        int column;
        unsigned text, header, unit;
        int spread;
    };
    // The program's grid: its columns, the duration class's column and whether the class is only
    // chosen from its drop-down list (not typed).
    struct Layout {
        std::vector<Column> columns;
        int durationColumn;
        bool durationListOnly;
    };

    CTreProgLoadSetView(Layout layout, QWidget* parent);

    // Binds the grid's columns to the load sets, then fills it.
    void OnInitialUpdate() override;
    void FillControls() override;
    CSpreadControl* GetGrid() const;

protected:
    // Once the program's form is made: the help text and context, the force sketch and the
    // document.
    void SetUpForm(CPxtDocument* document, std::unique_ptr<CTegneInfo> sketch);
    // Binds the program's binding to the load sets of the run record (null without one).
    virtual void BindRunRecord(CVxRecord* run) = 0;

private:
    Layout m_layout;
};

// The form over the program's binding of the load sets, `Info`, bound to the run record as the
// program's record `As` finds in it.
template <class Info, auto As>
class CTreProgLoadSetViewOf : public CTreProgLoadSetView {
public:
    using CTreProgLoadSetView::CTreProgLoadSetView;
    ~CTreProgLoadSetViewOf() override {
        // Before the binding goes.
        GetFormData().DetachControls();
    }

    CVxSpreadInfo* GetSpreadInfo() const override { return &m_info; }

protected:
    void BindRunRecord(CVxRecord* run) override { m_info.BindRecord(As(run)); }

private:
    mutable Info m_info;
};
