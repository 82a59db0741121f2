// The graphical beam editor as a user drives it: the tool buttons over the data group's display
// flags, the status panes during mouse moves, a beam and its loads made by clicks and drags, the
// selection between the editor and the other panes, and the printout of the beam programs' main
// frame.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTest>
#include <QVBoxLayout>
#include <filesystem>

#include "beam/ui/BeamEditorView.h"
#include "beam/ui/BeamFigure.h"
#include "beam/ui/BeamFigureObjects.h"
#include "beam/ui/BeamToolCommands.h"
#include "beam/ui/LoadFigure.h"
#include "beam/ui/LoadFigureObjects.h"
#include "beam/ui/qt/BeamDrawTool.h"
#include "beam/ui/qt/BeamSelectTool.h"
#include "beam/ui/qt/BeamTvsnTool.h"
#include "beam/ui/qt/BjelkeApp.h"
#include "beam/ui/qt/BjelkeMainFrame.h"
#include "beam/ui/qt/KnuteOpplKBGrafFrame.h"
#include "beam/ui/qt/KnuteOpplKBGrafView.h"
#include "beam/ui/qt/LoadDrawTool.h"
#include "beam/ui/qt/StatBjelk3WaySplitter.h"
#include "beam/ui/qt/TrapLoadDrawTool.h"
#include "beam/ui/tests/BeamScenario.h"
#include "framework/data/AppUserFile.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxMessageArgs.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxMultiDocTemplate.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxUndoList.h"
#include "framework/data/tests/program_settings_sandbox.h"
#include "framework/output/PxtPrintFile.h"
#include "framework/output/tests/PlacedLabelChecks.h"
#include "framework/output/tests/PrintFileTestSupport.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/HelpDockingWnd.h"
#include "framework/ui/qt/shell/VxStatusBar.h"
#include "framework/ui/qt/shell/VxToolBar.h"
#include "framework/ui/qt/shell/VxViewClass.h"
#include "platform/exceptions.h"
#include "platform/strings.h"
#include "statics/EnkLastKBInfo.h"
#include "statics/EnkLastVxRec.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/KnuteOpplKBList.h"
#include "statics/KnuteVxElem.h"
#include "statics/LastKBRec.h"
#include "statics/StaBjeUtsRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StavKBList.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomVxRec.h"
#include "statics/TverrGeomKBList.h"

namespace {

constexpr std::uint32_t kBeamInput = BEAMVIEW_BEAM_INPUT;
constexpr std::uint32_t kLoadInput = BEAMVIEW_LOAD_INPUT;

// The editor in a pane of a plain window, over a new statics beam with the first support.
class Editor {
public:
    explicit Editor(std::uint32_t flags = kBeamInput | kLoadInput) {
        CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", "."}});
        host.resize(1100, 560);
        auto* layout = new QVBoxLayout(&host);
        layout->setContentsMargins(0, 0, 0, 0);
        frame = new CKnuteOpplKBGrafFrame(&mainFrame, &s.Doc());
        EXPECT_EQ(frame->CreateInPane(&s.Doc(), &host), 1);
        layout->addWidget(frame);
        view = frame->GetEditorView();
        view->SetPaneFlags(flags);
        host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
        view->Geometry().m_bSnap = true;
    }
    ~Editor() { view->SetTool(nullptr, false); }

    CBeamFigure& Beam() const { return *view->GetBeamFigure(); }
    CLoadFigure& Loads() const { return *view->GetLoadFigure(); }
    CStatBjelkVxRec* Run() const { return s.Run(); }
    QWidget* Port() const { return view->viewport(); }

    QPoint OnBeam(float x, float y = -75) const { return At(Beam(), x, y); }
    QPoint OnLoads(float x, float y = 600) const { return At(Loads(), x, y); }
    static QPoint At(const CVxFigure& figure, float x, float y) {
        const POINT p = figure.WorldToDevice(CVxPoint(x, y));
        return QPoint(p.x, p.y);
    }

    void Command(unsigned id) {
        frame->UpdateToolButtons();
        frame->GetToolAction(id)->trigger();
    }
    void Click(const QPoint& p) { QTest::mouseClick(Port(), Qt::LeftButton, {}, p); }
    void Press(const QPoint& p) { QTest::mousePress(Port(), Qt::LeftButton, {}, p); }
    void Move(const QPoint& p) { QTest::mouseMove(Port(), p); }
    void Release(const QPoint& p) { QTest::mouseRelease(Port(), Qt::LeftButton, {}, p); }
    void Drag(const QPoint& from, const QPoint& to) {
        Press(from);
        Move(QPoint((from.x() + to.x()) / 2, from.y()));
        Move(to);
        Release(to);
    }

    // Two free spans of 6 m, made by clicks, then no undo history.
    void TwoSpans() {
        Command(kCmdToolFreeSupport);
        Click(OnBeam(6000));
        Click(OnBeam(12000));
        s.Doc().GetUndoList().Clear();
    }
    CLastKBRec* AddCase() {
        auto* loadCase = DynamicDowncast<CLastKBRec>(Run()->LoadCases()->AddNew(true, 0, nullptr));
        loadCase->SetString("G", LAST_NAME);
        Loads().SetLoadCase(loadCase);
        s.Doc().GetUndoList().Clear();
        frame->UpdateToolButtons();
        return loadCase;
    }
    std::string Nodes() const {
        std::string out;
        for (int i = 0; i < Run()->Nodes()->GetCount(); ++i) {
            CVxRecord* node = Run()->Nodes()->GetAt(i);
            out += std::to_string(int(node->GetFloat(KNUTE_X))) + ":" +
                   std::to_string(node->GetInt(KNOPP_TYPE)) + " ";
        }
        return out;
    }
    // Type, span, x1 and x2 of every load of the case.
    static std::string LoadsOf(CLastKBRec* loadCase, CStatBjelkVxRec* run) {
        std::string out;
        CVxRecordList* loads = loadCase->GetLoads();
        for (int i = 0; i < loads->GetCount(); ++i) {
            CVxRecord* load = loads->GetAt(i);
            out += std::to_string(load->GetInt(ENKLAST_TYPE)) + " " +
                   std::to_string(run->Members()->IndexOf(load->GetLink(ENKLAST_MEMBER))) + " " +
                   std::to_string(int(std::lround(load->GetFloat(ENKLAST_X1)))) + " " +
                   std::to_string(int(std::lround(load->GetFloat(ENKLAST_X2)))) + "; ";
        }
        return out;
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& call : s.Messages().Calls()) texts.push_back(call.text);
        return texts;
    }
    int UndoSteps() {
        int steps = 0;
        while (s.Doc().GetUndoList().Undo()) ++steps;
        return steps;
    }

    BeamScenario s;
    CVxMDIFrameWnd mainFrame{nullptr};
    QWidget host;
    CKnuteOpplKBGrafFrame* frame = nullptr;
    CKnuteOpplKBGrafView* view = nullptr;
};

// ---- tool buttons ----

TEST(BeamEditor, ToolButtonsFollowTheDisplayFlags) {
    struct Case {
        const char* name;
        std::uint32_t flags;
        bool loadCase;
        bool select, support, section, load;
    };
    const Case cases[] = {
        {"beam input", kBeamInput, false, true, true, true, false},
        {"load input with a case", kLoadInput, true, true, false, false, true},
        {"load input without a case", kLoadInput, false, false, false, false, false},
        {"both", kBeamInput | kLoadInput, true, true, true, true, true},
        {"none", BEAMVIEW_SHOW_LOADS, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Editor e(c.flags);
        if (c.loadCase) e.AddCase();
        // The user comes to the editor.
        e.view->OnActivateView(true);
        e.frame->UpdateToolButtons();
        EXPECT_EQ(e.frame->GetToolAction(kCmdToolSelect)->isEnabled(), c.select);
        for (unsigned id = kCmdToolCantilever; id <= kCmdToolColumnBelowAndAbove; ++id)
            EXPECT_EQ(e.frame->GetToolAction(id)->isEnabled(), c.support) << id;
        EXPECT_EQ(e.frame->GetToolAction(kCmdToolSection)->isEnabled(), c.section);
        for (unsigned id = kCmdToolPointLoad; id <= kCmdToolTrapezoidLoad; ++id)
            EXPECT_EQ(e.frame->GetToolAction(id)->isEnabled(), c.load) << id;
        if (c.select) {
            // The select tool is set, checked.
            EXPECT_EQ(e.frame->GetToolId(), 1);
            EXPECT_TRUE(e.frame->GetToolAction(kCmdToolSelect)->isChecked());
            EXPECT_NE(dynamic_cast<CBeamSelectTool*>(e.view->GetTool()), nullptr);
        } else {
            // Nothing may be edited: the update dropped the tool.
            EXPECT_EQ(e.frame->GetToolId(), 0);
            EXPECT_EQ(e.view->GetTool(), nullptr);
            EXPECT_FALSE(e.frame->GetToolAction(kCmdToolSelect)->isChecked());
        }
    }
}

// Each button of the shared tool table, pressed in turn: the frame keeps the command's tool id,
// only that button shows its check mark, and the view draws with a tool of the command's kind
// and type.
TEST(BeamEditor, EachToolCommandMakesItsToolAndChecksItsButton) {
    Editor e;
    e.AddCase();
    const auto& commands = BeamToolCommands();
    for (auto it = commands.rbegin(); it != commands.rend(); ++it) {
        const BeamToolCommand& command = *it;
        SCOPED_TRACE(command.id);
        e.Command(command.id);
        e.frame->UpdateToolButtons();
        EXPECT_EQ(e.frame->GetToolId(), command.toolId);
        for (const BeamToolCommand& other : commands)
            EXPECT_EQ(e.frame->GetToolAction(other.id)->isChecked(), other.id == command.id)
                << other.id;
        CVxDrawTool* tool = e.view->GetTool();
        switch (command.kind) {
            case BeamToolKind::Select:
                EXPECT_NE(dynamic_cast<CBeamSelectTool*>(tool), nullptr);
                break;
            case BeamToolKind::Support: {
                auto* support = dynamic_cast<CBeamDrawTool*>(tool);
                ASSERT_NE(support, nullptr);
                EXPECT_EQ(support->GetSupportType(), command.type);
                break;
            }
            case BeamToolKind::Section:
                EXPECT_NE(dynamic_cast<CBeamTvsnTool*>(tool), nullptr);
                break;
            case BeamToolKind::Load:
            case BeamToolKind::TrapezoidLoad: {
                auto* load = dynamic_cast<CLoadDrawTool*>(tool);
                ASSERT_NE(load, nullptr);
                EXPECT_EQ(load->GetLoadType(), command.type);
                EXPECT_EQ(dynamic_cast<CTrapLoadDrawTool*>(tool) != nullptr,
                          command.kind == BeamToolKind::TrapezoidLoad);
                break;
            }
        }
    }
}

TEST(BeamEditor, ActivatingTheViewSetsOrDropsTheTool) {
    Editor e(kBeamInput);
    e.frame->SetTool(nullptr, 0);
    e.view->OnActivateView(true);
    EXPECT_EQ(e.frame->GetToolId(), 1);
    EXPECT_NE(dynamic_cast<CBeamSelectTool*>(e.view->GetTool()), nullptr);
    e.view->SetPaneFlags(BEAMVIEW_SHOW_LOADS);
    e.view->OnActivateView(true);
    EXPECT_EQ(e.frame->GetToolId(), 0);
    EXPECT_EQ(e.view->GetTool(), nullptr);
}

TEST(BeamEditor, ASupportToolClearsTheSpanSelectionTheSelectToolKeepsIt) {
    Editor e;
    e.TwoSpans();
    e.Command(kCmdToolSelect);
    e.Click(e.OnBeam(3000));
    ASSERT_EQ(e.Beam().GetSelection().size(), 1u);
    e.Command(kCmdToolSelect);
    EXPECT_EQ(e.Beam().GetSelection().size(), 1u);
    e.Command(kCmdToolFreeSupport);
    EXPECT_TRUE(e.Beam().GetSelection().empty());
}

// ---- status panes ----

TEST(BeamEditor, ThePanesShowWhereTheMouseIsAlongTheBeamAndInTheSpan) {
    Editor e;
    e.TwoSpans();
    EXPECT_EQ(e.frame->GetPaneText(5138), "Bjelkeplassering:");
    EXPECT_EQ(e.frame->GetPaneText(5136), "Feltplassering:");
    EXPECT_EQ(e.frame->GetPaneText(5140), "Utbredelse:");
    struct Case {
        float x;
        const char* beam;
        const char* span;
    };
    // The mouse is snapped to 50 mm, as the figure reads it.
    const Case cases[] = {{0, "0", "0"}, {3000, "3000", "3000"}, {9000, "9000", "3000"}};
    for (const Case& c : cases) {
        e.Move(e.OnBeam(c.x));
        EXPECT_EQ(e.frame->GetPaneText(5139), c.beam) << c.x;
        EXPECT_EQ(e.frame->GetPaneText(5137), c.span) << c.x;
    }
    // A little left of the beam, still snapped to 0: "0", never "-0".
    const QPoint zero = e.OnBeam(0);
    e.Move(QPoint(zero.x() - 1, zero.y()));
    EXPECT_EQ(e.frame->GetPaneText(5139), "0");
    EXPECT_EQ(e.frame->GetPaneText(5137), "0");
    // With the status bar hidden the panes keep their texts.
    e.frame->GetStatusBar()->hide();
    e.Move(e.OnBeam(3000));
    EXPECT_EQ(e.frame->GetPaneText(5139), "0");
    e.frame->ShowExtent(120);
    EXPECT_EQ(e.frame->GetPaneText(5141), "");
}

TEST(BeamEditor, ATrapezoidResizeShowsItsExtentAndItsEndClearsIt) {
    Editor e;
    e.TwoSpans();
    e.AddCase();
    e.Command(kCmdToolTrapezoidLoad);
    e.Click(e.OnLoads(2000));  // from 2000 to the span end
    ASSERT_EQ(e.Loads().GetLoadObject()->GetDrawObjectCount(), 1);
    e.Command(kCmdToolSelect);
    CLoadDrawObject* load = e.Loads().GetLoad(0);
    const RECT r = load->GetDeviceRect();
    e.Click(QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    ASSERT_EQ(e.Loads().GetSelection().size(), 1u);
    // The right edge's handle.
    int handle = -1;
    POINT at{};
    for (int h = 0; h <= 7; ++h) {
        POINT p;
        load->GetHandlePoint(p, h);
        if (load->IsHandleEnabled(h) && (handle < 0 || p.x > at.x)) {
            handle = h;
            at = p;
        }
    }
    ASSERT_GE(handle, 0);
    e.Press(QPoint(at.x, at.y));
    e.Move(QPoint(at.x - 20, at.y));
    e.Move(QPoint(at.x - 40, at.y));
    EXPECT_NE(e.frame->GetPaneText(5141), "");
    EXPECT_EQ(e.frame->GetPaneText(5141).find('-'), std::string::npos);
    e.Release(QPoint(at.x - 40, at.y));
    EXPECT_EQ(e.frame->GetPaneText(5141), "");
}

// ---- a beam by clicks ----

TEST(BeamEditor, TwoFreeSupportsByClicksMakeTwoSpansEachOneUndoStep) {
    Editor e;
    e.Command(kCmdToolFreeSupport);
    e.Click(e.OnBeam(6000));
    e.Click(e.OnBeam(12000));
    ASSERT_EQ(e.Run()->Members()->GetCount(), 2);
    EXPECT_FLOAT_EQ(e.Run()->Members()->GetAt(0)->GetFloat(STAV_LENGTH), 6000);
    EXPECT_FLOAT_EQ(e.Run()->Members()->GetAt(1)->GetFloat(STAV_LENGTH), 6000);
    EXPECT_EQ(e.Nodes(), "0:1 6000:1 12000:1 ");
    ASSERT_TRUE(e.s.Doc().GetUndoList().Undo());
    EXPECT_EQ(e.Run()->Members()->GetCount(), 1);
    ASSERT_TRUE(e.s.Doc().GetUndoList().Undo());
    EXPECT_EQ(e.Run()->Members()->GetCount(), 0);
}

TEST(BeamEditor, SupportClicksThatAreRefusedShowTheirMessage) {
    struct Case {
        const char* name;
        unsigned tool;
        float x;
        unsigned message;
    };
    const Case cases[] = {
        {"left of the beam", kCmdToolFreeSupport, -300, 5169},
        {"just left of the start", kCmdToolFreeSupport, -60, 5169},
        {"a fixed support inside a span", kCmdToolFixedSupport, 3000, 5170},
        {"an interior support made fixed", kCmdToolFixedSupport, 6000, 5171},
        {"an interior support made a cantilever end", kCmdToolCantilever, 6000, 5171},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Editor e;
        e.TwoSpans();
        const std::string before = e.Nodes();
        e.Command(c.tool);
        // Above the bar there is no object to hit; an existing support is hit on its symbol.
        e.Click(e.OnBeam(c.x, c.x == 6000 ? -160 : 300));
        ASSERT_FALSE(e.Messages().empty());
        EXPECT_EQ(e.Messages().back(), LoadString(c.message));
        EXPECT_EQ(e.Nodes(), before);
    }
    // A span behind a fixed end.
    Editor e;
    e.TwoSpans();
    e.Command(kCmdToolFixedSupport);
    e.Click(e.OnBeam(12000, -160));
    EXPECT_EQ(e.Nodes(), "0:1 6000:1 12000:6 ");
    e.Command(kCmdToolFreeSupport);
    e.Click(e.OnBeam(15000));
    ASSERT_FALSE(e.Messages().empty());
    EXPECT_EQ(e.Messages().back(), LoadString(5170));
    EXPECT_EQ(e.Nodes(), "0:1 6000:1 12000:6 ");
}

TEST(BeamEditor, ASpanHandleDragMovesTheLaterSupportsAndWritesTheLengthOnceAtRelease) {
    Editor e;
    e.TwoSpans();
    e.Command(kCmdToolSelect);
    e.Click(e.OnBeam(3000));
    CVxDrawObject* bar = e.Beam().GetSelection().front();
    // The bar's right edge.
    int handle = -1;
    POINT at{};
    for (int h = 0; h <= 7; ++h) {
        POINT p;
        bar->GetHandlePoint(p, h);
        if (bar->IsHandleEnabled(h) && (handle < 0 || p.x > at.x)) {
            handle = h;
            at = p;
        }
    }
    ASSERT_GE(handle, 0);
    const QPoint to = e.OnBeam(7000, -75);
    e.Press(QPoint(at.x, at.y));
    e.Move(QPoint((at.x + to.x()) / 2, at.y));
    e.Move(QPoint(to.x(), at.y));
    // Nothing is written during the drag.
    EXPECT_FLOAT_EQ(e.Run()->Members()->GetAt(0)->GetFloat(STAV_LENGTH), 6000);
    e.Release(QPoint(to.x(), at.y));
    EXPECT_FLOAT_EQ(e.Run()->Members()->GetAt(0)->GetFloat(STAV_LENGTH), 7000);
    EXPECT_FLOAT_EQ(e.Run()->Members()->GetAt(1)->GetFloat(STAV_LENGTH), 6000);
    EXPECT_EQ(e.Nodes(), "0:1 7000:1 13000:1 ");
    EXPECT_EQ(e.UndoSteps(), 1);
    EXPECT_EQ(e.Nodes(), "0:1 6000:1 12000:1 ");
}

TEST(BeamEditor, TheFirstSupportNeverMovesAndASelectedSpanMovesNoSupport) {
    Editor e;
    e.TwoSpans();
    e.Command(kCmdToolSelect);
    // The first support selected, then dragged by its body.
    e.Click(e.OnBeam(0, -160));
    ASSERT_EQ(e.Beam().GetSelection().size(), 1u);
    e.Drag(e.OnBeam(0, -160), e.OnBeam(2000, -160));
    EXPECT_EQ(e.Nodes(), "0:1 6000:1 12000:1 ");
    // A selected span bar dragged by its body moves no support.
    e.Click(e.OnBeam(3000));
    ASSERT_EQ(e.Beam().GetSelection().size(), 1u);
    e.Drag(e.OnBeam(3000), e.OnBeam(4500));
    EXPECT_EQ(e.Nodes(), "0:1 6000:1 12000:1 ");
    EXPECT_EQ(e.UndoSteps(), 0);
    // An interior support moves, one step.
    e.Click(e.OnBeam(6000, -160));
    e.Drag(e.OnBeam(6000, -160), e.OnBeam(5000, -160));
    EXPECT_EQ(e.Nodes(), "0:1 5000:1 12000:1 ");
    EXPECT_EQ(e.UndoSteps(), 1);
}

TEST(BeamEditor, ADoubleClickOrLostFocusDuringADragLeavesDataAndPictureUnchanged) {
    for (bool doubleClick : {true, false}) {
        SCOPED_TRACE(doubleClick ? "double click" : "focus loss");
        Editor e;
        e.TwoSpans();
        e.Command(kCmdToolSelect);
        e.Click(e.OnBeam(6000, -160));
        e.Press(e.OnBeam(6000, -160));
        e.Move(e.OnBeam(5500, -160));
        e.Move(e.OnBeam(5000, -160));
        ASSERT_LT(e.Beam().GetSupport(1)->GetX(), 5600.0f);
        if (doubleClick) {
            QTest::mouseDClick(e.Port(), Qt::LeftButton, {}, e.OnBeam(5000, -160));
        } else {
            QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
            QApplication::sendEvent(e.view, &out);
            e.Release(e.OnBeam(5000, -160));
        }
        EXPECT_EQ(e.Nodes(), "0:1 6000:1 12000:1 ");
        EXPECT_FLOAT_EQ(e.Beam().GetSupport(1)->GetX(), 6000.0f);
        EXPECT_FLOAT_EQ(e.Beam().GetSpan(0)->GetLength(), 6000.0f);
    }
}

TEST(BeamEditor, TheSectionToolGivesASpanTheDefaultSection) {
    Editor e;
    e.TwoSpans();
    auto* member = static_cast<CStavVxElem*>(e.Run()->Members()->GetAt(1));
    // The span has another section first.
    CVxRecord* other = e.Run()->Geometries()->AddNew(true, 0, nullptr);
    other->SetString("T", TGEOM_NAME);
    auto* members = DynamicDowncast<CStavKBList>(e.Run()->Members());
    ASSERT_NE(members, nullptr);
    members->AssignGeometryAt(1, other);
    ASSERT_EQ(member->GetSectionGeometry(0.0f, true)->GetText(TGEOM_NAME), "T");
    e.s.Doc().GetUndoList().Clear();
    e.Command(kCmdToolSection);
    e.Click(e.OnBeam(9000));
    CVxRecord* geometry = member->GetSectionGeometry(0.0f, true);
    std::string name;
    ASSERT_NE(geometry, nullptr);
    EXPECT_EQ(geometry->GetText(TGEOM_NAME), "S");
    EXPECT_EQ(e.Beam().GetSectionName(1, name), true);
    EXPECT_EQ(name, "S");
}

// ---- loads ----

TEST(BeamEditor, UniformLoadClicksOnBothSpans) {
    Editor e;
    e.TwoSpans();
    CLastKBRec* g = e.AddCase();
    e.Command(kCmdToolUniformLoad);
    e.Click(e.OnLoads(3000));
    e.Click(e.OnLoads(9000));
    EXPECT_EQ(Editor::LoadsOf(g, e.Run()), "0 0 0 0; 0 1 0 0; ");
    EXPECT_EQ(e.UndoSteps(), 2);
}

TEST(BeamEditor, TrapezoidDragsKeepTheMinimumExtent) {
    struct Case {
        const char* name;
        bool snap;
        float from, to;
        const char* loads;
    };
    // The snap step is set to 100 mm, so it differs from the 50 mm without snapping.
    const Case cases[] = {
        {"to the right", true, 2000, 4000, "3 0 2000 2000; "},
        {"to the left across a border", true, 8000, 4000, "3 0 4000 4000; "},
        {"short to the right", true, 2000, 2020, "3 0 2000 100; "},
        {"short to the left", true, 2000, 1980, "3 0 2000 100; "},
        {"left past the start", true, 1000, -800, "3 0 0 1000; "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Editor e;
        e.TwoSpans();
        CLastKBRec* g = e.AddCase();
        e.view->Geometry().m_fGridSpacing = 100;
        e.view->Geometry().m_bSnap = c.snap;
        e.Command(kCmdToolTrapezoidLoad);
        QPoint from = e.OnLoads(c.from), to = e.OnLoads(c.to);
        if (std::abs(to.x() - from.x()) < 3) to.setX(from.x() + 3);
        e.Drag(from, to);
        EXPECT_EQ(Editor::LoadsOf(g, e.Run()), c.loads);
        EXPECT_EQ(e.UndoSteps(), 1);
    }
    // Without snapping a drag of three pixels, under 50 mm at this zoom, gives 50 mm.
    Editor e;
    e.TwoSpans();
    CLastKBRec* g = e.AddCase();
    e.view->Geometry().m_bSnap = false;
    e.view->SetZoom(3.0f);
    e.Command(kCmdToolTrapezoidLoad);
    const QPoint from = e.OnLoads(300);
    const QPoint to(from.x() + 3, from.y());
    ASSERT_LT(e.Loads().DeviceToWorld(POINT{to.x(), to.y()}).x -
                  e.Loads().DeviceToWorld(POINT{from.x(), from.y()}).x,
              50.0f);
    e.Drag(from, to);
    ASSERT_EQ(g->GetLoads()->GetCount(), 1);
    EXPECT_FLOAT_EQ(g->GetLoads()->GetAt(0)->GetFloat(ENKLAST_X2), 50.0f);
}

TEST(BeamEditor, ATrapezoidClickWithoutDragReachesTheSpanEnd) {
    Editor e;
    e.TwoSpans();
    CLastKBRec* g = e.AddCase();
    e.Command(kCmdToolTrapezoidLoad);
    e.Click(e.OnLoads(8000));
    EXPECT_EQ(Editor::LoadsOf(g, e.Run()), "3 1 2000 4000; ");
}

TEST(BeamEditor, ATrapezoidDragStartingOutsideTheBeamChangesNoLoad) {
    Editor e;
    e.TwoSpans();
    CLastKBRec* g = e.AddCase();
    e.Command(kCmdToolUniformLoad);
    e.Click(e.OnLoads(3000));
    const std::string before = Editor::LoadsOf(g, e.Run());
    e.Command(kCmdToolTrapezoidLoad);
    e.Drag(e.OnLoads(13000), e.OnLoads(15000));
    e.Drag(e.OnLoads(-400), e.OnLoads(2000));
    EXPECT_EQ(Editor::LoadsOf(g, e.Run()), before);
}

TEST(BeamEditor, ALoadCaseChosenInTheTreeRebindsTheLoadFigure) {
    Editor e;
    e.TwoSpans();
    CLastKBRec* g = e.AddCase();
    e.Command(kCmdToolUniformLoad);
    e.Click(e.OnLoads(3000));
    auto* q = DynamicDowncast<CLastKBRec>(e.Run()->LoadCases()->AddNew(true, 0, nullptr));
    q->SetString("Q", LAST_NAME);
    EXPECT_TRUE(e.view->ShowObject(q->GetChangeView(0, false)));
    EXPECT_EQ(e.Loads().GetBinding()->GetMainSource(), q->GetLoads());
    EXPECT_EQ(
        e.Loads().GetLoadObject() != nullptr ? e.Loads().GetLoadObject()->GetDrawObjectCount() : 0,
        0);
    EXPECT_EQ(e.view->ShowDataGroup(g->GetChangeView(0, false)), 1);
    EXPECT_EQ(e.Loads().GetLoadObject()->GetDrawObjectCount(), 1);
    // Another group's data source leaves the load figure as it is.
    EXPECT_FALSE(e.view->ShowObject(e.Run()->Members()->GetChangeView(0, false)));
    EXPECT_FALSE(e.view->ShowObject(nullptr));
    EXPECT_EQ(e.Loads().GetBinding()->GetMainSource(), g->GetLoads());
    // Hint 32871 repaints the picture.
    QApplication::processEvents();
    const int painted = e.view->GetPaintCount();
    e.view->OnMessage(32871, 1, 0);
    QApplication::processEvents();
    EXPECT_GT(e.view->GetPaintCount(), painted);
}

TEST(BeamEditor, TheBeamDrawingsTakeTheApplicationsColours) {
    {
        CBjelkeApp app(27, 2, 4);
        for (int index : {1, 4, 13, 22})
            EXPECT_EQ(BeamColour(index), app.GetColour(index)) << index;
        EXPECT_NE(BeamColour(4), 0u);
    }
    // Gone with the application: black again.
    EXPECT_EQ(BeamColour(4), 0u);
}

// ---- selection between the panes ----

TEST(BeamEditor, ARecordMadeCurrentInAGridIsSelectedInTheEditor) {
    Editor e;
    e.TwoSpans();
    CVxRecord* node = e.Run()->Nodes()->GetAt(1);
    CVxRecord* member = e.Run()->Members()->GetAt(1);
    EXPECT_EQ(e.view->OnMessage(WM_VX_CURRENTRECORD, CurrentRecordArg::Pack(node), 2000), 1);
    ASSERT_EQ(e.Beam().GetSelection().size(), 1u);
    EXPECT_EQ(e.Beam().GetSelection().front()->GetRecord(), node);
    EXPECT_EQ(e.view->OnMessage(WM_VX_CURRENTRECORD, CurrentRecordArg::Pack(member), 2001), 1);
    EXPECT_EQ(e.Beam().GetSelection().front()->GetRecord(), member);
    EXPECT_EQ(e.view->OnMessage(WM_VX_CURRENTRECORD, 0, 2001), 1);
    EXPECT_TRUE(e.Beam().GetSelection().empty());
    // A record of another kind is not handled; another group is ignored.
    EXPECT_EQ(e.view->OnMessage(WM_VX_CURRENTRECORD,
                                CurrentRecordArg::Pack(e.Run()->Materials()->GetAt(0)), 2000),
              0);
    EXPECT_EQ(e.view->OnMessage(WM_VX_CURRENTRECORD, CurrentRecordArg::Pack(node), 2012), 1);
    EXPECT_TRUE(e.Beam().GetSelection().empty());

    // With load input and a case the loads are chosen.
    CLastKBRec* g = e.AddCase();
    e.Command(kCmdToolUniformLoad);
    e.Click(e.OnLoads(3000));
    CVxRecord* load = g->GetLoads()->GetAt(0);
    e.Loads().Select(nullptr, false, false);
    EXPECT_EQ(e.view->OnMessage(WM_VX_CURRENTRECORD, CurrentRecordArg::Pack(load), 2012), 1);
    ASSERT_EQ(e.Loads().GetSelection().size(), 1u);
    EXPECT_EQ(e.Loads().GetSelection().front()->GetRecord(), load);
    EXPECT_EQ(e.view->OnMessage(WM_VX_CURRENTRECORD, CurrentRecordArg::Pack(node), 2000), 1);
    EXPECT_EQ(e.Loads().GetSelection().size(), 1u);
}

// A form pane that keeps the records other panes made current.
struct RecordPane : QWidget, CVxWnd {
    RecordPane() : CVxWnd(this, VxWndKind::View) {}
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_VX_CURRENTRECORD) records.push_back(CurrentRecordArg::Unpack(wParam));
        (void)lParam;
        return 1;
    }
    std::vector<CVxRecord*> records;
};

CVxCmdUI Update(CVxCmdTarget& target, unsigned id) {
    CVxCmdUI ui;
    ui.id = id;
    EXPECT_TRUE(target.OnUpdateCommand(ui)) << id;
    return ui;
}

TEST(BeamEditor, TheThreePaneFrameShowsTheEditorAndPassesCommandsAndSelectionsOn) {
    CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", "."}});
    BeamScenario s;
    s.AddSpan("6000");
    s.AddSpan("6000");
    CBjelkeApp app(27, 2, 4);
    app.AddDocTemplates();
    CBjelkeMainFrame main(&app);
    main.resize(1400, 900);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    CVxViewClass::Register("CRecordPane", [](CPxtDocument*) { return new RecordPane; });
    CStatBjelk3WaySplitter* split = CStatBjelk3WaySplitter::Open(&main, &s.Doc());
    ASSERT_NE(split, nullptr);
    split->showMaximized();
    ASSERT_TRUE(split->ShowFormPaneView("CRecordPane", true));
    auto* form = dynamic_cast<RecordPane*>(split->GetFormPaneView());
    ASSERT_NE(form, nullptr);

    // Without the editor the tool commands do nothing and are disabled (the model tree's root
    // shows the editor at once, so the graphic pane is emptied first).
    ASSERT_TRUE(split->ShowGraphicPaneView("CVxEmptyView", 0, true));
    EXPECT_FALSE(Update(*split, kCmdToolFreeSupport).enabled);
    EXPECT_FALSE(Update(*split, 5137).enabled);
    EXPECT_TRUE(split->OnCommand(kCmdToolFreeSupport));

    // A data group with beam input shows the editor, which takes its flags.
    ASSERT_TRUE(split->ShowGraphicPaneView("CKnuteOpplKBGrafFrame", kBeamInput | 0x20, true));
    CKnuteOpplKBGrafFrame* editor = split->GetEditorFrame();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->IsBeamInputAllowed());
    EXPECT_FALSE(editor->IsLoadInputAllowed());
    EXPECT_TRUE(Update(*split, kCmdToolFreeSupport).enabled);
    EXPECT_FALSE(Update(*split, kCmdToolPointLoad).enabled);
    EXPECT_TRUE(Update(*split, 5137).enabled);
    EXPECT_TRUE(*Update(*split, kCmdToolSelect).checked);
    EXPECT_TRUE(split->OnCommand(kCmdToolFixedSupport));
    EXPECT_EQ(editor->GetToolId(), 4);
    EXPECT_TRUE(*Update(*split, kCmdToolFixedSupport).checked);
    EXPECT_TRUE(split->OnCommand(kCmdToolSelect));
    EXPECT_EQ(editor->GetToolId(), 1);

    // A support chosen in the editor reaches the form pane, and a span chosen there the editor.
    CKnuteOpplKBGrafView* view = editor->GetEditorView();
    // The editor shown in its pane, the support within its viewport, before the click.
    QApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return view->viewport()->isVisible() &&
               view->viewport()->rect().contains(Editor::At(*view->GetBeamFigure(), 6000, -160));
    }));
    const QPoint support = Editor::At(*view->GetBeamFigure(), 6000, -160);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, support);
    ASSERT_FALSE(form->records.empty());
    EXPECT_EQ(form->records.back(), s.Run()->Nodes()->GetAt(1));
    CVxRecord* member = s.Run()->Members()->GetAt(1);
    split->SendToPanes(WM_VX_CURRENTRECORD, CurrentRecordArg::Pack(member), 2001, form);
    ASSERT_EQ(view->GetBeamFigure()->GetSelection().size(), 1u);
    EXPECT_EQ(view->GetBeamFigure()->GetSelection().front()->GetRecord(), member);

    // The same view class again keeps the editor; other flags reach its view.
    ASSERT_TRUE(split->ShowGraphicPaneView("CKnuteOpplKBGrafFrame", 0x20, false));
    EXPECT_EQ(split->GetEditorFrame(), editor);
    EXPECT_FALSE(editor->IsBeamInputAllowed());
    EXPECT_FALSE(Update(*split, kCmdToolSelect).enabled);
    EXPECT_EQ(editor->GetToolId(), 0);
    split->ForceClose();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(BeamEditor, TheGraphicInputTemplateOpensTheEditorAsAWindow) {
    CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", "."}});
    BeamScenario s;
    s.AddSpan("6000");
    CBjelkeApp app(27, 2, 4);
    app.AddDocTemplates();
    CBjelkeMainFrame main(&app);
    CVxMultiDocTemplate* graphic =
        app.FindDocTemplate("CKnuteOpplKBGrafFrame", "CKnuteOpplKBGrafView");
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(graphic->GetResourceId(), 6);
    ASSERT_TRUE(graphic->CreateNewFrame(s.Doc()));
    auto* editor = dynamic_cast<CKnuteOpplKBGrafFrame*>(main.GetActiveChild());
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->IsInPane());
    ASSERT_NE(editor->GetBeamFigure(), nullptr);
    EXPECT_EQ(editor->GetBeamFigure()->GetSpanCount(), 1);
    // The view's settings are kept under the template's id.
    EXPECT_EQ(editor->GetEditorView()->GetSettingsKey(), 6u);
    editor->ForceClose();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---- the main frame's printout ----

// A report record whose report fails (a full disk) after it has made its file on disk.
class FailingReport : public CStaBjeUtsRec {
public:
    std::unique_ptr<CPxtPrintFile> WriteReport(CStaBjeReportContext* context) override {
        (void)context;
        auto pf = std::make_unique<CPxtPrintFile>();
        path = (std::filesystem::temp_directory_path() / "beam_editor_failing_report.prt").string();
        EXPECT_TRUE(pf->Open(path.c_str(), VXPF_TEMPORARY));
        EXPECT_TRUE(std::filesystem::exists(path));
        throw CFileException(CFileException::diskFull);
    }
    std::string path;
};

TEST(BjelkeMainFrame, CreatePrintFileAnswersFalseWithoutSettingsAndLeavesNoFileOfAFailedReport) {
    // Printer files on disk (as the flags ask), whatever setting an earlier test left.
    const pftest::ModeGuard onDisk(0, 0);
    BeamScenario s;
    s.AddSpan("6000");
    CBjelkeMainFrame frame(nullptr);
    int count = 7;
    EXPECT_TRUE(frame.PreparePrint(count));
    EXPECT_EQ(count, 0);

    // The report of the settings record: a closed file.
    CVxPrintFile* file = nullptr;
    ASSERT_TRUE(frame.CreatePrintFile(&s.Doc(), file));
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->IsClosed());
    delete file;

    // A report that throws: its message, no file.
    CVxRecordList* settings = s.Run()->GetList(kListPrintSettings);
    settings->RemoveAt(0, 0, nullptr);
    auto* failing = new FailingReport;
    settings->InsertAt(0, failing, 0, nullptr);
    file = reinterpret_cast<CVxPrintFile*>(1);
    EXPECT_FALSE(frame.CreatePrintFile(&s.Doc(), file));
    EXPECT_EQ(file, nullptr);
    ASSERT_FALSE(s.Messages().Calls().empty());
    EXPECT_EQ(s.Messages().Calls().back().text.rfind(LoadString(27347), 0), 0u);
    EXPECT_FALSE(failing->path.empty());
    EXPECT_FALSE(std::filesystem::exists(failing->path));

    // An empty list: false, no file, no message.
    const std::size_t shown = s.Messages().Calls().size();
    settings->RemoveAt(0, 0, nullptr);
    ASSERT_EQ(settings->GetCount(), 0);
    file = reinterpret_cast<CVxPrintFile*>(1);
    EXPECT_FALSE(frame.CreatePrintFile(&s.Doc(), file));
    EXPECT_EQ(file, nullptr);
    EXPECT_EQ(s.Messages().Calls().size(), shown);
}

class BjelkeMainFrameClose : public ProgramSettingsSandbox {};

TEST_F(BjelkeMainFrameClose, ClosingKeepsTheToolbarLayoutForTheNextStart) {
    {
        CBjelkeMainFrame frame(nullptr);
        EXPECT_NE(frame.GetHelpPane(), nullptr);
        EXPECT_EQ(frame.GetHelpPane(), static_cast<QWidget*>(frame.GetHelpDockingWnd()));
        frame.resize(900, 600);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        frame.GetToolBar()->hide();
        EXPECT_TRUE(frame.close());
    }
    EXPECT_FALSE(CAppUserFile().GetString("MainToolBar", "Tilstand", "").empty());
    CBjelkeMainFrame again(nullptr);
    EXPECT_TRUE(again.GetToolBar()->isVisibleTo(&again));
    EXPECT_TRUE(again.RestoreToolBarState());
    EXPECT_FALSE(again.GetToolBar()->isVisibleTo(&again));
}

// ---- the picture ----

// With VX_BEAM_EDITOR_SHOT set to a path the editor with a two-span beam and loads is written
// there as a picture, to be looked at.
TEST(BeamEditor, PictureOfATwoSpanBeamWithLoads) {
    Editor e;
    e.host.resize(1100, 560);
    e.TwoSpans();
    CLastKBRec* g = e.AddCase();
    e.Command(kCmdToolUniformLoad);
    e.Click(e.OnLoads(3000));
    e.Command(kCmdToolPointLoad);
    e.Click(e.OnLoads(9000));
    e.Command(kCmdToolTrapezoidLoad);
    e.Drag(e.OnLoads(7000), e.OnLoads(11000));
    e.Command(kCmdToolSelect);
    e.Click(e.OnBeam(3000));
    e.Move(e.OnBeam(4500));
    EXPECT_EQ(g->GetLoads()->GetCount(), 3);
    const QByteArray path = qgetenv("VX_BEAM_EDITOR_SHOT");
    if (!path.isEmpty()) {
        EXPECT_TRUE(e.host.grab().save(QString::fromLocal8Bit(path)));
    }
}

// On the window, the editor's load values in a crowded case: point and moment loads close to
// the supports and to each other, a short span, values of very different size. Drawn by the
// view at its own zoom, no value covers another value or a line, arrow or symbol of the loads,
// nor the span numbers below; a value that had to move stands near its load. With
// VX_BEAM_EDITOR_SHOT set the picture is written there too (with "-crowded" before the end).
TEST(BeamEditor, CrowdedLoadValuesOnTheWindowStandClear) {
    Editor e;
    e.host.resize(1100, 560);
    e.TwoSpans();
    CLastKBRec* g = e.AddCase();
    const auto add = [&](int type, int span, float x1, float x2, float q1, float q2) {
        CEnkLastVxRec* load = g->AddLoad(type, e.Run()->Members()->GetAt(span));
        load->SetFloat(x1, ENKLAST_X1);
        load->SetFloat(x2, ENKLAST_X2);
        load->SetFloat(q1, ENKLAST_Q1);
        load->SetFloat(q2, ENKLAST_Q2);
    };
    add(0, 0, 0, 0, 3.5f, 3.5f);
    add(0, 1, 0, 0, 0.2f, 0.2f);
    add(1, 0, 100, 0, 12.5f, 0);
    add(2, 0, 300, 0, -4, 0);
    add(1, 0, 5900, 0, 12.0f, 0);
    add(1, 1, 0, 0, 12.4f, 0);
    add(2, 1, 150, 0, 6, 0);
    add(3, 1, 3000, 3000, 1.2f, -3.5f);
    e.Loads().SetLoadCase(g);
    e.Port()->repaint();
    QApplication::processEvents();
    const CLoadFigure& loads = e.Loads();
    const std::vector<VxPlacedLabel>& placed = loads.GetPlacedLabels();
    EXPECT_EQ(placed.size() + loads.GetDroppedLabels().size(), 9u);
    EXPECT_LE(loads.GetDroppedLabels().size(), 1u);
    EXPECT_EQ(PlacedLabelClashes(placed, loads.GetLabelObstacles(), 1e-3), "");
    const QByteArray path = qgetenv("VX_BEAM_EDITOR_SHOT");
    if (!path.isEmpty()) {
        QString crowded = QString::fromLocal8Bit(path);
        crowded.insert(crowded.lastIndexOf('.') < 0 ? crowded.size() : crowded.lastIndexOf('.'),
                       "-crowded");
        EXPECT_TRUE(e.host.grab().save(crowded));
    }
}

// On the window, the beam's own texts in a crowded case: a 1.5 m cantilever before spans of 5 m
// and 4 m and a fixed end, and a section name longer than the short span. Drawn by the view at
// its own zoom and font, no span number, length, type text or name covers another or a support
// or line; a name that would run under a support moves or is left out. With
// VX_BEAM_EDITOR_SHOT set the picture is written there too (with "-beam" before the end).
TEST(BeamEditor, CrowdedBeamTextsOnTheWindowStandClear) {
    Editor e;
    e.host.resize(1100, 560);
    e.Command(kCmdToolFreeSupport);
    for (float x : {1500.0f, 6500.0f, 10500.0f}) e.Click(e.OnBeam(x));
    ASSERT_EQ(e.Beam().GetSupportCount(), 4);
    EXPECT_TRUE(e.Beam().SetSupportType(e.Beam().GetSupport(0), kSupportCantilever, true));
    EXPECT_TRUE(e.Beam().SetSupportType(e.Beam().GetSupport(3), kSupportFixed, true));
    e.Run()->Geometries()->GetAt(0)->SetString("Navn på tverrsnittsgeometri", TGEOM_NAME);
    e.Beam().RebuildObjects();
    e.Port()->repaint();
    QApplication::processEvents();
    const CBeamFigure& beam = e.Beam();
    const std::vector<VxPlacedLabel>& placed = beam.GetPlacedLabels();
    // A number, a length, a type text and a name for each of the three spans.
    EXPECT_EQ(placed.size() + beam.GetDroppedLabels().size(), 12u);
    int numbers = 0;
    for (const VxPlacedLabel& l : placed) numbers += !l.text.empty() && l.text[0] == '(' ? 1 : 0;
    EXPECT_EQ(numbers, 3);
    EXPECT_EQ(PlacedLabelClashes(placed, beam.GetLabelObstacles(), 1e-3), "");
    const QByteArray path = qgetenv("VX_BEAM_EDITOR_SHOT");
    if (!path.isEmpty()) {
        QString shot = QString::fromLocal8Bit(path);
        shot.insert(shot.lastIndexOf('.') < 0 ? shot.size() : shot.lastIndexOf('.'), "-beam");
        EXPECT_TRUE(e.host.grab().save(shot));
    }
}

}  // namespace
