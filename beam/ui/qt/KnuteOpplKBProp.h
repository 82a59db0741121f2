// The support dialog 230 "Opplegg egenskaper" of the beam editor: the support type, the columns
// below and above (picked from the columns there are), the support width and the offset from the
// support centre.
#pragma once

#include <memory>
#include <vector>

#include "beam/ui/qt/BeamPropDialog.h"

class CVxRecord;
class CVxRecordList;

namespace Ui {
class KnuteOpplKBProp;
}  // namespace Ui

class CKnuteOpplKBProp : public CBeamPropDialog {
public:
    CKnuteOpplKBProp(CVxRecord* node, bool several, QWidget* parent = nullptr);
    ~CKnuteOpplKBProp() override;

protected:
    void BindControls() override;
    void UpdateEnabling() override;
    std::vector<int> CommitOrder() const override { return {1040, 1056, 1060}; }
    bool WriteAfterCommit() override;

private:
    CVxRecordList* ColumnList() const;
    std::unique_ptr<Ui::KnuteOpplKBProp> m_ui;
};
