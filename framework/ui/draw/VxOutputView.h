// CVxOutputView: the plain base of the output views. It can hold a binding to a data source (its
// own spread info) and repaints when the bound data changes, is inserted or removed.
#pragma once

#include <QWidget>
#include <memory>

#include "framework/ui/VxWnd.h"

class CVxChangeView;
class CVxDataSource;
class CVxSpreadInfo;

class CVxOutputView : public QWidget, public CVxWnd {
public:
    explicit CVxOutputView(QWidget* parent = nullptr);
    ~CVxOutputView() override;

    // Makes the view's binding: the root source (the document's run record) and its main source.
    void CreateSpreadInfo(CVxDataSource* root, CVxDataSource* mainSource);
    // Shows the data column as the view's column.
    void BindColumn(int dataColumn, int viewColumn);
    CVxSpreadInfo* GetSpreadInfo() const { return m_pSpreadInfo.get(); }
    // The model tree selected a data group shown in this view; 1.
    virtual int ShowDataGroup(CVxChangeView* group) { return (void)group, 1; }

    // Data notices (changed cells, inserted and removed rows, a data redraw) and the repaint
    // messages repaint the whole view.
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

private:
    std::unique_ptr<CVxSpreadInfo> m_pSpreadInfo;
};
