// The rows the shared timber material group prints for each material kind, as every program
// that prints it checks them from its own printer file.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace timbertest {

// A material kind with a strength class of its table, the texts its group prints for them and
// whether the mean density is among its rows.
struct MaterialPrintCase {
    int kind, classIndex;
    const char* kindText;
    const char* classLabel;
    const char* className;
    bool meanDensity;
};

// Solid timber C24, hardwood D35 and glulam GL32h: each kind's class through the names of its own
// table under its own label; the mean density only for solid timber and hardwood.
inline std::vector<MaterialPrintCase> MaterialPrintCases() {
    return {
        {0, 5, "Konstruksjonsvirke", "Fasthetsklasse for konstruksjonsvirke", "C24", true},
        {1, 1, "Hardt konstruksjonsvirke", "Fasthetsklasse for konstruksjonsvirke", "D35", true},
        {2, 6, "Limtre", "Fasthetsklasse for limtre", "GL32h", false}};
}

// The printed texts of the group of the case's material in service class 2 (index 1): the
// heading, the kind and its class, the service class, the system strength factor, the
// characteristic values, the mean density where the kind has one, and never the second partial
// factor.
inline void ExpectMaterialGroupRows(const std::vector<std::string>& texts,
                                    const MaterialPrintCase& c) {
    const auto has = [&](const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    EXPECT_TRUE(has("Materialdata")) << c.kind;
    EXPECT_TRUE(has("Trematerial")) << c.kind;
    EXPECT_TRUE(has(c.kindText)) << c.kind;
    EXPECT_TRUE(has(c.classLabel)) << c.kind;
    EXPECT_TRUE(has(c.className)) << c.kind;
    EXPECT_TRUE(has("Klimaklasse")) << c.kind;
    EXPECT_TRUE(has("2")) << c.kind;  // service class 2 (index 1)
    EXPECT_TRUE(has("Systemfasthetsfaktor")) << c.kind;
    EXPECT_TRUE(has("Bøyfasthet")) << c.kind;
    EXPECT_TRUE(has("Karakteristisk densitet")) << c.kind;
    EXPECT_EQ(has("Midlere densistet"), c.meanDensity) << c.kind;
    EXPECT_FALSE(has("Materialfaktor for utførelse")) << c.kind;
}

}  // namespace timbertest
