// The connection's bindings, clipboards and printout, without windows: the binding maps of every
// form, grid and printout (with the re-mapping of the kind bindings), the material and force-set
// pastes (hostile data change nothing, a good paste is one undo action), the report per print
// settings, the formula icons and the printed input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "framework/data/ResultKind.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/tests/result_cells.h"
#include "framework/output/PxtPrintFile.h"
#include "framework/output/VxPrintFileDecoder.h"
#include "framework/output/tests/PrintFileTestSupport.h"
#include "platform/archive.h"
#include "platform/file.h"
#include "programs/jointcalc/engine/ConnectionModel.h"
#include "programs/jointcalc/engine/ForbBindings.h"
#include "programs/jointcalc/engine/ForbDataGroups.h"
#include "programs/jointcalc/engine/ForbLists.h"
#include "programs/jointcalc/engine/ForbReport.h"
#include "programs/jointcalc/engine/ForbTypes.h"
#include "programs/jointcalc/engine/TreForFellResult.h"
#include "programs/jointcalc/engine/TreForStavElem.h"
#include "programs/jointcalc/engine/TreForbGeomRec.h"
#include "programs/jointcalc/engine/TreForbMatRec.h"
#include "programs/jointcalc/engine/TreForbindelVxRec.h"
#include "programs/jointcalc/engine/TreFrbStavList.h"
#include "programs/jointcalc/engine/TreTveGeomRec.h"
#include "programs/jointcalc/engine/tests/forb_test_model.h"
#include "programs/jointcalc/engine/tests/right_angle_joint.h"
#include "timber/TreMaterVxRec.h"

using namespace jointcalc;
using namespace Forb;

namespace {

using ForbInputViewsTest = ForbRecordTest;

// A mapped column: spread column, record column and whether it lies on another source than the
// main one.
using Mapped = std::tuple<int, int, bool>;

// Lists what a binding maps, in sorted order, so that a comparison does not depend on the order in
// which the binding keeps its columns. A null GetColumnSource stands for the main source and gives
// false in the third place.
std::vector<Mapped> MapOf(CVxSpreadInfo& info) {
    std::vector<Mapped> map;
    for (std::uint16_t sc : info.GetColumnOrder())
        map.emplace_back(sc, info.GetSourceColumn(sc), info.GetColumnSource(sc) != nullptr);
    std::sort(map.begin(), map.end());
    return map;
}

// Both ends count, and the record column runs in step with the spread column: Range(5, 7, 14,
// true) gives 5 to 14, 6 to 15 and 7 to 16, all on another source.
std::vector<Mapped> Range(int firstSpread, int lastSpread, int firstColumn, bool other = false) {
    std::vector<Mapped> map;
    for (int s = firstSpread; s <= lastSpread; ++s)
        map.emplace_back(s, firstColumn + s - firstSpread, other);
    return map;
}

// Sorts after joining, because the result is compared with the sorted list of MapOf. The parts can
// therefore be given in whatever order reads best.
std::vector<Mapped> Join(std::initializer_list<std::vector<Mapped>> parts) {
    std::vector<Mapped> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    std::sort(all.begin(), all.end());
    return all;
}

// The texts a closed printer file prints (the texts it only measures for the layout left out).
std::vector<std::string> PrintedTexts(CPxtPrintFile& pf) {
    std::vector<std::string> texts;
    // A record's fields can hold other types than text; get_if skips those, so numbers kept as
    // numbers never reach the list.
    for (const CVxPrintFileRecord& r : CVxPrintFileDecoder::Decode(pf.GetMemoryBytes()).records)
        if (r.code != VXPR_MEASURE_TEXT)
            for (const VxPrintField& f : r.fields)
                if (const auto* s = std::get_if<std::string>(&f)) texts.push_back(*s);
    return texts;
}

// Counts whole texts, not parts of them: "Fv.Rk" does not count a sentence that merely mentions
// the capacity.
int Count(const std::vector<std::string>& texts, const std::string& text) {
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

TEST_F(ForbInputViewsTest, TheBindingsMapTheirColumns) {
    ConnectionModel c;
    c.SetFastenerKind(kNails);
    // The force set gives the run its first load case result, which the binding of one load case
    // takes further down with GetAt(0).
    c.AddForce(1.0, 0.0, 0);
    CTreForbindelVxRec* run = c.Run();
    CTreGeomVxInfo geometry(1);
    CTreForbFGeoInfo fastenerGeometry;
    CTreTverrMatInfo material(0);
    CTreForbFMatInfo fastenerMaterial;
    CTTreTverrKapSnittInfo forces;
    CTResTreForbFellInfo common;
    CTResTreTverrSnittInfo utilisations;
    CTTreTverrResSnittInfo oneCase;
    CTreForbBerInfo settings;
    CTreForbUtsInfo print;
    ASSERT_TRUE(geometry.BindRecord(run));
    ASSERT_TRUE(fastenerGeometry.BindRecord(run));
    ASSERT_TRUE(material.BindRecord(run));
    ASSERT_TRUE(fastenerMaterial.BindRecord(run));
    ASSERT_TRUE(forces.BindRecord(run));
    ASSERT_TRUE(common.BindRecord(run));
    ASSERT_TRUE(utilisations.BindRecord(run));
    ASSERT_TRUE(oneCase.BindRecord(run, run->GetLoadCaseResults()->GetAt(0)));
    ASSERT_TRUE(settings.BindRecord(run));
    ASSERT_TRUE(print.BindRecord(run));
    // The binding was made for index 1, so its main source must be section 1. Its columns 5 to 7
    // come from member 1, which is why the expected map marks them as lying on another source.
    EXPECT_EQ(geometry.GetMainSource(), run->GetSection(1));
    EXPECT_EQ(geometry.GetColumnSource(5), run->GetMember(1));

    // One load case mixes two sources. Spread columns 0 to 10 take record columns 1 to 11, then
    // six groups of three follow: for i = 0, spread 11 and 13 take columns 38 and 39 of the other
    // source, with spread 12 on main column 12 between them. For i = 5 the group is 26, 27, 28 on
    // 53, 17, 54. Spread 29 closes with main column 18, so the main columns 1 to 18 are each used
    // once.
    std::vector<Mapped> caseMap = Range(0, 10, 1);
    for (int i = 0; i < 6; ++i) {
        caseMap.emplace_back(11 + 3 * i, 38 + 3 * i, true);
        caseMap.emplace_back(12 + 3 * i, 12 + i, false);
        caseMap.emplace_back(13 + 3 * i, 39 + 3 * i, true);
    }
    caseMap.emplace_back(29, 18, false);
    struct Case {
        const char* name;
        CVxSpreadInfo* info;
        std::vector<Mapped> expected;
    };
    const Case cases[] = {
        {"geometry", &geometry,
         Join({{{0, 0, false}, {3, 11, false}, {4, 12, false}}, Range(5, 7, 14, true)})},
        {"fastener geometry (nails)", &fastenerGeometry,
         Join({{{0, 16, true}}, Range(1, 6, 9), Range(7, 11, 15)})},
        {"material", &material, Join({Range(0, 15, 3), {{16, 20, false}}})},
        {"fastener material (nails)", &fastenerMaterial, Join({Range(0, 4, 3), Range(5, 9, 8)})},
        {"force sets", &forces, Range(0, 2, 3)},
        {"common results", &common, Join({Range(0, 23, 0), Range(24, 50, 31)})},
        {"utilisations", &utilisations,
         Join({{{0, 3, false}, {7, 1, false}, {8, 2, false}}, Range(1, 6, 12)})},
        {"one load case", &oneCase, Join({caseMap})},
        {"calculation settings", &settings, {{0, 0, false}}},
        {"print settings", &print, Range(0, 6, 0)},
    };
    // Each binding is checked even when an earlier one fails, and the name in the message tells
    // which map is off.
    for (const Case& k : cases) EXPECT_EQ(MapOf(*k.info), k.expected) << k.name;
}

TEST_F(ForbInputViewsTest, AKindChangeReMapsTheKindBindings) {
    ConnectionModel c;
    c.SetFastenerKind(kNails);
    CTreForbindelVxRec* run = c.Run();
    CTreForbFGeoInfo geometry;
    CTreForbFMatInfo material;
    ASSERT_TRUE(geometry.BindRecord(run));
    ASSERT_TRUE(material.BindRecord(run));
    ASSERT_EQ(geometry.GetMappedKind(), kNails);

    // Nails to bolts: the nail columns go, du comes; the bindings move to the new records.
    c.SetFastenerKind(kBolts);
    // A kind change leaves the bindings on the records they were bound to, so each must be handed
    // the run's current record. Rebind then has to renew the column map too, not just the source.
    ASSERT_TRUE(geometry.Rebind(run->GetFastenerGeometry()));
    ASSERT_TRUE(material.Rebind(run->GetFastenerMaterial()));
    EXPECT_EQ(geometry.GetMappedKind(), kBolts);
    EXPECT_EQ(geometry.GetMainSource(), run->GetFastenerGeometry());
    // Column 15 of the geometry record stood behind spread column 7 for nails and stands behind 14
    // for bolts. A map kept from the nails would show the bolt's value in the wrong place.
    EXPECT_EQ(MapOf(geometry), Join({{{0, 16, true}}, Range(1, 6, 9), {{14, 15, false}}}));
    // The nail columns must be gone from the binding altogether, so looking one up gives null.
    for (int s = 7; s <= 11; ++s) EXPECT_EQ(geometry.FindColumn(s), nullptr) << s;
    EXPECT_EQ(MapOf(material), Range(0, 4, 3));
    // Per kind, the controls a form shows: screws map length, head, two-sided, lef and kd;
    // staples length, two-sided, crown width and theta.
    struct KindCase {
        int kind;
        std::vector<int> spreads;
    };
    // KindColumns is asked by kind and does not depend on the record bound, so one binding, still
    // on bolts, answers for all kinds. Kind 0 adds no columns.
    for (const KindCase& k : {KindCase{kNails, {7, 8, 9, 10, 11}}, KindCase{kBolts, {14}},
                              KindCase{kScrews, {7, 9, 10, 15, 16}}, KindCase{kDowels, {7}},
                              KindCase{kStaples, {7, 10, 12, 13}}, KindCase{0, {}}}) {
        std::vector<int> spreads;
        for (const auto& m : geometry.KindColumns(k.kind)) spreads.push_back(m.spread);
        std::sort(spreads.begin(), spreads.end());
        EXPECT_EQ(spreads, k.spreads) << k.kind;
    }
}

// ---- the material clipboard ----

std::vector<std::uint8_t> Materials(ConnectionModel& c) {
    return dynamic_cast<CTreTveMaterList*>(c.Run()->GetMaterialList())->WriteMaterials();
}

bool PasteMaterials(ConnectionModel& c, const std::vector<std::uint8_t>& data) {
    return dynamic_cast<CTreTveMaterList*>(c.Run()->GetMaterialList())->PasteMaterials(data);
}

// Where the value of a spread column stands among a binding's copied values (they follow the
// binding's map order).
std::size_t ValueIndex(CVxSpreadInfo& info, int spread) {
    // The spread column must be one the binding maps. For another, find stops at the end and the
    // index is the number of columns, one past the last copied value.
    const std::vector<std::uint16_t> order = info.GetColumnOrder();
    return static_cast<std::size_t>(std::find(order.begin(), order.end(), spread) - order.begin());
}

// Overwrites four bytes in place and never grows the data, so at + 4 must not exceed its size.
void PutInt(std::vector<std::uint8_t>& data, std::size_t at, std::int32_t v) {
    std::memcpy(data.data() + at, &v, 4);
}
void PutFloat(std::vector<std::uint8_t>& data, std::size_t at, float v) {
    std::memcpy(data.data() + at, &v, 4);
}

TEST_F(ForbInputViewsTest, AGoodMaterialPasteIsOneUndoActionAndTheFastenerGeometryFollows) {
    // The source differs from the target in materials, fastener kind and grade, so a part that the
    // paste left out would show in the comparisons below.
    ConnectionModel from;
    from.SetMaterial(0, kGlulam, 3, 1);
    from.SetMaterial(1, kSolidSoftwood, 5, 1);
    from.SetFastenerKind(kBolts);
    from.SetBoltGrade(4);
    const std::vector<std::uint8_t> data = Materials(from);
    ASSERT_FALSE(data.empty());

    ConnectionModel to;
    to.SetFastenerKind(kNails);
    const std::vector<std::uint8_t> before = Materials(to);
    // Only the growth of the undo list is compared, since setting up the model may itself have
    // left actions there.
    const int undos = to.Document().GetUndoList().GetUndoCount();
    ASSERT_TRUE(PasteMaterials(to, data)) << (Shown().empty() ? "" : Shown().front());
    EXPECT_TRUE(Shown().empty());
    // Writing the target out again must give the same bytes, which covers every copied value at
    // once; the checks after it name the ones that matter most.
    EXPECT_EQ(Materials(to), data);
    EXPECT_EQ(to.Run()->GetMaterialKind(0), kGlulam);
    EXPECT_EQ(to.FastenerMaterial()->GetInt(FMAT_KIND), kBolts);
    EXPECT_EQ(to.FastenerMaterial()->GetInt(FMAT_GRADE), 4);
    // The geometry takes the pasted kind (a nail geometry would stop the design with 22457).
    EXPECT_EQ(to.Fastener()->GetInt(FGEOM_KIND), kBolts);
    // Materials, fastener material and the kind in the fastener geometry change together in one
    // action. The single undo below must therefore bring back both the old bytes and the nail
    // geometry.
    EXPECT_EQ(to.Document().GetUndoList().GetUndoCount(), undos + 1);
    to.Document().OnEditUndo();
    EXPECT_EQ(Materials(to), before);
    EXPECT_EQ(to.Fastener()->GetInt(FGEOM_KIND), kNails);
}

TEST_F(ForbInputViewsTest, HostileMaterialDataChangeNothing) {
    ConnectionModel from;
    from.SetFastenerKind(kBolts);
    const std::vector<std::uint8_t> good = Materials(from);
    ASSERT_FALSE(good.empty());
    // The body: part 1's kind and row count, its values, then part 2's, then the fastener's.
    CTreTverrMatInfo part1(0);
    CTreForbFMatInfo fastener;
    ASSERT_TRUE(part1.BindRecord(from.Run()));
    ASSERT_TRUE(fastener.BindRecord(from.Run()));
    const std::size_t kPart1Kind = 0;
    // The kind and the row count take four bytes each, so the values start at 8, four bytes apiece
    // in the binding's map order. The column that stands second in that order begins at 8 + 4 x 1
    // = 12.
    const auto part1Value = [&](int spread) { return 8 + 4 * ValueIndex(part1, spread); };
    // The fastener's values end the data, so their start is counted back from the end, whatever
    // the lengths of parts 1 and 2. With bolts five columns are mapped, so they are the last 20
    // bytes. The binding must be bound to the model the data came from, as another kind has
    // another number of columns.
    const std::size_t fastenerValues = good.size() - 4 * fastener.GetColumnOrder().size();
    const std::size_t kPart1Class = part1Value(1), kPart1Gamma = part1Value(3),
                      kPart1KindColumn = part1Value(0);
    // The fastener's kind and row count stand just before its values, as they do for part 1, so
    // the kind lies eight bytes before them.
    const std::size_t kFastenerKind = fastenerValues - 8;
    const std::size_t kBoltGrade = fastenerValues + 4 * ValueIndex(fastener, 1);
    struct Case {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> spoil;
    };
    // Each case spoils one thing in data that are otherwise good. The first three break the
    // length; the others keep it and put one value out of its range or at odds with another. In
    // the case where kind and column disagree, only the copied column is changed and the kind at
    // the start stays as it was.
    const Case cases[] = {
        {"cut short", [](auto& d) { d.resize(d.size() - 2); }},
        {"one byte more", [](auto& d) { d.push_back(0); }},
        {"empty", [](auto& d) { d.clear(); }},
        {"material kind 9", [&](auto& d) { PutInt(d, kPart1Kind, 9); }},
        {"kind and its column disagree", [&](auto& d) { PutInt(d, kPart1KindColumn, kGlulam); }},
        {"strength class 12 of 12", [&](auto& d) { PutInt(d, kPart1Class, 12); }},
        {"gamma NaN",
         [&](auto& d) { PutFloat(d, kPart1Gamma, std::numeric_limits<float>::quiet_NaN()); }},
        {"gamma 200", [&](auto& d) { PutFloat(d, kPart1Gamma, 200.0f); }},
        {"fastener kind 6", [&](auto& d) { PutInt(d, kFastenerKind, 6); }},
        {"bolt grade 8", [&](auto& d) { PutInt(d, kBoltGrade, 8); }},
    };
    for (const Case& k : cases) {
        ConnectionModel to;
        // The target has nails while the data carry bolts, so a paste that stopped halfway would
        // show in the fastener kind.
        to.SetFastenerKind(kNails);
        const std::vector<std::uint8_t> before = Materials(to);
        const int undos = to.Document().GetUndoList().GetUndoCount();
        std::vector<std::uint8_t> data = good;
        k.spoil(data);
        // The messages shown pile up over the cases of the loop. The count taken here separates
        // those of this paste from the earlier ones.
        const std::size_t shownBefore = Shown().size();
        EXPECT_FALSE(PasteMaterials(to, data)) << k.name;
        EXPECT_EQ(Materials(to), before) << k.name;
        EXPECT_EQ(to.Fastener()->GetInt(FGEOM_KIND), kNails) << k.name;
        EXPECT_EQ(to.Document().GetUndoList().GetUndoCount(), undos) << k.name;
        // One copy supplies both iterators below, so they belong to the same vector. What remains
        // after the earlier messages must be exactly one, the failed paste.
        const std::vector<std::string> shown = Shown();
        EXPECT_EQ(std::vector<std::string>(shown.begin() + static_cast<std::ptrdiff_t>(shownBefore),
                                           shown.end()),
                  std::vector<std::string>{kTextPasteFailed})
            << k.name;
    }
}

// ---- the force-set clipboard ----

std::vector<std::uint8_t> Rows(std::initializer_list<std::tuple<float, float, std::int32_t>> rows,
                               int count = std::numeric_limits<int>::min()) {
    // The data are a row count and then 12 bytes per row, so two rows take 4 + 24 = 28 bytes. A
    // count passed by the caller is written as given, even if it contradicts the rows; the
    // smallest int means "use the true count", which leaves -1 free as a hostile value.
    CMemFile memory;
    {
        // The archive is closed, and its scope ended, before the memory is detached, so everything
        // written is in the bytes returned.
        CArchive ar(&memory, CArchive::store);
        ar.WriteInt32(count != std::numeric_limits<int>::min() ? count
                                                               : static_cast<int>(rows.size()));
        // The grid's binding copies its columns in its map's order: the duration class, the
        // angle, the force.
        for (const auto& [f, a, d] : rows) {
            ar.WriteInt32(d);
            ar.WriteFloat(a);
            ar.WriteFloat(f);
        }
        ar.Close();
    }
    return memory.Detach();
}

CTTreTverrKapSnittList* ForceList(ConnectionModel& c) {
    return dynamic_cast<CTTreTverrKapSnittList*>(c.Run()->GetForceSets());
}

TEST_F(ForbInputViewsTest, AGoodForceSetPasteReplacesTheRowsInOneUndoAction) {
    ConnectionModel from;
    from.AddForce(5.0, 0.0, 2);
    from.AddForce(-4.0, 180.0, 0);
    const std::vector<std::uint8_t> data = ForceList(from)->WriteRows();
    // Compares the list's own output with rows built by hand. This also ties Rows to the real
    // format, on which the hostile cases rely: were its order wrong, they would be refused for the
    // wrong reason. A negative force and an angle of 180 are ordinary input.
    EXPECT_EQ(data, Rows({{5.0f, 0.0f, 2}, {-4.0f, 180.0f, 0}}));

    ConnectionModel to;
    // The target starts with a row of its own that is not among the pasted ones. Two results after
    // the paste, not three, show that rows are replaced and not appended.
    to.AddForce(1.0, 10.0, 1);
    const int undos = to.Document().GetUndoList().GetUndoCount();
    ASSERT_TRUE(ForceList(to)->PasteRows(data));
    EXPECT_EQ(ForceList(to)->WriteRows(), data);
    // Each force set brings its result.
    EXPECT_EQ(to.Run()->GetLoadCaseResults()->GetCount(), 2);
    EXPECT_EQ(to.Document().GetUndoList().GetUndoCount(), undos + 1);
    to.Document().OnEditUndo();
    EXPECT_EQ(ForceList(to)->WriteRows(), Rows({{1.0f, 10.0f, 1}}));
    EXPECT_EQ(to.Run()->GetLoadCaseResults()->GetCount(), 1);
}

TEST_F(ForbInputViewsTest, HostileForceSetDataChangeNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::vector<std::uint8_t> data;
    };
    // The count must match the rows exactly: a count of 2 with one row runs out of data, and a
    // count of 1 with two rows leaves 12 bytes over. The value cases each have one bad value in a
    // row whose other values are valid, and the last case lacks even the count.
    const Case cases[] = {
        {"count above the rows", Rows({{1.0f, 0.0f, 0}}, 2)},
        {"count below the rows", Rows({{1.0f, 0.0f, 0}, {2.0f, 0.0f, 0}}, 1)},
        {"negative count", Rows({}, -1)},
        {"force NaN", Rows({{nan, 0.0f, 0}})},
        {"force infinite", Rows({{inf, 0.0f, 0}})},
        {"force 2000 kN", Rows({{2000.0f, 0.0f, 0}})},
        {"angle -1", Rows({{1.0f, -1.0f, 0}})},
        {"angle 361", Rows({{1.0f, 361.0f, 0}})},
        {"duration class 5", Rows({{1.0f, 0.0f, 5}})},
        {"duration class -1", Rows({{1.0f, 0.0f, -1}})},
        {"empty", {}},
    };
    for (const Case& k : cases) {
        ConnectionModel to;
        // The row already in the list has values that no case contains, so the comparison of bytes
        // would reveal a row that was cleared or partly overwritten.
        to.AddForce(1.0, 10.0, 1);
        const std::vector<std::uint8_t> before = ForceList(to)->WriteRows();
        const int undos = to.Document().GetUndoList().GetUndoCount();
        const std::size_t shownBefore = Shown().size();
        EXPECT_FALSE(ForceList(to)->PasteRows(k.data)) << k.name;
        EXPECT_EQ(ForceList(to)->WriteRows(), before) << k.name;
        EXPECT_EQ(to.Document().GetUndoList().GetUndoCount(), undos) << k.name;
        const std::vector<std::string> shown = Shown();
        EXPECT_EQ(std::vector<std::string>(shown.begin() + static_cast<std::ptrdiff_t>(shownBefore),
                                           shown.end()),
                  std::vector<std::string>{kTextPasteFailed})
            << k.name;
    }
}

// ---- the report ----

class ForbReportTest : public ForbRecordTest {
protected:
    // Every test of this fixture starts with a calculated joint and valid results; one that needs
    // invalid results changes the input afterwards. If the calculation fails here, the fatal
    // assertion keeps the test body from running.
    void SetUp() override {
        ForbRecordTest::SetUp();
        EnterRightAngleNailedJoint(c);
        ASSERT_TRUE(c.Calculate());
    }
    // Expects seven flags, since each is indexed without a check. In the cases below flags 0 to 3
    // together print the four input blocks, flag 1 alone "Geometri", and 4, 5 and 6 the common
    // results, their details and the utilisations. The design results stay valid when the flags
    // change, so one calculation serves several reports.
    void SetFlags(std::vector<int> on) {
        CVxRecord* settings = c.Run()->GetPrintSettings();
        for (int f = 0; f < 7; ++f) settings->SetInt(on[static_cast<std::size_t>(f)], f);
    }
    std::vector<std::string> Report() {
        std::unique_ptr<CPxtPrintFile> pf = WriteReport(*c.Run());
        // A fatal assertion can only stand in a function without a return value, so the null case
        // is reported here and left with an empty list.
        EXPECT_NE(pf, nullptr);
        if (pf == nullptr) return {};
        pf->Close();
        return PrintedTexts(*pf);
    }
    ConnectionModel c;
};

// The headings and titles of the blocks, in the order printed.
std::vector<std::string> Blocks(const std::vector<std::string>& texts) {
    const std::vector<std::string> names = {"Materialdata",
                                            "Geometri",
                                            "Geometri grafisk",
                                            "Lastvirkninger",
                                            "Resultater",
                                            "Felles resultater",
                                            "Detaljerte felles resultater",
                                            "Kapasitetsutnyttelser"};
    return pftest::PrintedBlocks(texts, names);
}

TEST_F(ForbReportTest, TheReportFollowsThePrintSettings) {
    const std::vector<std::string> all = {"Materialdata",
                                          "Geometri",
                                          "Geometri grafisk",
                                          "Lastvirkninger",
                                          "Resultater",
                                          "Felles resultater",
                                          "Detaljerte felles resultater",
                                          "Kapasitetsutnyttelser"};
    struct Case {
        const char* name;
        std::vector<int> flags;
        std::vector<std::string> blocks;
    };
    // There are seven flags but eight titles: "Resultater" has no flag of its own and comes as
    // soon as one of the three result layouts is on. It is missing from the geometry case, where
    // none is.
    const Case cases[] = {
        {"Full", {1, 1, 1, 1, 1, 1, 1}, all},
        {"Liten",
         {1, 1, 1, 1, 1, 0, 0},
         {"Materialdata", "Geometri", "Geometri grafisk", "Lastvirkninger", "Resultater",
          "Felles resultater"}},
        {"Ingen", {0, 0, 0, 0, 0, 0, 0}, {}},
        {"details and utilisations alone",
         {0, 0, 0, 0, 0, 1, 1},
         {"Resultater", "Detaljerte felles resultater", "Kapasitetsutnyttelser"}},
        {"geometry without its drawing", {0, 1, 0, 0, 0, 0, 0}, {"Geometri"}},
    };
    for (const Case& k : cases) {
        SetFlags(k.flags);
        EXPECT_EQ(Blocks(Report()), k.blocks) << k.name;
    }
}

TEST_F(ForbReportTest, SixCapacityGroupsAreTitledByTheirFormulas) {
    SetFlags({0, 0, 0, 0, 1, 0, 0});
    const std::vector<std::string> texts = Report();
    // The order of the tests in the loop matters. The governing-mode sentence and the one on the
    // capacity used also contain "i kapittel 8.2.2", so they are picked out by their beginnings
    // first; otherwise they would land among the titles and make eight instead of six.
    std::vector<std::string> titles, governing, used;
    for (const std::string& t : texts)
        if (t.rfind("Dimensjonerende bruddform: ", 0) == 0)
            governing.push_back(t);
        else if (t.rfind("Fv,Rk brukt i dimensjoneringen: ", 0) == 0)
            used.push_back(t);
        else if (t.find("i kapittel 8.2.2") != std::string::npos)
            titles.push_back(t);
    // Single shear, nails in timber: the six formulas (a) to (f) of 8.2.2, in slot order, each
    // a group with the capacity and the rope part.
    ASSERT_EQ(titles.size(), 6u);
    const char letters[] = "abcdef";
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_NE(titles[i].find(std::string("Formel (") + letters[i] + ")"), std::string::npos)
            << titles[i];
    EXPECT_EQ(Count(texts, "Fv.Rk"), 6);
    EXPECT_EQ(Count(texts, "Tau.eff"), 6);
    EXPECT_EQ(Count(texts, "Valgt.N"), 1);
    // Below the counts, the mode of the smallest capacity is named once: (f) at 1410.05 N, below
    // (c) 1411.76 and (d), (e) 1414.21 (the nailed right-angle joint worked by hand in the design
    // tests).
    ASSERT_EQ(governing.size(), 1u);
    EXPECT_EQ(governing[0], "Dimensjonerende bruddform: Formel (f) i kapittel 8.2.2");
    // Below the modes, the capacity the design used, and k_mod and Fv,Rd of each load case.
    ASSERT_EQ(used.size(), 1u);
    // The expected number goes through the country settings, not typed in, because its separators
    // depend on them. Without decimals 1410.05 prints as 1410.
    EXPECT_EQ(used[0], "Fv,Rk brukt i dimensjoneringen: " +
                           CountrySettings().FormatDouble(1410.05, "%.0f", true, 0) +
                           " N per skjærplan (Formel (f) i kapittel 8.2.2).");
    // Adds one for each text that begins with "Tilf. " and also gives Fv,Rd, so a load case
    // without its line, or with two, makes the sum differ from the number of force sets.
    int cases = 0;
    for (const std::string& t : texts)
        cases += t.rfind("Tilf. ", 0) == 0 && t.find(", Fv,Rd = kmod x ") != std::string::npos;
    EXPECT_EQ(cases, c.Run()->GetForceSets()->GetCount());
}

// Below the utilisations, the table "Oppsplitting": per load case he, F90,Rk and F90,Rd of both
// members and the splitting utilisation. The nailed right-angle joint of the design tests: the
// nails marked stand in rows from y = 20 and in columns from x = 20; he1 = 210 - 20 = 190 (from
// member 1's upper edge), he2 = 150 - 20 = 130 (from member 2's edge x = 150, the force pointing
// to +x); F90,Rk = 14 x 45 sqrt(190 / (1 - 190/210)) = 28 139.2 and 14 x 45 sqrt(130 / (1 -
// 130/150)) = 19 671.7; F90,Rd = k_mod F90,Rk / 1.3 with k_mod 0.8 (case 1) and 0.6 (case 2).
TEST_F(ForbReportTest, TheSplittingTableGivesHeAndTheCapacitiesOfBothMembers) {
    SetFlags({0, 0, 0, 0, 0, 0, 1});
    const std::vector<std::string> texts = Report();
    EXPECT_EQ(Count(texts, "Oppsplitting"), 1);
    // At least one is asked for, not an exact number, because the table repeats its entries per
    // load case.
    for (const char* symbol : {"he,1", "he,2", "F90.Rk,1", "F90.Rk,2", "F90.Rd,1", "F90.Rd,2"})
        EXPECT_GE(Count(texts, symbol), 1) << symbol;
    const auto number = [](double v) { return CountrySettings().FormatDouble(v, "%.0f", true, 0); };
    const double rk1 = 14.0 * 45.0 * std::sqrt(190.0 / (1.0 - 190.0 / 210.0));
    const double rk2 = 14.0 * 45.0 * std::sqrt(130.0 / (1.0 - 130.0 / 150.0));
    // The he and F90,Rk values are the same in both rounds; only F90,Rd follows k_mod. Member 1
    // gives 28 139.2 x 0.8 / 1.3 = 17 316 and then 12 987, member 2 gives 12 106 and then 9 079.
    for (const double kmod : {0.8, 0.6}) {
        for (const double v : {190.0, rk1, kmod * rk1 / 1.3, 130.0, rk2, kmod * rk2 / 1.3})
            EXPECT_GE(Count(texts, number(v)), 1) << number(v) << " with k_mod " << kmod;
    }
}

// Without a valid design the input is printed, and each result layout asked for has its heading
// with "Ikke beregnet" under it, in place of its values.
TEST_F(ForbReportTest, WithoutAValidDesignTheResultsSayNotCalculated) {
    // Changes an input after the calculation in the set-up, which makes the results invalid; the
    // next line confirms this before the printout is judged by it.
    c.Run()->GetMember(0)->ChangeFloat(0.4f, ConnectionModel::kEdit, nullptr, FSTAV_OVERHANG);
    ASSERT_FALSE(c.Document().AreDesignResultsValid());
    // No flags are set before this report. The settings the set-up leaves ask for every layout,
    // hence the full list of blocks.
    const std::vector<std::string> texts = Report();
    EXPECT_EQ(Blocks(texts),
              (std::vector<std::string>{"Materialdata", "Geometri", "Geometri grafisk",
                                        "Lastvirkninger", "Resultater", "Felles resultater",
                                        "Detaljerte felles resultater", "Kapasitetsutnyttelser"}));
    for (const char* heading :
         {"Felles resultater", "Detaljerte felles resultater", "Kapasitetsutnyttelser"}) {
        const auto at = std::find(texts.begin(), texts.end(), heading);
        ASSERT_NE(at, texts.end()) << heading;
        // The heading could be the last text printed, so the place after it is checked before it
        // is read.
        ASSERT_NE(at + 1, texts.end()) << heading;
        EXPECT_EQ(*(at + 1), "Ikke beregnet") << heading;
    }
    EXPECT_EQ(Count(texts, "Valgt.N"), 0);
    EXPECT_EQ(Count(texts, "Fv.Rk"), 0);
    // Only the layouts asked for.
    SetFlags({1, 1, 1, 1, 0, 0, 1});
    EXPECT_EQ(Blocks(Report()),
              (std::vector<std::string>{"Materialdata", "Geometri", "Geometri grafisk",
                                        "Lastvirkninger", "Resultater", "Kapasitetsutnyttelser"}));
}

// The result cells and the printout ask the document one question: in every state of the
// results (never calculated, calculated, input changed after the calculation) the result cells
// say "Ikke beregnet" exactly when the printout does.
TEST_F(ForbRecordTest, ResultCellsSayNotCalculatedExactlyWhenThePrintoutDoes) {
    // Uses a model of its own in the plain record fixture, because the report fixture has already
    // calculated its joint and could not show the state before the first calculation.
    ConnectionModel m;
    EnterRightAngleNailedJoint(m);
    const std::string notCalculated = LoadString(CVxRecord::kTextNotCalculated);
    // Takes the document's answer, the result cells and a fresh printout in the same state and
    // holds all three against the expected one. The fatal assertion leaves only this lambda, so
    // later states are still checked.
    const auto check = [&](const char* state, bool valid) {
        EXPECT_EQ(m.Document().AreDesignResultsValid(), valid) << state;
        const result_cells::Cells cells = result_cells::CellsOf(*m.Run(), kResultDesign);
        std::unique_ptr<CPxtPrintFile> pf = WriteReport(*m.Run());
        ASSERT_NE(pf, nullptr) << state;
        pf->Close();
        const bool printoutSaysNotCalculated = Count(PrintedTexts(*pf), notCalculated) > 0;
        result_cells::ExpectSameAnswer(cells, printoutSaysNotCalculated, valid, state);
    };
    check("never calculated", false);
    ASSERT_TRUE(m.Calculate());
    check("calculated", true);
    m.Run()->GetMember(0)->ChangeFloat(0.4f, ConnectionModel::kEdit, nullptr, FSTAV_OVERHANG);
    check("an overhang changed after the calculation", false);
    // Calculates again so that the results are valid once more; only then can the added force set
    // be what makes them invalid.
    ASSERT_TRUE(m.Calculate());
    m.AddForce(3.0, 90.0, 1);
    check("a force set added after the calculation", false);
}

TEST_F(ForbReportTest, APrinterFileThatCannotBeOpenedIsReportedAndNothingPrinted) {
    std::unique_ptr<CPxtPrintFile> pf;
    {
        // The block limits the unopenable printer files to this one call, while pf is declared
        // outside so that its null can be checked afterwards.
        pftest::UnopenablePrintFiles unopenable(Root() + "/missing");
        pf = WriteReport(*c.Run());
    }
    EXPECT_EQ(pf, nullptr);
    // Exactly one message in the whole test, so entering and calculating the joint in the set-up
    // must not have shown one either.
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], LoadString(kTextPrintFileFailed));
}

TEST_F(ForbInputViewsTest, TheFormulaIconsAreNumberedFromTheFormulaText) {
    struct Case {
        int formula, icon;
    };
    // The icon number is the formula text's number less 22320, for 22570 to 22592: 22575 gives
    // 255. Both ends are tested together with their neighbours outside, 22569 and 22593, which
    // give 0 for no icon, as does formula 0.
    for (const Case& k : {Case{22570, 250}, Case{22571, 251}, Case{22575, 255}, Case{22592, 272},
                          Case{22569, 0}, Case{22593, 0}, Case{0, 0}})
        EXPECT_EQ(FormulaIconId(k.formula), k.icon) << k.formula;
}

TEST_F(ForbInputViewsTest, ThePrintedInputShowsTheBoltGradeAndNoProfileForAPlate) {
    ConnectionModel c;
    c.SetMaterial(0, kSteelPlate, 0, 0);
    c.SetMaterial(1, kSolidSoftwood, 5, 0);
    c.SetFastenerKind(kBolts);
    c.SetBoltGrade(4);
    // Prints into memory, where the bytes can be decoded afterwards. The two blocks are called
    // directly, so no calculation and no print settings are involved.
    CPxtPrintFile pf(c.Run());
    ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
    PrintMaterials(pf, *c.Run());
    PrintGeometry(pf, *c.Run(), false);
    pf.Close();
    const std::vector<std::string> texts = PrintedTexts(pf);
    // The grade was set as index 4, and the printout must show its name, 8.8, instead of the
    // index.
    EXPECT_EQ(Count(texts, "8.8"), 1);
    EXPECT_EQ(Count(texts, "Materialkvalitet"), 1);
    // Only part 2 (timber) has a profile-name row; the plate has no strength-class row.
    EXPECT_EQ(Count(texts, LoadString(21732)), 1);
    EXPECT_EQ(Count(texts, "Fasthetsklasse for konstruksjonsvirke"), 1);
    EXPECT_EQ(Count(texts, "Geometri for tredel 1"), 1);
    EXPECT_EQ(Count(texts, "Skivediameter"), 1);
    // Bolts have no length among their columns, unlike nails, so no row with exactly this label
    // may appear.
    EXPECT_EQ(Count(texts, "Lengde"), 0);
}

}  // namespace
