// The section-force dialog of a section point (template 219 "Snittkrefter"): the span number and
// the section's distance from the span start, and the largest and smallest moment, shear force
// and deflection there, bound by mode (FindSectionValueRecords): modes 0 and 1 show the extreme
// sets, any other mode the given combination, whose deflections are shown only when it is a
// serviceability combination. The values are shown, not edited.
#pragma once

#include <memory>

#include "beam/ui/qt/BjelkeDialog.h"
#include "framework/data/VxSpreadInfo.h"

class CVxRecord;

namespace Ui {
class StaMinMaxDialog;
}

class CMinMaxDialog : public CBjelkeDialog {
public:
    CMinMaxDialog(CVxRecord* section, int spanIndex, int mode, CVxRecord* combination,
                  int templateId, QWidget* parent);
    ~CMinMaxDialog() override;

    // The bindings (null main source when the record is missing).
    CVxSpreadInfo& GetForceInfo() { return m_forces; }
    CVxSpreadInfo& GetDeflectionInfo() { return m_deflections; }

    // Shows the span and the distance; the base then binds the values.
    bool OnInitDialog() override;

protected:
    void BindControls() override;

private:
    CVxRecord* m_pSection;
    int m_spanIndex;
    int m_mode;
    CVxRecord* m_pCombination;
    float m_x;
    CVxSpreadInfo m_forces;
    CVxSpreadInfo m_deflections;
    std::unique_ptr<Ui::StaMinMaxDialog> m_ui;
};

class CStaMinMaxDialog : public CMinMaxDialog {
public:
    CStaMinMaxDialog(CVxRecord* section, int spanIndex, int mode, CVxRecord* combination,
                     QWidget* parent = nullptr)
        : CMinMaxDialog(section, spanIndex, mode, combination, 219, parent) {}
};
