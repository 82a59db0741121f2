// The program's real message boxes while a step plays: the Qt service shows each box, the user
// answers it on the screen, and every box shown is kept in a record with its answer, so that the
// invariants know which messages a step brought and how they were answered.
#pragma once

#include <string>
#include <vector>

#include "platform/messagebox.h"
#include "platform/qt/messagebox_qt.h"
#include "tests/user_actions/Invariants.h"

namespace user_actions {

class CRecordedMessageBox : public CMessageBoxService {
public:
    // Installs the real boxes, and itself over them, while it lives; each box shown is added to
    // `record`.
    explicit CRecordedMessageBox(std::vector<ShownMessage>& record);
    ~CRecordedMessageBox() override;
    CRecordedMessageBox(const CRecordedMessageBox&) = delete;
    CRecordedMessageBox& operator=(const CRecordedMessageBox&) = delete;

    int Show(const std::string& text, unsigned type) override;

private:
    CQtMessageBox m_real;
    std::vector<ShownMessage>& m_record;
    CMessageBoxService* m_previous;
};

}  // namespace user_actions
