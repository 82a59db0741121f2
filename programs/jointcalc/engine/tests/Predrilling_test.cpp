// Predrilling of nails (EN 1995-1-1 8.3.1.2 (2) and (8.18)) and screws (8.7.1).
#include <gtest/gtest.h>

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
    unsigned message;  // 0 when the members pass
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
            EXPECT_EQ(box.Calls()[0].text, LoadString(r.message));
            EXPECT_EQ(box.Calls()[0].type & MB_ICONMASK, unsigned(MB_ICONSTOP));
        }
    }
}

constexpr int T = kSolidSoftwood;

}  // namespace

TEST(Predrilling, Nails) {
    const std::vector<Row> rows = {
        {"t 45 >= 7*4 = 28 and >= (52 - 30) 350 / 400 = 19.25",
         {T, 350, 45},
         {T, 350, 45},
         4,
         false,
         0},
        {"t 25 < 7*4 = 28", {T, 350, 25}, {T, 350, 45}, 4, false, 22426},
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
         22426},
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
        {"steel 2, timber 25 < 7*4 = 28", {kSteelPlate, 0, 2}, {T, 350, 25}, 4, false, 22426},
        {"steel 2, timber d 6 rho 420 t 45 < 50.4",
         {kSteelPlate, 0, 2},
         {T, 420, 45},
         6,
         false,
         22426},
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
