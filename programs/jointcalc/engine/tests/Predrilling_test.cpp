// Predrilling of nails (EN 1995-1-1 8.3.1.2 (2) and (8.18), each timber member with its own
// thickness and density; panels are not held to (8.18)) and screws (8.7.1).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/messagebox.h"
#include "platform/strings.h"
#include "programs/jointcalc/engine/CFormlerTreForbMat.h"

using namespace jointcalc;

using namespace Forb;

namespace {

struct Row {
    const char* hand;
    ForbMember m1, m2;
    double d;
    bool predrilled;
    unsigned message;       // 0 when the members pass
    std::string text = {};  // the message's text when it is more than the string of its id
};

template <typename Check>
void RunRows(const std::vector<Row>& rows, Check check) {
    for (const Row& r : rows) {
        SCOPED_TRACE(r.hand);
        CScriptedMessageBox box;
        const int result = check(r);
        if (r.message == 0) {
            EXPECT_EQ(result, 1);
            EXPECT_TRUE(box.Calls().empty());
        } else {
            EXPECT_EQ(result, 0);
            ASSERT_EQ(box.Calls().size(), 1u);
            EXPECT_EQ(box.Calls()[0].text, r.text.empty() ? LoadString(r.message) : r.text);
            EXPECT_EQ(box.Calls()[0].type & MB_ICONMASK, unsigned(MB_ICONSTOP));
        }
    }
}

constexpr int T = kSolidSoftwood;

// "Her kreves forborrede hull!" naming the member, its thickness and the one (8.18) asks.
std::string Thinner(int part, const char* t, const char* needed, const char* by7d,
                    const char* byDensity) {
    return "Her kreves forborrede hull! Del " + std::to_string(part) + " er " + t +
           " mm tykk; uten forborrede hull må den være minst " + needed +
           " mm tykk: den største av 7d = " + by7d +
           " mm og (13d - 30) rho_k / 400 = " + byDensity + " mm.";
}

}  // namespace

TEST(Predrilling, Nails) {
    const std::vector<Row> rows = {
        {"t 45 >= 7*4 = 28 and >= (52 - 30) 350 / 400 = 19.25",
         {T, 350, 45},
         {T, 350, 45},
         4,
         false,
         0},
        {"t 25 < 7*4 = 28; (52 - 30) 350 / 400 = 19.25",
         {T, 350, 25},
         {T, 350, 45},
         4,
         false,
         22730,
         Thinner(1, "25", "28.0", "28.0", "19.3")},
        {"member 2 t 25 < 28, member 1 45 passes",
         {T, 350, 45},
         {T, 350, 25},
         4,
         false,
         22730,
         Thinner(2, "25", "28.0", "28.0", "19.3")},
        // Each member with its own density: 44 >= max(42, (78 - 30) 350 / 400 = 42) and
        // 80 >= (78 - 30) 460 / 400 = 55.2. The thinner member (44) with the larger density (460)
        // would ask 55.2: such a pair is not refused.
        {"d 6: 44 >= 42 with rho 350, 80 >= 55.2 with rho 460",
         {T, 350, 44},
         {T, 460, 80},
         6,
         false,
         0},
        {"d 6: member 2 45 < (78 - 30) 460 / 400 = 55.2",
         {T, 350, 80},
         {T, 460, 45},
         6,
         false,
         22730,
         Thinner(2, "45", "55.2", "42.0", "55.2")},
        // The plywood gusset: 15 mm plywood (rho_k 460) nailed with 3.1 mm nails to a 48 mm C24
        // chord. The panel is not held to (8.18); the chord needs max(7 x 3.1 = 21.7,
        // (40.3 - 30) 350 / 400 = 9.01) = 21.7 and has 48.
        {"plywood 15 on C24 48, d 3.1", {kPlywood, 460, 15}, {T, 350, 48}, 3.1, false, 0},
        {"C24 20 < 21.7 under plywood 15, d 3.1",
         {T, 350, 20},
         {kPlywood, 460, 15},
         3.1,
         false,
         22730,
         Thinner(1, "20", "21.7", "21.7", "9.0")},
        {"OSB 12 on C24 48", {kOsb, 0, 12}, {T, 350, 48}, 3.1, false, 0},
        {"particleboard 10 on C24 48", {kParticleboard, 0, 10}, {T, 350, 48}, 3.1, false, 0},
        {"hardboard 6 on C24 48", {kHardboard, 0, 6}, {T, 350, 48}, 3.1, false, 0},
        // LVL is timber to the rule: 20 < 21.7.
        {"LVL 20 < 21.7",
         {kLvl, 480, 20},
         {T, 350, 48},
         3.1,
         false,
         22730,
         Thinner(1, "20", "21.7", "21.7", "12.4")},
        {"d 6, rho 420, t 60: 42 and (78 - 30) 420 / 400 = 50.4 pass",
         {T, 420, 60},
         {T, 350, 80},
         6,
         false,
         0},
        {"d 6, rho 420, t 45: (78 - 30) 420 / 400 = 50.4 > 45",
         {T, 420, 45},
         {T, 350, 80},
         6,
         false,
         22730,
         Thinner(1, "45", "50.4", "42.0", "50.4")},
        {"rho 530 > 500 needs predrilling although 100 >= 29.15",
         {kHardwood, 530, 100},
         {T, 350, 100},
         4,
         false,
         22426},
        {"d 7 > 6 needs predrilling although 100 >= 53.4",
         {T, 350, 100},
         {T, 350, 100},
         7,
         false,
         22426},
        {"predrilled holes pass", {kHardwood, 530, 20}, {T, 350, 20}, 7, true, 0},
        // Through a steel plate's holes into timber that is not predrilled: the rules hold for
        // the timber alone, the 5 mm plate is not the thinner member.
        {"steel 5, timber 45 >= 28 and >= 19.25", {kSteelPlate, 0, 5}, {T, 350, 45}, 4, false, 0},
        {"timber 45, steel 5 as member 2", {T, 350, 45}, {kSteelPlate, 0, 5}, 4, false, 0},
        {"steel 2, timber 25 < 7*4 = 28",
         {kSteelPlate, 0, 2},
         {T, 350, 25},
         4,
         false,
         22730,
         Thinner(2, "25", "28.0", "28.0", "19.3")},
        {"steel 2, timber d 6 rho 420 t 45 < 50.4",
         {kSteelPlate, 0, 2},
         {T, 420, 45},
         6,
         false,
         22730,
         Thinner(2, "45", "50.4", "42.0", "50.4")},
        {"steel 2, timber rho 530 > 500",
         {kSteelPlate, 0, 2},
         {kHardwood, 530, 100},
         4,
         false,
         22426},
        {"steel plate, predrilled timber", {kSteelPlate, 0, 5}, {T, 350, 20}, 4, true, 0},
    };
    const CFormlerTreForbMat f;
    RunRows(rows,
            [&](const Row& r) { return f.CheckPredrillingNails(r.m1, r.m2, r.d, r.predrilled); });
}

TEST(Predrilling, Screws) {
    const std::vector<Row> rows = {
        {"d 6, rho 350", {T, 350, 45}, {T, 350, 45}, 6, false, 0},
        {"d 8 > 6", {T, 350, 45}, {T, 350, 45}, 8, false, 22426},
        {"rho 520 > 500", {T, 350, 45}, {kHardwood, 520, 45}, 4, false, 22426},
        {"d 4 through a steel plate into rho 350", {kSteelPlate, 0, 5}, {T, 350, 45}, 4, false, 0},
        {"d 8 through a steel plate", {kSteelPlate, 0, 5}, {T, 350, 45}, 8, false, 22426},
        {"predrilled", {T, 350, 45}, {kHardwood, 520, 45}, 8, true, 0},
    };
    const CFormlerTreForbMat f;
    RunRows(rows,
            [&](const Row& r) { return f.CheckPredrillingScrews(r.m1, r.m2, r.d, r.predrilled); });
}
