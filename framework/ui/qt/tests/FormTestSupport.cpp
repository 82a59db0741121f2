#include "framework/ui/qt/tests/FormTestSupport.h"

#include <algorithm>

#include "framework/data/VxMessageIds.h"
#include "framework/ui/qt/forms/VxFormData.h"

LRESULT TestGrid::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    sent.push_back({message, wParam, lParam});
    // The message is already recorded here, so the hook's own Count includes it.
    if (onMessage) onMessage(message);
    // Commit is answered before the map is searched; an entry for it in answers has no effect.
    if (message == WM_VX_COMMIT) return commitAnswer;
    const auto it = answers.find(message);
    return it != answers.end() ? it->second : 0;
}

bool TestGrid::OnCommand(unsigned id) {
    commands.push_back(id);
    return handlesCommands;
}

int TestGrid::Count(unsigned message) const {
    return static_cast<int>(std::count_if(sent.begin(), sent.end(),
                                          [&](const Sent& s) { return s.message == message; }));
}

void PlugInTestGrids() {
    CVxWrapperKind grid;
    grid.create = [](QWidget* host, int id, bool) { return std::make_unique<TestGrid>(host, id); };
    // The cast relies on create above making a TestGrid for this kind.
    grid.fillHost = [](CVxWnd& wrapper) { static_cast<TestGrid&>(wrapper).filled = true; };
    CVxFormData::RegisterWrapperKind(19, grid);
    CVxWrapperKind tree;
    tree.create = [](QWidget* host, int id, bool) { return std::make_unique<TestTree>(host, id); };
    CVxFormData::RegisterWrapperKind(21, tree);
}

void UnplugTestGrids() {
    CVxFormData::RegisterWrapperKind(19, {});
    CVxFormData::RegisterWrapperKind(21, {});
}
