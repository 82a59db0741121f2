// The timber annexes and the strength-class tables: every value of every class against the
// published tables, gamma_M and k_cr per kind in both annexes, k_mod and k_def.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "timber/StrengthClassTables.h"
#include "timber/TreNasjonalDefault.h"
#include "timber/TreNasjonalNorwegian.h"

namespace {

// EN 338:2003 Table 1 and EN 1194:1999 as published: name, then f_m,k f_t,0,k f_t,90,k f_c,0,k
// f_c,90,k f_v,k E_0,05 E_0,mean E_90,mean G_mean rho_k rho_mean ("-": none).
const char* const kPublished = R"(
C14   14   8    0.4   16    2.0   1.7    4700   7000   230   440   290   350
C16   16  10    0.5   17    2.2   1.8    5400   8000   270   500   310   370
C18   18  11    0.5   18    2.2   2.0    6000   9000   300   560   320   380
C20   20  12    0.5   19    2.3   2.2    6400   9500   320   590   330   390
C22   22  13    0.5   20    2.4   2.4    6700  10000   330   630   340   410
C24   24  14    0.5   21    2.5   2.5    7400  11000   370   690   350   420
C27   27  16    0.6   22    2.6   2.8    7700  11500   380   720   370   450
C30   30  18    0.6   23    2.7   3.0    8000  12000   400   750   380   460
C35   35  21    0.6   25    2.8   3.4    8700  13000   430   810   400   480
C40   40  24    0.6   26    2.9   3.8    9400  14000   470   880   420   500
C45   45  27    0.6   27    3.1   3.8   10000  15000   500   940   440   520
C50   50  30    0.6   29    3.2   3.8   10700  16000   530  1000   460   550
D30   30  18    0.6   23    8.0   3.0    8000  10000   640   600   530   640
D35   35  21    0.6   25    8.4   3.4    8700  10000   690   650   560   670
D40   40  24    0.6   26    8.8   3.8    9400  11000   750   700   590   700
D50   50  30    0.6   29    9.7   4.6   11800  14000   930   880   650   780
D60   60  36    0.6   32   10.5   5.3   14300  17000  1130  1060   700   840
D70   70  42    0.6   34   13.5   6.0   16800  20000  1330  1250   900  1080
GL24c 24  14    0.35  21    2.4   2.2    9400  11600   320   590   350     -
GL28c 28  16.5  0.4   24    2.7   2.7   10200  12600   390   720   380     -
GL32c 32  19.5  0.45  26.5  3.0   3.2   11100  13700   420   780   410     -
GL36c 36  22.5  0.5   29    3.3   3.8   11900  14700   460   850   430     -
GL24h 24  16.5  0.4   24    2.7   2.7    9400  11600   390   720   380     -
GL28h 28  19.5  0.45  26.5  3.0   3.2   10200  12600   420   780   410     -
GL32h 32  22.5  0.5   29    3.3   3.8   11100  13700   460   850   430     -
GL36h 36  26    0.6   31    3.6   4.3   11900  14700   490   910   450     -
)";

// Each row is read as a name, eleven numbers for columns 8 to 18, and a mean density for column
// 21. Reading is by whitespace, so the alignment of the text does not matter, but a missing or
// extra value shifts everything after it. Both annexes are held to the same rows as the raw table:
// a national annex must not change a characteristic value.
TEST(StrengthClassTables, EveryValueOfEveryClassAsPublished) {
    std::istringstream in(kPublished);
    std::string name;
    int counts[3] = {0, 0, 0};
    const CTreNasjonalDefault annex;
    const CTreNasjonalNorwegian norwegian;
    while (in >> name) {
        // The first letter is enough to tell the kinds apart: C is 0, D is 1, and the G of GL
        // falls through to 2.
        const int kind = name[0] == 'C' ? 0 : name[0] == 'D' ? 1 : 2;
        // The class index is the position among the rows of its kind, so the rows must stand in
        // the order of the tables: C24 is the sixth C row and gets 5, GL24c gets 0 and GL24h,
        // after the four c classes, gets 4.
        const int index = counts[kind]++;
        for (int column = 8; column <= 18; ++column) {
            double expected = 0;
            in >> expected;
            EXPECT_DOUBLE_EQ(StrengthClassTables::Value(kind, index, column), expected)
                << name << " column " << column;
            EXPECT_DOUBLE_EQ(annex.GetCharacteristicValue(kind, index, column), expected)
                << name << " column " << column;
            EXPECT_DOUBLE_EQ(norwegian.GetCharacteristicValue(kind, index, column), expected)
                << name << " column " << column;
        }
        // Read as text, because a "-" extracted into a double would put the stream in a failed
        // state and end the outer loop at the first glulam row.
        std::string rhoMean;
        in >> rhoMean;
        const double expectedMean = rhoMean == "-" ? 0.0 : std::stod(rhoMean);
        EXPECT_DOUBLE_EQ(annex.GetCharacteristicValue(kind, index, 21), expectedMean) << name;
        // Name ids run on from a base per kind: C24 is 22512 + 5 = 22517, D70 is 22524 + 5 =
        // 22529, GL36h is 22536 + 7 = 22543.
        EXPECT_EQ(StrengthClassTables::ClassNameId(kind, index), (kind == 0   ? 22512
                                                                  : kind == 1 ? 22524
                                                                              : 22536) +
                                                                     index)
            << name;
    }
    // The loop visits only the classes listed in the text, so a class that exists in the tables
    // alone would go unnoticed without these counts: 12 + 6 + 8 = 26.
    EXPECT_EQ(counts[0], StrengthClassTables::ClassCount(0));
    EXPECT_EQ(counts[1], StrengthClassTables::ClassCount(1));
    EXPECT_EQ(counts[2], StrengthClassTables::ClassCount(2));
    EXPECT_EQ(counts[0] + counts[1] + counts[2], 26);
}

TEST(StrengthClassTables, OutsideTheTablesAnswersZero) {
    const CTreNasjonalDefault annex;
    struct Case {
        int tableKind, classIndex, column;
        double expected;
    } cases[] = {
        {2, 8, 8, 0.0},                        // beyond GL36h
        {2, -1, 8, 0.0},   {0, 12, 8, 0.0},    // beyond C50
        {1, 6, 8, 0.0},                        // beyond D70
        {0, 5, 21, 420.0},                     // C24 mean density
        {2, 4, 21, 0.0},                       // glulam has no mean density
        {0, 5, 7, 0.0},                        // not a strength column
        {0, 5, 22, 0.0},   {0, 5, 19, 690.0},  // columns 19 and 20 read the rows of 17 and 18
        {1, 5, 20, 900.0}, {2, 0, 19, 0.0},   {9, 0, 8, 0.0},  // no such kind
        {-1, 0, 18, 0.0},
    };
    // The expected values can be traced to the published rows: C24 at column 19 gives its G_mean
    // of 690, the value of column 17, and D70 at column 20 gives its rho_k of 900, that of column
    // 18. Glulam does not share this: GL24c has a G_mean of 590 but answers 0 at column 19.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(annex.GetCharacteristicValue(c.tableKind, c.classIndex, c.column),
                         c.expected)
            << c.tableKind << "/" << c.classIndex << "/" << c.column;
    // The index must be checked before the base is added: 22512 + 12 is 22524, the id of D30.
    EXPECT_EQ(StrengthClassTables::ClassNameId(0, 12), 0);
    EXPECT_EQ(StrengthClassTables::ClassCount(3), 0);
}

TEST(TreNasjonal, PanelKindsHaveOnlyDensityAndCompressionPerpendicular) {
    const CTreNasjonalNorwegian annex;
    // Panels have no strength classes, so index 0 stands for the whole kind. Kinds 3 and 4 share
    // one pair of values and 5 to 7 another; column 21 stays 0 too, so the density is found in
    // column 18 only.
    for (int kind = 3; kind <= 7; ++kind) {
        const double rho = kind <= 4 ? 420.0 : 310.0;
        const double fc90 = kind <= 4 ? 2.5 : 2.0;
        for (int column = 8; column <= 21; ++column) {
            const double expected = column == 18 ? rho : column == 12 ? fc90 : 0.0;
            EXPECT_DOUBLE_EQ(annex.GetCharacteristicValue(kind, 0, column), expected)
                << "kind " << kind << " column " << column;
        }
    }
    EXPECT_DOUBLE_EQ(annex.GetCharacteristicValue(8, 0, 18), 0.0);  // steel plate
}

TEST(TreNasjonal, PartialFactorsAndCrackFactorPerKind) {
    struct Case {
        int kind;
        double gammaDefault, gammaNorwegian, kcr;
    } cases[] = {
        {0, 1.3, 1.25, 0.67}, {1, 1.3, 1.25, 0.67}, {2, 1.25, 1.15, 0.67}, {3, 1.2, 1.15, 1.0},
        {4, 1.2, 1.15, 1.0},  {5, 1.3, 1.3, 1.0},   {6, 1.3, 1.3, 1.0},    {7, 1.2, 1.3, 1.0},
        {8, 1.0, 1.05, 1.0},  {9, 1.3, 1.3, 1.0},   {-1, 1.3, 1.3, 1.0},
    };
    // Both are held as the base type, so the calls below also show that the Norwegian factors are
    // reached by virtual dispatch: without it kind 0 would give 1.3 instead of 1.25.
    const std::unique_ptr<CTreNasjonalDefault> annexes[] = {
        std::make_unique<CTreNasjonalDefault>(), std::make_unique<CTreNasjonalNorwegian>()};
    // Kinds 9 and -1 pin the fallback for an unknown kind: gamma_M 1.3 and k_cr 1.0 in both
    // annexes, not 0, unlike the characteristic values.
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(annexes[0]->GetGammaM(c.kind), c.gammaDefault) << c.kind;
        EXPECT_DOUBLE_EQ(annexes[1]->GetGammaM(c.kind), c.gammaNorwegian) << c.kind;
        for (const auto& annex : annexes) {
            EXPECT_DOUBLE_EQ(annex->GetKcr(c.kind), c.kcr) << c.kind;
            EXPECT_TRUE(annex->IsClassAvailable(c.kind, 0));
        }
    }
    // The runtime class must name the derived annex while still counting as a kind of the default
    // one.
    EXPECT_TRUE(annexes[1]->IsKindOf(RUNTIME_CLASS(CTreNasjonalDefault)));
    EXPECT_STREQ(annexes[1]->GetRuntimeClass()->m_lpszClassName, "CTreNasjonalNorwegian");
}

TEST(StrengthClassTables, KmodAndKdefOfEn1995) {
    // EN 1995-1-1 Table 3.1 (solid timber, glulam, LVL) and Table 3.2 (solid timber, glulam).
    const double kmod[5][3] = {
        {0.6, 0.6, 0.5}, {0.7, 0.7, 0.55}, {0.8, 0.8, 0.65}, {0.9, 0.9, 0.7}, {1.1, 1.1, 0.9}};
    const double kdef[3] = {0.6, 0.8, 2.0};
    // Both indices start at 0, so service 0 is service class 1, and durations run from permanent
    // to instantaneous. k_def depends on the service class alone, so the same value is expected
    // for each duration.
    for (int duration = 0; duration < 5; ++duration)
        for (int service = 0; service < 3; ++service) {
            EXPECT_DOUBLE_EQ(StrengthClassTables::Kmod(duration, service), kmod[duration][service])
                << duration << "/" << service;
            EXPECT_DOUBLE_EQ(StrengthClassTables::Kdef(duration, service), kdef[service])
                << duration << "/" << service;
        }
    // One step past either end answers 0. k_def checks the duration as well, although its value
    // does not depend on it.
    EXPECT_DOUBLE_EQ(StrengthClassTables::Kmod(5, 0), 0.0);
    EXPECT_DOUBLE_EQ(StrengthClassTables::Kmod(0, 3), 0.0);
    EXPECT_DOUBLE_EQ(StrengthClassTables::Kdef(-1, 0), 0.0);
    EXPECT_DOUBLE_EQ(StrengthClassTables::Kdef(0, 3), 0.0);
}

}  // namespace
