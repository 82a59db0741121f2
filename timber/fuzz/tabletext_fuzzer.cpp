// libFuzzer entry point: any bytes, read as a text cross-section table (".sd") into a table
// document, must give profiles the document holds together with, written back as text and read
// again; never a crash, undefined behaviour, a leak or a runaway allocation.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/fuzz/fuzz_support.h"
#include "timber/ProLibTextFile.h"
#include "timber/fuzz/table_fuzz_model.h"

namespace {

// Text tables as the writer makes them: of a standard and of an edited table document.
void WriteSeeds(const std::string& folder) {
    for (int status : {0, 2}) {
        fuzz::TableDoc t(status);
        t.Fill();
        fuzz::WriteSeed(folder, "table-" + std::to_string(status) + ".sd",
                        ProLibTextFile::Write(*t.run));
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
    fuzz::TableDoc t;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (ProLibTextFile::Read(*t.run, bytes) <= 0) return 0;
    VerifyRecordTree(t.run);
    // What was taken is written as text and read again into a fresh document.
    fuzz::TableDoc again;
    ProLibTextFile::Read(*again.run, ProLibTextFile::Write(*t.run));
    VerifyRecordTree(again.run);
    return 0;
}
