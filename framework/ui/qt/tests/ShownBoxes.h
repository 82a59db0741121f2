// The program's real message boxes, shown on the screen as a user meets them (modal, with their
// own event loop), each box's text and type kept in the order they showed. Installed while it
// lives, over any other message-box service.
#pragma once

#include <string>
#include <vector>

#include "platform/messagebox.h"
#include "platform/qt/messagebox_qt.h"

class CShownBoxes : public CMessageBoxService {
public:
    CShownBoxes() : m_previous(SetMessageBoxService(this)) {}
    ~CShownBoxes() override { SetMessageBoxService(m_previous); }
    CShownBoxes(const CShownBoxes&) = delete;
    CShownBoxes& operator=(const CShownBoxes&) = delete;

    int Show(const std::string& text, unsigned type) override {
        texts.push_back(text);
        types.push_back(type);
        return m_real.Show(text, type);
    }

    std::vector<std::string> texts;
    std::vector<unsigned> types;

private:
    CQtMessageBox m_real;
    CMessageBoxService* m_previous;
};
