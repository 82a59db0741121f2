// The single-load dialog 228 "Last egenskaper" of the beam editor: the load type, the span
// number, the position, intensity 1, the extent and intensity 2.
#pragma once

#include <memory>
#include <vector>

#include "beam/ui/qt/BeamPropDialog.h"

class CVxRecord;
class CVxRecordList;

namespace Ui {
class EnkLastKBProp;
}  // namespace Ui

class CEnkLastKBProp : public CBeamPropDialog {
public:
    CEnkLastKBProp(CVxRecord* load, bool several, QWidget* parent = nullptr);
    ~CEnkLastKBProp() override;

protected:
    void BindControls() override;
    void UpdateEnabling() override;
    bool PrepareOk() override;
    std::vector<int> CommitOrder() const override { return {1124, 1132, 1136, 1144, 1148}; }
    bool WriteAfterCommit() override;

private:
    CVxRecordList* Members() const;
    int m_span = 0;  // the 1-based span number OK read
    std::unique_ptr<Ui::EnkLastKBProp> m_ui;
};
