#include "timber/TreMaterPrint.h"

#include "framework/output/VxPrintFile.h"
#include "timber/TreMaterVxRec.h"

namespace {
constexpr unsigned kTitle = 1000;  // "Materialdata"
constexpr unsigned kFirstClassText[] = {22512, 22524, 22536};
}  // namespace

unsigned StrengthClassFirstText(int kind) {
    return kind >= 0 && kind <= 2 ? kFirstClassText[kind] : kFirstClassText[0];
}

void PrintTreMaterialGroup(CVxPrintFile& pf, CVxSpreadInfo& info, CTreMaterVxRec* material,
                           unsigned serviceLabel) {
    if (material == nullptr) return;
    const int kind = material->GetInt(TREMAT_KIND);
    const int group = pf.AddGroup(&info, kTitle, 0, 0, 0, 0, 0, 1);
    pf.AddGroupColumn(group, kTreMatKind, 22480, 22482, 22483, 22484, nullptr);
    if (kind == 2)
        pf.AddGroupColumn(group, kTreMatClass, 22532, 22534, 22535, StrengthClassFirstText(2),
                          nullptr);
    else
        pf.AddGroupColumn(group, kTreMatClass, 22508, 22510, 22511, StrengthClassFirstText(kind),
                          nullptr);
    const unsigned s = serviceLabel;
    pf.AddGroupColumn(group, kTreMatService, s, s + 2, s + 3, s + 4, nullptr);
    pf.AddGroupColumn(group, kTreMatGamma, s + 8, s + 10, s + 11, 0, nullptr);
    pf.AddGroupColumn(group, kTreMatKsys, s + 16, s + 18, s + 19, 0, nullptr);
    for (int c = kTreMatFirstValue; c <= kTreMatLastValue; ++c) {
        const unsigned text = s + 20 + 4 * static_cast<unsigned>(c - kTreMatFirstValue);
        pf.AddGroupColumn(group, c, text, text + 2, text + 3, 0, nullptr);
    }
    if (material->IsSolidTimber() != 0)
        pf.AddGroupColumn(group, kTreMatMeanDensity, s + 64, s + 66, s + 67, 0, nullptr);
    pf.PrintGroups();
}
