// The list forms of the combinations (178): CKombinasjonerKBListView, whose button runs the
// generation dialog and which offers no New and no Delete under the groups 1 and 2, and
// CKombResultKBListView, whose rows open their results (group 3).
#pragma once

#include <memory>

#include "beam/ui/BeamFormBindings.h"
#include "beam/ui/qt/BeamListView.h"
#include "statics/BeamFormInfos.h"

class CKombinasjonerKBListView : public CBeamListView {
public:
    static constexpr int kTemplateId = 178;
    static constexpr int kGenerateButton = 1970;
    explicit CKombinasjonerKBListView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CKombinasjonerKBListView() override;

    void OnInitialUpdate() override;
    void OnUpdateNavigateCommand(CVxCmdUI& ui) override;
    void InsertRecord() override;
    void CutRecord() override;
    // The combination-generation dialog for the view's document, modally.
    void GenerateCombinations();

private:
    bool UnderResultGroup() const;
    CKombinasjonerKBListInfo m_info;
};

class CKombResultKBListView : public CKombinasjonerKBListView {
public:
    using CKombinasjonerKBListView::CKombinasjonerKBListView;

protected:
    int GetRowGroupIndex() const override { return 3; }
};
