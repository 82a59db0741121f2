/*
 * Gives the column-geometry list its clipboard behaviour in the timber model. The owner record
 * decides: IsTimber gates the copying, the pasting and the registration of the formats on the tree
 * group. The bodies themselves are written, checked and inserted by CSoylOpplTrbjElem; this code
 * only picks the format.
 */
#include "programs/beamcalc/engine/SoylOpplTrbjList.h"

#include "framework/data/VxChangeView.h"
#include "platform/clipboard.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/SoylOpplTrbjElem.h"

VX_IMPLEMENT_SERIAL(CSoylOpplTrbjList, CSoyleGeomKBList, 510 | VERSIONABLE_SCHEMA)

bool CSoylOpplTrbjList::IsTimber() const {
    CDidArevezVxRec* run = AsDidArevezVxRec(GetOwnerRecord());
    return run != nullptr && run->IsDesignProgram() != 0;
}

CVxChangeView* CSoylOpplTrbjList::GetChangeView(int number, bool existingOnly) {
    // Probed before the real call, which may create the group: the formats are registered only by
    // the call that brings group 0 into being, not again on later ones. IsTimber also guarantees
    // that the owner cast below is not null.
    const bool existed = CSoyleGeomKBList::GetChangeView(number, true) != nullptr;
    CVxChangeView* group = CSoyleGeomKBList::GetChangeView(number, existingOnly);
    if (group != nullptr && !existed && number == 0 && IsTimber())
        AsDidArevezVxRec(GetOwnerRecord())->RegisterColumnGeometryFormats(group);
    return group;
}

bool CSoylOpplTrbjList::CanCopyNode(CVxChangeView*) {
    return IsTimber();
}

bool CSoylOpplTrbjList::CanPasteNode(CVxChangeView*) {
    return IsTimber();
}

std::unique_ptr<CVxDataObject> CSoylOpplTrbjList::CreateClipboardData(CVxChangeView*) {
    if (!IsTimber()) return nullptr;
    auto data = std::make_unique<CVxDataObject>();
    data->SetData(Clipboard().RegisterFormat(kFormatAllTimberColumns),
                  CSoylOpplTrbjElem::WriteAllBodies(this));
    return data;
}

bool CSoylOpplTrbjList::PasteFrom(const CVxDataObject& data) {
    if (!IsTimber()) return false;
    // When the whole-list data are present their result is final; a rejected list does not fall
    // back to the one-column format.
    if (auto all = data.GetData(Clipboard().RegisterFormat(kFormatAllTimberColumns)))
        return CSoylOpplTrbjElem::PasteAllBodies(this, *all);
    if (auto one = data.GetData(Clipboard().RegisterFormat(kFormatOneTimberColumn)))
        return CSoylOpplTrbjElem::PasteBody(this, *one);
    return false;
}
