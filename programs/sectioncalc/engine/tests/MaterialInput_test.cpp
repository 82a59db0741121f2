// The material input: the printed rows of each material kind, the material's clipboard round trip
// (a glulam material pasted over solid timber is one undo action), and pasted data checked whole,
// against a material of the pasted kind, before anything changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "framework/data/VxUndoList.h"
#include "framework/output/VxPrintFile.h"
#include "framework/output/VxPrintFileDecoder.h"
#include "platform/archive.h"
#include "platform/file.h"
#include "programs/sectioncalc/engine/SectionModel.h"
#include "programs/sectioncalc/engine/TTreTverrKapSnittList.h"
#include "programs/sectioncalc/engine/TreTveMaterList.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/engine/TreTverrMatInfo.h"
#include "programs/sectioncalc/engine/tests/section_test_model.h"
#include "timber/TreMatEUKonstrRec.h"
#include "timber/TreMatEULimtreRec.h"
#include "timber/TreMaterVxRec.h"
#include "timber/tests/material_print_cases.h"

using namespace sectioncalc;

namespace {

// Printing, copying and pasting are called on the concrete list class, so the run's list is cast
// down to it; a list of any other class would give null.
CTreTveMaterList* Materials(SectionModel& s) {
    return dynamic_cast<CTreTveMaterList*>(s.Run()->GetMaterialList());
}

// Each kind prints its class with its own table's texts; the mean density only for solid timber
// and hardwood; the second partial factor never.
TEST_F(SectionTest, MaterialPrintShowsTheRowsOfItsKind) {
    for (const timbertest::MaterialPrintCase& c : timbertest::MaterialPrintCases()) {
        // A fresh model and print file for each case keep the texts of one kind from being found
        // in the output of the next.
        SectionModel s;
        s.SetMaterial(c.kind, c.classIndex, 1);
        CVxPrintFile pf;
        ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
        EXPECT_EQ(Materials(s)->Print(pf), 1);
        // The bytes are read only after Close, the order every print test here keeps.
        pf.Close();
        const std::vector<std::string> texts = PrintedTexts(pf.GetMemoryBytes());
        timbertest::ExpectMaterialGroupRows(texts, c);
    }
}

// Each characteristic value prints its label with its own short name and unit (the program's
// texts from 1056 on), not the beam's support texts that share those ids.
TEST_F(SectionTest, MaterialPrintNamesEachCharacteristicValue) {
    SectionModel s;
    s.SetMaterial(0, 5, 1);
    CVxPrintFile pf;
    ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
    EXPECT_EQ(Materials(s)->Print(pf), 1);
    pf.Close();
    const std::vector<std::string> texts = PrintedTexts(pf.GetMemoryBytes());
    struct Row {
        const char *label, *name, *unit;
    };
    for (const Row& r :
         {Row{"Bøyfasthet", "fm,k", "MPa"}, Row{"Strekkfasthet i fiberretningen", "ft,0,k", "MPa"},
          Row{"Strekkfasthet tvers fiberretningen", "ft,90,k", "MPa"},
          Row{"Trykkfasthet i fiberretningen", "fc,0,k", "MPa"},
          Row{"Trykkfasthet tvers fiberretningen", "fc,90,k", "MPa"},
          Row{"Skjærfasthet", "fv,k", "MPa"},
          Row{"Elastisitetsmodul ved stabilitetsberegninger", "E0,05", "MPa"},
          Row{"Elastisitetsmodul i fiberretningen", "E0,mean", "MPa"},
          Row{"Elastisitetsmodul tvers fiberretningen", "E90,mean", "MPa"},
          Row{"Skjærmodul", "Gmean", "MPa"}, Row{"Karakteristisk densitet", "Rhok", "kg/m3"},
          Row{"Midlere densistet", "Rhomid", "kg/m3"}}) {
        // The printed row: its label, short name and unit one after another, then the value.
        const std::vector<std::string> row = {r.label, r.name, r.unit};
        // std::search wants the three texts as neighbours in this order. "Bøyfasthet" followed by
        // another value's short name fails, even when "fm,k" and "MPa" stand elsewhere in the
        // output.
        EXPECT_NE(std::search(texts.begin(), texts.end(), row.begin(), row.end()), texts.end())
            << r.label;
    }
    // The search above would still pass if a wrong text were printed beside the right one, so its
    // absence is checked separately.
    EXPECT_FALSE(HasText(texts, "Xb"));
    EXPECT_FALSE(HasText(texts, "idU"));
}

// A glulam material pasted over solid timber: the kind first (the record replaced), then every
// value, in one undo action that brings the solid timber back.
TEST_F(SectionTest, GlulamPasteIsOneUndoAction) {
    SectionModel from;
    // Kind, class and service class (2, 6, 1) all differ from the target's (0, 5, 0), so a field
    // the paste leaves out shows up as the old value.
    from.SetMaterial(2, 6, 1);
    ASSERT_TRUE(from.SetGammaM(1.3));
    const std::vector<std::uint8_t> data = Materials(from)->WriteClipboardData();
    ASSERT_FALSE(data.empty());
    CTreMaterVxRec* source = from.Run()->GetFirstMaterial();

    SectionModel to;
    to.SetMaterial(0, 5, 0);
    // This pointer is kept only to compare addresses. The paste replaces the record, so the
    // strength needed after the undo is copied out now.
    CTreMaterVxRec* before = to.Run()->GetFirstMaterial();
    const float fmk = before->GetFloat(TREMAT_FMK);
    // Counted after the setup, so that actions made by SetMaterial itself do not matter; only the
    // difference made by the paste does.
    const int actions = to.Document().GetUndoList().GetUndoCount();
    ASSERT_TRUE(Materials(to)->PasteData(data));
    EXPECT_TRUE(box.Calls().empty());
    CTreMaterVxRec* after = to.Run()->GetFirstMaterial();
    // The kind decides the record's class, so going from kind 0 to kind 2 takes a new record
    // rather than new values in the old one.
    EXPECT_NE(after, before);
    EXPECT_NE(dynamic_cast<CTreMatEULimtreRec*>(after), nullptr);
    EXPECT_EQ(after->GetInt(TREMAT_KIND), 2);
    EXPECT_EQ(after->GetInt(TREMAT_CLASS), 6);
    EXPECT_EQ(after->GetInt(TREMAT_SERVICE), 1);
    EXPECT_FLOAT_EQ(after->GetFloat(TREMAT_GAMMA_M), 1.3f);
    // The loop relies on the column ids from TREMAT_FMK to TREMAT_RHOK being consecutive. The
    // comparison is exact because the values should arrive unrounded; `from` must still be alive
    // here, as `source` points into it.
    for (int c = TREMAT_FMK; c <= TREMAT_RHOK; ++c)
        EXPECT_EQ(after->GetFloat(c), source->GetFloat(c)) << c;
    // Replacing the record and filling in its values must count as one action, or a single undo
    // would leave a half-pasted material.
    EXPECT_EQ(to.Document().GetUndoList().GetUndoCount(), actions + 1);

    to.Document().OnEditUndo();
    // The undo exchanges the record again, so it is fetched anew instead of being read through
    // `after` or `before`.
    CTreMaterVxRec* back = to.Run()->GetFirstMaterial();
    EXPECT_NE(dynamic_cast<CTreMatEUKonstrRec*>(back), nullptr);
    EXPECT_EQ(back->GetInt(TREMAT_KIND), 0);
    EXPECT_EQ(back->GetInt(TREMAT_CLASS), 5);
    EXPECT_EQ(back->GetInt(TREMAT_SERVICE), 0);
    EXPECT_FLOAT_EQ(back->GetFloat(TREMAT_FMK), fmk);
}

// The order in which a material of the kind writes its row (the binding's column order).
std::vector<std::uint16_t> RowOrder(int kind) {
    SectionModel s;
    s.SetMaterial(kind, 0, 0);
    CTreTverrMatInfo info;
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. The order is returned by value and so outlives the local model and binding.
    EXPECT_TRUE(info.BindRecord(s.Run()));
    return info.GetColumnOrder();
}

// A material body written field by field: the kind, then one row in the column order of a
// material of `layoutKind`.
struct MaterialBody {
    // The defaults make a sound glulam body. `kind` goes in front of the row, `rowKind` inside it,
    // and `layoutKind` only picks the column order, so each can be made to disagree with the
    // others.
    std::int32_t kind = 2, rowKind = 2, layoutKind = 2, rows = 1, classIndex = 0, service = 0;
    bool extra = false, cutShort = false;
    // `value` fills every column without a field of its own. `rhoMean` is written only when the
    // chosen layout has a mean density column.
    float gamma = 1.25f, gamma2 = 1.1f, ksys = 1.0f, value = 24.0f, rhoMean = 420.0f;

    std::vector<std::uint8_t> Bytes() const {
        const std::vector<std::uint16_t> order = RowOrder(layoutKind);
        CMemFile memory;
        {
            CArchive ar(&memory, CArchive::store);
            ar.WriteInt32(kind);
            // Only the count follows `rows`; one row is written whatever it says. With 0 the body
            // therefore claims no row but still carries one.
            ar.WriteInt32(rows);
            // Integer division ends the row between two columns, never inside a value: 15 columns
            // would leave 7.
            const std::size_t written = cutShort ? order.size() / 2 : order.size();
            for (std::size_t i = 0; i < written; ++i) {
                switch (order[i]) {
                    case kMatKind:
                        ar.WriteInt32(rowKind);
                        break;
                    case kMatClass:
                        ar.WriteInt32(classIndex);
                        break;
                    case kMatService:
                        ar.WriteInt32(service);
                        break;
                    case kMatGamma:
                        ar.WriteFloat(gamma);
                        break;
                    // The second partial factor has a column of its own in the row although it is
                    // never printed, so it must be written to keep the later columns in place.
                    case kMatGamma + 1:
                        ar.WriteFloat(gamma2);
                        break;
                    case kMatKsys:
                        ar.WriteFloat(ksys);
                        break;
                    case kMatMeanDensity:
                        ar.WriteFloat(rhoMean);
                        break;
                    default:
                        ar.WriteFloat(value);
                        break;
                }
            }
            if (extra) ar.WriteInt32(0);
            // The archive is closed and leaves its scope before the memory file gives up its
            // bytes.
            ar.Close();
        }
        return memory.Detach();
    }
};

TEST_F(SectionTest, HostileMaterialPasteChangesNothing) {
    // Every ordered comparison with NaN is false, so a range check written as "below the minimum
    // or above the maximum" would let it through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    using Change = std::function<void(MaterialBody&)>;
    // Each case spoils one aspect of the sound body. Where the kind itself is wrong, `rowKind`
    // changes with it, so that the refusal cannot come from the two disagreeing.
    const struct {
        const char* what;
        Change change;
    } cases[] = {
        {"kind 3", [](MaterialBody& m) { m.kind = m.rowKind = 3; }},
        {"kind -1", [](MaterialBody& m) { m.kind = m.rowKind = -1; }},
        {"row of another kind", [](MaterialBody& m) { m.rowKind = 0; }},
        {"glulam with a mean density", [](MaterialBody& m) { m.layoutKind = 0; }},
        {"solid timber without one", [](MaterialBody& m) { m.kind = m.rowKind = 0; }},
        {"no row", [](MaterialBody& m) { m.rows = 0; }},
        {"strength class 8 of glulam", [](MaterialBody& m) { m.classIndex = 8; }},
        {"strength class -1", [](MaterialBody& m) { m.classIndex = -1; }},
        {"service class 3", [](MaterialBody& m) { m.service = 3; }},
        {"gamma_M below its limit", [](MaterialBody& m) { m.gamma = 0.5f; }},
        {"k_sys NaN", [=](MaterialBody& m) { m.ksys = nan; }},
        {"an infinite strength", [=](MaterialBody& m) { m.value = inf; }},
        {"row cut short", [](MaterialBody& m) { m.cutShort = true; }},
        {"bytes left over", [](MaterialBody& m) { m.extra = true; }},
    };
    {
        // The sound body is taken.
        SectionModel s;
        // The control for the cases below: if the unchanged body were refused too, their refusals
        // would prove nothing.
        EXPECT_TRUE(Materials(s)->PasteData(MaterialBody{}.Bytes()));
        EXPECT_TRUE(box.Calls().empty());
        EXPECT_EQ(s.Run()->GetFirstMaterial()->GetInt(TREMAT_KIND), 2);
        EXPECT_FLOAT_EQ(s.Run()->GetFirstMaterial()->GetFloat(TREMAT_FMK), 24.0f);
    }
    for (const auto& c : cases) {
        // Made anew for each case, so the count of messages starts at zero.
        CScriptedMessageBox shown;
        SectionModel s;
        s.SetMaterial(0, 5, 1);
        CTreMaterVxRec* material = s.Run()->GetFirstMaterial();
        const float fmk = material->GetFloat(TREMAT_FMK);
        const int actions = s.Document().GetUndoList().GetUndoCount();
        MaterialBody body;
        c.change(body);
        EXPECT_FALSE(Materials(s)->PasteData(body.Bytes())) << c.what;
        // Fatal, because the next line reads the first message.
        ASSERT_EQ(shown.Calls().size(), 1u) << c.what;
        EXPECT_EQ(shown.Calls()[0].text, kTextPasteFailed) << c.what;
        // The same address shows that the record was not replaced, not even by one with equal
        // values; only then is it read through the old pointer.
        EXPECT_EQ(s.Run()->GetFirstMaterial(), material) << c.what;
        EXPECT_EQ(material->GetInt(TREMAT_KIND), 0) << c.what;
        EXPECT_EQ(material->GetInt(TREMAT_CLASS), 5) << c.what;
        EXPECT_EQ(material->GetInt(TREMAT_SERVICE), 1) << c.what;
        EXPECT_FLOAT_EQ(material->GetFloat(TREMAT_FMK), fmk) << c.what;
        // A refused paste must not leave an action that would undo nothing.
        EXPECT_EQ(s.Document().GetUndoList().GetUndoCount(), actions) << c.what;
    }
}

}  // namespace
