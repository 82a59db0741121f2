#include "statics/tests/ReportFile610.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "framework/data/VxRecordList.h"
#include "statics/KombKBRec.h"
#include "statics/StaBjeUtsRec.h"
#include "statics/StatBjelkVxRec.h"

Bytes MakeReportFile610(BeamModel& b) {
    FindReportSettings(b.Run())->ClearCombinationChoices();
    Bytes file = SaveToBytes(b.Document(), "v623.vxr");
    std::vector<std::pair<std::size_t, std::size_t>> cuts;  // offset, length
    // Each combination's generated mark, the int just before its name.
    for (int i = 0; i < b.CombinationCount(); ++i) {
        const std::string name = b.Combination(i)->GetText(KOMB_NAME);
        const std::string stored = static_cast<char>(name.size()) + name;
        const auto it = std::search(file.begin(), file.end(), stored.begin(), stored.end());
        EXPECT_NE(it, file.end()) << name;
        if (it == file.end()) return {};
        const auto at = static_cast<std::size_t>(it - file.begin()) - 4;
        EXPECT_EQ(file[at] | file[at + 1] | file[at + 2] | file[at + 3], 0) << name;
        cuts.push_back({at, 4});
    }
    // The empty list of choices (maximum count, owns flag, count 0) stands just before the
    // material list, whose first record names its class: tag, schema, name length, name.
    const std::string material = "CGenMatKBRec";
    const std::size_t materialList = FindFirstBody(file, material) - material.size() - 6 - 10;
    const std::size_t choices = materialList - 10;
    EXPECT_EQ(file[choices + 4], 1);                      // owns its records
    EXPECT_EQ(file[choices + 8] | file[choices + 9], 0);  // no record
    EXPECT_EQ(file[materialList + 4], 1);                 // the material list owns too
    cuts.push_back({choices, 10});
    const CPxtDocument& doc = b.Document();
    auto text = [](const std::string& t) { return 1 + t.size(); };
    const std::size_t runBody = 4 + text(doc.m_ident) + 12 + 4 + text(doc.m_createdBy) + 4 +
                                text(doc.m_savedBy) + text(doc.m_comment) + 4;
    EXPECT_EQ(file[runBody], 4);
    if (file[runBody] != 4) return {};
    cuts.push_back({runBody, 4});
    std::sort(cuts.rbegin(), cuts.rend());
    for (auto [at, length] : cuts)
        file.erase(file.begin() + static_cast<long>(at),
                   file.begin() + static_cast<long>(at + length));
    SetFileVersion(file, 610);
    return file;
}
