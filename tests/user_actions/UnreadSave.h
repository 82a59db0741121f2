// A fault of the kind commands given with a typed text waiting are checked for, to plant in a
// program: its Ctrl+S saves the active document at once, without reading first what the focused
// field or cell editor still holds (the program's own key handling, ahead of its command
// router, as a shortcut of a window or a toolbar's own key would be).
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QObject>

#include "framework/data/PxtDocument.h"
#include "framework/ui/qt/shell/VxMDIChildWnd.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxWinApp.h"

namespace user_actions {

class CUnreadSave : public QObject {
public:
    // Takes Ctrl+S in the application from now on, for as long as it lives.
    explicit CUnreadSave(CVxWinApp& app) : m_app(app) { qApp->installEventFilter(this); }
    ~CUnreadSave() override { qApp->removeEventFilter(this); }
    CUnreadSave(const CUnreadSave&) = delete;
    CUnreadSave& operator=(const CUnreadSave&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override {
        (void)watched;
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_S || key->modifiers() != Qt::ControlModifier) return false;
        CVxMDIChildWnd* child = m_app.GetMainFrame()->GetActiveChild();
        if (CPxtDocument* document = child != nullptr ? child->GetDocument() : nullptr)
            document->DoSave(document->GetPathName());
        return true;
    }

private:
    CVxWinApp& m_app;
};

}  // namespace user_actions
