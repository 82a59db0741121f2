// The table document the timber-table fuzzers start from and write their seeds with: a sawn and a
// glulam table of a few profiles each, in a table document that may be edited.
#pragma once

#include <memory>
#include <string>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxApp.h"
#include "timber/ProLibProfilKjoringRec.h"
#include "timber/TreProfilKjoringRec.h"

namespace fuzz {

inline constexpr const char* kSawnKey = "//STD/NOR/TIM/R/KSAW";
inline constexpr const char* kGlulamKey = "//STD/NOR/TIM/R/GLUE";

// The module and standard of a timber program.
inline void StartTimber() {
    VxApp().module = 27;
    VxApp().standard = 2;
}

struct TableDoc {
    // An empty table document of the status (0 standard, 1 editable, 2 edited).
    explicit TableDoc(int status = 1) {
        doc.SetRunRecord(std::make_unique<CTreProfilKjoringRec>());
        doc.OnNewDocument();
        run = static_cast<CTreProfilKjoringRec*>(doc.GetRunRecord());
        run->SetInt(status, PROLIB_STATUS);
    }
    // The two tables with their profiles.
    void Fill() {
        const std::string sawn = kSawnKey;
        run->ReadTextLine(sawn + ";0;'48x98';'Sawn';'';'';0;0.098;0.048");
        run->ReadTextLine(sawn + ";0;'48x198';'';'';'';0;0.198;0.048");
        run->ReadTextLine(sawn + ";1;'36x148 special';'';'';'';0;0.148;0.036");
        const std::string glulam = kGlulamKey;
        run->ReadTextLine(glulam + ";0;'115x315';'lim';'';'';0;0.315;0.115");
        run->ReadTextLine(glulam + ";0;'140x405';'';'';'';0;0.405;0.140");
    }
    CPxtDocument doc;
    CTreProfilKjoringRec* run;
};

}  // namespace fuzz
