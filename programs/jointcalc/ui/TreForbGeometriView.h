// The form "Geometri" (121) of a connection: the groups "Del 1" and "Del 2" (profile name, width,
// thickness, overhang, oblique cut; part 2's angle) and "Forbindelsesmiddel" (shear planes, kind,
// standard, diameter, columns, rows, distribution and the kind's own fields), with the
// profile-choice panel and its toolbar. A timber part takes its sizes from the tables (the sizes
// read-only, the name shown); a panel or steel plate has its sizes typed in (no name). The
// choice tree shows while a part is timber; a timber part's sizes say where they come from, and
// one without a profile says that one must be picked. A double click on a profile puts it on the
// first timber part, a right double click on part 2. Commands: 26046 puts the chosen profile on
// part 1, 32848 on the part whose fields had the cursor last ("Velg dette tverrsnitt for tredel
// 1" or "... 2" as its button and menu entry say; part 2 before the cursor was in either), each
// only while that part is timber; a new or edited profile (26216, 26222, 26223) goes on the first
// timber part, or on none.
#pragma once

#include <QPoint>
#include <QTimer>
#include <memory>
#include <string>

#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/forms/PxtAlfaFormView.h"
#include "programs/jointcalc/engine/ForbBindings.h"

class CProLibGeomVxRec;
class CTreGeomValgPanel;
class CTreGeomValgTreeCtrl;

namespace Ui {
class TreForbGeometriView;
}

namespace jointcalc {

class CTreForbindelVxRec;

class CTreGeometriView : public CPxtAlfaFormView {
public:
    static constexpr int kTemplateId = 121;
    explicit CTreGeometriView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CTreGeometriView() override;

    CVxSpreadInfo* GetSpreadInfo() const override { return &m_part1; }
    void FillControls() override;
    CTreGeomValgPanel* GetPanel() const { return m_panel.get(); }
    CTreForbFGeoInfo& GetFastenerBinding() { return m_fastener; }
    // The remembered material kind of part 0 or 1.
    int GetPartKind(int part) const { return m_kinds[part]; }

    // The part states (sizes writable, name shown, the choice tree shown) by the remembered
    // kinds, and the fastener fields of the bound kind.
    void ApplyPartStates();
    void ShowFastenerFields();

    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;
    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(CVxCmdUI& ui) override;

protected:
    // b or t of a timber part: locked, as its profile gives them.
    std::string LockedFieldMessage(int id) override;
    // A right double click in the choice tree puts the profile on part 2.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The hint under a timber part's profile name while it has no profile.
    void ShowPickHint(int part, bool timber);
    CTreForbindelVxRec* Run() const;
    // Whether the message's lParam names an open cross-section table document.
    static bool NamesTable(LPARAM lParam);
    // Part 0, else part 1, when timber; else -1.
    int FirstTimberPart() const;
    void AttachFastenerFields();
    void DetachFastenerFields();
    // Puts the profile on the part (0 or 1) through the panel; false when nothing was set.
    bool UseProfilFor(int part);
    // The focus came to `now`: inside a part's group, that part has the cursor, and the command
    // of the chosen profile names it.
    void OnFocusMoved(QWidget* now);
    // The part 32848 puts the chosen profile on: the one with the cursor, part 2 before either.
    int CursorPart() const { return m_cursorPart >= 0 ? m_cursorPart : 1; }
    // "Velg dette tverrsnitt for tredel 1" or "... 2", by the part with the cursor.
    std::string CursorPartToolText() const;

    std::unique_ptr<Ui::TreForbGeometriView> m_ui;
    mutable CTreGeomVxInfo m_part1{0};
    CTreGeomVxInfo m_part2{1};
    CTreForbFGeoInfo m_fastener;
    int m_kinds[2] = {0, 0};
    // The part the panel's next profile goes on: the first timber part unless a command names
    // one; -1 for none.
    int m_target = 0;
    // The part whose fields had the focus last; -1 before either had it.
    int m_cursorPart = -1;
    CTreGeomValgTreeCtrl* m_tree = nullptr;
    std::unique_ptr<CTreGeomValgPanel> m_panel;
    // The choice tree's menu, opened when no second right press followed in time.
    QTimer m_menuTimer;
    QPoint m_menuAt;
};

void RegisterTreGeometriView();

}  // namespace jointcalc
