// The framework's status bar: a text with a line break shows only its part before the last
// line break (a command's prompt without its tooltip). Beside the passing texts (prompts, the
// idle text, the calculation's texts) it has a lasting text of its own, at the right, which
// none of them takes away: what a calculation changed on its own stays there until its document
// takes it away.
#pragma once

#include <QStatusBar>
#include <string>

class QLabel;

class CVxStatusBar : public QStatusBar {
public:
    explicit CVxStatusBar(QWidget* parent = nullptr);
    void SetText(const std::string& text);
    // Shows the lasting text (empty: hides it). A text wider than the bar shows cut, whole in
    // its tool tip.
    void SetLastingText(const std::string& text);
    std::string GetLastingText() const;

private:
    QLabel* m_lasting;
};
