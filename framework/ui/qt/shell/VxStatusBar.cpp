/*
 * Splits the bar between passing messages, which go through Qt's showMessage, and one label that
 * stays.
 */
#include "framework/ui/qt/shell/VxStatusBar.h"

#include <QLabel>

CVxStatusBar::CVxStatusBar(QWidget* parent) : QStatusBar(parent), m_lasting(new QLabel(this)) {
    setObjectName("statusBar");
    setProperty("vxId", 59393);
    m_lasting->setObjectName("lastingStatusText");
    // It gives way to the window's width rather than widening the window.
    m_lasting->setMinimumWidth(1);
    m_lasting->hide();
    // A permanent widget sits at the right and is not covered by showMessage, so SetText leaves
    // the lasting text in view.
    addPermanentWidget(m_lasting);
}

void CVxStatusBar::SetText(const std::string& text) {
    // The search runs from the end: of three lines the first two are shown, and a text without a
    // line break is shown whole.
    const std::size_t cut = text.rfind('\n');
    showMessage(QString::fromStdString(cut == std::string::npos ? text : text.substr(0, cut)));
}

void CVxStatusBar::SetLastingText(const std::string& text) {
    const QString shown = QString::fromStdString(text);
    m_lasting->setText(shown);
    m_lasting->setToolTip(shown);
    m_lasting->setVisible(!text.empty());
}

std::string CVxStatusBar::GetLastingText() const {
    return m_lasting->text().toStdString();
}
