// The list form of the column and wall geometries (232).
#pragma once

#include <memory>

#include "beam/ui/BeamFormBindings.h"
#include "beam/ui/qt/BeamListView.h"
#include "statics/BeamFormInfos.h"

class CSoylGeomListView : public CBeamListView {
public:
    static constexpr int kTemplateId = 232;
    explicit CSoylGeomListView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CSoylGeomListView() override;

private:
    CSoyleGeomListInfo m_info;
};
