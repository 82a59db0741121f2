/*
 * Builds a form with one line of text and registers its maker under two view class names, so that
 * either name gives the same view.
 */
#include "framework/ui/qt/forms/VxEmptyView.h"

#include <QLabel>
#include <QVBoxLayout>

#include "framework/ui/qt/shell/VxViewClass.h"

CVxEmptyView::CVxEmptyView(QWidget* parent) : CPxtAlfaFormView(kTemplateId, parent) {
    setObjectName("emptyView");
    auto* layout = new QVBoxLayout(GetForm());
    auto* text = new QLabel(
        QString::fromUtf8("For øyeblikket er det ikke noe å vise i dette vinduet."), GetForm());
    text->setObjectName("emptyText");
    layout->addWidget(text);
    // The stretch takes the height left over, which keeps the text at the top.
    layout->addStretch();
}

void CVxEmptyView::RegisterViewClass() {
    auto make = [](CPxtDocument* document) -> QWidget* {
        auto* view = new CVxEmptyView;
        view->SetDocument(document);
        return view;
    };
    CVxViewClass::Register("CVxEmptyView", make);
    CVxViewClass::Register("CEmptyView", make);
}
