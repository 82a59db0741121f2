/*
 * Gives the load cases of the timber beam their own form view and adds the duration class to their
 * report, with the form's name serving both as the answer to the caller and as the report's test
 * for the timber model.
 */
#include "programs/beamcalc/engine/LasterTreBjeList.h"

#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "statics/BeamFormInfos.h"
#include "statics/LastKBRec.h"
#include "statics/ReportTable.h"

VX_IMPLEMENT_SERIAL(CLasterTreBjeList, CLasterKBList, 510 | VERSIONABLE_SCHEMA)

const char* CLasterTreBjeList::GetFormViewClass() const {
    CDidArevezVxRec* run = AsDidArevezVxRec(GetOwnerRecord());
    return run != nullptr && run->IsDesignProgram() != 0 ? "CLastTreBjeAlfaView" : nullptr;
}

void CLasterTreBjeList::PrintLoadCase(CVxPrintFile& pf, CLastKBRec& loadCase) {
    CLasterKBList::PrintLoadCase(pf, loadCase);
    if (GetFormViewClass() == nullptr) return;
    // Binding column 1 of the load case's binding is its load-duration class.
    CLastKBInfo info;
    info.BindRecord(GetOwnerRecord(), &loadCase);
    PrintReportGroup(pf, info, 0, {{1, 3124, 3126, 3127, kDurationTextBase}});
}
