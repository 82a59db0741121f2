// The data groups of the model tree: the views and clipboard formats each group names, the state
// each reports, and the load-set group's copy and paste as the tree performs them.
#include <gtest/gtest.h>

#include <string>

#include "framework/data/VxChangeView.h"
#include "platform/clipboard.h"
#include "programs/sectioncalc/engine/SectionModel.h"
#include "programs/sectioncalc/engine/TTreTverrKapSnittList.h"
#include "programs/sectioncalc/engine/TTreTverrKapSnittRec.h"
#include "programs/sectioncalc/engine/TreTveGeomRec.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/engine/TreTverrDataGroups.h"
#include "programs/sectioncalc/engine/tests/section_test_model.h"
#include "statics/TGeomVxRec.h"
#include "timber/ProLibGeomVxRec.h"
#include "timber/TreKapTverrRec.h"

using namespace sectioncalc;

namespace {

// The comparisons below depend on a name that is registered again giving the same number as
// before.
unsigned Format(const char* name) {
    return Clipboard().RegisterFormat(name);
}

// Walks a table of sources and group numbers and compares what each group names. The load set is
// added first because the "one result" row takes entry 0 of the section result list.
TEST_F(SectionTest, EachGroupNamesItsViewsFormatsAndImage) {
    SectionModel s;
    CTreTverrAnalVxRec* run = s.Run();
    s.AddLoadSet({1, 0, 0, 0, 0, 0}, 0);
    struct Case {
        const char* what;
        CVxDataSource* source;
        int group;
        const char* form;
        const char* lower;
        std::vector<unsigned> formats;
        int image;  // -1: not checked
    };
    // Source and group number together pick a group: the member result list stands here three
    // times, as groups 0, 1 and 2, each with its own form view. The geometry image is computed
    // from the model's own section type, so that row holds whichever type the model starts with.
    const Case cases[] = {
        {"run record", run, 0, "CVxEmptyView", "CVxEmptyView", {}, 2},
        {"materials",
         run->GetMaterialList(),
         0,
         "CTreTverrMatView",
         "CTreTveGeomGrafView",
         {Format(kFormatMaterial)},
         11},
        {"geometries",
         run->GetGeometryList(),
         0,
         "CTreGeometriView",
         "CTreTveGeomGrafView",
         {Format(kFormatGeometry)},
         3 * run->GetFirstGeometry()->GetInt(TGEOM_TYPE) - 70},
        {"load sets",
         run->GetLoadSetList(),
         0,
         "CTTreTverrKapSnittView",
         "CTreTveGeomGrafView",
         {Format(kFormatLoadSets)},
         26},
        {"section results",
         run->GetSectionResultList(),
         0,
         "CTResTreTverrSnittView",
         "CTreTveGeomGrafView",
         {},
         -1},
        {"member results",
         run->GetMemberResultList(),
         0,
         "CTResTreTverrSnittView",
         "CTreTveGeomGrafView",
         {},
         -1},
        {"details",
         run->GetMemberResultList(),
         1,
         "CTDetTreTverrSnittView",
         "CTreTveGeomGrafView",
         {},
         -1},
        {"strengths",
         run->GetMemberResultList(),
         2,
         "CTFasTreTverrSnittView",
         "CTreTveGeomGrafView",
         {},
         -1},
        {"one result",
         run->GetSectionResultList()->GetAt(0),
         0,
         "CTTreTverrResSnittView",
         "CTreTveGeomGrafView",
         {},
         -1},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.source, nullptr) << c.what;
        // With true the call only looks a group up, and none has been made yet. The call with
        // false makes it, which is why the run record's group can be fetched with true after the
        // loop. A row repeating an earlier source and group would fail here.
        EXPECT_EQ(c.source->GetChangeView(c.group, true), nullptr) << c.what;
        CVxChangeView* group = c.source->GetChangeView(c.group, false);
        ASSERT_NE(group, nullptr) << c.what;
        EXPECT_EQ(group->GetFormView(), c.form) << c.what;
        EXPECT_EQ(group->GetDetailView(), c.lower) << c.what;
        EXPECT_EQ(group->GetDetailFlags(), 0u) << c.what;
        EXPECT_EQ(group->GetClipboardFormats(), c.formats) << c.what;
        if (c.image >= 0) {
            EXPECT_EQ(group->GetImage(), c.image) << c.what;
        }
        // Asked again, the same group unchanged (no second format).
        EXPECT_EQ(c.source->GetChangeView(c.group, false), group) << c.what;
        EXPECT_EQ(group->GetClipboardFormats().size(), c.formats.size()) << c.what;
    }
    // The model's own group may not be selected.
    EXPECT_EQ(run->GetChangeView(0, true)->GetFlags(), 2u);
    // The same rule as in the geometries row, for type 29: 3 * 29 - 70 = 17.
    EXPECT_EQ(GeometryImage(29), 17);
}

// Follows the states through one model as it gains a load set, is calculated and gets a material
// that does not suit its section, then takes a second model for the missing section.
TEST_F(SectionTest, GroupStatesFollowTheInputChecks) {
    SectionModel s;
    CTreTverrAnalVxRec* run = s.Run();
    // The model's geometry has a section from the table; the material is solid timber.
    EXPECT_EQ(run->GetGeometryList()->GetStatusFlags(), 1);
    EXPECT_EQ(run->GetMaterialList()->GetStatusFlags(), 1);
    // No load set has been added yet, so the input group and both result groups start at 0.
    EXPECT_EQ(run->GetLoadSetList()->GetStatusFlags(), 0);
    EXPECT_EQ(run->GetSectionResultList()->GetStatusFlags(), 0);
    EXPECT_EQ(run->GetMemberResultList()->GetStatusFlags(), 0);
    s.AddLoadSet({1, 0, 1, 0, 0, 0}, 0);
    // One load set is enough to turn the input group to 1; the result groups wait for the
    // calculation.
    EXPECT_EQ(run->GetLoadSetList()->GetStatusFlags(), 1);
    ASSERT_TRUE(s.Calculate());
    EXPECT_EQ(run->GetSectionResultList()->GetStatusFlags(), 1);
    EXPECT_EQ(run->GetMemberResultList()->GetStatusFlags(), 1);
    // Glulam against a sawn-timber section: the material group reports it.
    s.SetMaterial(2, 0, 0);
    // Only the material was changed, so this state depends on the section as well as on the
    // material itself.
    EXPECT_EQ(run->GetMaterialList()->GetStatusFlags(), 0);
    // No section: the geometry group reports it.
    SectionModel bare;
    // A fresh model is used because the first one now has a mismatched material; here the cleared
    // profile link is the only difference from the starting state.
    bare.Run()->GetFirstGeometry()->SetLink(nullptr, PROLIBGEOM_PROFIL);
    EXPECT_EQ(bare.Run()->GetGeometryList()->GetStatusFlags(), 0);
    // Asking for a state must stay silent even when the answer is 0. The calculation above is
    // covered too: a warning from it would also fail here.
    EXPECT_TRUE(box.Calls().empty());
}

// Copies two load sets out of one model, offers the other model two data objects it must refuse,
// and then the good one. The refusals come first, so that the single original load set can show
// that nothing was changed.
TEST_F(SectionTest, TheLoadSetGroupCopiesAndPastesThroughDataObjects) {
    SectionModel from;
    from.AddLoadSet({-12.5f, 1.5f, 7.25f, 3.0f, -2.0f, 0.4f}, 3, 0.8f, 120.0f);
    from.AddLoadSet({4.0f, 0, -3.0f, 1.0f, 0, 0}, 4, 1.9f, -50.0f);
    CVxDataSource* source = from.Run()->GetLoadSetList();
    std::unique_ptr<CVxDataObject> data =
        source->CreateClipboardData(source->GetChangeView(0, false));
    ASSERT_NE(data, nullptr);
    // Stops the test here if the format is absent, since the value() calls below need the rows to
    // be there.
    ASSERT_TRUE(data->HasFormat(Format(kFormatLoadSets)));

    SectionModel to;
    to.AddLoadSet({1, 1, 1, 1, 1, 1}, 0);
    CVxDataSource* target = to.Run()->GetLoadSetList();
    // Data of another format is not taken; data whose rows fail changes nothing.
    CVxDataObject other;
    // These are good load-set rows under the material format, so the format number is the only
    // reason to refuse them.
    other.SetData(Format(kFormatMaterial), data->GetData(Format(kFormatLoadSets)).value());
    EXPECT_FALSE(target->PasteFrom(other));
    CVxDataObject bad;
    std::vector<std::uint8_t> cut = data->GetData(Format(kFormatLoadSets)).value();
    // One byte short, the data still begins with a whole first row, yet that row must not be taken
    // on its own.
    cut.pop_back();
    bad.SetData(Format(kFormatLoadSets), cut);
    EXPECT_FALSE(target->PasteFrom(bad));
    ASSERT_EQ(to.LoadSetCount(), 1);
    EXPECT_EQ(to.LoadSet(0)->GetFloat(KAPTVERR_N), 1.0f);
    // Two pastes were refused but one message was shown: the wrong format is turned down silently,
    // the damaged rows are not.
    EXPECT_EQ(box.Calls().size(), 1u);  // the paste-failed text, once

    EXPECT_TRUE(target->PasteFrom(*data));
    // The paste replaces the rows: one load set before and two pasted leave two, where appending
    // would leave three. The old first row with N = 1 has given way to -12.5.
    ASSERT_EQ(to.LoadSetCount(), 2);
    EXPECT_EQ(to.LoadSet(0)->GetFloat(KAPTVERR_N), -12.5f);
    EXPECT_EQ(to.LoadSet(1)->GetFloat(KAPTVERR_N), 4.0f);
}

}  // namespace
