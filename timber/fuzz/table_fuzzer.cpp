// libFuzzer entry point: any bytes, opened as a binary cross-section table file (".tpr") the way
// the table program opens it, must be refused with a message or become a table document that saves
// and opens again, whose profiles can be looked up and written as text; never a crash, undefined
// behaviour, a leak or a runaway allocation.
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/data/fuzz/fuzz_documents.h"
#include "platform/fuzz/fuzz_support.h"
#include "timber/ProLibTextFile.h"
#include "timber/fuzz/table_fuzz_model.h"

namespace {

// Saved table files: empty, filled as editable, filled as edited.
void WriteSeeds(const std::string& folder) {
    for (int status : {0, 1, 2}) {
        fuzz::TableDoc t(status);
        if (status > 0) t.Fill();
        if (!t.doc.OnSaveDocument(folder + "/table-" + std::to_string(status) + ".tpr"))
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Sandbox();
    fuzz::StartTimber();
    fuzz::WriteSeedsWhenAsked(WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::InputFile("input.tpr", data, size);
    fuzz::TableDoc t;
    if (!t.doc.OnOpenDocument(path)) return 0;
    fuzz::TableDoc reopened;
    fuzz::SaveAndReopen(t.doc, reopened.doc);
    // What was accepted is used: its tables looked up and written as the text table.
    auto* run = dynamic_cast<CTreProfilKjoringRec*>(t.doc.GetRunRecord());
    if (run == nullptr) return 0;
    run->FindTableList(fuzz::kSawnKey);
    ProLibTextFile::Write(*run);
    return 0;
}
