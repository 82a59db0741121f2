/*
 * Keeps three stacked help rows in step with one current descriptor. ShowHelp stores the ids in
 * the descriptor and redraws the rows, which reach it through GetDescriptor. Pane and current
 * descriptor are tied both ways, so the one that goes first must clear the tie: the destructor
 * does it for the pane, ForgetDescriptor for the descriptor. The row heights start from fixed
 * values, are replaced once by RestoreSplitSizes and are written back at destruction.
 */
#include "framework/ui/qt/shell/HelpDockingWnd.h"

#include <QSplitter>
#include <algorithm>
#include <numeric>

#include "framework/data/AppUserFile.h"
#include "framework/output/TegneInfo.h"
#include "framework/ui/qt/shell/HelpAllView.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxWinApp.h"

namespace {
constexpr int kMinRow = 10;
constexpr int kInitialWidth = 100;
constexpr std::array<int, 3> kInitialHeights = {200, 20, 80};
constexpr int kSketchRow = 0, kFieldRow = 1, kFormRow = 2;
// Bit n stands for row n: 7 is binary 111, and the focus rows come to 1 | 2 = 3, which leaves out
// the form text.
constexpr int kAllRows = 7, kFocusRows = (1 << kSketchRow) | (1 << kFieldRow);

// The splitter of the pane's rows: a resize keeps each row's share of the height.
class CHelpSplitter : public QSplitter {
public:
    CHelpSplitter() : QSplitter(Qt::Vertical) {}

protected:
    // The sizes are read before the base class handles the event, since it hands out new heights
    // itself. Sizes of 200, 100 and 100 give shares of 0.5, 0.25 and 0.25, so with 600 pixels left
    // beside the two handles the rows become 300, 150 and 150. A share that comes to 6 pixels is
    // raised to 10.
    void resizeEvent(QResizeEvent* event) override {
        const QList<int> old = sizes();
        const double sum = std::accumulate(old.begin(), old.end(), 0.0);
        QSplitter::resizeEvent(event);
        if (height() <= kMinRow || old.size() != 3) return;
        // With no heights to go by, the shares are those of the initial 200, 20 and 80 out of 300.
        const std::array<double, 3> shares =
            sum > 0 ? std::array<double, 3>{old[0] / sum, old[1] / sum, old[2] / sum}
                    : std::array<double, 3>{0.6666667, 0.06666667, 0.26666668};
        const int total = height() - 2 * handleWidth();
        QList<int> rows;
        for (double share : shares) rows.append(std::max(kMinRow, static_cast<int>(share * total)));
        setSizes(rows);
    }
};
}  // namespace

CHelpDockingWnd::CHelpDockingWnd(QWidget* parent) : QDockWidget(parent) {
    setObjectName("helpPane");
    m_splitter = new CHelpSplitter;
    m_rows = {new CHelpGraphicView(this), new CHelpAlfaCView(this), new CHelpAlfaVView(this)};
    for (CHelpAllView* row : m_rows) {
        m_splitter->addWidget(row);
        row->resize(kInitialWidth, row->height());
        row->OnInitialUpdate();
    }
    m_splitter->setSizes({kInitialHeights[0], kInitialHeights[1], kInitialHeights[2]});
    setWidget(m_splitter);
}

CHelpDockingWnd::~CHelpDockingWnd() {
    if (m_pDescriptor != nullptr) m_pDescriptor->m_pHelpPane = nullptr;
    // The splitter is still alive here: Qt deletes child widgets in the base class destructor,
    // after this body.
    const QList<int> rows = m_splitter->sizes();
    if (rows.size() == 3) CAppUserFile().WriteHelpPaneSplit(rows[0], rows[1], rows[2]);
}

void CHelpDockingWnd::ShowHelp(CTegneInfo* descriptor, int formId, int formTextId, int fieldId,
                               int subId) {
    if (descriptor == nullptr) {
        if (m_pDescriptor != nullptr) ForgetDescriptor(m_pDescriptor);
        return;
    }
    const bool fresh = descriptor != m_pDescriptor;
    if (fresh) {
        // Only the current descriptor keeps the pane, so that none points to a pane gone.
        if (m_pDescriptor != nullptr) m_pDescriptor->m_pHelpPane = nullptr;
        m_pDescriptor = descriptor;
        m_formId = formId;
    }
    descriptor->m_pHelpPane = this;
    if (const CVxWinApp* app = CVxWinApp::Get())
        descriptor->m_highlightColour = app->GetHighlightColour();
    descriptor->m_formTextId = formTextId;
    descriptor->m_fieldId = fieldId;
    descriptor->m_subId = subId;
    Redraw(fresh ? kAllRows : kFocusRows);
}

void CHelpDockingWnd::ForgetDescriptor(const CTegneInfo* descriptor) {
    if (descriptor != m_pDescriptor) return;
    m_pDescriptor->m_pHelpPane = nullptr;
    m_pDescriptor = nullptr;
    m_formId = 0;
}

void CHelpDockingWnd::RestoreSplitSizes() {
    if (m_bSplitPending) {
        // The flag drops before the read, so a missing or short setting is not tried again and the
        // current heights stay.
        m_bSplitPending = false;
        const std::vector<long> stored = CAppUserFile().ReadHelpPaneSplit();
        if (stored.size() >= 3) {
            QList<int> rows;
            for (std::size_t i = 0; i < 3; ++i)
                rows.append(std::max(kMinRow, static_cast<int>(stored[i])));
            m_splitter->setSizes(rows);
        }
    }
    Redraw(kAllRows);
}

void CHelpDockingWnd::RedrawRows() {
    Redraw(kAllRows);
}

void CHelpDockingWnd::Redraw(int rows) {
    for (int row = kSketchRow; row <= kFormRow; ++row) {
        if ((rows & (1 << row)) != 0) m_rows[static_cast<std::size_t>(row)]->Redraw();
    }
}

void ShowHelpInPane(CTegneInfo* descriptor, int formId, int formTextId, int fieldId, int subId) {
    if (descriptor == nullptr) return;
    const CVxWinApp* app = CVxWinApp::Get();
    const CVxMDIFrameWnd* frame = app != nullptr ? app->GetMainFrame() : nullptr;
    // A dynamic_cast of null gives null, so no application, no frame and a pane of another class
    // all end here without effect.
    if (auto* pane =
            dynamic_cast<CHelpDockingWnd*>(frame != nullptr ? frame->GetHelpPane() : nullptr))
        pane->ShowHelp(descriptor, formId, formTextId, fieldId, subId);
}
