// The verdicts on a file or a printout a step asked for, and on a step that names what the screen
// does not have, without a window.
#include "tests/user_actions/OutputChecks.h"

#include <gtest/gtest.h>

namespace user_actions {
namespace {

// A Save As that went well as far as the file goes: the new file exists and the old one holds the
// same bytes before and after. `carried` is the path the document holds afterwards; a case passes
// the old path here to tell of a document that kept its old name.
Output SavedAs(const std::string& path, const std::string& carried) {
    Output o;
    o.kind = Output::Kind::SaveAs;
    o.path = path;
    o.exists = true;
    o.oldPath = "/d/old.vxr";
    o.oldBytesBefore = o.oldBytesAfter = std::string("old bytes");
    o.documentPath = carried;
    return o;
}

// A printout that made its file. The text has to hold "saved1", so a case fails by its page count
// or by its text alone.
Output Printed(int pages, const std::string& text) {
    Output o;
    o.kind = Output::Kind::PrintToPdf;
    o.path = "/d/printed1.pdf";
    o.exists = true;
    o.pages = pages;
    o.text = text;
    o.mustHold = {"saved1"};
    return o;
}

TEST(OutputAsAsked, TellsEachWayAFileOrPrintoutFails) {
    Output oldChanged = SavedAs("/d/new.vxr", "/d/new.vxr");
    oldChanged.oldBytesAfter = std::string("other bytes");
    // With a message the verdict is still "old file changed": a refusal excuses a missing file,
    // not an old file written over.
    Output oldChangedRefused = oldChanged;
    oldChangedRefused.refused = true;
    // The document keeps its old path here, as no new file was made. Without a message the missing
    // file breaks the check, and it is told before the kept name.
    Output noFile = SavedAs("/d/new.vxr", "/d/old.vxr");
    noFile.exists = false;
    Output refusedNoFile = noFile;
    refusedNoFile.refused = true;
    // A document that never had a file has no old path and no old bytes, so there is nothing to
    // compare and the save is kept.
    Output fromNew = SavedAs("/d/new.vxr", "/d/new.vxr");
    fromNew.oldPath.clear();
    fromNew.oldBytesBefore.reset();
    fromNew.oldBytesAfter.reset();
    Output noPdf = Printed(0, "");
    noPdf.exists = false;
    Output refusedPdf = noPdf;
    refusedPdf.refused = true;
    const struct {
        const char* name;
        Output output;
        const char* kind;  // nullptr: kept
    } cases[] = {
        {"saved under the new name, the old file as it was", SavedAs("/d/new.vxr", "/d/new.vxr"),
         nullptr},
        {"a document without a file saved as", fromNew, nullptr},
        {"the old file written over", oldChanged, "old file changed"},
        {"the old file written over, with a message", oldChangedRefused, "old file changed"},
        {"the old name kept", SavedAs("/d/new.vxr", "/d/old.vxr"), "old name kept"},
        {"no file and no message", noFile, "no .vxr file"},
        {"no file, with a message", refusedNoFile, nullptr},
        {"a printout with the document's name", Printed(2, "saved1\f\f"), nullptr},
        {"a printout without pages", Printed(0, "saved1"), "no printout"},
        {"no printout and no message", noPdf, "no printout"},
        {"no printout, with a message", refusedPdf, nullptr},
        {"a printout without the document's name", Printed(1, "Bjelke\f"), "printout lacks"},
    };
    for (const auto& c : cases) {
        const std::optional<Violation> v = OutputAsAsked(c.output);
        if (c.kind == nullptr) {
            // The streamed text is evaluated only when the expectation fails, which is when `v`
            // holds a violation, so reading `v->what` needs no guard.
            EXPECT_FALSE(v.has_value()) << c.name << ": " << v->what;
            continue;
        }
        ASSERT_TRUE(v.has_value()) << c.name;
        EXPECT_EQ(v->invariant, Invariant::OutputAsAsked) << c.name;
        EXPECT_EQ(v->kind, c.kind) << c.name << ": " << v->what;
    }
    // A step that asked for no file and no printout has nothing to judge.
    EXPECT_FALSE(OutputAsAsked(std::nullopt).has_value());
}

TEST(StepFindsItsTarget, AStepThatNamesWhatIsNotThereBreaksIt) {
    // The argument is the target that was not found; an empty one means that the step found what
    // it named.
    EXPECT_FALSE(StepFindsItsTarget("").has_value());
    const std::optional<Violation> v = StepFindsItsTarget("menu \"Fil > Skriv ut...\"");
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->invariant, Invariant::StepFindsItsTarget);
    EXPECT_NE(v->what.find("Fil > Skriv ut..."), std::string::npos) << v->what;
}

}  // namespace
}  // namespace user_actions
