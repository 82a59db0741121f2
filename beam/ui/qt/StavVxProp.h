// The span dialog 229 "Felt egenskaper" of the beam editor: the span's length, its distance to
// the axis and its section, picked from the sections there are.
#pragma once

#include <memory>
#include <vector>

#include "beam/ui/qt/BeamPropDialog.h"

class CVxRecord;

namespace Ui {
class StavVxProp;
}  // namespace Ui

class CStavVxProp : public CBeamPropDialog {
public:
    CStavVxProp(CVxRecord* member, QWidget* parent = nullptr);
    ~CStavVxProp() override;

protected:
    void BindControls() override;
    std::vector<int> CommitOrder() const override { return {1036, 1084}; }
    bool WriteAfterCommit() override;

private:
    std::unique_ptr<Ui::StavVxProp> m_ui;
};
