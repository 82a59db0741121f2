// k_mod of the member materials by EN 1995-1-1 Table 3.1 and the service classes the panel types
// may be used in.
#include "programs/jointcalc/engine/PanelMaterials.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/strings.h"
#include "programs/jointcalc/engine/ForbTypes.h"

using namespace jointcalc;

using namespace Forb;

TEST(PanelMaterials, KmodEveryRowOfTable31) {
    struct Row {
        const char* name;
        int kind, type, serviceClass;  // service class 1, 2 or 3
        double permanent, longTerm, mediumTerm, shortTerm, instantaneous;
    };
    // EN 1995-1-1 Table 3.1, the rows of the materials a connection member can be.
    const std::vector<Row> rows = {
        {"solid timber SC1", kSolidSoftwood, 0, 1, 0.60, 0.70, 0.80, 0.90, 1.10},
        {"solid timber SC3", kSolidSoftwood, 0, 3, 0.50, 0.55, 0.65, 0.70, 0.90},
        {"glulam SC2", kGlulam, 0, 2, 0.60, 0.70, 0.80, 0.90, 1.10},
        {"LVL SC1", kLvl, 0, 1, 0.60, 0.70, 0.80, 0.90, 1.10},
        {"plywood EN 636-3 SC3", kPlywood, 2, 3, 0.50, 0.55, 0.65, 0.70, 0.90},
        {"OSB/2 SC1", kOsb, 0, 1, 0.30, 0.45, 0.65, 0.85, 1.10},
        {"OSB/3 SC1", kOsb, 1, 1, 0.40, 0.50, 0.70, 0.90, 1.10},
        {"OSB/3 SC2", kOsb, 1, 2, 0.30, 0.40, 0.55, 0.70, 0.90},
        {"OSB/4 SC1", kOsb, 2, 1, 0.40, 0.50, 0.70, 0.90, 1.10},
        {"OSB/4 SC2", kOsb, 2, 2, 0.30, 0.40, 0.55, 0.70, 0.90},
        {"P4 SC1", kParticleboard, 0, 1, 0.30, 0.45, 0.65, 0.85, 1.10},
        {"P5 SC1", kParticleboard, 1, 1, 0.30, 0.45, 0.65, 0.85, 1.10},
        {"P5 SC2", kParticleboard, 1, 2, 0.20, 0.30, 0.45, 0.60, 0.80},
        {"P6 SC1", kParticleboard, 2, 1, 0.40, 0.50, 0.70, 0.90, 1.10},
        {"P7 SC1", kParticleboard, 3, 1, 0.40, 0.50, 0.70, 0.90, 1.10},
        {"P7 SC2", kParticleboard, 3, 2, 0.30, 0.40, 0.55, 0.70, 0.90},
        {"HB.LA SC1", kHardboard, 0, 1, 0.30, 0.45, 0.65, 0.85, 1.10},
        {"HB.HLA1 SC1", kHardboard, 1, 1, 0.30, 0.45, 0.65, 0.85, 1.10},
        {"HB.HLA1 SC2", kHardboard, 1, 2, 0.20, 0.30, 0.45, 0.60, 0.80},
        {"HB.HLA2 SC2", kHardboard, 2, 2, 0.20, 0.30, 0.45, 0.60, 0.80},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const double expected[5] = {r.permanent, r.longTerm, r.mediumTerm, r.shortTerm,
                                    r.instantaneous};
        EXPECT_EQ(CheckServiceClass(r.kind, r.type, r.serviceClass - 1), 0u);
        for (int duration = 0; duration < 5; ++duration)
            EXPECT_DOUBLE_EQ(MaterialKmod(r.kind, r.type, duration, r.serviceClass - 1),
                             expected[duration])
                << "duration class " << duration;
    }
    // Outside the table.
    EXPECT_EQ(MaterialKmod(kOsb, 1, 5, 0), 0.0);
    EXPECT_EQ(MaterialKmod(kOsb, 1, 0, 3), 0.0);
    // OSB/2 has no value outside service class 1.
    EXPECT_EQ(MaterialKmod(kOsb, 0, 2, 1), 0.0);
}

TEST(PanelMaterials, ServiceClassCheck) {
    struct Row {
        const char* name;
        int kind, type, serviceClass;
        bool refused;
    };
    const std::vector<Row> rows = {
        {"plywood 636-1 SC1", kPlywood, 0, 1, false},
        {"plywood 636-1 SC2", kPlywood, 0, 2, true},
        {"plywood 636-2 SC2", kPlywood, 1, 2, false},
        {"plywood 636-2 SC3", kPlywood, 1, 3, true},
        {"plywood 636-3 SC3", kPlywood, 2, 3, false},
        {"OSB/2 SC2", kOsb, 0, 2, true},
        {"OSB/3 SC2", kOsb, 1, 2, false},
        {"OSB/4 SC3", kOsb, 2, 3, true},
        {"HB.LA SC2", kHardboard, 0, 2, true},
        {"HB.HLA2 SC3", kHardboard, 2, 3, true},
        {"P4 SC2", kParticleboard, 0, 2, true},
        {"P5 SC2", kParticleboard, 1, 2, false},
        {"P6 SC2", kParticleboard, 2, 2, true},
        {"P7 SC3", kParticleboard, 3, 3, true},
        {"LVL SC3", kLvl, 0, 3, false},
        {"steel SC3", kSteelPlate, 0, 3, false},
        {"C24 SC3", kSolidSoftwood, 0, 3, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(CheckServiceClass(r.kind, r.type, r.serviceClass - 1), r.refused ? 22431u : 0u);
    }
    EXPECT_EQ(LoadString(22431),
              "Du har valgt et tremateriale som ikke kan brukes i denne klimaklassen.");
}

TEST(PanelMaterials, KindQueries) {
    for (int kind = 0; kind <= 8; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(MaterialIsPanel(kind), kind >= 3);
        EXPECT_EQ(MaterialIsSteel(kind), kind == 8);
    }
}
