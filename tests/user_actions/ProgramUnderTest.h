// What a program gives the user-action driver: its application started afresh and stopped, the
// scripted message boxes and file dialogs the tests answer it through, where its documents are
// saved, and the derived inputs only the program knows. Everything else the driver finds on the
// screen by the kind and name of the widgets.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/commondialog.h"
#include "platform/messagebox.h"
#include "tests/user_actions/BeamLoads.h"
#include "tests/user_actions/ProfileChoice.h"
#include "tests/user_actions/UserStep.h"

class CPxtDocument;
class CVxWinApp;

namespace user_actions {

class CProgramUnderTest {
public:
    virtual ~CProgramUnderTest() = default;
    // The program's name, as its scripts' folder and its CTest entry carry it.
    virtual std::string Name() const = 0;
    // Starts the program afresh in its temporary home, its main window shown with one new
    // document; the application. A program already running is stopped first.
    virtual CVxWinApp& Start() = 0;
    // Closes every window unasked and ends the application.
    virtual void Stop() = 0;
    virtual CScriptedMessageBox& Boxes() = 0;
    virtual CScriptedCommonDialogs& Dialogs() = 0;
    // A folder of the temporary home where the driver saves documents.
    virtual std::string DocumentFolder() const = 0;
    // The temporary home, where the program keeps its settings, tables and recent files between
    // starts; empty for none. Before each sequence or script the driver gives it back as it was
    // at the first start of the test, so that what one sequence left there (a table saved, a
    // file opened) does not change the next, and a finding replays alone.
    virtual std::string HomeFolder() const { return {}; }
    // The buttons of the dialog File New opens (the model of the new document), by object name,
    // one of which a new-document step picks; none for a program whose File New asks nothing.
    virtual std::vector<std::string> NewDocumentChoices() const { return {}; }
    // The check boxes of the calculation dialog that ask for sizing, in the order a user ticks
    // them (see CModalAnswerer::SetSizingChecks).
    virtual std::vector<std::string> SizingChecks() const { return {"option"}; }
    // Each derived input of the document that does not follow its sources, said in a line (the
    // input, its value and what its sources give); empty when all follow.
    virtual std::vector<std::string> StaleDerivedInputs(CPxtDocument& document) {
        (void)document;
        return {};
    }
    // Each result the document holds as valid that a fresh calculation of its inputs (on a copy,
    // in a document shown nowhere) does not give, said in a line; empty when all are fresh or
    // none is valid (see FreshResults.h).
    virtual std::vector<std::string> StaleResults(CPxtDocument& document) {
        (void)document;
        return {};
    }
    // The document's beam with the loads of its load cases as the user gave them (the self
    // weight, which the program derives, left out); nothing for a program without beams.
    virtual std::optional<BeamLoads> LoadsOf(CPxtDocument& document) {
        (void)document;
        return std::nullopt;
    }
    // Each record of the document that takes a profile from the choice tree, with the profile it
    // holds said as ProfileAt says a table's; empty for a program without the tree.
    virtual ProfilesHeld ProfilesHeldIn(CPxtDocument& document) {
        (void)document;
        return {};
    }
    // The kinds of step no window of the program offers (a program without a drawing), which its
    // random sequences leave out.
    virtual std::set<StepKind> KindsOfferedNowhere() const { return {}; }
    // The texts the blocks the document's print options tick put on paper (their headings, and
    // "Ikke beregnet" under a block of results not calculated), as the program's report writes
    // them; empty for a program that says none.
    virtual std::vector<std::string> TickedBlockTexts(CPxtDocument& document) {
        (void)document;
        return {};
    }
    // A list whose pick changes the kind of what its form holds (a material's, a part's), with
    // the fields of the same form that hold values such a change may touch (a typed gamma_M, a
    // typed strength): a kind's pick and pick back goes there after a value typed into one.
    struct KindList {
        std::string list;
        std::vector<std::string> touched;
    };
    virtual std::vector<KindList> KindLists() const { return {}; }
    // The step aimed at what a step of the kind looks for, where only the program knows its way
    // there (StepKind::DeleteInDrawing: an inner support whose deletion joins two spans, the
    // left one loaded): the aimed step once the active window shows it, else the next step on
    // the way, `pick` choosing among the ways; nothing where the program aims no step of the
    // kind.
    virtual std::optional<UserStep> AimedStep(StepKind kind, CPxtDocument* document,
                                              unsigned pick) {
        (void)kind, (void)document, (void)pick;
        return std::nullopt;
    }
    // The profile of the open tables at the place, said as ProfilesHeldIn says a held one.
    virtual std::string ProfileAt(const ProfilePlace& place) { return place.name; }
};

}  // namespace user_actions
