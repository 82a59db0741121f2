/*
 * Collects the report by letting each block's owner print into one shared printer file. The run
 * record supplies the switches, the material list, the first geometry and the document, whose
 * status decides between the result tables and their not-calculated forms. A heading flag travels
 * by reference through the result blocks, so they have to be called in report order.
 */
#include "programs/sectioncalc/engine/TreTverrReport.h"

#include "framework/data/PxtDocument.h"
#include "framework/data/VxApp.h"
#include "framework/output/PxtPrintFile.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "programs/sectioncalc/engine/TreTveGeomRec.h"
#include "programs/sectioncalc/engine/TreTveMaterList.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/engine/TreTverrInputLimits.h"
#include "programs/sectioncalc/engine/TreTverrPrint.h"

namespace sectioncalc {

namespace {

// Drops the text when there is no shell, so a report can be written without a status bar.
void ShowStatus(unsigned textId) {
    if (CVxAppShell* shell = VxApp().shell) shell->SetStatusText(textId);
}

}  // namespace

std::unique_ptr<CPxtPrintFile> WriteReport(CTreTverrAnalVxRec& run) {
    CVxRecord* options = run.GetPrintSettings();
    // Without a print-option record each switch reads as off: the file still comes back open, but
    // with no blocks in it.
    const auto on = [options](int block) {
        return options != nullptr && options->GetInt(block) != 0;
    };

    auto pf = std::make_unique<CPxtPrintFile>(&run);
    if (!pf->Open(nullptr, VXPF_MEMORY)) {
        VxMessageBox(LoadString(kTextPrintFileFailed), MB_OK | MB_ICONSTOP);
        return nullptr;
    }
    if (on(kReportMaterial)) {
        ShowStatus(kTextPrintingMaterial);
        if (auto* materials = dynamic_cast<CTreTveMaterList*>(run.GetMaterialList()))
            materials->Print(*pf);
    }
    if (on(kReportGeometry)) {
        ShowStatus(kTextPrintingGeometry);
        // The constants switch is read only here, so it has no effect while geometry is off.
        if (CTreTveGeomRec* geometry = run.GetFirstGeometry())
            geometry->Print(*pf, on(kReportConstants));
    }
    if (on(kReportLoadSets)) {
        ShowStatus(kTextPrintingForces);
        PrintLoadSets(*pf, &run);
    }
    ShowStatus(kTextPrintingResults);
    // With the summary off, details writes the heading and clears this, so strengths does not
    // write it again.
    bool headingPending = true;
    const CPxtDocument* document = run.GetDocument();
    if (document == nullptr || !document->AreDesignResultsValid()) {
        // No results since the last change of the input: every chosen block of results says so
        // under its titles, and no table of them is printed.
        if (on(kReportSummary)) PrintSummaryNotCalculated(*pf, headingPending);
        if (on(kReportDetails)) PrintDetailsNotCalculated(*pf, headingPending);
        if (on(kReportStrengths)) PrintStrengthsNotCalculated(*pf, headingPending);
        return pf;
    }
    if (on(kReportSummary)) PrintSummary(*pf, &run, headingPending);
    if (on(kReportDetails)) PrintDetails(*pf, &run, headingPending);
    if (on(kReportStrengths)) PrintStrengths(*pf, &run, headingPending);
    return pf;
}

}  // namespace sectioncalc
