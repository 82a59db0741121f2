// Test doubles of the wrappers other libraries plug into the form data (the grid of kind 19 and
// the tree control of kind 21): they log what they are sent and answer as the test sets them.
#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <vector>

#include "framework/ui/qt/controls/VxDataControl.h"
#include "framework/ui/qt/forms/VxDataGroupFrame.h"

class TestGrid : public CVxDataControl {
public:
    TestGrid(QWidget* host, int id) : CVxDataControl(host, id) {}
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;
    bool OnCommand(unsigned id) override;
    int Count(unsigned message) const;

    struct Sent {
        unsigned message;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::vector<Sent> sent;
    std::vector<unsigned> commands;
    std::map<unsigned, LRESULT> answers;  // by message; 0 when not set
    LRESULT commitAnswer = 0;
    LRESULT busySeen = -1;
    bool filled = false;
    bool handlesCommands = true;
    std::function<void(unsigned)> onMessage;
};

class TestTree : public CVxDataControl {
public:
    using CVxDataControl::CVxDataControl;
};

// Registers the doubles as the wrappers of kinds 19 and 21; Unplug removes them.
void PlugInTestGrids();
void UnplugTestGrids();

// A frame around a form that logs the data groups it is asked to select.
class GroupFrame : public QWidget, public CVxDataGroupFrame {
public:
    bool SelectDataGroup(CVxDataSource* source, int index) override {
        selected.emplace_back(source, index);
        return true;
    }
    std::vector<std::pair<CVxDataSource*, int>> selected;
};
