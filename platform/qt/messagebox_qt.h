// The message-box service on Qt: a modal QMessageBox with Norwegian buttons, the icon and default
// button of the box type, and the program's title (string 57344) as its caption.
#pragma once

#include <memory>
#include <string>

#include "platform/messagebox.h"

class QMessageBox;
class QWidget;

class CQtMessageBox : public CMessageBoxService {
public:
    // Installs itself while it lives; boxes are centred on `parent` (null: the active window).
    explicit CQtMessageBox(QWidget* parent = nullptr);
    ~CQtMessageBox() override;
    CQtMessageBox(const CQtMessageBox&) = delete;
    CQtMessageBox& operator=(const CQtMessageBox&) = delete;

    int Show(const std::string& text, unsigned type) override;

    // The box `Show` runs, built but not shown: buttons in the order of the type, each carrying
    // its answer (IDOK, IDCANCEL, IDYES, IDNO) as property "vxId".
    static std::unique_ptr<QMessageBox> Build(const std::string& text, unsigned type,
                                              QWidget* parent);

private:
    QWidget* m_parent;
    CMessageBoxService* m_previous;
};
