/*
 * Binds one test record to a form for the control tests and logs each message before the base host
 * handles it, so Count tells how often one arrived.
 */
#include "framework/ui/qt/tests/ControlTestHost.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>

ControlTestHost::ControlTestHost() {
    CTestRec::ResetControls();
    r = t.Add(t.A(), 5);
    info.SetRootSource(t.run);
    info.SetMainSource(r);
    for (int column : {kByte, kBool, kInt, kLong, kFloat, kText, kNegated, kUtil, kStringId, kType,
                       kDouble, kLast})
        info.MapColumn(column, column);
    // The form owns this layout; AddToForm needs it in place before the first child is added.
    new QVBoxLayout(&form);
}

ControlTestHost::~ControlTestHost() {
    info.SetMainSource(nullptr);
}

void ControlTestHost::AddToForm(QWidget* w, int id) {
    w->setProperty("vxId", id);
    form.layout()->addWidget(w);
}

void ControlTestHost::Show() {
    form.show();
    form.activateWindow();
    QApplication::setActiveWindow(&form);
    // A failed ASSERT_TRUE returns from Show only; the calling test runs on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

int ControlTestHost::Count(unsigned message) const {
    return static_cast<int>(std::count(messages.begin(), messages.end(), message));
}

LRESULT ControlTestHost::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    messages.push_back(message);
    return CVxHost::OnMessage(message, wParam, lParam);
}
