// The blocks of a timber program's print options as a test reads them against a printout: each
// block the options tick puts its headings on the paper, and a block of results "Ikke beregnet"
// under them while the design is not valid.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxRecord.h"
#include "platform/strings.h"
#include "timber/TreProgKjorVxRec.h"
#include "timber/TreTverrUtsRec.h"

namespace treprogtest {

// A block of a timber program's print options: the options' column that ticks it, the headings
// it prints, and whether it is a block of results, which says "Ikke beregnet" under its headings
// while the design is not valid.
struct PrintBlock {
    int column;
    std::vector<unsigned> headings;
    bool results = false;
};

// The texts the ticked blocks of `blocks` put on paper (see CProgramUnderTest::TickedBlockTexts).
inline std::vector<std::string> TickedBlockTexts(CTreProgKjorVxRec& run,
                                                 const std::vector<PrintBlock>& blocks) {
    std::vector<std::string> texts;
    CVxRecord* options = run.GetPrintSettings();
    const CPxtDocument* document = run.GetDocument();
    const bool valid = document != nullptr && document->AreDesignResultsValid();
    bool notCalculated = false;
    for (const PrintBlock& block : blocks) {
        if (options == nullptr || options->GetInt(block.column) == 0) continue;
        for (unsigned heading : block.headings) texts.push_back(LoadString(heading));
        notCalculated = notCalculated || (block.results && !valid);
    }
    if (notCalculated) texts.push_back(LoadString(CVxRecord::kTextNotCalculated));
    return texts;
}

// The ticks of the document's print options, as its options record holds them; none for a
// document without them.
inline std::span<std::int32_t> PrintTicksOf(CPxtDocument* document) {
    auto* run =
        document != nullptr ? dynamic_cast<CTreProgKjorVxRec*>(document->GetRunRecord()) : nullptr;
    auto* options =
        run != nullptr ? dynamic_cast<CTreTverrUtsRec*>(run->GetPrintSettings()) : nullptr;
    return options != nullptr ? std::span<std::int32_t>(options->m_blocks)
                              : std::span<std::int32_t>();
}

}  // namespace treprogtest
