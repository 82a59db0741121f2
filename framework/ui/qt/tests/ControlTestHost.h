// A small host for the data-aware control tests: a form widget whose children carry their ids,
// a test document with one record bound through a spread info that maps every record column to
// the spreadsheet column of the same number, and a log of the messages the host received.
#pragma once

#include <QWidget>
#include <vector>

#include "framework/data/VxMessageArgs.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/data/tests/test_records.h"
#include "framework/ui/VxHost.h"

class ControlTestHost : public CVxHost {
public:
    ControlTestHost();
    ~ControlTestHost() override;

    // A child of the form of the widget class, with the id, laid out under the others.
    template <class W>
    W* Add(int id) {
        auto* w = new W(&form);
        AddToForm(w, id);
        return w;
    }
    // Shows the form and makes it the active window, so that focus changes reach the controls.
    void Show();
    LPARAM Info() { return SpreadInfoArg::Pack(&info); }
    int Count(unsigned message) const;

    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

    TestDocument t;
    CTestRec* r;
    CVxSpreadInfo info;
    QWidget form;
    std::vector<unsigned> messages;

private:
    void AddToForm(QWidget* w, int id);
};
