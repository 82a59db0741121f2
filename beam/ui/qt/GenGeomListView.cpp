/*
 * Lists the section geometries of the beam run, with the section type as a second column next to
 * the name. The base class drives the form: MakeListControl gives it the grid and SetupMoreColumns
 * adds the type column, whose choices come from the run record. InsertRecord lets the section list
 * make a geometry and then moves on to it. The section-kind dialog serves both InsertRecord and,
 * through chooseKind, the binding m_info.
 */
#include "beam/ui/qt/GenGeomListView.h"

#include "beam/ui/qt/BeamGridSetup.h"
#include "beam/ui/qt/BeamInputViews.h"
#include "beam/ui/qt/NodeListControlGeom.h"
#include "beam/ui/qt/VelgGeomDial.h"
#include "framework/data/PxtDocument.h"
#include "platform/strings.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/TverrGeomKBList.h"
#include "ui_0234_GenGeomListView.h"

namespace {
constexpr unsigned kSectionTypeHeader = 1070;  // "Ttype"
constexpr int kSectionTypeHelp = 1068;
}  // namespace

// Bases are constructed before members, so m_info does not exist yet when it is handed to
// CBeamListView; at that point it can only be kept as a reference.
CGenGeomListView::CGenGeomListView(CPxtDocument* document, QWidget* parent)
    : CBeamListView(kTemplateId, 0x20015, 1877, m_info, 1871, parent) {
    setObjectName("genGeomListView");
    Ui::GenGeomListView().setupUi(GetForm());
    // Set before SetDocument, so the binding has its dialog before it meets any data.
    m_info.chooseKind = &RunSectionKindDialog;
    SetDocument(document);
}

CGenGeomListView::~CGenGeomListView() {
    GetFormData().DetachControls();
}

std::unique_ptr<CSpreadControl> CGenGeomListView::MakeListControl(CSpreadSheet* sheet) {
    auto grid = std::make_unique<CNodeListControlGeom>(sheet, this, GetRowGroupIndex());
    grid->SetColumnSource(1, kListGrid, -1);
    return grid;
}

void CGenGeomListView::SetupMoreColumns(CSpreadControl& grid) {
    grid.SetColumnSource(2, kSectionTypeHelp, 1);
    grid.SetCellTextFromResource(kSectionTypeHeader, 2, 0);
    std::vector<std::pair<int, std::string>> types;
    // Each code is stored with its loaded text. Without a run record the vector stays empty and
    // the column gets an empty list.
    if (CStatBjelkVxRec* run = BeamRunOfView(this))
        run->FillSectionTypeCombo(
            [&types](int code, unsigned text) { types.emplace_back(code, LoadString(text)); });
    BeamGrid::FillColumnList(grid, 2, types, true);
}

void CGenGeomListView::InsertRecord() {
    CStatBjelkVxRec* run = BeamRunOfView(this);
    CTverrGeomKBList* sections = run != nullptr ? run->Geometries() : nullptr;
    if (sections == nullptr) return;
    CVxRecord* made = sections->AddNewGeometry(&RunSectionKindDialog, run->GetProgramType());
    // When no geometry was made the current selection stays as it is.
    if (made != nullptr) SelectDataGroupOf(made);
}
