#include "tests/user_actions/ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QTest>

#include "framework/ui/qt/tests/FormDriving.h"
#include "platform/messagebox.h"

namespace user_actions {

CModalAnswerer::CModalAnswerer() {
    m_timer.setInterval(20);
    QObject::connect(&m_timer, &QTimer::timeout, this, &CModalAnswerer::Look);
    m_timer.start();
}

void CModalAnswerer::Look() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    m_tries = dialog == m_last ? m_tries + 1 : 0;
    m_last = dialog;
    ++m_answered;
    for (std::size_t i = 0; i < m_sizingChecks.size(); ++i) {
        auto* check = dialog->findChild<QCheckBox*>(QString::fromStdString(m_sizingChecks[i]));
        if (check == nullptr || !check->isEnabled()) continue;
        const bool last = i + 1 == m_sizingChecks.size();
        if (m_sizing ? !check->isChecked() : last && check->isChecked()) check->click();
    }
    if (!m_choice.empty())
        if (auto* choice = dialog->findChild<QAbstractButton*>(QString::fromStdString(m_choice));
            choice != nullptr && choice->isEnabled() &&
            !(choice->isCheckable() && choice->isChecked()))
            // On its mark, at the left: a button as wide as the dialog takes a click only there.
            QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(4, choice->height() / 2));
    QAbstractButton* ok = formdriving::DialogButton(dialog, IDOK);
    if (m_tries < 3 && ok != nullptr && ok->isEnabled() && ok->isVisible()) {
        ok->click();
        return;
    }
    if (m_tries < 6) {
        QTest::keyClick(dialog, Qt::Key_Escape);
        return;
    }
    dialog->reject();
}

}  // namespace user_actions
