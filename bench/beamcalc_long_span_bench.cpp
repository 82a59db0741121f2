// How beamcalc's real main window answers a span far longer than a beam, on the offscreen
// platform: a statics beam of two 6 m spans under a uniform load (made with the first form, the
// model tree and the editor's load tool, as a user makes it), then the three steps a user took
// when the window froze:
//   1. 1e9 typed over the first span's 6000 in the main geometry form, the limit raised in the
//      limits dialog that comes;
//   2. Beregn (F9), the settings dialog answered with OK;
//   3. the main geometry form chosen again and 6000 typed back.
// Each step ends with the main window painted whole (as the screen shows it). Prints, per step,
// its time, the peak resident memory so far and the memory resident after it, and after the
// last step whether the editor's drawing shows the lengths the span grid holds.
//
//   beamcalc_long_span_bench [L [dir]]  the long span typed as L (mm) instead of 1e9; with a
//                                       folder, the main window after each step saved there as
//                                       PNG files to look at
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "beam/ui/BeamFigure.h"
#include "beam/ui/BeamFigureObjects.h"
#include "beam/ui/LoadFigure.h"
#include "beam/ui/qt/BjeBerDial.h"
#include "beam/ui/qt/KnuteOpplKBAlfaView.h"
#include "beam/ui/qt/KnuteOpplKBGrafFrame.h"
#include "beam/ui/qt/KnuteOpplKBGrafView.h"
#include "beam/ui/qt/KombKBAlfaView.h"
#include "bench/bench_sandbox.h"
#include "framework/data/VxRecordList.h"
#include "framework/output/qt/EndreGrenserDialog.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/tests/FormDriving.h"
#include "framework/ui/qt/tree/TreeViewEx.h"
#include "platform/commondialog.h"
#include "platform/strings.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/VxDidArevezDoc.h"
#include "programs/beamcalc/ui/DidArevez3WaySplitter.h"
#include "programs/beamcalc/ui/TreModelDlg.h"
#include "programs/beamcalc/ui/VxDidArevezApp.h"
#include "programs/beamcalc/ui/tests/GridCellEditing.h"
#include "statics/LastKBRec.h"
#include "statics/LastVxRec.h"
#include "statics/StavVxElem.h"
#include "timber/qt/tests/TableAppFixture.h"

extern const std::string_view kBeamcalcStringTable;

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The resident memory of the process now, MiB.
double ResidentMegabytes() {
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

bool g_failed = false;

void Fail(const char* what) {
    std::fprintf(stderr, "failed: %s\n", what);
    g_failed = true;
}

using beamcalctest::TypeCell;
using formdriving::Control;
using tabletest::Click;
using tabletest::ClickOk;
using tabletest::OnModal;

class LongSpanRun {
public:
    LongSpanRun(std::string typed, std::string shots)
        : m_typed(std::move(typed)),
          m_longSpan(std::strtod(m_typed.c_str(), nullptr)),
          m_shots(std::move(shots)) {}

    int Run() {
        if (!Start() || !MakeBeam()) return 1;
        std::printf("beam: 2 spans of 6000 mm, one load case, one combination\n");
        std::printf("%-44s %10s %12s %12s\n", "step", "ms", "peak MiB", "resident MiB");
        Report("before", 0.0);
        Step(("span 1 typed as " + m_typed + " (limit raised)").c_str(),
             [&] { TypeSpan(QString::fromStdString(m_typed), true); });
        if (std::fabs(Length(0) - m_longSpan) > 1e-3 * m_longSpan) Fail("the long span taken");
        Step("Beregn", [&] {
            OnModal<CStaBjeBerDial>([](CStaBjeBerDial* d) { ClickOk(d); });
            Command(kCmdCalculate);
        });
        if (!Doc()->AreStaticsResultsValid()) Fail("the statics calculated");
        Step("main geometry form chosen", [&] { Command(kCmdMainGeometry); });
        // The calculated beam taken as its file's content, as a save leaves it.
        Doc()->SetModifiedFlag(false);
        Step("span 1 typed back as 6000", [&] { TypeSpan("6000", false); });
        if (Length(0) != 6000.0f) Fail("the old length typed back");
        ReportModifiedQuestion();
        ReportDrawing();
        Doc()->SetModifiedFlag(false);
        m_app->ExitInstance();
        // The shared test helpers report what they could not do as test failures.
        return g_failed || ::testing::UnitTest::GetInstance()->Failed() ? 1 : 0;
    }

private:
    bool Start() {
        m_app = std::make_unique<CVxDidArevezApp>();
        if (!m_app->Start(QApplication::applicationFilePath().toStdString(), {}, false)) {
            Fail("the program's start");
            return false;
        }
        m_app->GetMainFrame()->resize(1400, 950);
        m_app->GetMainFrame()->show();
        return QTest::qWaitForWindowExposed(m_app->GetMainFrame());
    }
    CDidArevez3WaySplitter* Frame() const {
        return dynamic_cast<CDidArevez3WaySplitter*>(m_app->GetMainFrame()->GetActiveChild());
    }
    CVxDidArevezDoc* Doc() const {
        return dynamic_cast<CVxDidArevezDoc*>(m_app->GetActiveDocument());
    }
    CDidArevezVxRec* Beam() const { return Doc()->GetRun(); }
    CKnuteOpplKBGrafView* Editor() const {
        CKnuteOpplKBGrafFrame* editor = Frame()->GetEditorFrame();
        return editor != nullptr ? editor->GetEditorView() : nullptr;
    }
    float Length(int span) const { return Beam()->Members()->GetAt(span)->GetFloat(STAV_LENGTH); }
    bool Command(unsigned id) {
        const bool done = m_app->GetMainFrame()->GetRouter().Execute(id);
        QApplication::processEvents();
        return done;
    }
    bool TreeCommand(unsigned id) {
        CTreeViewEx* tree = Frame()->GetTreeView();
        tree->setFocus();
        const bool done = tree->OnCommand(id);
        QApplication::processEvents();
        return done;
    }
    CKnuteOpplKBAlfaView* GeometryForm() const {
        return dynamic_cast<CKnuteOpplKBAlfaView*>(Frame()->GetFormPaneView());
    }
    // The first span's length typed into the main geometry form; with `raiseLimit` the limits
    // dialog that comes is answered with the user's upper limit raised to the length.
    void TypeSpan(const QString& text, bool raiseLimit) {
        CKnuteOpplKBAlfaView* form = GeometryForm();
        if (form == nullptr) return Fail("the main geometry form");
        if (raiseLimit) {
            const QString limit = QString::number(m_longSpan, 'f', 0);
            OnModal<CEndreGrenserDialog>([limit](CEndreGrenserDialog* d) {
                auto* check = Control<QCheckBox>(d, "userMaximumCheck");
                auto* edit = Control<QLineEdit>(d, "userMaximumEdit");
                if (check == nullptr || edit == nullptr) return;
                check->setChecked(true);
                edit->setText(limit);
                ClickOk(d);
            });
        }
        TypeCell(form->GetMemberGrid(), 1, 1, text);
    }
    // Two 6 m spans, a section, one load case with a uniform load on each span and one
    // combination with factor 1.0.
    bool MakeBeam() {
        OnModal<CTreModelDlg>([](CTreModelDlg* d) {
            Click(d, "statics");
            ClickOk(d);
        });
        if (!Command(kCmdFileNew) || Doc() == nullptr || Frame() == nullptr) {
            Fail("a new statics beam");
            return false;
        }
        Frame()->showMaximized();
        QApplication::processEvents();
        TreeCommand(kCmdNewSection);
        if (GeometryForm() == nullptr) Command(kCmdMainGeometry);
        if (GeometryForm() == nullptr) {
            Fail("the main geometry form");
            return false;
        }
        TypeCell(GeometryForm()->GetMemberGrid(), 1, 1, "6000");
        TypeCell(GeometryForm()->GetMemberGrid(), 1, 2, "6000");
        TreeCommand(kCmdNewLoadCase);
        if (Beam()->Members()->GetCount() != 2 || Beam()->LoadCases()->GetCount() != 1) {
            Fail("two spans and a load case");
            return false;
        }
        auto* loadCase = DynamicDowncast<CLastKBRec>(Beam()->LoadCases()->GetAt(0));
        Frame()->SelectDataGroup(loadCase, 0);
        QApplication::processEvents();
        Frame()->GetEditorFrame()->UpdateToolButtons();
        Frame()->GetEditorFrame()->GetToolAction(kCmdToolUniformLoad)->trigger();
        const CLoadFigure& loads = *Editor()->GetLoadFigure();
        for (float x : {3000.0f, 9000.0f}) {
            const POINT p = loads.WorldToDevice(CVxPoint(x, 600));
            QTest::mouseClick(Editor()->viewport(), Qt::LeftButton, {}, QPoint(p.x, p.y));
        }
        if (loadCase->GetLoads()->GetCount() != 2) {
            Fail("the uniform loads");
            return false;
        }
        TreeCommand(kCmdNewCombination);
        CVxRecord* combination = Beam()->Combinations()->GetAt(0);
        Frame()->SelectDataGroup(combination, 0);
        QApplication::processEvents();
        auto* form = dynamic_cast<CKombKBAlfaView*>(Frame()->GetFormPaneView());
        if (form == nullptr) {
            Fail("the combination form");
            return false;
        }
        TypeCell(form->GetEntryGrid(), 1, 1, QString::fromStdString(loadCase->GetText(LAST_NAME)));
        TypeCell(form->GetEntryGrid(), 3, 1, "1.00");
        TypeCell(form->GetEntryGrid(), 4, 1, "1.00");
        Command(kCmdMainGeometry);
        Paint();
        return GeometryForm() != nullptr;
    }
    // The main window painted whole, as the screen shows it after the step.
    QPixmap Paint() {
        QApplication::processEvents();
        return m_app->GetMainFrame()->grab();
    }
    void Step(const char* name, const std::function<void()>& step) {
        const Clock::time_point start = Clock::now();
        step();
        const QPixmap shown = Paint();
        Report(name, MillisecondsSince(start));
        if (!m_shots.empty())
            shown.save(
                QString::fromStdString(m_shots + "/step" + std::to_string(++m_step) + ".png"));
    }
    static void Report(const char* name, double ms) {
        std::printf("%-44s %10.1f %12.1f %12.1f\n", name, ms, PeakMegabytes(), ResidentMegabytes());
        std::fflush(stdout);
    }
    // How long the document takes to answer "modified?" after the edit (the title bar asks it
    // after every step, and each answer after the history moved compares the content with the
    // file's), and how long writing the whole content takes (what an answer costs when the
    // content is the file's again).
    void ReportModifiedQuestion() {
        constexpr int kAsks = 20;
        bool modified = false;
        Clock::time_point start = Clock::now();
        for (int i = 0; i < kAsks; ++i) {
            Doc()->FollowSavePoint();
            modified = Doc()->IsModified();
        }
        const double asked = MillisecondsSince(start) / kAsks;
        std::size_t bytes = 0;
        start = Clock::now();
        for (int i = 0; i < kAsks; ++i) bytes = Doc()->ContentAsWritten().size();
        const double written = MillisecondsSince(start) / kAsks;
        std::printf(
            "\"modified?\" after the edit: %.3f ms; the content written whole: %.3f ms, "
            "%zu bytes\n",
            asked, written, bytes);
        if (!modified) Fail("the edit taken for a modification");
    }
    // Whether the editor's beam shows the lengths the span grid holds.
    void ReportDrawing() {
        CBeamFigure* figure = Editor() != nullptr ? Editor()->GetBeamFigure() : nullptr;
        if (figure == nullptr) return Fail("the editor's beam");
        bool follows = figure->GetSpanCount() == Beam()->Members()->GetCount();
        for (int i = 0; follows && i < figure->GetSpanCount(); ++i) {
            const CBeamFigObj* span = figure->GetSpan(i);
            follows = span != nullptr && span->GetLength() == Length(i);
        }
        std::printf("the drawing shows the grid's lengths: %s\n", follows ? "yes" : "no");
        if (!follows) g_failed = true;
    }

    std::string m_typed;
    double m_longSpan;
    std::string m_shots;
    int m_step = 0;
    std::unique_ptr<CVxDidArevezApp> m_app;
    CScriptedCommonDialogs m_dialogs;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::string typed = argc > 1 ? argv[1] : "1e9";
    const std::string shots = argc > 2 ? argv[2] : "";
    AddStringTable(kBeamcalcStringTable);
    QApplication qt(argc, argv);
    int result = 0;
    if (RunInSandbox(27, [&] { result = LongSpanRun(typed, shots).Run(); }) != 0) return 1;
    return result;
}
