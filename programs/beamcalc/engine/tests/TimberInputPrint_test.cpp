// The printed input of the timber beam, read back from the printer file: the material group with
// the rows of its kind, the load case's load-duration class and the lateral-buckling table of an
// ultimate combination.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/output/PxtPrintFile.h"
#include "framework/output/VxPrintFileDecoder.h"
#include "platform/strings.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/KombRodOvoviRec.h"
#include "programs/beamcalc/engine/LasterTreBjeList.h"
#include "programs/beamcalc/engine/RodOvoviMaterList.h"
#include "programs/beamcalc/engine/TimberBeamModel.h"
#include "programs/beamcalc/engine/tests/beam_member_test_model.h"
#include "statics/KombinasjonerKBList.h"
#include "statics/StaticsRun.h"
#include "timber/tests/material_print_cases.h"

namespace {

using TimberInputPrintTest = MemberTest;

// Every text the printer file holds, in order.
std::vector<std::string> Texts(const CVxPrintFile& pf) {
    std::vector<std::string> texts;
    for (const CVxPrintFileRecord& r : CVxPrintFileDecoder::Decode(pf.GetMemoryBytes()).records)
        for (const VxPrintField& f : r.fields)
            if (const auto* s = std::get_if<std::string>(&f)) texts.push_back(*s);
    return texts;
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

template <class Print>
std::vector<std::string> Printed(TimberBeamModel& b, Print print) {
    CPxtPrintFile pf;
    pf.SetRunRecord(b.TimberRun());
    EXPECT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
    print(pf);
    pf.Close();
    return Texts(pf);
}

// Each kind prints its strength class through the names of its own table (from 22512, 22524,
// 22536) under its own label; the mean density only for solid timber; the service class by its
// text; the second partial factor never.
TEST_F(TimberInputPrintTest, MaterialRowsFollowTheKind) {
    for (const timbertest::MaterialPrintCase& c : timbertest::MaterialPrintCases()) {
        TimberBeamModel b({{0.195, 0.045}}, c.kind == 2);
        b.AddSpan(4000);
        b.SetTimber(c.kind, c.classIndex, 1, 1);
        auto* list = dynamic_cast<CRodOvoviMaterList*>(b.TimberRun()->GetList(kListMaterials));
        ASSERT_NE(list, nullptr);
        const auto texts = Printed(b, [&](CVxPrintFile& pf) { EXPECT_EQ(list->Print(pf), 1); });
        timbertest::ExpectMaterialGroupRows(texts, c);
        // This program's group also prints the symbols and the first partial factor.
        EXPECT_TRUE(Has(texts, "KlKl")) << c.kind;
        EXPECT_TRUE(Has(texts, "Materialfaktor for materialer")) << c.kind;
        EXPECT_TRUE(Has(texts, "fm,k")) << c.kind;
        EXPECT_EQ(Has(texts, "Rhomean"), c.meanDensity) << c.kind;
    }
}

TEST_F(TimberInputPrintTest, LoadCasesPrintTheirDurationClass) {
    TimberBeamModel b({{0.195, 0.045}});
    b.AddSpan(4000);
    b.AddTimberLoadCase("Egen", 1, 0);
    b.AddTimberLoadCase("Snø", 5, 2);
    auto* cases = dynamic_cast<CLasterTreBjeList*>(b.TimberRun()->GetList(kListLoadCases));
    ASSERT_NE(cases, nullptr);
    const auto texts = Printed(b, [&](CVxPrintFile& pf) { cases->PrintAll(pf); });
    EXPECT_TRUE(Has(texts, "Lastvarighetsklasse"));
    EXPECT_TRUE(Has(texts, "P Permanent"));
    EXPECT_TRUE(Has(texts, "B Halvårs"));
    EXPECT_FALSE(Has(texts, "C Korttids"));

    // The statics model prints the continuous beam's load cases only.
    b.TimberRun()->SetProgramType(0);
    const auto statics = Printed(b, [&](CVxPrintFile& pf) { cases->PrintAll(pf); });
    EXPECT_TRUE(Has(statics, "Snø"));
    EXPECT_FALSE(Has(statics, "Lastvarighetsklasse"));
    EXPECT_FALSE(Has(statics, "B Halvårs"));
}

// The lateral-buckling table follows an ultimate combination only: "Felt", Leff/L and zg with
// the values of each span.
TEST_F(TimberInputPrintTest, LateralTableOnlyForTheUltimateCombination) {
    TimberBeamModel b({{0.195, 0.045}});
    b.AddSpan(4000);
    b.AddSpan(3000);
    b.SetTimber(0, 5, 0, 1);
    const int g = b.AddTimberLoadCase("G", 1, 0);
    const int uls = b.AddCombination("Brudd", 0);
    b.AddEntry(uls, g, 1.35f, 0);
    const int characteristic = b.AddCombination("Karakteristisk", 1);
    b.AddEntry(characteristic, g, 1.0f, 0);
    ASSERT_TRUE(b.SetLateralFactors(1, uls, 1.75, 120));

    auto printed = [&](int combination) {
        auto* k = dynamic_cast<CKombRodOvoviRec*>(b.Combination(combination));
        EXPECT_NE(k, nullptr);
        return Printed(b, [&](CVxPrintFile& pf) { k->Print(pf, 1); });
    };
    const auto ultimate = printed(uls);
    EXPECT_TRUE(Has(ultimate, "Felt"));
    EXPECT_TRUE(Has(ultimate, "Leff/L"));
    EXPECT_TRUE(Has(ultimate, "zg"));
    EXPECT_TRUE(Has(ultimate, "1.75"));
    EXPECT_TRUE(Has(ultimate, "120"));
    const auto other = printed(characteristic);
    EXPECT_TRUE(Has(other, "Karakteristisk (" + CKombKBRec::GetTypeText(1) + ")"));
    EXPECT_FALSE(Has(other, "Leff/L"));
    EXPECT_FALSE(Has(other, "zg"));

    // The combination list prints each combination through its own report.
    auto* list = dynamic_cast<CKombinasjonerKBList*>(b.TimberRun()->GetList(kListCombinations));
    ASSERT_NE(list, nullptr);
    const auto all = Printed(b, [&](CVxPrintFile& pf) { list->Print(pf); });
    // (the header and the column's explanation, of the ultimate combination only)
    EXPECT_EQ(std::count(all.begin(), all.end(), "Leff/L"),
              std::count(ultimate.begin(), ultimate.end(), "Leff/L"));
    EXPECT_TRUE(Has(all, "Brudd (" + CKombKBRec::GetTypeText(0) + ")"));
}

}  // namespace
