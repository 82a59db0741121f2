#include "programs/jointcalc/ui/TResTreForbFellView.h"

#include <QGridLayout>
#include <QLabel>
#include <string>
#include <utility>

#include "framework/data/PxtDocument.h"
#include "framework/ui/qt/shell/VxViewClass.h"
#include "platform/format.h"
#include "platform/strings.h"
#include "programs/jointcalc/engine/ForbCapacityUsed.h"
#include "programs/jointcalc/engine/ForbDataGroups.h"
#include "programs/jointcalc/engine/ForbLeftOut.h"
#include "programs/jointcalc/engine/ForbRecordTypes.h"
#include "programs/jointcalc/engine/TreForFellResult.h"
#include "programs/jointcalc/engine/TreForbTegneInfo.h"
#include "programs/jointcalc/engine/TreForbindelVxRec.h"
#include "programs/jointcalc/engine/TreTverrBerRec.h"
#include "programs/jointcalc/ui/FieldRow.h"
#include "programs/jointcalc/ui/ForbFormulaFields.h"
#include "ui_0501_TResTreForbFellView.h"

namespace jointcalc {

namespace {

constexpr int kHelpText = 1638;
// "Maks.N: %d av %d x %d = %d posisjoner i rutenettet holder avstandskravene." and "N.x og N.y
// er valgt av programmet ...".
constexpr unsigned kTextMaxN = 22625, kTextChosenByProgram = 22626;
constexpr int kFormulas = 6;
// Capacity i: Fv.Rk in 1752 + 4i (spread 32 + 3i), Tau.eff in 1840 + 4i (spread 33 + 3i).
constexpr int kFirstCapacity = 1752, kFirstRope = 1840, kControlStep = 4;

// (field, spread column) of the form.
constexpr std::pair<int, int> kFields[] = {
    {1304, 0},  {1308, 1},  {1316, 2},  {1320, 3},  {1324, 4},  {1388, 5},  {1392, 6},  {1396, 7},
    {1400, 8},  {1404, 9},  {1328, 10}, {1332, 11}, {1868, 12}, {1872, 13}, {1336, 14}, {1340, 15},
    {1344, 16}, {1348, 17}, {1352, 18}, {1360, 19}, {1356, 20}, {1808, 22}, {1812, 23}, {1816, 24},
    {1820, 25}, {1824, 26}, {1828, 27}, {1832, 28}, {1836, 29}, {1876, 30},
};

}  // namespace

CTResTreForbFellView::CTResTreForbFellView(CPxtDocument* document, QWidget* parent)
    : CPxtAlfaFormView(kTemplateId, parent), m_ui(std::make_unique<Ui::TResTreForbFellView>()) {
    setObjectName("fellesResultatView");
    m_ui->setupUi(GetForm());
    SetFormTextId(kHelpText);
    SetHelpDescriptor(std::make_unique<CTreForbTegneInfoKraft>());
    SetDocument(document);
}

CTResTreForbFellView::~CTResTreForbFellView() {
    GetFormData().DetachControls();
}

void CTResTreForbFellView::OnInitialUpdate() {
    if (GetDocument() != nullptr)
        m_info.BindRecord(AsTreForbindelVxRec(GetDocument()->GetRunRecord()));
    CPxtAlfaFormView::OnInitialUpdate();
    ShowFormulas(GetForm(), m_info, kFirstFormulaSpread);
    ShowCountNote();
    ShowCapacityNote();
}

void CTResTreForbFellView::ShowCapacityNote() {
    // Below the modes: the capacity the design used, F_v,Rk (interpolated between a thin and a
    // thick plate where it was), and per load case k_mod and F_v,Rd.
    QLabel* note = GroupNote(GetForm()->findChild<QWidget*>("capacitiesGroup"), "capacityNote");
    if (note == nullptr) return;
    CPxtDocument* doc = GetDocument();
    CTreForbindelVxRec* run = doc != nullptr ? AsTreForbindelVxRec(doc->GetRunRecord()) : nullptr;
    if (run == nullptr || !doc->AreDesignResultsValid()) {
        note->clear();
        note->hide();
        return;
    }
    std::string text;
    for (const std::string& line : Forb::CapacityUsedLines(*run))
        text += (text.empty() ? "" : "\n") + line;
    note->setText(QString::fromStdString(text));
    note->setVisible(!text.empty());
}

void CTResTreForbFellView::ShowCountNote() {
    // Below "Antall": what Maks.N counts, and whether the program wrote N.x and N.y over the
    // user's numbers (it does so when it chooses the number and placement itself).
    QLabel* note = GroupNote(GetForm()->findChild<QWidget*>("countGroup"), "countNote");
    if (note == nullptr) return;
    note->setMaximumWidth(260);
    CPxtDocument* doc = GetDocument();
    CTreForbindelVxRec* run = doc != nullptr ? AsTreForbindelVxRec(doc->GetRunRecord()) : nullptr;
    CTreForFellResult* r = run != nullptr ? run->GetCommonResults() : nullptr;
    if (r == nullptr || !doc->AreDesignResultsValid()) {
        note->clear();
        note->hide();
        return;
    }
    const int nx = r->GetInt(FELL_NX), ny = r->GetInt(FELL_NY);
    std::string text = VxFormat(LoadString(kTextMaxN), r->GetInt(FELL_FITTING), nx, ny, nx * ny);
    CVxRecord* settings = run->GetCalculationSettings();
    if (settings != nullptr && settings->GetInt(TVERRBER_CHOOSE) != 0)
        text += "\n" + LoadString(kTextChosenByProgram);
    // What the design left out of the layout the user typed, and why: kept in view beside the
    // counts as long as the design is valid.
    if (const Forb::ForbLeftOut leftOut = Forb::FindLeftOut(*run); leftOut.Any())
        text += "\n\n" + Forb::LeftOutNote(leftOut);
    note->setText(QString::fromStdString(text));
    note->show();
}

void CTResTreForbFellView::FillControls() {
    if (m_info.GetMainSource() == nullptr) return;
    for (const auto& [id, spread] : kFields) GetFormData().AttachControl(id, &m_info, spread);
    for (int i = 0; i < kFormulas; ++i) {
        GetFormData().AttachControl(kFirstCapacity + kControlStep * i, &m_info,
                                    kFirstFormulaSpread + 1 + 3 * i);
        GetFormData().AttachControl(kFirstRope + kControlStep * i, &m_info,
                                    kFirstFormulaSpread + 2 + 3 * i);
    }
}

LRESULT CTResTreForbFellView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CPxtAlfaFormView::OnMessage(message, wParam, lParam);
    if (FormulasMayHaveChanged(message) && m_info.GetMainSource() != nullptr) {
        ShowFormulas(GetForm(), m_info, kFirstFormulaSpread);
        ShowCountNote();
        ShowCapacityNote();
    }
    return result;
}

void RegisterTResTreForbFellView() {
    CVxViewClass::Register(kViewCommonResults, [](CPxtDocument* doc) -> QWidget* {
        return new CTResTreForbFellView(doc);
    });
}

}  // namespace jointcalc
