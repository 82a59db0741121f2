/*
 * Records each message box with its answer once the user has given it; instances must end in
 * reverse order, as each puts back the service it replaced.
 */
#include "tests/user_actions/RecordedMessageBox.h"

namespace user_actions {

CRecordedMessageBox::CRecordedMessageBox(std::vector<ShownMessage>& record)
    : m_record(record), m_previous(SetMessageBoxService(this)) {}

CRecordedMessageBox::~CRecordedMessageBox() {
    SetMessageBoxService(m_previous);
}

int CRecordedMessageBox::Show(const std::string& text, unsigned type) {
    const int answer = m_real.Show(text, type);
    m_record.push_back({text, type, answer});
    return answer;
}

}  // namespace user_actions
