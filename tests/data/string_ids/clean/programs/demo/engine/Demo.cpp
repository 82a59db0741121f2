// Every kind of call with ids that the tables hold.
#include "programs/demo/engine/DemoIds.h"

namespace {
constexpr unsigned kAskYesNo = 201;
}

void Run(int i, unsigned id) {
    LoadString(kTextTitle);
    VxMessageBoxId(kAskYesNo, MB_YESNO);
    LoadString(kGreetings[i]);
    ShowFormattedError(101, 0, "tekst, med komma (og parentes)");
    MeasureTextId(0, 9, static_cast<unsigned>(kTextTitle), 1, 0);
    LoadString(id + 1);  // an expression is not followed
}
