// Helpers of the output dialogs' tests: acting inside a modal dialog while it runs, and the bytes
// of a run record.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/data/tests/document_reopen.h"
#include "framework/ui/qt/tests/FormDriving.h"

class CPxtDocument;
class QWidget;

// Runs `start` (which opens a modal dialog); once the dialog is up, `inside` acts on it; a dialog
// still open afterwards is left with Escape.
template <class Dialog>
void WhileModal(const std::function<void()>& start, const std::function<void(Dialog&)>& inside) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        seen = true;
        inside(*dialog);
        formdriving::Escape(dialog);
    });
    start();
    if (!seen) ADD_FAILURE() << "no modal dialog of the expected class came up";
}

using document_reopen::RunRecordBytes;

// The control below a dialog by the object name its template gives it.
using formdriving::Control;
