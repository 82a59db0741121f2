// libFuzzer entry point: any bytes, opened as a jointcalc document the way File Open does, must be
// refused with a message or become a document that saves, opens again and can be calculated; never
// a crash, undefined behaviour, a leak or a runaway allocation.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/data/fuzz/fuzz_documents.h"
#include "platform/fuzz/fuzz_support.h"
#include "programs/jointcalc/engine/fuzz/connection_fuzz_model.h"

using namespace jointcalc;

extern const std::string_view kJointcalcStringTable;

namespace {

// Saved documents: new and empty, a nailed joint before and after its design, a bolted joint.
void WriteSeeds(const std::string& folder) {
    {
        CVxTreForbiDoc doc;
        if (!doc.OnNewDocument() || !doc.OnSaveDocument(folder + "/new")) std::abort();
    }
    for (bool calculate : {false, true}) {
        ConnectionModel c;
        fuzz::BuildNailedJoint(c);
        if (calculate && !c.Calculate()) std::abort();
        const std::string name = calculate ? "/nailed-calculated" : "/nailed";
        if (!c.Document().OnSaveDocument(folder + name)) std::abort();
    }
    ConnectionModel c;
    fuzz::BuildBoltedJoint(c);
    c.Calculate();
    if (!c.Document().OnSaveDocument(folder + "/bolted")) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Sandbox();
    fuzz::StartProgram(kJointcalcStringTable, 28);
    fuzz::WriteSeedsWhenAsked(WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::OpenSaveAndCalculate<CVxTreForbiDoc>(data, size, "input.vxq");
    return 0;
}
