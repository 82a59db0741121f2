/*
 * Finds a field that takes a number, then plants a fault of the document as a whole and expects
 * the driver to name the invariant it breaks: a modified flag cleared, another window brought
 * forward, a file swapped while closed. Most trials start with TypeANumberSomewhere, which leaves
 * its form on the screen, so that later steps can name the field it found. Two trials plant
 * nothing: one gives steps whose targets do not exist, the other checks that looking at the
 * program leaves it as it was.
 */
#include "tests/user_actions/PlantedFaults.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <set>

#include "framework/data/PxtDocument.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxMDIChildWnd.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxWinApp.h"

namespace user_actions {
namespace {

// Enough picks to meet every field of a form and every item of a tree: Resolve wraps a pick
// round what the screen shows.
constexpr unsigned kPicks = 40;

// Empty when no document is active, so two such readings compare equal and count as no change.
std::string ContentOf(CUserActionDriver& driver) {
    const Observation seen = driver.Observe();
    const DocumentState* active = seen.Find(seen.activeDocument);
    return active != nullptr ? active->content : std::string();
}

// The text goes in unconverted, which suits the whole numbers used here; a decimal point would not
// be turned into the user's separator.
UserStep Typed(const std::string& field, const std::string& text) {
    UserStep step;
    step.kind = StepKind::TypeField;
    step.target = field;
    step.text = text;
    return step;
}

}  // namespace

// Tries form after form and field after field until a step both passes and changes the document's
// content. The document keeps the number and the form stays shown, and callers build on both. A
// tree click that breaks an invariant ends the search with nullopt, while a field that does so is
// merely passed over.
std::optional<UserStep> TypeANumberSomewhere(CUserActionDriver& driver, const std::string& text) {
    std::set<std::string> forms;
    for (unsigned item = 0; item < kPicks; ++item) {
        ActionChoice toForm;
        toForm.kind = StepKind::ClickTreeItem;
        toForm.pick = item;
        const UserStep form = driver.Resolve(toForm);
        // Picks wrap round, so the same form can come up again; the set lets each be searched
        // once. Resolve may also answer with another kind of step, which is skipped.
        if (form.kind != StepKind::ClickTreeItem || !forms.insert(form.target).second) continue;
        if (driver.Take(form)) return std::nullopt;
        std::set<std::string> fields;
        for (unsigned pick = 0; pick < kPicks; ++pick) {
            ActionChoice typing;
            typing.kind = StepKind::TypeField;
            typing.pick = pick;
            typing.text = text;
            const UserStep step = driver.Resolve(typing);
            if (step.kind != StepKind::TypeField || !fields.insert(step.target).second) continue;
            const std::string before = ContentOf(driver);
            if (driver.Take(step)) continue;
            // A step can pass and still change nothing, for instance when the field already held
            // the number, and such a field would not serve the callers.
            if (ContentOf(driver) != before) return step;
        }
    }
    return std::nullopt;
}

// The numbers go 4, 6, 7, so each step is a real change. After the 7 the plant clears the flag,
// and a changed document claims to be unmodified.
void ExpectAWrongModifiedFlagCaught(CProgramUnderTest& program) {
    CUserActionDriver driver(program);
    const std::optional<UserStep> typed = TypeANumberSomewhere(driver, "4");
    ASSERT_TRUE(typed.has_value()) << "no field takes a number";
    EXPECT_EQ(driver.TakePlanted(Typed(typed->target, "6"), {}), std::nullopt);
    const auto caught = driver.TakePlanted(
        Typed(typed->target, "7"), [&] { driver.ActiveDocument()->SetModifiedFlag(false); });
    ASSERT_TRUE(caught.has_value());
    EXPECT_EQ(caught->invariant, Invariant::ModifiedExactlyWhenChanged) << caught->what;
}

void ExpectAnotherDocumentBroughtForwardCaught(CProgramUnderTest& program) {
    CUserActionDriver driver(program);
    // A further document is opened first, because the plant needs a window of a document other
    // than the active one to switch to.
    UserStep fresh;
    fresh.kind = StepKind::NewDocument;
    EXPECT_EQ(driver.Take(fresh), std::nullopt);
    const std::optional<UserStep> typed = TypeANumberSomewhere(driver, "4");
    ASSERT_TRUE(typed.has_value()) << "no field takes a number";
    EXPECT_EQ(driver.TakePlanted(Typed(typed->target, "5"), {}), std::nullopt);
    const auto caught = driver.TakePlanted(Typed(typed->target, "6"), [&] {
        CVxMDIFrameWnd* main = driver.App().GetMainFrame();
        const auto listed = main->GetListedChildren();
        for (std::size_t i = 0; i < listed.size(); ++i)
            if (listed[i]->GetDocument() != driver.ActiveDocument()) {
                // The command's offset is the window's place in the list: the second listed child,
                // i = 1, is reached by kCmdFirstWindowListEntry + 1.
                main->GetRouter().Execute(kCmdFirstWindowListEntry + static_cast<unsigned>(i));
                break;
            }
        // Lets pending events of the switch be handled before the driver looks at the result.
        QApplication::processEvents();
    });
    ASSERT_TRUE(caught.has_value());
    EXPECT_EQ(caught->invariant, Invariant::ActsOnItsWindow) << caught->what;
}

void ExpectAFileReopeningOtherwiseCaught(CProgramUnderTest& program) {
    CUserActionDriver driver(program);
    const std::optional<UserStep> typed = TypeANumberSomewhere(driver, "4");
    ASSERT_TRUE(typed.has_value()) << "no field takes a number";
    UserStep reopen;
    reopen.kind = StepKind::Reopen;
    // The reopening without a fault, at 4, has to pass before the same step is used with one.
    EXPECT_EQ(driver.Take(reopen), std::nullopt);
    // The file as it was at 4, put back while the document is closed at 7.
    const std::string earlier = program.DocumentFolder() + "/earlier";
    // The document is asked for anew after the reopening and not kept from before it. The copy
    // must be taken before the 7 is typed.
    ASSERT_TRUE(driver.ActiveDocument()->SaveCopy(earlier));
    EXPECT_EQ(driver.Take(Typed(typed->target, "7")), std::nullopt);
    driver.SetWhileClosed([&](const std::string& path) {
        // Without overwrite_existing, copy_file would report an error, as the document's own file
        // is already there. The document was closed showing 7 and comes back with 4.
        std::filesystem::copy_file(earlier, path,
                                   std::filesystem::copy_options::overwrite_existing);
    });
    const auto caught = driver.Take(reopen);
    ASSERT_TRUE(caught.has_value());
    EXPECT_EQ(caught->invariant, Invariant::ReopenShowsSameInputs) << caught->what;
}

void ExpectStepsNamingWhatIsNotThereCaught(CProgramUnderTest& program) {
    CUserActionDriver driver(program);
    UserStep choose;
    choose.kind = StepKind::Choose;
    choose.target = "noSuchList";
    choose.text = "C24";
    UserStep cell;
    cell.kind = StepKind::TypeCell;
    cell.grid = 9;
    cell.row = 1;
    cell.column = 1;
    cell.text = "1";
    UserStep item;
    item.kind = StepKind::ClickTreeItem;
    item.row = 1;
    item.target = "Ingen slik side";
    UserStep window;
    window.kind = StepKind::SwitchWindow;
    window.row = 5;
    // The steps whose play leaves silently when their target is missing say so too.
    UserStep wheel;
    wheel.kind = StepKind::Wheel;
    wheel.target = "noSuchEdit";
    // Copies of the steps above keep their missing target, and only the kind and what that kind
    // needs in addition are set.
    UserStep chooseBack = choose;
    chooseBack.kind = StepKind::ChooseBack;
    UserStep fieldThen = Typed("noSuchEdit", "4");
    fieldThen.kind = StepKind::TypeFieldThen;
    fieldThen.command = "Beregn";
    UserStep cellThen = cell;
    cellThen.kind = StepKind::TypeCellThen;
    cellThen.command = "Beregn";
    UserStep pasteBack = cell;
    pasteBack.kind = StepKind::CopyPasteBack;
    pasteBack.lastRow = 1;
    pasteBack.lastColumn = 2;
    for (const UserStep& step : {Typed("noSuchEdit", "4"), choose, cell, item, window, wheel,
                                 chooseBack, fieldThen, cellThen, pasteBack}) {
        const auto violation = driver.Take(step);
        // Stops at the first step that is not caught, since there is no violation to read the
        // invariant from; a wrong invariant is noted and the loop goes on.
        ASSERT_TRUE(violation.has_value()) << ToLine(step);
        EXPECT_EQ(violation->invariant, Invariant::StepFindsItsTarget) << ToLine(step);
    }
}

// A number is typed first, so that there is a changed document whose content, flag and undo state
// could be disturbed. Two observations with nothing between them must then agree.
void ExpectObservingChangesNothing(CProgramUnderTest& program) {
    CUserActionDriver driver(program);
    ASSERT_TRUE(TypeANumberSomewhere(driver, "4").has_value()) << "no field takes a number";
    const Observation first = driver.Observe();
    const Observation second = driver.Observe();
    // Stops on unequal counts, because the loop below indexes both lists with the same i.
    ASSERT_EQ(first.documents.size(), second.documents.size());
    for (std::size_t i = 0; i < first.documents.size(); ++i) {
        EXPECT_EQ(first.documents[i].content, second.documents[i].content);
        EXPECT_EQ(first.documents[i].modified, second.documents[i].modified);
        EXPECT_TRUE(first.documents[i].undo == second.documents[i].undo);
    }
    EXPECT_TRUE(driver.ActiveDocument()->IsModified());
    const std::string folder = program.DocumentFolder();
    // Nothing may have been written to the folder, so it has to be empty or absent beforehand: the
    // copy named "earlier" from the reopening trial would fail this check. Existence is tested
    // first because is_empty throws for a path that is not there.
    EXPECT_TRUE(!std::filesystem::exists(folder) || std::filesystem::is_empty(folder));
}

}  // namespace user_actions
