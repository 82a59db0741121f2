// The common part of the data-aware controls: a wrapper that attaches to a plain widget of a
// template (found by its "vxId"), watches its events through an event filter, and takes part in
// the message protocol of hosts and controls. Its host is the owner set for it, else the nearest
// framework window above the widget; it may be bound to one cell through a control source.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/ui/VxControlSource.h"
#include "framework/ui/qt/shell/VxWnd.h"

class CVxDataControl : public QObject, public CVxWnd {
public:
    // Host-kind and state flags.
    enum : std::uint8_t {
        hostDialog = 0x01,
        hostView = 0x02,
        hostBar = 0x04,      // a docking dialog bar (edits only)
        textChanged = 0x08,  // typed into since the last commit (edits only)
    };

    // Attaches to the child of `parent` carrying the id; throws std::invalid_argument when the
    // template has no such child.
    CVxDataControl(QWidget* parent, int id);
    // Attaches to the widget itself (a part of another control, such as a combo's edit).
    explicit CVxDataControl(QWidget* widget);
    ~CVxDataControl() override;

    // The host set explicitly; without one the nearest framework window above the widget.
    void SetOwner(CVxMessageTarget* owner) { m_pOwner = owner; }
    virtual CVxMessageTarget* GetHost() const;
    // Sends a message to the host; 0 without one.
    LRESULT SendToHost(unsigned message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    std::uint8_t GetFlags() const { return m_flags; }
    CVxControlSource* GetSource() const { return m_source.get(); }
    // The spread info of the binding, null when unbound.
    CVxSpreadInfo* GetBoundSpreadInfo() const;

    // A refused key or step: tells the host, and beeps itself when the host did not.
    void RefuseKey() const;
    // The text for the clipboard's paste: cut at the first TAB, CR or LF; empty optional when the
    // clipboard holds no text.
    static std::optional<std::string> PasteText();
    // Records the host kind from the parent's kind (a dialog, else a view).
    void AttachDataControl(QWidget* parent);
    // WM_VX_ATTACH: a control source for (info, column, row 0); the spread info's window becomes
    // the host when it has none.
    void Bind(WPARAM column, LPARAM info);
    void Unbind() { m_source.reset(); }
    // WM_VX_DATACHANGED through the binding: `show` runs when the control must show its cell
    // again; 0 when unbound.
    LRESULT FollowDataChange(LPARAM update, const std::function<void()>& show);
    void SetFlag(std::uint8_t flag, bool on) {
        m_flags = static_cast<std::uint8_t>(on ? (m_flags | flag) : (m_flags & ~flag));
    }
    // Brackets one write of the control into an undo action "Skrive data" of the document the
    // source is bound to: begin, then end after `write` ran.
    template <class F>
    static void InUndoAction(const CVxControlSource* source, F&& write);

protected:
    std::uint8_t m_flags = 0;
    std::unique_ptr<CVxControlSource> m_source;

private:
    static void BeginUndo(const CVxControlSource* source);
    static void EndUndo(const CVxControlSource* source);
    CVxMessageTarget* m_pOwner = nullptr;
};

template <class F>
void CVxDataControl::InUndoAction(const CVxControlSource* source, F&& write) {
    BeginUndo(source);
    write();
    EndUndo(source);
}
