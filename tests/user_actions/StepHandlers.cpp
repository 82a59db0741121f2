/*
 * Collects the handlers of the six step families into one table keyed by step kind and serves it
 * in two ways. HandlerOf looks a kind up, while HandlersInReadingOrder lists the same handlers in
 * the order their line readers get to try a line. Both the table and the list are built on first
 * use and never change afterwards. The list holds pointers into the table, so building it builds
 * the table first.
 */
#include <algorithm>
#include <map>

#include "tests/user_actions/StepFamilies.h"
#include "tests/user_actions/StepHandler.h"

namespace user_actions {
namespace {

// The pointers given out by both functions below point into this map. It is static and const, so
// they stay valid and no caller has to free them.
const std::map<StepKind, StepHandler>& Handlers() {
    static const std::map<StepKind, StepHandler> handlers = [] {
        std::map<StepKind, StepHandler> all;
        // The handlers are copied into the map, so the families' vectors are not needed after the
        // loop. emplace keeps the first handler of a kind: if a later family brought one of the
        // same kind, it would be dropped without a word.
        for (const auto& family :
             {StepFamilies::Typing(), StepFamilies::Grid(), StepFamilies::FileAndWindow(),
              StepFamilies::Table(), StepFamilies::Drawing(), StepFamilies::Tree()})
            for (const StepHandler& handler : family) all.emplace(handler.kind, handler);
        return all;
    }();
    return handlers;
}

}  // namespace

const StepHandler* HandlerOf(StepKind kind) {
    // A kind that no family supplies is simply not in the map, and the end iterator then becomes
    // null.
    const auto found = Handlers().find(kind);
    return found != Handlers().end() ? &found->second : nullptr;
}

// The order matters because a reader may look only at the beginning of a line. ReadWords with the
// single word "undo", for instance, accepts "undo all and redo all" as well, so the longer form
// must have had its turn before.
const std::vector<const StepHandler*>& HandlersInReadingOrder() {
    static const std::vector<const StepHandler*> order = [] {
        // A kind whose line begins as another's does comes before it: the field's and the cell's
        // typing with a command before the plain typing, a list's choice back before the plain
        // choice, a deletion in the drawing before its click, all undone and redone before undo,
        // Save As and the reopening before save.
        const StepKind kinds[] = {StepKind::NewDocument,
                                  StepKind::TableTypeCell,
                                  StepKind::TypeThenChooseBack,
                                  StepKind::TypeFieldThen,
                                  StepKind::TypeField,
                                  StepKind::TypeCellThen,
                                  StepKind::TypeCell,
                                  StepKind::ChooseMenu,
                                  StepKind::TreeMenu,
                                  StepKind::ChooseBack,
                                  StepKind::Choose,
                                  StepKind::ClickCheck,
                                  StepKind::ClickButton,
                                  StepKind::ClickTreeItem,
                                  StepKind::Paste,
                                  StepKind::CopyPasteBack,
                                  StepKind::Copy,
                                  StepKind::Press,
                                  StepKind::InsertRow,
                                  StepKind::DeleteRow,
                                  StepKind::UndoRedoAll,
                                  StepKind::Undo,
                                  StepKind::Redo,
                                  StepKind::Calculate,
                                  StepKind::PrintToPdf,
                                  StepKind::PrintPreview,
                                  StepKind::SaveAs,
                                  StepKind::OpenRecent,
                                  StepKind::NewWindow,
                                  StepKind::Wheel,
                                  StepKind::Reopen,
                                  StepKind::Save,
                                  StepKind::Close,
                                  StepKind::SwitchWindow,
                                  StepKind::TableCommand,
                                  StepKind::TableNewProfile,
                                  StepKind::TableRemoveProfile,
                                  StepKind::PickProfile,
                                  StepKind::ClickTool,
                                  StepKind::DeleteInDrawing,
                                  StepKind::ClickDrawing,
                                  StepKind::DragDrawing};
        // A listed kind without a handler is skipped, so the list holds no null pointers.
        std::vector<const StepHandler*> handlers;
        for (const StepKind kind : kinds)
            if (const StepHandler* handler = HandlerOf(kind)) handlers.push_back(handler);
        // A kind left out of the order above is read after them all.
        for (const auto& [kind, handler] : Handlers())
            if (std::find(std::begin(kinds), std::end(kinds), kind) == std::end(kinds))
                handlers.push_back(&handler);
        // The kinds appended last come in the map's order, which is that of the StepKind values. A
        // new kind whose line begins as another's does therefore needs its own place in `kinds`,
        // before the shorter form.
        return handlers;
    }();
    return order;
}

}  // namespace user_actions
