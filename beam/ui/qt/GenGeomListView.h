// The list form of the cross-section geometries (234): name and section type.
#pragma once

#include <memory>

#include "beam/ui/BeamFormBindings.h"
#include "beam/ui/qt/BeamListView.h"
#include "statics/BeamFormInfos.h"

class CGenGeomListView : public CBeamListView {
public:
    static constexpr int kTemplateId = 234;
    explicit CGenGeomListView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CGenGeomListView() override;

    std::unique_ptr<CSpreadControl> MakeListControl(CSpreadSheet* sheet) override;
    // A new geometry from the section list (its kind as the program type asks), its form shown.
    void InsertRecord() override;

protected:
    void SetupMoreColumns(CSpreadControl& grid) override;
    double GetNameWidth() const override { return 0; }

private:
    CGenGeomListInfo m_info;
};
