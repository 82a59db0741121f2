// libFuzzer entry point: any bytes, opened as a sectioncalc document the way File Open does, must
// be refused with a message or become a document that saves, opens again and can be calculated;
// never a crash, undefined behaviour, a leak or a runaway allocation.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/data/fuzz/fuzz_documents.h"
#include "platform/fuzz/fuzz_support.h"
#include "programs/sectioncalc/engine/fuzz/section_fuzz_model.h"

using namespace sectioncalc;

extern const std::string_view kSectioncalcStringTable;

namespace {

// Saved documents: new and empty, filled, filled and calculated, and sized.
void WriteSeeds(const std::string& folder) {
    {
        CVxTreTverrDoc doc;
        if (!doc.OnNewDocument() || !doc.OnSaveDocument(folder + "/new")) std::abort();
    }
    for (int step = 0; step < 3; ++step) {
        SectionModel s({{0.145, 0.045}, {0.195, 0.045}, {0.245, 0.070}});
        fuzz::BuildSection(s);
        if (step > 0) s.Calculate(step == 2);
        const char* names[] = {"/member", "/member-calculated", "/member-sized"};
        if (!s.Document().OnSaveDocument(folder + names[step])) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Sandbox();
    fuzz::StartProgram(kSectioncalcStringTable, 26);
    fuzz::WriteSeedsWhenAsked(WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::OpenSaveAndCalculate<CVxTreTverrDoc>(data, size, "input.vxs");
    return 0;
}
