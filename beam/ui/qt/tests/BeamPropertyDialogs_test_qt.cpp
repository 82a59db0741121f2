// The editor's property dialogs on the beam figure and the load figure: what each shows and
// opens, that OK writes everything as one undo action "Egenskaper..." and a refused OK nothing,
// that Cancel leaves the document as it was, and the figures' copy into the other selected
// supports and loads. Message boxes are answered by the scripted service of the fixture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <sstream>

#include "beam/ui/BeamFigureObjects.h"
#include "beam/ui/HovedTegneInfo.h"
#include "beam/ui/qt/BeamFigureProperties.h"
#include "beam/ui/qt/EnkLastKBProp.h"
#include "beam/ui/qt/KnuteOpplKBProp.h"
#include "beam/ui/qt/StavVxProp.h"
#include "beam/ui/tests/BeamFigureTestSupport.h"
#include "framework/data/VxMessageArgs.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxUndoList.h"
#include "framework/output/VxDrawObject.h"
#include "framework/ui/qt/tests/FormDriving.h"
#include "statics/EnkLastVxRec.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/KnuteOpplKBList.h"
#include "statics/KnuteVxElem.h"
#include "statics/LastKBRec.h"
#include "statics/SoylOpplVxElem.h"
#include "statics/SoyleGeomKBList.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StatikkStav.h"
#include "statics/StatikkStavKB.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomVxRec.h"
#include "statics/TverrGeomKBList.h"

namespace {

using formdriving::Control;

QLineEdit* Edit(CVxTemplateDialog& d, const char* name) {
    return Control<QLineEdit>(&d, name);
}
QComboBox* Combo(CVxTemplateDialog& d, const char* name) {
    return Control<QComboBox>(&d, name);
}
// A name that finds no control gives false, so a check that expects false relies on the name being
// spelled as in the dialog. The state read is the effective one: a control inside a disabled
// parent also counts as disabled.
bool Enabled(CVxTemplateDialog& d, const char* name) {
    const QWidget* control = Control(&d, name);
    return control != nullptr && control->isEnabled();
}
std::vector<std::string> Items(QComboBox* combo) {
    std::vector<std::string> items;
    for (int i = 0; i < combo->count(); ++i) items.push_back(combo->itemText(i).toStdString());
    return items;
}
// Chooses the item of that text as the user would.
void Choose(QComboBox* combo, const char* text) {
    // The search is for the whole text, with case, and gives -1 when the list has no such item.
    const int index = combo->findText(QString::fromUtf8(text));
    // A failed ASSERT returns from this helper alone; the calling test runs on with the old choice
    // and is still marked as failed.
    ASSERT_GE(index, 0) << text;
    // Changing the index emits the combo's change signal, which lets the dialog open and close its
    // fields. Choosing the item that is already current emits nothing.
    combo->setCurrentIndex(index);
}

// Everything of the run record the dialogs may change: nodes with their support, spans with
// their section and axis distance, the single loads.
std::string RunSnapshot(BeamFigureFixture& f) {
    // The state is flattened to text so that a test can compare before and after with one
    // EXPECT_EQ and see the differing line on failure. The stream prints floats with six
    // significant digits, so a smaller difference would not show.
    std::ostringstream out;
    CStatBjelkVxRec* run = f.Run();
    for (int i = 0; i < run->Nodes()->GetCount(); ++i) {
        CVxRecord* node = run->Nodes()->GetAt(i);
        out << "node " << node->GetInt(KNOPP_TYPE) << " " << node->GetFloat(KNOPP_WIDTH) << " "
            << node->GetFloat(KNOPP_OFFSET) << " " << LinkedName(node, KNOPP_BELOW) << "/"
            << LinkedName(node, KNOPP_ABOVE) << "\n";
    }
    for (int i = 0; i < run->Members()->GetCount(); ++i) {
        // The cast is unchecked and relies on the member list holding nothing but CStavVxElem.
        auto* member = static_cast<CStavVxElem*>(run->Members()->GetAt(i));
        CVxRecord* statics = member->GetStatikkObject();
        // -1 marks a span that has no statics record, so gaining or losing that record changes the
        // snapshot too.
        out << "span " << member->GetFloat(STAV_LENGTH) << " "
            << (statics != nullptr ? statics->GetFloat(STATSTAV_AXIS_S) : -1.0f) << "\n";
    }
    return out.str() + f.Snapshot() + f.LoadSnapshot();
}

// Runs `work` on the property dialog once it is shown modally; it closes the dialog with Cancel
// when `work` left it open.
void WhenShown(std::function<void(CBeamPropDialog&)> work) {
    // A zero timer fires first when an event loop runs, here the loop of the modal dialog.
    // WhenShown must therefore be called before the function that opens the dialog, since that
    // call does not return until the dialog closes. `work` is captured by copy because this
    // function has returned by the time the timer fires.
    QTimer::singleShot(0, [work] {
        CBeamPropDialog* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<CBeamPropDialog*>(w); d != nullptr && d->isVisible())
                dialog = d;
        // The ASSERT leaves the lambda alone, so without a visible dialog `work` is not run and
        // the test carries on with a recorded failure.
        ASSERT_NE(dialog, nullptr);
        work(*dialog);
        // The pointer is still good after `work` has clicked OK or Cancel: the modal loop cannot
        // return to the code that opened the dialog until this callback is done.
        formdriving::Escape(dialog);
    });
}

// Two spans of 6000, thus three nodes, with two named columns for the supports to link to. The
// history is emptied after the columns are made, so the undo counts in the tests start at 0 and
// cover the dialog's work alone.
class ColumnsFixture : public BeamFigureFixture {
public:
    ColumnsFixture() : BeamFigureFixture({6000, 6000}) {
        for (const char* name : {"C1", "C2"}) {
            CVxRecord* column = Run()->Columns()->AddNew(true, 0, nullptr);
            column->SetString(name, SOYL_NAME);
        }
        Doc().GetUndoList().Clear();
    }
};

// ---- support ----

TEST(SupportProperties, ACantileverEndOpensTheTypeAlone) {
    // Two spans give nodes 0, 1 and 2, so node 2 is the last one, where a cantilever is allowed.
    BeamFigureFixture f({6000, 3000});
    CVxRecord* end = f.Run()->Nodes()->GetAt(2);
    end->SetInt(kSupportCantilever, KNOPP_TYPE);
    // The dialog is driven without a modal loop: construct it, give it the document, then call
    // OnInitDialog to fill the fields. The second argument is false for one support and true when
    // several are selected.
    CKnuteOpplKBProp d(end, false);
    d.SetDocument(&f.Doc());
    ASSERT_TRUE(d.OnInitDialog());
    EXPECT_EQ(Combo(d, "supportTypeCombo")->currentText().toStdString(), "Utkrager");
    EXPECT_TRUE(Enabled(d, "supportTypeCombo"));
    for (const char* name :
         {"columnBelowCombo", "columnAboveCombo", "supportWidthEdit", "supportEccentricityEdit"})
        EXPECT_FALSE(Enabled(d, name)) << name;
    // The list offers every type but the spring, and its names are picked, not typed.
    EXPECT_EQ(Items(Combo(d, "supportTypeCombo")),
              (std::vector<std::string>{"Utkrager", "Fri", "Søyle under", "Søyle over",
                                        "Søyle under/over", "Innspent"}));
    for (const char* name : {"supportTypeCombo", "columnBelowCombo", "columnAboveCombo"})
        EXPECT_FALSE(Combo(d, name)->isEditable()) << name;
    // Another type opens its fields at once.
    Choose(Combo(d, "supportTypeCombo"), "Søyle under");
    // Only the column that the type names is opened. The eccentricity opens as well because node 2
    // is an end node.
    EXPECT_TRUE(Enabled(d, "columnBelowCombo"));
    EXPECT_FALSE(Enabled(d, "columnAboveCombo"));
    EXPECT_TRUE(Enabled(d, "supportWidthEdit"));
    EXPECT_TRUE(Enabled(d, "supportEccentricityEdit"));
}

TEST(SupportProperties, TheOffsetOpensOnlyAtTheEndNodes) {
    BeamFigureFixture f({6000, 6000, 6000});
    // Three spans have four nodes, and only nodes 0 and 3 are ends. The width is open at the inner
    // nodes too.
    const bool expected[] = {true, false, false, true};
    for (int i = 0; i < 4; ++i) {
        CKnuteOpplKBProp d(f.Run()->Nodes()->GetAt(i), false);
        d.SetDocument(&f.Doc());
        ASSERT_TRUE(d.OnInitDialog());
        EXPECT_TRUE(Enabled(d, "supportWidthEdit")) << i;
        EXPECT_EQ(Enabled(d, "supportEccentricityEdit"), expected[i]) << i;
        // The nodes are as the fixture made them, with a type that has no column, so the column
        // list stays closed.
        EXPECT_FALSE(Enabled(d, "columnBelowCombo")) << i;
        // With several supports only the type is open.
        CKnuteOpplKBProp several(f.Run()->Nodes()->GetAt(i), true);
        several.SetDocument(&f.Doc());
        ASSERT_TRUE(several.OnInitDialog());
        EXPECT_TRUE(Enabled(several, "supportTypeCombo"));
        for (const char* name : {"columnBelowCombo", "columnAboveCombo", "supportWidthEdit",
                                 "supportEccentricityEdit"})
            EXPECT_FALSE(Enabled(several, name)) << name;
    }
}

TEST(SupportProperties, ColumnsArePickedFromTheListAndOkWritesOneAction) {
    ColumnsFixture f;
    CVxRecord* node = f.Run()->Nodes()->GetAt(0);
    CVxRecordList* columns = f.Run()->Columns();
    // The starting type and link are set straight on the record before the dialog is built,
    // because the dialog reads its fields from there. They are the state that the two undos at the
    // end must come back to.
    node->SetInt(kSupportColumnBelow, KNOPP_TYPE);
    node->SetLink(columns->GetAt(0), KNOPP_BELOW);
    CKnuteOpplKBProp d(node, false);
    d.SetDocument(&f.Doc());
    ASSERT_TRUE(d.OnInitDialog());
    d.show();
    // The empty entry stands first and means no column. The two names follow in the order the
    // columns were added.
    EXPECT_EQ(Items(Combo(d, "columnBelowCombo")), (std::vector<std::string>{"", "C1", "C2"}));
    EXPECT_EQ(Combo(d, "columnBelowCombo")->currentText().toStdString(), "C1");
    EXPECT_EQ(Combo(d, "columnAboveCombo")->currentText().toStdString(), "");

    // The type is chosen first, since it decides which column lists are open; under/over opens
    // both.
    Choose(Combo(d, "supportTypeCombo"), "Søyle under/over");
    Choose(Combo(d, "columnBelowCombo"), "C2");
    Choose(Combo(d, "columnAboveCombo"), "C1");
    Edit(d, "supportWidthEdit")->setText("250");
    // Nothing is written before OK.
    EXPECT_EQ(node->GetInt(KNOPP_TYPE), kSupportColumnBelow);
    formdriving::ClickOk(&d);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(node->GetInt(KNOPP_TYPE), kSupportColumnBoth);
    // The links must follow the names picked: C2 is column 1 and goes below, C1 is column 0 and
    // goes above.
    EXPECT_EQ(node->GetLink(KNOPP_BELOW), columns->GetAt(1));
    EXPECT_EQ(node->GetLink(KNOPP_ABOVE), columns->GetAt(0));
    EXPECT_FLOAT_EQ(node->GetFloat(KNOPP_WIDTH), 250);
    CVxUndoList& undo = f.Doc().GetUndoList();
    // Type, two links and width were written, yet one undo step must hold them together.
    EXPECT_EQ(undo.GetUndoCount(), 1);
    EXPECT_EQ(undo.GetUndoLabel(), 27443u);
    // These two checks recur after OK and after a refusal: a history left disabled or with an
    // action still open would swallow or merge later edits.
    EXPECT_FALSE(undo.IsDisabled());
    EXPECT_FALSE(undo.HasOpenAction());

    // Picking the empty entry unlinks on purpose; a type without the column drops it too.
    CKnuteOpplKBProp again(node, false);
    again.SetDocument(&f.Doc());
    ASSERT_TRUE(again.OnInitDialog());
    again.show();
    Choose(Combo(again, "columnAboveCombo"), "");
    // This second OK makes an action of its own, so two are now in the history.
    formdriving::ClickOk(&again);
    EXPECT_EQ(again.result(), QDialog::Accepted);
    EXPECT_EQ(node->GetLink(KNOPP_ABOVE), nullptr);
    EXPECT_EQ(node->GetLink(KNOPP_BELOW), columns->GetAt(1));
    // The first undo brings back the upper link to C1. The second takes back the first dialog: the
    // type returns to column below, the lower link from C2 to C1, and the width from 250 to the
    // 300 it had from the fixture.
    ASSERT_TRUE(f.Undo());
    ASSERT_TRUE(f.Undo());
    EXPECT_EQ(node->GetInt(KNOPP_TYPE), kSupportColumnBelow);
    EXPECT_EQ(node->GetLink(KNOPP_BELOW), columns->GetAt(0));
    EXPECT_FLOAT_EQ(node->GetFloat(KNOPP_WIDTH), 300);
}

TEST(SupportProperties, ARefusedOkChangesNothingAndCancelThenLeavesTheDocumentAsItWas) {
    ColumnsFixture f;
    CVxUndoList& undo = f.Doc().GetUndoList();
    const std::string before = RunSnapshot(f);
    // Node 1 of three is an inner node, where a fixed or cantilever type is refused.
    CVxRecord* inner = f.Run()->Nodes()->GetAt(1);
    CKnuteOpplKBProp d(inner, false);
    d.SetDocument(&f.Doc());
    ASSERT_TRUE(d.OnInitDialog());
    d.show();
    // A width and a fixed type inside the beam: the width is taken first, then the node refuses
    // the type with its message; the whole OK is rolled back and the entries stay.
    Edit(d, "supportWidthEdit")->setText("250");
    Choose(Combo(d, "supportTypeCombo"), "Innspent");
    // The count is taken just before the click, so the checks below see the messages of this OK
    // alone, whatever came earlier.
    const std::size_t shown = f.Messages().Calls().size();
    formdriving::ClickOk(&d);
    // The result of a dialog that is still open also differs from Accepted, so this says only that
    // OK did not go through.
    EXPECT_NE(d.result(), QDialog::Accepted);
    ASSERT_EQ(f.Messages().Calls().size(), shown + 1);
    EXPECT_EQ(f.Messages().Calls().back().text, "Kan ikke ha utkrager eller fast innspent her.");
    // The width of 250 was accepted before the type was refused, so an unchanged snapshot proves
    // that the rollback reaches back over writes that had already succeeded.
    EXPECT_EQ(RunSnapshot(f), before);
    EXPECT_EQ(undo.GetUndoCount(), 0);
    EXPECT_FALSE(undo.IsDisabled());
    EXPECT_FALSE(undo.HasOpenAction());
    // The fields keep what was typed although the record was rolled back, so the user can correct
    // one entry and press OK again.
    EXPECT_EQ(Edit(d, "supportWidthEdit")->text().toStdString(), "250");
    EXPECT_EQ(Combo(d, "supportTypeCombo")->currentText().toStdString(), "Innspent");

    // A text that is no number: refused by the edit's own message before anything is written.
    Choose(Combo(d, "supportTypeCombo"), "Fri");
    // The type is back to one the node accepts, so the width text is the only cause of this
    // refusal. The total of two messages means this OK showed exactly one.
    Edit(d, "supportWidthEdit")->setText("bred");
    formdriving::ClickOk(&d);
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(f.Messages().Calls().size(), shown + 2);
    formdriving::ClickCancel(&d);
    EXPECT_EQ(RunSnapshot(f), before);
    EXPECT_EQ(undo.GetUndoCount(), 0);
    EXPECT_FALSE(undo.IsDisabled());
    EXPECT_FALSE(undo.HasOpenAction());
}

TEST(SupportProperties, ThreeSupportsChangeInOneUndoStep) {
    BeamFigureFixture f({4000, 4000, 4000});
    CKnuteOpplKBList* nodes = f.Run()->Nodes();
    // The second argument adds to the selection instead of replacing it. The object selected last
    // gets the focus, here node 3, and the dialog opens on that one; the others receive the copy.
    for (int i : {1, 2, 3}) f.Beam().Select(f.Beam().FindDrawObject(nodes->GetAt(i)), true, false);
    ASSERT_EQ(f.Beam().GetFocusObject()->GetRecord(), nodes->GetAt(3));
    const std::string before = RunSnapshot(f);

    // The work is queued first, because ShowBeamFigureProperties blocks until the dialog has
    // closed.
    WhenShown([](CBeamPropDialog& d) {
        EXPECT_TRUE(d.IsSeveral());
        Choose(Combo(d, "supportTypeCombo"), "Søyle over");
        formdriving::ClickOk(&d);
    });
    EXPECT_TRUE(ShowBeamFigureProperties(f.Beam()));
    // Node 0 was not selected and must keep its free type.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(nodes->GetAt(i)->GetInt(KNOPP_TYPE), i == 0 ? kSupportFree : kSupportColumnAbove)
            << i;
    // The figure follows.
    EXPECT_EQ(f.Beam().GetSupport(2)->GetType(), kSupportColumnAbove);
    CVxUndoList& undo = f.Doc().GetUndoList();
    EXPECT_EQ(undo.GetUndoCount(), 1);
    EXPECT_EQ(undo.GetUndoLabel(), 27443u);
    EXPECT_FALSE(undo.IsDisabled());
    EXPECT_FALSE(undo.HasOpenAction());
    // One undo must restore the three supports, the focused one and the two that got the copy.
    ASSERT_TRUE(f.Undo());
    EXPECT_EQ(RunSnapshot(f), before);

    // An end type stays at the ends: the inner nodes keep theirs, with one message.
    auto select = [&](std::initializer_list<int> which) {
        f.Beam().Select(nullptr, false, false);
        for (int i : which) f.Beam().Select(f.Beam().FindDrawObject(nodes->GetAt(i)), true, false);
    };
    select({1, 2, 3});
    WhenShown([](CBeamPropDialog& d) {
        Choose(Combo(d, "supportTypeCombo"), "Innspent");
        formdriving::ClickOk(&d);
        // The focused node 3 is an end and takes the type, so the dialog closes, even though nodes
        // 1 and 2 refuse the copy. A refusal by a node that only receives the copy does not roll
        // back the whole OK.
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(ShowBeamFigureProperties(f.Beam()));
    EXPECT_EQ(nodes->GetAt(3)->GetInt(KNOPP_TYPE), kSupportFixed);
    EXPECT_EQ(nodes->GetAt(1)->GetInt(KNOPP_TYPE), kSupportFree);
    EXPECT_EQ(nodes->GetAt(2)->GetInt(KNOPP_TYPE), kSupportFree);
    EXPECT_EQ(f.MessageTexts().back(), "Kan ikke ha utkrager eller fast innspent her.");
    // The first action was undone above, so the count of 1 is this change alone.
    EXPECT_EQ(undo.GetUndoCount(), 1);
    ASSERT_TRUE(f.Undo());
    EXPECT_EQ(RunSnapshot(f), before);

    // A refused OK in several-objects mode, then Cancel: nothing written, the list let go.
    select({1, 2});
    const std::size_t shown = f.Messages().Calls().size();
    WhenShown([&](CBeamPropDialog& d) {
        Choose(Combo(d, "supportTypeCombo"), "Utkrager");
        formdriving::ClickOk(&d);
        EXPECT_TRUE(d.isVisible());
        // Checked while the dialog is still open: the history must be released after a refused OK,
        // not first when the dialog closes.
        EXPECT_FALSE(undo.IsDisabled());
        EXPECT_FALSE(undo.HasOpenAction());
        formdriving::ClickCancel(&d);
    });
    EXPECT_FALSE(ShowBeamFigureProperties(f.Beam()));
    EXPECT_EQ(f.Messages().Calls().size(), shown + 1);
    EXPECT_EQ(RunSnapshot(f), before);
    EXPECT_EQ(undo.GetUndoCount(), 0);
    // The entry that can be redone is the Innspent change undone above. Had the refused OK left an
    // action behind, the undo count would not be 0.
    EXPECT_EQ(undo.GetRedoCount(), 1);
    EXPECT_FALSE(undo.IsDisabled());
    EXPECT_FALSE(undo.HasOpenAction());
}

// ---- span ----

TEST(SpanProperties, LengthAxisAndSectionInOneUndoStep) {
    BeamFigureFixture f({6000, 4000});
    f.Run()->Geometries()->AddNew(true, 0, nullptr)->SetString("T", TGEOM_NAME);
    // Adding section T is preparation, so it is cleared from the history before the snapshot and
    // the counts.
    f.Doc().GetUndoList().Clear();
    const std::string before = RunSnapshot(f);
    f.Beam().Select(f.Beam().FindDrawObject(f.Run()->Members()->GetAt(1)), false, false);

    WhenShown([](CBeamPropDialog& d) {
        // Tests that the text begins with 4000, so decimals after it do not matter.
        EXPECT_EQ(Edit(d, "spanLengthEdit")->text().toStdString().rfind("4000", 0), 0u);
        // The section is picked from the names there are; a span keeps one once it has one.
        EXPECT_EQ(Items(Combo(d, "sectionIdCombo")), (std::vector<std::string>{"S", "T"}));
        EXPECT_EQ(Combo(d, "sectionIdCombo")->currentText().toStdString(), "S");
        EXPECT_FALSE(Combo(d, "sectionIdCombo")->isEditable());
        Edit(d, "spanLengthEdit")->setText("4500");
        Edit(d, "axisDistanceEdit")->setText("20");
        Choose(Combo(d, "sectionIdCombo"), "T");
        formdriving::ClickOk(&d);
    });
    EXPECT_TRUE(ShowBeamFigureProperties(f.Beam()));
    auto* member = static_cast<CStavVxElem*>(f.Run()->Members()->GetAt(1));
    EXPECT_FLOAT_EQ(member->GetFloat(STAV_LENGTH), 4500);
    EXPECT_FLOAT_EQ(member->GetStatikkObject()->GetFloat(STATSTAV_AXIS_S), 20);
    EXPECT_EQ(member->GetSectionGeometry(0.0f, true)->GetText(TGEOM_NAME), "T");
    // The node at the far end moves with the new length: 6000 for the first span plus 4500 gives
    // 10500.
    EXPECT_FLOAT_EQ(f.Run()->Nodes()->GetAt(2)->GetFloat(KNUTE_X), 10500);
    // The views are told to redraw with the new section.
    const CVxRecord* section = f.Run()->Geometries()->GetAt(1);
    // The redraw may stand anywhere among the recorded messages; what counts is that one of them
    // carries section T as its hint object.
    EXPECT_TRUE(std::any_of(f.View().messages.begin(), f.View().messages.end(), [&](auto& m) {
        return m.message == WM_VX_DATAREDRAW && HintObjectArg::Unpack(m.lParam) == section;
    }));
    CVxUndoList& undo = f.Doc().GetUndoList();
    EXPECT_EQ(undo.GetUndoCount(), 1);
    EXPECT_EQ(undo.GetUndoLabel(), 27443u);
    ASSERT_TRUE(f.Undo());
    EXPECT_EQ(RunSnapshot(f), before);

    // OK without a change keeps no action and answers false.
    f.Beam().Select(f.Beam().FindDrawObject(f.Run()->Members()->GetAt(1)), false, false);
    WhenShown([](CBeamPropDialog& d) { formdriving::ClickOk(&d); });
    // The answer tells whether something was changed, not which button closed the dialog.
    EXPECT_FALSE(ShowBeamFigureProperties(f.Beam()));
    // The earlier change was undone, so 0 shows that an OK without a change leaves no empty
    // action.
    EXPECT_EQ(undo.GetUndoCount(), 0);
}

// ---- single load ----

class LoadFixture : public BeamFigureFixture {
public:
    LoadFixture() : BeamFigureFixture({6000, 6000}) { loadCase = AddLoadCase(); }
    CLastKBRec* loadCase;
};

TEST(LoadProperties, SpanNumbersOutsideTheBeamAreRefusedByTheEditsOwnMessage) {
    LoadFixture f;
    // The numbers follow the order LoadSnapshot prints: type, span index, position, length, first
    // and second intensity. This is type 1 on span index 0 at 1000 with intensity 5.
    CEnkLastVxRec* load = f.AddLoad(f.loadCase, 1, 0, 1000, 0, 5, 0);
    const std::string before = RunSnapshot(f);
    CEnkLastKBProp d(load, false);
    d.SetDocument(&f.Doc());
    ASSERT_TRUE(d.OnInitDialog());
    d.show();
    // The edit counts spans from 1 while the record's index starts at 0, so index 0 is shown as 1.
    EXPECT_EQ(Edit(d, "spanEdit")->text().toStdString(), "1");
    EXPECT_EQ(Edit(d, "spanEdit")->maxLength(), 3);
    EXPECT_EQ(Control<QLabel>(&d, "intensity1Unit")->text().toStdString(), "kN");
    // With two spans the valid numbers are 1 and 2, so these are the nearest values on either
    // side. The same dialog is used for both and for the accepted 2, which shows that a refusal
    // leaves it usable.
    for (const char* number : {"0", "3"}) {
        const std::size_t shown = f.Messages().Calls().size();
        Edit(d, "spanEdit")->setText(number);
        formdriving::ClickOk(&d);
        EXPECT_NE(d.result(), QDialog::Accepted) << number;
        EXPECT_EQ(f.Messages().Calls().size(), shown + 1) << number;
        EXPECT_EQ(RunSnapshot(f), before);
        EXPECT_EQ(f.Doc().GetUndoList().GetUndoCount(), 0);
        EXPECT_FALSE(f.Doc().GetUndoList().IsDisabled());
    }
    Edit(d, "spanEdit")->setText("2");
    formdriving::ClickOk(&d);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // Span number 2 is the member with index 1.
    EXPECT_EQ(load->GetLink(ENKLAST_MEMBER), f.Run()->Members()->GetAt(1));
    EXPECT_EQ(f.Doc().GetUndoList().GetUndoCount(), 1);
}

TEST(LoadProperties, AUniformLoadWritesPositionZeroAndNoSecondIntensity) {
    LoadFixture f;
    CEnkLastVxRec* load = f.AddLoad(f.loadCase, 3, 1, 1500, 2000, 4, 6);
    CEnkLastKBProp d(load, false);
    d.SetDocument(&f.Doc());
    ASSERT_TRUE(d.OnInitDialog());
    d.show();
    EXPECT_TRUE(Enabled(d, "distanceEdit"));
    EXPECT_TRUE(Enabled(d, "loadLengthEdit"));
    EXPECT_TRUE(Enabled(d, "intensity2Edit"));
    // The type change closes position, length and second intensity at once and turns the unit into
    // force per metre, before anything is written.
    Choose(Combo(d, "loadTypeCombo"), "Jevn last");
    EXPECT_FALSE(Enabled(d, "distanceEdit"));
    EXPECT_FALSE(Enabled(d, "loadLengthEdit"));
    EXPECT_FALSE(Enabled(d, "intensity2Edit"));
    EXPECT_TRUE(Enabled(d, "intensity1Edit"));
    EXPECT_EQ(Control<QLabel>(&d, "intensity1Unit")->text().toStdString(), "kN/m");
    // Traced through OK, 3 1 1500 2000 4 6 becomes 0 1 0 0 4 0: span and first intensity are kept,
    // and the closed fields are written as 0 although the record held values there.
    formdriving::ClickOk(&d);
    ASSERT_EQ(d.result(), QDialog::Accepted);
    // The new type is a record of its own class in the load's place; the dialog follows it.
    CVxRecord* now = f.loadCase->GetLoads()->GetAt(0);
    // `load` points to the record that was replaced, so from here on the load is reached through
    // the list or the dialog.
    EXPECT_EQ(d.GetRecord(), now);
    EXPECT_EQ(f.LoadSnapshot(), "0 1 0 0 4 0\n");
    EXPECT_EQ(f.Doc().GetUndoList().GetUndoCount(), 1);
    ASSERT_TRUE(f.Undo());
    EXPECT_EQ(f.LoadSnapshot(), "3 1 1500 2000 4 6\n");

    // A uniform load that holds a position and a second intensity (the fields it does not
    // show) has them written as 0 by OK.
    CEnkLastVxRec* uniform = f.AddLoad(f.loadCase, 0, 0, 1500, 0, 4, 6);
    CEnkLastKBProp same(uniform, false);
    same.SetDocument(&f.Doc());
    ASSERT_TRUE(same.OnInitDialog());
    same.show();
    EXPECT_FALSE(Enabled(same, "distanceEdit"));
    formdriving::ClickOk(&same);
    ASSERT_EQ(same.result(), QDialog::Accepted);
    // The type is unchanged, so the record stays the same object and only its fields are written.
    EXPECT_EQ(same.GetRecord(), uniform);
    EXPECT_EQ(f.LoadSnapshot(), "3 1 1500 2000 4 6\n0 0 0 0 4 0\n");
}

TEST(LoadProperties, ARefusedOkThenCancelLeavesRunRecordAndHistoryAsTheyWere) {
    LoadFixture f;
    CEnkLastVxRec* load = f.AddLoad(f.loadCase, 1, 0, 1000, 0, 5, 0);
    // One earlier action in the history.
    f.MouseAction([&] { load->ChangeFloat(1200, 0x103800, nullptr, ENKLAST_X1); });
    CVxUndoList& undo = f.Doc().GetUndoList();
    ASSERT_EQ(undo.GetUndoCount(), 1);
    // The pointer is kept along with the count: an action removed and replaced by another would
    // leave the count at 1 but not the same object on top.
    const CVxUndoAction* newest = undo.PeekUndo();
    const std::string before = RunSnapshot(f);

    WhenShown([&](CBeamPropDialog& d) {
        // Type, span and distance are valid entries and only the first intensity is no number.
        // None of the valid ones may reach the record, not even the type, which would put another
        // record in the load's place.
        Choose(Combo(d, "loadTypeCombo"), "Trapeslast");
        Edit(d, "spanEdit")->setText("2");
        Edit(d, "distanceEdit")->setText("300");
        Edit(d, "intensity1Edit")->setText("mye");
        formdriving::ClickOk(&d);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(RunSnapshot(f), before);
        EXPECT_FALSE(undo.IsDisabled());
        EXPECT_FALSE(undo.HasOpenAction());
        formdriving::ClickCancel(&d);
    });
    // False both for the refusal and the Cancel, as nothing was changed in the end.
    EXPECT_FALSE(EditLoadProperties(&f.Doc(), load, {}));
    EXPECT_FALSE(f.Messages().Calls().empty());
    EXPECT_EQ(RunSnapshot(f), before);
    EXPECT_EQ(undo.GetUndoCount(), 1);
    EXPECT_EQ(undo.PeekUndo(), newest);
    EXPECT_EQ(undo.GetRedoCount(), 0);
    EXPECT_FALSE(undo.IsDisabled());
    EXPECT_FALSE(undo.HasOpenAction());
}

TEST(LoadProperties, TwoUniformLoadsTakeTenKilonewtonsPerMetreInOneRun) {
    LoadFixture f;
    // The loads lie on different spans and have different intensities, so the snapshots show
    // whether the copy touches more than the intensity.
    CEnkLastVxRec* first = f.AddLoad(f.loadCase, 0, 0, 0, 0, 2, 0);
    CEnkLastVxRec* second = f.AddLoad(f.loadCase, 0, 1, 0, 0, 3, 0);
    f.Loads().Select(f.Loads().FindDrawObject(first), false, false);
    f.Loads().Select(f.Loads().FindDrawObject(second), true, false);

    WhenShown([](CBeamPropDialog& d) {
        EXPECT_TRUE(d.IsSeveral());
        // Type and span stay with the load they belong to when several are selected; only fields
        // that can be shared are open.
        EXPECT_FALSE(Enabled(d, "loadTypeCombo"));
        EXPECT_FALSE(Enabled(d, "spanEdit"));
        EXPECT_TRUE(Enabled(d, "intensity1Edit"));
        Edit(d, "intensity1Edit")->setText("10");
        formdriving::ClickOk(&d);
    });
    EXPECT_TRUE(ShowLoadFigureProperties(f.Loads()));
    // Both intensities are 10 while the span indexes 0 and 1 are kept.
    EXPECT_EQ(f.LoadSnapshot(), "0 0 0 0 10 0\n0 1 0 0 10 0\n");
    CVxUndoList& undo = f.Doc().GetUndoList();
    EXPECT_EQ(undo.GetUndoCount(), 1);
    EXPECT_EQ(undo.GetUndoLabel(), 27443u);
    EXPECT_FALSE(undo.IsDisabled());
    EXPECT_FALSE(undo.HasOpenAction());
    // A single undo returns 2 to the first load and 3 to the second, so the old values are stored
    // per load.
    ASSERT_TRUE(f.Undo());
    EXPECT_EQ(f.LoadSnapshot(), "0 0 0 0 2 0\n0 1 0 0 3 0\n");
}

TEST(LoadProperties, NothingOpensWhereTheFigureTakesNoEdits) {
    LoadFixture f;
    CEnkLastVxRec* load = f.AddLoad(f.loadCase, 0, 0, 0, 0, 2, 0);
    f.Loads().Select(f.Loads().FindDrawObject(load), false, false);
    // Without display flags the figures take no edits, and the property functions must return
    // false before they open a dialog.
    f.View().displayFlags = 0;
    // A dialog shown by mistake is closed and counted.
    int shown = 0;
    // The dialog has to be closed here, since a modal one opened against expectation would
    // otherwise hold up the test run. Counting it makes the test fail instead.
    auto closeAny = [&shown] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<CBeamPropDialog*>(w); d != nullptr && d->isVisible()) {
                ++shown;
                formdriving::Escape(d);
            }
    };
    // Queued before the call, so that it fires inside the modal loop if a dialog does open.
    QTimer::singleShot(0, closeAny);
    EXPECT_FALSE(ShowLoadFigureProperties(f.Loads()));
    f.Beam().Select(f.Beam().FindDrawObject(f.Run()->Nodes()->GetAt(0)), false, false);
    QTimer::singleShot(0, closeAny);
    EXPECT_FALSE(ShowBeamFigureProperties(f.Beam()));
    // With no dialog there was no loop to fire the timers. They are run here, before the count is
    // read and while `shown`, which they hold by reference, still exists.
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(f.Doc().GetUndoList().GetUndoCount(), 0);
}

// ---- sketches ----

TEST(PropertySketches, EachDialogExplainsItsFieldsWithTheBeamsSketch) {
    LoadFixture f;
    CEnkLastVxRec* load = f.AddLoad(f.loadCase, 1, 0, 1000, 0, 5, 0);
    // The dialogs get neither a document nor OnInitDialog, so the help descriptor must be there
    // from construction.
    CStavVxProp span(f.Run()->Members()->GetAt(0));
    CKnuteOpplKBProp support(f.Run()->Nodes()->GetAt(0), false);
    CEnkLastKBProp single(load, false);
    // The casts test the kind of sketch: span and support share the geometry sketch, while the
    // single load has the load sketch. A null descriptor would fail as well.
    EXPECT_NE(dynamic_cast<CHovedGeomTegneInfo*>(span.GetHelpDescriptor()), nullptr);
    EXPECT_NE(dynamic_cast<CHovedGeomTegneInfo*>(support.GetHelpDescriptor()), nullptr);
    EXPECT_NE(dynamic_cast<CHovedLastTegneInfo*>(single.GetHelpDescriptor()), nullptr);
}

}  // namespace
