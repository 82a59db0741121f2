// beamcalc as the user-action driver sees it: its acceptance fixture started afresh for each
// sequence of steps, with a new timber beam in its main window, the derived inputs only beamcalc
// knows, and its results checked against a fresh calculation in a beam document shown nowhere.
#pragma once

#include <QAction>
#include <QTableView>
#include <QToolBar>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "beam/ui/BeamFigure.h"
#include "beam/ui/BeamFigureObjects.h"
#include "beam/ui/qt/KnuteOpplKBAlfaView.h"
#include "beam/ui/qt/KnuteOpplKBGrafFrame.h"
#include "beam/ui/qt/LastKBAlfaView.h"
#include "framework/data/VxChangeView.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/TreeItemRef.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"
#include "framework/ui/qt/tree/TreeViewEx.h"
#include "programs/beamcalc/engine/SoylOpplTrbjElem.h"
#include "programs/beamcalc/ui/tests/BeamcalcAppFixture.h"
#include "statics/EgenLastKBRec.h"
#include "statics/EnkLastVxRec.h"
#include "statics/GenMatVxRec.h"
#include "statics/KnuteOpplKBList.h"
#include "statics/LastKBRec.h"
#include "statics/SoylOpplVxElem.h"
#include "statics/SoyleGeomKBList.h"
#include "statics/StaBjeUtsRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomVxRec.h"
#include "statics/TverrGeomKBList.h"
#include "tests/user_actions/DrawingSteps.h"
#include "tests/user_actions/FreshResults.h"
#include "tests/user_actions/Invariants.h"
#include "tests/user_actions/MenuPaths.h"
#include "tests/user_actions/ProgramUnderTest.h"
#include "tests/user_actions/TimberMaterialRules.h"
#include "timber/TreMaterVxRec.h"
#include "timber/qt/tests/ProfileChoiceUserActions.h"

namespace beamcalctest {

class BeamcalcUserActions : public BeamcalcAcceptanceTest, public user_actions::CProgramUnderTest {
protected:
    std::string Name() const override { return "beamcalc"; }
    CVxWinApp& Start() override {
        Stop();
        m_materials.Forget();
        C3WaySplitterFrame::ResetShownCount();
        EXPECT_TRUE(StartProgram());
        NewDocument("timber");
        return *m_app;
    }
    // The main window closed as the user closes it, every question to save answered No, and
    // the program ended.
    void Stop() override {
        if (!m_app) return;
        for (int i = 0; i < 16; ++i) m_boxes.QueueAnswer(IDNO);
        CloseMainWindow(*m_app);
        m_boxes.ForgetAnswers();
        m_app->ExitInstance();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_app.reset();
    }
    // File New's model dialog: a timber beam or a plain statics beam, by its buttons.
    std::vector<std::string> NewDocumentChoices() const override { return {"timber", "statics"}; }
    // The calculation dialog's "Øke tverrsnitt ved behov", enabled by "Tredimensjonering".
    std::vector<std::string> SizingChecks() const override {
        return {"timberDesignCheck", "increaseSectionCheck"};
    }
    CScriptedMessageBox& Boxes() override { return m_boxes; }
    CScriptedCommonDialogs& Dialogs() override { return m_dialogs; }
    std::string DocumentFolder() const override { return Root() + "/documents"; }
    std::string HomeFolder() const override { return Root(); }
    std::vector<std::string> StaleResults(CPxtDocument& document) override {
        CVxDidArevezDoc fresh;
        return user_actions::StaleResults(document, fresh, DocumentFolder() + "/fresh-calculation");
    }
    // The timber material's gamma_M and characteristic values by its kind, class and annex; and
    // the computed self-weight case's load on each member: q = density x A with g taken as
    // 10 m/s2, kN/m from kg/m3 and mm2 (1e-8), the density of the first material and the area
    // of the member's section at its start.
    std::vector<std::string> StaleDerivedInputs(CPxtDocument& document) override {
        std::vector<std::string> stale;
        auto* doc = dynamic_cast<CVxDidArevezDoc*>(&document);
        CDidArevezVxRec* run = doc != nullptr ? doc->GetRun() : nullptr;
        if (run == nullptr || run->LoadCases() == nullptr || run->Materials() == nullptr ||
            run->Materials()->GetCount() == 0)
            return stale;
        if (auto* timber = dynamic_cast<CTreMaterVxRec*>(run->Materials()->GetAt(0)))
            stale = m_materials.Stale(&document, 0, *timber, "the timber material");
        for (std::string& column : StaleColumnInertias(*run)) stale.push_back(std::move(column));
        const double density = run->Materials()->GetAt(0)->GetFloat(GENMAT_DENSITY);
        for (int c = 0; c < run->LoadCases()->GetCount(); ++c) {
            auto* selfWeight = dynamic_cast<CEgenLastKBRec*>(run->LoadCases()->GetAt(c));
            if (selfWeight == nullptr || selfWeight->GetLoads() == nullptr) continue;
            for (int i = 0; i < selfWeight->GetLoads()->GetCount(); ++i) {
                CVxRecord* load = selfWeight->GetLoads()->GetAt(i);
                auto* member = dynamic_cast<CStavVxElem*>(load->PeekLink(ENKLAST_MEMBER));
                CVxRecord* section =
                    member != nullptr ? member->GetSectionGeometry(0.0f, false) : nullptr;
                if (section == nullptr) continue;
                const double q = density * section->GetFloat(TGEOM_DIM1) * 1e-8;
                const double held = load->GetFloat(ENKLAST_Q1);
                if (std::abs(held - q) > 1e-5 * std::abs(q) + 1e-9)
                    stale.push_back("self weight of member " + std::to_string(i + 1) + ": " +
                                    user_actions::NumberText(held) +
                                    " kN/m, its section and material give " +
                                    user_actions::NumberText(q));
            }
        }
        return stale;
    }
    // The spans laid end to end from the beam's start (each span's supports are the nodes its
    // start and end link), and each single load of the user's load cases placed on its span by
    // what its columns mean: x1 from the span's start, x2 the trapezoid's extent, q1 the line
    // load, force or moment, q2 the trapezoid's end intensity; a uniform load covers its span.
    // Links are read as they stand, not resolved: looking changes nothing in the document.
    std::optional<user_actions::BeamLoads> LoadsOf(CPxtDocument& document) override {
        auto* doc = dynamic_cast<CVxDidArevezDoc*>(&document);
        CDidArevezVxRec* run = doc != nullptr ? doc->GetRun() : nullptr;
        if (run == nullptr || run->Members() == nullptr || run->LoadCases() == nullptr)
            return std::nullopt;
        user_actions::BeamLoads beam;
        std::map<const CVxRecord*, double> spanStarts;
        double x = 0;
        for (int i = 0; i < run->Members()->GetCount(); ++i) {
            CVxRecord* span = run->Members()->GetAt(i);
            const void* start = span->PeekLink(STAV_START);
            const void* end = span->PeekLink(STAV_END);
            if (start == nullptr || end == nullptr) return std::nullopt;
            if (i == 0) beam.supports.push_back({start, 0.0});
            spanStarts[span] = x;
            x += span->GetFloat(STAV_LENGTH);
            beam.supports.push_back({end, x});
        }
        using Kind = user_actions::BeamLoads::Kind;
        for (int c = 0; c < run->LoadCases()->GetCount(); ++c) {
            auto* loadCase = dynamic_cast<CLastKBRec*>(run->LoadCases()->GetAt(c));
            ++beam.loadCases;
            if (loadCase == nullptr || loadCase->IsSelfWeight() != 0 ||
                loadCase->GetLoads() == nullptr)
                continue;
            for (int i = 0; i < loadCase->GetLoads()->GetCount(); ++i) {
                CVxRecord* record = loadCase->GetLoads()->GetAt(i);
                CVxRecord* span = record->PeekLink(ENKLAST_MEMBER);
                const auto start = spanStarts.find(span);
                if (start == spanStarts.end()) continue;
                user_actions::BeamLoads::Load load;
                load.loadCase = c;
                load.spanStart = span->PeekLink(STAV_START);
                load.spanEnd = span->PeekLink(STAV_END);
                load.q1 = record->GetFloat(ENKLAST_Q1);
                load.q2 = record->GetFloat(ENKLAST_Q2);
                load.x = start->second + record->GetFloat(ENKLAST_X1);
                switch (record->GetInt(ENKLAST_TYPE)) {
                    case 1:
                        load.kind = Kind::Point;
                        break;
                    case 2:
                        load.kind = Kind::Moment;
                        break;
                    case 3:
                        load.kind = Kind::Trapezoid;
                        load.length = record->GetFloat(ENKLAST_X2);
                        break;
                    default:
                        load.kind = Kind::Uniform;
                        load.x = start->second;
                        load.length = span->GetFloat(STAV_LENGTH);
                        break;
                }
                beam.loads.push_back(load);
            }
        }
        return beam;
    }
    // The beam's cross-section geometries and its columns, each with its profile from the tables
    // (a column of another kind holds none).
    user_actions::ProfilesHeld ProfilesHeldIn(CPxtDocument& document) override {
        return profilechoice::ProfilesHeldIn(document, [](CVxRecord& record, CProLibProfil*& held) {
            auto* column = dynamic_cast<CSoylOpplTrbjElem*>(&record);
            if (column == nullptr) return false;
            held = column->GetProfil();
            return true;
        });
    }
    std::string ProfileAt(const user_actions::ProfilePlace& place) override {
        return profilechoice::ProfileAt(place);
    }
    // The blocks of the beam's report settings: "Geometri" over a ticked geometry of a beam
    // that has any, "Laster" over ticked load cases or combinations there are, and "Resultater"
    // with "Ikke beregnet" under it while no result is valid (the material's and the results'
    // own blocks have titles of their records' making: left out).
    std::vector<std::string> TickedBlockTexts(CPxtDocument& document) override {
        auto* run = dynamic_cast<CStatBjelkVxRec*>(document.GetRunRecord());
        CStaBjeUtsRec* settings = run != nullptr ? FindReportSettings(run) : nullptr;
        if (settings == nullptr) return {};
        std::vector<std::string> texts;
        const auto any = [](CVxRecordList* list) {
            return list != nullptr && list->GetCount() > 0;
        };
        const auto chosen = [&](int column) { return settings->m_choices[column] != 0; };
        if ((chosen(STABJEUTS_GEOMETRY) || chosen(STABJEUTS_GEOMETRY_DRAWING)) &&
            (any(run->Nodes()) || any(run->Geometries()) || any(run->Columns())))
            texts.push_back(LoadString(1024));
        if ((chosen(STABJEUTS_LOADCASES) && any(run->LoadCases())) ||
            (chosen(STABJEUTS_COMBINATIONS) && any(run->Combinations())))
            texts.push_back(LoadString(1104));
        if (document.GetValidResults() == 0) {
            texts.push_back(LoadString(1300));
            texts.push_back(LoadString(CVxRecord::kTextNotCalculated));
        }
        return texts;
    }
    // The place of the span grid among the grids the main geometry form shows, as the driver
    // counts them; 0 when the form is not shown.
    int SpanGridPlace() const {
        auto* form = dynamic_cast<CKnuteOpplKBAlfaView*>(Frame()->GetFormPaneView());
        return form != nullptr ? GridPlace(form->GetMemberGrid()) : 0;
    }
    // The place of the grid among the grids the window shows, as the driver counts them; 0 when
    // it is not shown.
    int GridPlace(const CSpreadControl* grid) const {
        int place = 0;
        for (QTableView* table : Frame()->findChildren<QTableView*>()) {
            auto* sheet = dynamic_cast<CSpreadSheetView*>(table);
            if (sheet == nullptr || !sheet->isVisible()) continue;
            ++place;
            if (dynamic_cast<CSpreadControl*>(sheet->GetEvents()) == grid) return place;
        }
        return 0;
    }
    // The kind of the timber material, and the values its change gives: gamma_M and the
    // characteristic strengths and stiffnesses.
    std::vector<KindList> KindLists() const override {
        return {{"timberMaterialCombo",
                 {"materialFactorEdit", "bendingStrengthEdit", "elasticModulusParallelEdit",
                  "characteristicDensityEdit"}}};
    }
    // A deletion in the drawing aimed at an inner support whose left span carries a load of some
    // size (the two spans join, and the loads of both must stay where they were), on the main
    // geometry's drawing; on the way there two spans drawn with the support tool and a load
    // typed.
    std::optional<user_actions::UserStep> AimedStep(user_actions::StepKind kind,
                                                    CPxtDocument* document,
                                                    unsigned pick) override {
        using user_actions::StepKind;
        if (kind != StepKind::DeleteInDrawing || document == nullptr || Frame() == nullptr ||
            Frame()->GetDocument() != document)
            return std::nullopt;
        const std::optional<user_actions::BeamLoads> beam = LoadsOf(*document);
        if (!beam) return std::nullopt;
        std::vector<std::size_t> joins;
        for (std::size_t s = 1; s + 1 < beam->supports.size(); ++s)
            for (const user_actions::BeamLoads::Load& load : beam->loads)
                if (load.spanEnd == beam->supports[s].id && load.q1 != 0) {
                    joins.push_back(s);
                    break;
                }
        if (beam->supports.size() >= 3 && joins.empty()) return LoadTyped();
        CKnuteOpplKBGrafFrame* editor = Frame()->GetEditorFrame();
        CBeamFigure* figure = editor != nullptr ? editor->GetBeamFigure() : nullptr;
        const QAbstractScrollArea* drawing = user_actions::DrawingOf(Frame());
        user_actions::UserStep step;
        if (figure == nullptr || drawing == nullptr ||
            !dynamic_cast<CKnuteOpplKBAlfaView*>(Frame()->GetFormPaneView())) {
            step.kind = StepKind::ChooseMenu;
            step.text = user_actions::MenuPathOf(*m_app->GetMainFrame(), kCmdMainGeometry);
            return step;
        }
        if (joins.empty()) {
            // A span drawn with the support tool: its end clicked 3 m after the beam's end.
            QAction* tool = editor->GetToolAction(kCmdToolFreeSupport);
            QToolBar* bar = nullptr;
            for (const auto& [shown, action] : user_actions::ToolsOf(Frame()))
                if (action == tool) bar = shown;
            if (bar == nullptr) return std::nullopt;
            if (!tool->isChecked()) {
                step.kind = StepKind::ClickTool;
                step.target = bar->objectName().toStdString();
                step.text = user_actions::ToolText(tool);
                return step;
            }
            const double end = beam->supports.empty() ? 0.0 : beam->supports.back().x;
            const POINT p = figure->WorldToDevice(CVxPoint(static_cast<float>(end + 3000), -75));
            const QWidget* canvas = drawing->viewport();
            step.kind = StepKind::ClickDrawing;
            step.row = 1000 * p.x / std::max(canvas->width(), 1);
            step.column = 1000 * p.y / std::max(canvas->height(), 1);
            return step;
        }
        const std::optional<std::pair<int, int>> place = user_actions::DrawnPlaceOf(
            Frame(), figure->GetSupport(static_cast<int>(joins[pick % joins.size()])));
        if (!place) return std::nullopt;
        step.kind = StepKind::DeleteInDrawing;
        std::tie(step.row, step.column) = *place;
        return step;
    }
    // The load case whose form the tree's item shows; null for another item.
    static CLastKBRec* LoadCaseOf(const CTreeItemRef& item) {
        CVxChangeView* group = item.GetChangeView();
        CVxDataSource* source = group != nullptr ? group->GetDataSource() : nullptr;
        return source != nullptr ? dynamic_cast<CLastKBRec*>(source->GetAt(group->GetGroupIndex()))
                                 : nullptr;
    }
    // A uniform load typed into the first load case of the user's loads, its form clicked in
    // the tree first (a load case made first where there is none): the load's line in the load
    // grid under those it has.
    std::optional<user_actions::UserStep> LoadTyped() const {
        using user_actions::StepKind;
        user_actions::UserStep step;
        if (auto* form = dynamic_cast<CLastKBAlfaView*>(Frame()->GetFormPaneView())) {
            CLastKBRec* loads = LoadCaseOf(Frame()->GetTreeView()->GetSelectedItem());
            const int place = GridPlace(form->GetLoadGrid());
            if (loads == nullptr || loads->IsSelfWeight() != 0 || place == 0) return std::nullopt;
            // A new line takes its span first (the first), then its value.
            const int count = loads->GetLoads() != nullptr ? loads->GetLoads()->GetCount() : 0;
            const bool valued =
                count == 0 || loads->GetLoads()->GetAt(count - 1)->GetFloat(ENKLAST_Q1) != 0;
            step.kind = StepKind::TypeCell;
            step.grid = place;
            step.row = valued ? count + 1 : count;
            step.column = valued ? 1 : 4;
            step.text = valued ? "1" : "5";
            return step;
        }
        CTreeViewEx* tree = Frame()->GetTreeView();
        const std::vector<HTREEITEM> items = tree->AllItems();
        for (std::size_t i = 0; i < items.size(); ++i) {
            CLastKBRec* loadCase = LoadCaseOf(CTreeItemRef(items[i], tree));
            if (loadCase == nullptr || loadCase->IsSelfWeight() != 0) continue;
            step.kind = StepKind::ClickTreeItem;
            step.row = static_cast<int>(i) + 1;
            step.target = tree->GetItemText(items[i]);
            return step;
        }
        // None yet: one made through the tree's menu.
        step.kind = StepKind::TreeMenu;
        step.target = "Nytt lasttilfelle";
        return step;
    }
    void TearDown() override {
        Stop();
        BeamcalcAcceptanceTest::TearDown();
    }

    // The second moment of area Is (mm4) of each column geometry from its type's dimensions:
    // rectangular h^3 b / 12, circular (dy^4 - di^4) pi / 64, a wall h^3 1000 / 12 per metre; a
    // general column's Is is the user's.
    static std::vector<std::string> StaleColumnInertias(CDidArevezVxRec& run) {
        std::vector<std::string> stale;
        CVxRecordList* columns = run.GetList(kListColumnGeometries);
        for (int i = 0; columns != nullptr && i < columns->GetCount(); ++i) {
            CVxRecord* c = columns->GetAt(i);
            const double b = c->GetFloat(SOYL_B);
            const double h = c->GetFloat(SOYL_H);
            const double dy = c->GetFloat(SOYL_DY);
            const double di = c->GetFloat(SOYL_DI);
            double is = 0;
            switch (c->GetInt(SOYL_TYPE)) {
                case kSoylRectangle:
                    is = h * h * h * b / 12;
                    break;
                case kSoylCircle:
                    is = (dy * dy * dy * dy - di * di * di * di) * std::numbers::pi / 64;
                    break;
                case kSoylWall:
                    is = h * h * h * 1000 / 12;
                    break;
                default:
                    continue;
            }
            const double held = c->GetFloat(SOYL_INERTIA);
            if (std::abs(held - is) > 1e-6 * std::abs(is))
                stale.push_back("Is of column " + std::to_string(i + 1) + ": " +
                                std::to_string(held) + " mm4, its dimensions give " +
                                std::to_string(is));
        }
        return stale;
    }

private:
    user_actions::CTimberMaterialRules m_materials;
};

}  // namespace beamcalctest
