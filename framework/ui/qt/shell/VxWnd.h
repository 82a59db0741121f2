// The window base: a widget of the program that takes part in the message protocol and in
// command routing. It carries its numeric id (the control id of a template, property "vxId"),
// knows its kind (view, dialog, frame) and finds the framework window above it.
#pragma once

#include "framework/ui/VxCmdTarget.h"
#include "platform/message.h"

class QWidget;

enum class VxWndKind { Control, View, Dialog, Frame };

class CVxWnd : public CVxMessageTarget, public CVxCmdTarget {
public:
    CVxWnd(QWidget* widget, VxWndKind kind);

    QWidget* GetWidget() const { return m_widget; }
    VxWndKind GetKind() const { return m_kind; }
    bool IsView() const { return m_kind == VxWndKind::View; }
    bool IsDialog() const { return m_kind == VxWndKind::Dialog; }
    bool IsFrame() const { return m_kind == VxWndKind::Frame; }

    // The id in property "vxId"; 0 when none.
    int GetDlgCtrlID() const;
    void SetDlgCtrlID(int id);
    // The nearest framework window above this one; null at the top.
    CVxWnd* GetParentWnd() const;
    // The nearest framework window above of the kind; null when none.
    CVxWnd* GetParentOfKind(VxWndKind kind) const;

    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

    // The framework window a widget is, or null.
    static CVxWnd* FromWidget(const QWidget* widget);
    // The first child widget (at any depth) carrying the id; null when none.
    static QWidget* FindChildById(const QWidget* parent, int id);

private:
    QWidget* m_widget;
    VxWndKind m_kind;
};
