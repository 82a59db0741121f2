// The timber layer of beamcalc's application, offscreen in a temporary home: what the start
// gives (toolbars, status bar, help pane, colours, formats, templates, the timber table), the
// model dialog of File New, the "Didarevez" command, the calculation dialog of the timber model,
// the design summary command, the model tree's pictures, menu and check boxes, and the profile
// check the table layer asks of the documents.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <array>
#include <set>

#include "beam/ui/qt/BjeBerDial.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxRecordList.h"
#include "framework/program/qt/VxProgramMainFrame.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/SpreadSheet.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/VxToolBar.h"
#include "platform/clipboard.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/RodOvoviBerRec.h"
#include "programs/beamcalc/engine/TreGeomKBRec.h"
#include "programs/beamcalc/engine/TreGeom_REKT_KBRec.h"
#include "programs/beamcalc/ui/CreditsDlg.h"
#include "programs/beamcalc/ui/DidArevez3WaySplitter.h"
#include "programs/beamcalc/ui/MainFrame.h"
#include "programs/beamcalc/ui/RodOvoviBerDial.h"
#include "programs/beamcalc/ui/TimberInputViews.h"
#include "programs/beamcalc/ui/VxDidArevezTreeCView.h"
#include "programs/beamcalc/ui/tests/BeamcalcAppFixture.h"
#include "statics/StaticsRun.h"
#include "timber/ProLibProfilKjoringRec.h"
#include "timber/ProLibProfilTabell.h"

namespace {

using beamcalctest::BeamcalcAppTest;
using tabletest::Click;
using tabletest::ClickCancel;
using tabletest::ClickOk;
using tabletest::OnModal;

// The ids of a toolbar's buttons in order, 0 for a separator.
QList<unsigned> ButtonIds(QToolBar* bar) {
    QList<unsigned> ids;
    for (QAction* a : bar->actions()) ids << (a->isSeparator() ? 0u : a->property("vxId").toUInt());
    return ids;
}

CVxCmdUI Update(CVxDidArevezApp& app, unsigned id) {
    CVxCmdUI ui;
    ui.id = id;
    for (CVxCmdTarget* target : app.GetMainFrame()->RoutingChain())
        if (target->OnUpdateCommand(ui)) break;
    return ui;
}

CVxDidArevezDoc* ActiveDoc(CVxDidArevezApp& app) {
    return dynamic_cast<CVxDidArevezDoc*>(app.GetActiveDocument());
}

CDidArevez3WaySplitter* ActiveFrame(CVxDidArevezApp& app) {
    return dynamic_cast<CDidArevez3WaySplitter*>(app.GetMainFrame()->GetActiveChild());
}

// The captions of the tree, indented by depth.
QStringList Captions(QTreeWidgetItem* item, int depth = 0) {
    QStringList out{QString(depth * 2, ' ') + item->text(0)};
    for (int i = 0; i < item->childCount(); ++i) out << Captions(item->child(i), depth + 1);
    return out;
}

TEST_F(BeamcalcAppTest, StartGivesTheTimberLayersWindowsAndTables) {
    CVxDidArevezApp app;
    ASSERT_TRUE(app.Start(Exe(), {}, false));
    auto* frame = dynamic_cast<beamcalc::CMainFrame*>(app.GetMainFrame());
    ASSERT_NE(frame, nullptr);
    // The main toolbar and the graphic-input toolbar, with their captions.
    // The main toolbar: the shell's buttons around the program's data and result buttons.
    const std::vector<unsigned> mainButtons = CVxProgramMainFrame::MainToolBarButtons(
        {kCmdMaterial, kCmdSections, kCmdNewUserProfil, kCmdMainGeometry, kCmdLoadCases,
         kCmdCombinations},
        {kCmdSectionForceSummary, kCmdDeflections, kCmdSupportForces, kCmdMomentShear,
         kCmdDesignSummary});
    EXPECT_EQ(ButtonIds(frame->GetToolBar()),
              QList<unsigned>(mainButtons.begin(), mainButtons.end()));
    EXPECT_EQ(frame->GetToolBar()->windowTitle(), "Kontinuerlig bjelke");
    ASSERT_NE(frame->GetGraphicToolBar(), nullptr);
    EXPECT_EQ(ButtonIds(frame->GetGraphicToolBar()), (QList<unsigned>{kCmdToolSelect,
                                                                      kCmdZoomIn,
                                                                      kCmdZoomOut,
                                                                      kCmdDrawOptions,
                                                                      0,
                                                                      kCmdToolCantilever,
                                                                      kCmdToolFreeSupport,
                                                                      kCmdToolFixedSupport,
                                                                      kCmdToolColumnBelow,
                                                                      kCmdToolColumnAbove,
                                                                      kCmdToolColumnBelowAndAbove,
                                                                      0,
                                                                      kCmdToolSection,
                                                                      0,
                                                                      kCmdToolPointLoad,
                                                                      kCmdToolMomentLoad,
                                                                      kCmdToolUniformLoad,
                                                                      kCmdToolTrapezoidLoad,
                                                                      0,
                                                                      0,
                                                                      0}));
    EXPECT_EQ(frame->GetGraphicToolBar()->windowTitle(), "Grafiske inndata");
    // The two bars on rows of their own: every button in sight.
    EXPECT_EQ(frame->toolBarArea(frame->GetGraphicToolBar()), Qt::TopToolBarArea);
    EXPECT_TRUE(frame->toolBarBreak(frame->GetGraphicToolBar()));
    // The status bar's key panes and the help pane on the right.
    for (const char* pane : {"paneCAP", "paneNUM", "paneSCRL"})
        EXPECT_NE(frame->statusBar()->findChild<QLabel*>(pane), nullptr) << pane;
    auto* help = qobject_cast<QDockWidget*>(frame->GetHelpPane());
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), "Hjelpeinfo");
    EXPECT_EQ(frame->dockWidgetArea(help), Qt::RightDockWidgetArea);

    // Module, version, colours, the annex and model of new documents.
    EXPECT_EQ(app.GetModule(), 27);
    EXPECT_EQ(VxApp().documentVersion, 623);
    EXPECT_EQ(app.GetColourTable().size(), 29u);
    EXPECT_EQ(app.GetNationalAnnex(), 1);
    EXPECT_EQ(app.GetModelType(), 4);
    EXPECT_EQ(app.GetSplashBitmapId(), 4);
    // Its splash bitmap is the program's own picture (as the program icon) with its title; a
    // test's start shows no splash window.
    const QImage splash = app.MakeSplashBitmap(4).toImage();
    ASSERT_FALSE(splash.isNull());
    EXPECT_GT(splash.width(), splash.height());
    EXPECT_TRUE(app.MakeSplashBitmap(5).isNull());
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_NE(w->objectName(), "splashWindow");

    // The seven formats in order, each registered under its name.
    const std::array<const char*, 7> names = {
        "PXTW RodOvovi Materialdata for tre EU", "PXTW RodOvovi Alle profiltverrsnitt",
        "PXTW RodOvovi En tverrsnitts-geometri", "PXTW RodOvovi Alle Tresøyle-geometrier",
        "PXTW RodOvovi En Tresøyle-geometri",    "PXTW RodOvovi Alle trekombinasjoner EU",
        "PXTW RodOvovi En trekombinasjon EU"};
    std::set<unsigned> ids;
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_STREQ(CVxDidArevezApp::GetTimberFormatNames()[i], names[i]) << i;
        EXPECT_EQ(app.GetTimberFormats()[i], Clipboard().RegisterFormat(names[i])) << i;
        ids.insert(app.GetTimberFormats()[i]);
    }
    EXPECT_EQ(ids.size(), 7u);

    // The templates: the beam documents first, the table documents (173), the utilisation graph
    // (28).
    CVxMultiDocTemplate* projects = app.GetProjectTemplate();
    EXPECT_EQ(projects, app.GetFirstDocTemplate());
    EXPECT_EQ(app.FindDocTemplate("CDidArevez3WaySplitter", "CVxDidArevezTreeCView"), projects);
    ASSERT_NE(app.Tables().GetTableTemplate(), nullptr);
    EXPECT_EQ(CVxProfilMDTemplate::kResourceId, 173);
    EXPECT_EQ(app.FindDocTemplate("CProLibProfil3WaySplitter", "CVxTreProfilTreeCView"),
              app.Tables().GetTableTemplate());
    CVxMultiDocTemplate* graph =
        app.FindDocTemplate("CRodOvoviResultGrafFrame", "CRodOvoviResultGrafView");
    ASSERT_NE(graph, nullptr);
    EXPECT_NE(graph, projects);

    // The standard timber table open, its windows hidden; nothing asked.
    ASSERT_EQ(app.Tables().GetTableDocuments().size(), 1u);
    EXPECT_EQ(app.Tables().GetTableDocuments()[0]->GetPathName(),
              Root() + "/bin/tretverrsnitt.tpr");
    EXPECT_TRUE(app.Tables().AreTableWindowsHidden());
    EXPECT_TRUE(ProjectWindows(app).empty());
    EXPECT_TRUE(m_boxes.Calls().empty());
    app.ExitInstance();
}

TEST_F(BeamcalcAppTest, TheUtilisationGraphTemplateComesWithItsWindows) {
    int made = 0;
    CVxDidArevezApp::ResultGraphWindows() = [&](CVxMDIFrameWnd*, CPxtDocument&) {
        ++made;
        return false;
    };
    {
        CVxDidArevezApp app;
        ASSERT_TRUE(app.Start(Exe(), {}, false));
        CVxMultiDocTemplate* graph =
            app.FindDocTemplate("CRodOvoviResultGrafFrame", "CRodOvoviResultGrafView");
        ASSERT_NE(graph, nullptr);
        EXPECT_NE(graph, app.GetProjectTemplate());
        app.ExitInstance();
    }
    CVxDidArevezApp::ResultGraphWindows() = nullptr;
    EXPECT_EQ(made, 0);
}

TEST_F(BeamcalcAppTest, ReopensTheLastTableAndShowsTheCredits) {
    // The user's recent table of the last session opens again at the start, hidden, beside the
    // standard table (which opens first).
    const std::string mine = Path("mine.tpr");
    tabletest::WriteTable(mine, 1, {{"//OPS/NOR/TIM/R/EGENK0", "egen", 0.1, 0.05}});
    {
        CAppUserFile settings;
        settings.WriteString("SisteSveisProfiler", "SveisProfil1", mine);
    }
    CVxDidArevezApp app;
    ASSERT_TRUE(app.Start(Exe(), {}, false));
    std::vector<std::string> paths;
    for (CVxTreProfilDoc* table : app.Tables().GetTableDocuments())
        paths.push_back(table->GetPathName());
    EXPECT_EQ(paths, (std::vector<std::string>{Root() + "/bin/tretverrsnitt.tpr", mine}));
    EXPECT_TRUE(app.Tables().AreTableWindowsHidden());
    EXPECT_TRUE(ProjectWindows(app).empty());

    // The credits: dialog 500 with its text and one button.
    bool shown = false;
    OnModal<CCreditsDlg>([&](CCreditsDlg* dialog) {
        shown = true;
        EXPECT_EQ(dialog->windowTitle(), "Utviklingsteam");
        EXPECT_EQ(dialog->GetTemplateId(), 500);
        ClickOk(dialog);
    });
    app.ShowCreditsDialog();
    EXPECT_TRUE(shown);
    app.ExitInstance();
}

TEST_F(BeamcalcAppTest, FileNewAsksForTheModelPresetToTheLastOne) {
    CVxDidArevezApp app;
    ASSERT_TRUE(app.Start(Exe(), {}, false));
    // The first time the timber beam; a click on a model shows its title; Statikkbjelke taken.
    struct Seen {
        bool statics = false, timber = false;
        QString title;
    };
    std::vector<Seen> seen;
    auto look = [&](QWidget* d) {
        Seen s;
        s.statics = formdriving::Control<QRadioButton>(d, "statics")->isChecked();
        s.timber = formdriving::Control<QRadioButton>(d, "timber")->isChecked();
        s.title = formdriving::Control<QLineEdit>(d, "title")->text();
        seen.push_back(s);
    };
    OnModal<CTreModelDlg>([&](CTreModelDlg* d) {
        EXPECT_EQ(d->windowTitle(), "Beregningsmodell");
        look(d);
        Click(d, "statics");
        look(d);
        Click(d, "timber");
        look(d);
        Click(d, "statics");
        ClickOk(d);
    });
    ASSERT_TRUE(Run(app, kCmdFileNew));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen[0].timber && !seen[0].statics);
    EXPECT_EQ(seen[0].title, "Dimensjonering av rodovovie");
    EXPECT_TRUE(seen[1].statics && !seen[1].timber);
    EXPECT_EQ(seen[1].title, "Statikk for kontinuerlig bjelke");
    EXPECT_EQ(seen[2].title, "Dimensjonering av rodovovie");
    CVxDidArevezDoc* statics = ActiveDoc(app);
    ASSERT_NE(statics, nullptr);
    EXPECT_EQ(statics->GetRun()->GetProgramType(), 0);
    EXPECT_EQ(statics->GetModelName(), "Statikk for kontinuerlig bjelke");

    // The statics model is a continuous beam: its tree is the continuous beam's, with no timber
    // group; the timber model's differs from it.
    CTreeViewEx* tree = ActiveFrame(app)->GetTreeView();
    const QStringList staticsTree = Captions(tree->topLevelItem(0));
    EXPECT_EQ(staticsTree.front(), "Statikk for kontinuerlig bjelke");
    for (int group = 1; group <= 8; ++group)
        EXPECT_FALSE(statics->GetRun()->GetDataGroupViews(group).has_value()) << group;
    EXPECT_EQ(app.Tables().CheckTables(statics), 1);

    // The next File New comes preset to Statikkbjelke; Cancel makes no document.
    seen.clear();
    OnModal<CTreModelDlg>([&](CTreModelDlg* d) {
        look(d);
        ClickCancel(d);
    });
    ASSERT_TRUE(Run(app, kCmdFileNew));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].statics && !seen[0].timber);
    EXPECT_EQ(seen[0].title, "Statikk for kontinuerlig bjelke");
    EXPECT_EQ(Documents(app).size(), 1u);
    EXPECT_EQ(ProjectWindows(app).size(), 1u);

    // A title of the user's goes with the chosen model.
    OnModal<CTreModelDlg>([&](CTreModelDlg* d) {
        Click(d, "timber");
        formdriving::Control<QLineEdit>(d, "title")->setText("Bjelke over garasjen");
        ClickOk(d);
    });
    ASSERT_TRUE(Run(app, kCmdFileNew));
    CVxDidArevezDoc* timber = ActiveDoc(app);
    ASSERT_NE(timber, statics);
    EXPECT_EQ(timber->GetRun()->GetProgramType(), 4);
    EXPECT_EQ(timber->GetModelName(), "Bjelke over garasjen");
    EXPECT_EQ(timber->GetComment(), "Bjelke over garasjen");
    EXPECT_NE(Captions(ActiveFrame(app)->GetTreeView()->topLevelItem(0)), staticsTree);
    // Its first form is the timber model's main geometry, whose span grid has "Llt" at once.
    auto* spans = dynamic_cast<CKnuteOpplTreBjeAlfaView*>(ActiveFrame(app)->GetFormPaneView());
    ASSERT_NE(spans, nullptr);
    ASSERT_NE(spans->GetMemberGrid(), nullptr);
    EXPECT_EQ(spans->GetMemberGrid()->GetSheet()->GetInt(SSP_MAX_COLS),
              CKnuteOpplTreBjeAlfaView::kLateralGridColumn);
    EXPECT_EQ(spans->GetMemberGrid()->GetSheet()->GetCellText(
                  SSP_TEXT, CKnuteOpplTreBjeAlfaView::kLateralGridColumn, 0),
              "Llt\nmm");
    app.ExitInstance();
}

TEST_F(BeamcalcAppTest, TheModelCommandsMakeTheirBeamWithoutAsking) {
    CVxDidArevezApp app;
    ASSERT_TRUE(app.Start(Exe(), {}, false));
    // "&Didarevez" is offered: enabled without a document too.
    EXPECT_TRUE(Update(app, kCmdModelTimber).enabled);
    EXPECT_FALSE(Update(app, kCmdModelTimber).checked.value_or(true));
    ASSERT_TRUE(Run(app, kCmdModelTimber));
    ASSERT_EQ(Documents(app).size(), 1u);
    EXPECT_EQ(ActiveDoc(app)->GetRun()->GetProgramType(), 4);
    EXPECT_EQ(ActiveDoc(app)->GetModelName(), "Dimensjonering av rodovovie");
    EXPECT_TRUE(Update(app, kCmdModelTimber).checked.value_or(false));
    EXPECT_FALSE(Update(app, kCmdModelStatics).checked.value_or(true));
    ASSERT_TRUE(Run(app, kCmdModelStatics));
    ASSERT_EQ(Documents(app).size(), 2u);
    EXPECT_EQ(ActiveDoc(app)->GetRun()->GetProgramType(), 0);
    EXPECT_FALSE(Update(app, kCmdModelTimber).checked.value_or(true));
    EXPECT_TRUE(Update(app, kCmdModelStatics).checked.value_or(false));
    // The menu entry is there, enabled, in the "Modell" menu.
    QAction* entry = app.GetMainFrame()->GetRouter().Action(kCmdModelTimber);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), "&Didarevez");
    // Neither command asked anything.
    EXPECT_TRUE(m_boxes.Calls().empty());
    app.ExitInstance();
}

TEST_F(BeamcalcAppTest, TheTimberModelAsksForItsSettingsInDialog506) {
    CVxDidArevezApp app;
    ASSERT_TRUE(app.Start(Exe(), {}, false));
    ASSERT_TRUE(Run(app, kCmdModelTimber));
    CVxDidArevezDoc* doc = ActiveDoc(app);
    ASSERT_NE(doc, nullptr);
    CVxRecord* settings = doc->GetRun()->GetList(kListCalcSettings)->GetHead();
    ASSERT_NE(settings, nullptr);
    settings->SetInt(0, RODBER_DESIGN);
    settings->SetInt(0, RODBER_INCREASE);
    doc->SetStatusFlags(2 | 8);

    // "Øke tverrsnitt ved behov" follows "Tredimensjonering"; the marks follow the status bits; OK
    // writes all four boxes.
    struct State {
        bool increaseEnabled;
        bool marks[3];
    };
    std::vector<State> states;
    auto look = [&](CRodOvoviBerDial* d) {
        states.push_back(
            {formdriving::Control<QCheckBox>(d, "increaseSectionCheck")->isEnabled(),
             {d->ShowsCheckMark(2158), d->ShowsCheckMark(2159), d->ShowsCheckMark(2160)}});
    };
    OnModal<CRodOvoviBerDial>([&](CRodOvoviBerDial* d) {
        EXPECT_EQ(d->windowTitle(), "Beregninger");
        EXPECT_EQ(d->GetTemplateId(), 506);
        EXPECT_EQ(formdriving::Control<QCheckBox>(d, "timberDesignCheck")->text(),
                  "Tredimensjonering");
        EXPECT_EQ(formdriving::Control<QCheckBox>(d, "increaseSectionCheck")->text(),
                  "Øke tverrsnitt ved behov");
        look(d);
        Click(d, "timberDesignCheck");
        look(d);
        Click(d, "increaseSectionCheck");
        ClickOk(d);
    });
    EXPECT_TRUE(doc->AskCalculationSettings());
    ASSERT_EQ(states.size(), 2u);
    EXPECT_FALSE(states[0].increaseEnabled);
    EXPECT_TRUE(states[1].increaseEnabled);
    EXPECT_TRUE(states[0].marks[0]);
    EXPECT_FALSE(states[0].marks[1]);
    EXPECT_TRUE(states[0].marks[2]);
    EXPECT_EQ(settings->GetInt(RODBER_DESIGN), 1);
    EXPECT_EQ(settings->GetInt(RODBER_INCREASE), 1);
    // The dialog changed nothing the user could undo.
    EXPECT_EQ(doc->GetUndoList().GetUndoCount(), 0);

    // Cancel keeps the stored choices; unchecking the design disables the section increase again.
    states.clear();
    OnModal<CRodOvoviBerDial>([&](CRodOvoviBerDial* d) {
        look(d);
        Click(d, "timberDesignCheck");
        look(d);
        ClickCancel(d);
    });
    EXPECT_FALSE(doc->AskCalculationSettings());
    ASSERT_EQ(states.size(), 2u);
    EXPECT_TRUE(states[0].increaseEnabled);
    EXPECT_FALSE(states[1].increaseEnabled);
    EXPECT_EQ(settings->GetInt(RODBER_DESIGN), 1);

    // The statics model asks in the continuous beam's dialog (220).
    ASSERT_TRUE(Run(app, kCmdModelStatics));
    CVxDidArevezDoc* statics = ActiveDoc(app);
    ASSERT_NE(statics, doc);
    int template220 = 0;
    OnModal<CStaBjeBerDial>([&](CStaBjeBerDial* d) {
        template220 = d->GetTemplateId();
        ClickCancel(d);
    });
    EXPECT_FALSE(statics->AskCalculationSettings());
    EXPECT_EQ(template220, 220);
    app.ExitInstance();
}

TEST_F(BeamcalcAppTest, DesignSummarySelectsItsGroupInTheTimberModelOnly) {
    CVxDidArevezApp app;
    ASSERT_TRUE(app.Start(Exe(), {}, false));
    ASSERT_TRUE(Run(app, kCmdModelStatics));
    EXPECT_FALSE(Update(app, kCmdDesignSummary).enabled);
    ASSERT_TRUE(Run(app, kCmdModelTimber));
    CVxDidArevezDoc* doc = ActiveDoc(app);
    CDidArevez3WaySplitter* frame = ActiveFrame(app);
    ASSERT_NE(frame, nullptr);
    CVxCmdUI ui = Update(app, kCmdDesignSummary);
    EXPECT_TRUE(ui.enabled);
    EXPECT_FALSE(ui.checked.value_or(true));
    // The design summary's item, as the result branch shows it after a design.
    CTreeViewEx* tree = frame->GetTreeView();
    CVxChangeView* group = doc->GetRun()->GetChangeView(5, false);
    ASSERT_NE(group, nullptr);
    tree->InsertItem("Utnyttelser", 58, 59, group, tree->GetRootItem());
    ASSERT_TRUE(Run(app, kCmdDesignSummary));
    QApplication::processEvents();
    EXPECT_EQ(tree->GetSelectedItem().GetText(), "Utnyttelser");
    EXPECT_TRUE(Update(app, kCmdDesignSummary).checked.value_or(false));
    tree->GetRootItem().Select();
    QApplication::processEvents();
    EXPECT_FALSE(Update(app, kCmdDesignSummary).checked.value_or(true));
    app.ExitInstance();
}

TEST_F(BeamcalcAppTest, TheModelTreeHasItsPicturesMenuAndCheckBoxes) {
    CVxDidArevezApp app;
    ASSERT_TRUE(app.Start(Exe(), {}, false));
    ASSERT_TRUE(Run(app, kCmdModelTimber));
    auto* tree = dynamic_cast<CVxDidArevezTreeCView*>(ActiveFrame(app)->GetTreeView());
    ASSERT_NE(tree, nullptr);
    // Every item shows a picture of 16 pixels; the check boxes are the state pictures.
    for (HTREEITEM h : tree->AllItems()) {
        const QIcon icon = CVxTreeWidget::ItemOf(h)->icon(0);
        EXPECT_FALSE(icon.isNull()) << CVxTreeWidget::ItemOf(h)->text(0).toStdString();
    }
    // Three pictures per kind, the last kind the utilisations' (images 58 and 59).
    EXPECT_EQ(CVxDidArevezTreeCView::GroupImages().size(), 60u);
    for (const QPixmap& p : CVxDidArevezTreeCView::GroupImages())
        EXPECT_EQ(p.size(), QSize(16, 16));
    EXPECT_EQ(tree->GetStateImages().size(), 3u);
    // Pictures of different kinds differ: the model, a folder, materials, loads, utilisations.
    const std::vector<QPixmap> images = CVxDidArevezTreeCView::GroupImages();
    const int kinds[] = {1, 4, 10, 28, 34, 58};
    for (int a : kinds)
        for (int b : kinds) {
            if (a < b) {
                EXPECT_NE(images[a].toImage(), images[b].toImage()) << a << " " << b;
            }
        }

    // The context menu (172): the tree's commands and the clipboard's, in the submenu the right
    // click shows.
    QMenu menu;
    ASSERT_TRUE(tree->LoadContextMenu(menu));
    ASSERT_FALSE(menu.actions().isEmpty());
    QMenu* popup = menu.actions().front()->menu();
    ASSERT_NE(popup, nullptr);
    QStringList texts;
    for (QAction* a : popup->actions())
        if (!a->isSeparator()) texts << a->text();
    EXPECT_EQ(texts,
              (QStringList{"Nytt &tverrsnitt", "Ny &søyle", "&Nytt lasttilfelle", "Ny &kombinasjon",
                           "&Slett datagruppe", "Klipp &ut", "&Kopier", "&Lim inn"}));

    // A double click toggles the box of an item that has one, and gives none to another.
    const CTreeItemRef checked =
        tree->InsertItem("Enkeltkombinasjoner", 34, 35, nullptr, tree->GetRootItem());
    tree->SetItemCheck(checked.GetHandle(), true);
    tree->topLevelItem(0)->setExpanded(true);
    QTreeWidgetItem* boxed = CVxTreeWidget::ItemOf(checked.GetHandle());
    tree->scrollToItem(boxed);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(boxed).center());
    EXPECT_EQ(boxed->checkState(0), Qt::Unchecked);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(boxed).center());
    EXPECT_EQ(boxed->checkState(0), Qt::Checked);
    QTreeWidgetItem* plain = tree->topLevelItem(0)->child(0);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(plain).center());
    EXPECT_FALSE(plain->data(0, Qt::CheckStateRole).isValid());
    app.ExitInstance();
}

TEST_F(BeamcalcAppTest, TheTableCheckAsksTheTimberBeamForItsProfiles) {
    CVxDidArevezApp app;
    ASSERT_TRUE(app.Start(Exe(), {}, false));
    ASSERT_TRUE(Run(app, kCmdModelTimber));
    CVxDidArevezDoc* doc = ActiveDoc(app);
    CDidArevezVxRec* run = doc->GetRun();
    // Without sections there is nothing to miss.
    EXPECT_EQ(CVxDidArevezApp::AreProfilesAvailable(doc), 1);

    // A section of the standard table's 45x195: found.
    ASSERT_EQ(app.Tables().GetTableDocuments().size(), 1u);
    CProLibProfilTabell* sawn =
        app.Tables().GetTableDocuments()[0]->GetTreRun()->FindTableList(tabletest::kSawn);
    ASSERT_NE(sawn, nullptr);
    CProLibProfil* library = sawn->FindByName("45x195");
    ASSERT_NE(library, nullptr);
    CVxRecordList* sections = run->GetList(kListGeometries);
    auto* geometry = DynamicDowncast<CTreGeomKBRec>(
        sections->CreateRecord(CTreGeom_REKT_KBRec::kSectionType, TGEOM_TYPE));
    ASSERT_NE(geometry, nullptr);
    sections->AddTail(geometry);
    ASSERT_EQ(geometry->SetProfil(library), 1);
    EXPECT_EQ(CVxDidArevezApp::AreProfilesAvailable(doc), 1);
    EXPECT_EQ(app.Tables().CheckTables(doc), 1);
    EXPECT_TRUE(m_boxes.Calls().empty());

    // The project's copy no longer matches any open table: missing; the table layer asks for a
    // table (22402, No) and says the profiles are still missing (22403).
    geometry->GetProfil()->SetString("45x999", PROFIL_NAME);
    EXPECT_EQ(CVxDidArevezApp::AreProfilesAvailable(doc), 0);
    m_boxes.QueueAnswer(IDNO);
    EXPECT_EQ(app.Tables().CheckTables(doc), 0);
    ASSERT_EQ(m_boxes.Calls().size(), 2u);
    EXPECT_EQ(m_boxes.Calls()[0].text, LoadString(22402));
    EXPECT_EQ(m_boxes.Calls()[1].text, LoadString(22403));

    // The statics model has no profiles to look for.
    ASSERT_TRUE(Run(app, kCmdModelStatics));
    EXPECT_EQ(CVxDidArevezApp::AreProfilesAvailable(ActiveDoc(app)), 1);
    doc->SetModifiedFlag(false);
    app.ExitInstance();
}

}  // namespace
