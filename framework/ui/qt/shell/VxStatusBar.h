// The framework's status bar: a text with a line break shows only its part before the last
// line break (a command's prompt without its tooltip).
#pragma once

#include <QStatusBar>
#include <string>

class CVxStatusBar : public QStatusBar {
public:
    explicit CVxStatusBar(QWidget* parent = nullptr);
    void SetText(const std::string& text);
};
