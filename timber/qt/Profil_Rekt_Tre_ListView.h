// The list form of a table of rectangular sections (425): the table's key ("Tabellkode") and name,
// and a grid of its profiles (name, h, b). The key may be edited only in an editable table of
// status 0 or below, the name while the table may be modified; new and delete only while the
// table may be modified.
#pragma once

#include <memory>

#include "framework/ui/qt/forms/ObjectListView.h"
#include "timber/TreProfilBindings.h"

namespace Ui {
class Profil_Rekt_Tre_ListView;
}

class CProLibProfilKjoringRec;

class CProfil_Rekt_Tre_ListView : public CObjectListView {
public:
    static constexpr int kTemplateId = 425;
    explicit CProfil_Rekt_Tre_ListView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CProfil_Rekt_Tre_ListView() override;

    CVxSpreadInfo* GetSpreadInfo() const override { return &m_list; }
    CVxSpreadInfo* GetHolderInfo() const { return &m_holder; }
    void FillControls() override;
    int SetDataGroup(CVxChangeView* group) override;
    void UpdateReadOnly();
    void InsertRecord() override;
    void CutRecord() override;
    void OnUpdateNavigateCommand(CVxCmdUI& ui) override;

    // The document's hints 26210 and 32807 (wParam 1) go to OnUpdate.
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

protected:
    void OnUpdate(unsigned hint, LPARAM object) override;

private:
    CProLibProfilKjoringRec* GetTableRun() const;
    bool MayModify() const;

    std::unique_ptr<Ui::Profil_Rekt_Tre_ListView> m_ui;
    mutable CTreProfilHolderInfo m_holder;
    mutable CTreProfilListInfo_REKT m_list;
};
