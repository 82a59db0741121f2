// One load case (208): its name and its single loads (grid 2012). The computed self-weight case
// shows its loads read-only, the load type as plain text; a user load case takes input. A load
// case still named by default gets the focus in its name, the name selected.
#pragma once

#include "framework/ui/qt/forms/ObjectItemView.h"
#include "statics/BeamFormInfos.h"
#include "statics/EnkLastKBInfo.h"

class CSpreadControl;

class CLastKBAlfaView : public CObjectItemView {
public:
    static constexpr int kTemplateId = 208;
    static constexpr int kLoadGrid = 2012;
    static constexpr int kNameEdit = 1108;

    explicit CLastKBAlfaView(CPxtDocument* document, QWidget* parent = nullptr);
    // For the program layers' load-case forms.
    CLastKBAlfaView(CPxtDocument* document, int templateId, QWidget* parent);
    ~CLastKBAlfaView() override;

    void FillControls() override;
    // Binds the group's load case; the grid is read-only unless the group's graphic flags allow
    // load input (0x40000). 0 without a group or a source.
    int SetDataGroup(CVxChangeView* group) override;
    void ShowOverview() override;
    CVxSpreadInfo* GetSpreadInfo() const override { return &m_caseInfo; }
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

    CSpreadControl* GetLoadGrid() const;

private:
    // The load-type column: a drop-down list while editable, static text while read-only.
    void SetupLoadTypeColumn(CSpreadControl& grid);
    void SetupLoadGrid(CSpreadControl& grid);

    mutable CLastKBInfo m_caseInfo;
    CEnkLastKBInfo m_loadsInfo;
};
