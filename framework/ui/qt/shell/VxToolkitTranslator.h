// Bokmål for the texts of Qt's own dialogs and buttons that the user meets in these programs (the
// file dialog, the print dialog with its properties and page set-up, the font and colour dialogs,
// the edits' context menus, the windows' system menus, the standard buttons), laid over a Nynorsk
// catalogue of Qt:
// where Qt ships no Bokmål catalogue (Debian 12), the Nynorsk one fills in for the rest.
#pragma once

#include <QTranslator>

class CVxToolkitTranslator : public QTranslator {
public:
    explicit CVxToolkitTranslator(QObject* parent = nullptr) : QTranslator(parent) {}

    // The Bokmål text of a Qt source text of the context; empty (Qt asks the next catalogue)
    // for a text it does not hold.
    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }
};
