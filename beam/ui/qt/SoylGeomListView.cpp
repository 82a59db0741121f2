/*
 * List form that gives its own binding to the base class and detaches the controls before that
 * binding is destroyed.
 */
#include "beam/ui/qt/SoylGeomListView.h"

#include "framework/data/PxtDocument.h"
#include "ui_0232_SoylGeomListView.h"

CSoylGeomListView::CSoylGeomListView(CPxtDocument* document, QWidget* parent)
    : CBeamListView(kTemplateId, 0x20016, 1879, m_info, 1870, parent) {
    setObjectName("soylGeomListView");
    Ui::SoylGeomListView().setupUi(GetForm());
    SetDocument(document);
}

CSoylGeomListView::~CSoylGeomListView() {
    GetFormData().DetachControls();
}
