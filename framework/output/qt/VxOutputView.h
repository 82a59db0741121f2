// CVxOutputView: the plain base of the output views. It can hold a binding to a data source (its
// own spread info) and repaints when the bound data changes, is inserted or removed.
#pragma once

#include <QWidget>
#include <memory>

#include "framework/ui/qt/shell/VxGraphicPaneView.h"
#include "framework/ui/qt/shell/VxWnd.h"

class CVxChangeView;
class CVxDataSource;
class CVxSpreadInfo;

class CVxOutputView : public QWidget, public CVxWnd, public CVxGraphicPaneView {
public:
    explicit CVxOutputView(QWidget* parent = nullptr);
    ~CVxOutputView() override;

    // Makes the view's binding: the root source (the document's run record) and its main source.
    void CreateSpreadInfo(CVxDataSource* root, CVxDataSource* mainSource);
    // Shows the data column as the view's column.
    void BindColumn(int dataColumn, int viewColumn);
    CVxSpreadInfo* GetSpreadInfo() const { return m_pSpreadInfo.get(); }
    // In the three-pane frame's graphic pane the model tree hands the view the selected data group
    // (ShowDataGroup: the base does nothing and answers 1); the group's graphic flags are the
    // drawing views' and mean nothing here.
    void SetPaneFlags(std::uint32_t flags) override { (void)flags; }

    // Data notices (changed cells, inserted and removed rows, a data redraw) and the repaint
    // messages repaint the whole view.
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

private:
    std::unique_ptr<CVxSpreadInfo> m_pSpreadInfo;
};
