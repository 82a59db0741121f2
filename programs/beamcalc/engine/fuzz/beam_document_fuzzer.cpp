// libFuzzer entry point: any bytes, opened as a beamcalc document (the continuous beam or the
// timber beam) the way File Open does, must be refused with a message or become a document that
// saves, opens again and can be calculated; never a crash, undefined behaviour, a leak or a runaway
// allocation.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/data/fuzz/fuzz_documents.h"
#include "platform/fuzz/fuzz_support.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/VxDidArevezDoc.h"
#include "programs/beamcalc/engine/fuzz/beam_fuzz_model.h"

extern const std::string_view kBeamcalcStringTable;

namespace {

// Saved documents of both models: new and empty, filled, and filled and calculated.
void WriteSeeds(const std::string& folder) {
    for (int type : {kProgramStatics, kProgramTimber}) {
        CVxDidArevezDoc doc;
        doc.newModel = {type, 1, ""};
        if (!doc.OnNewDocument() || !doc.OnSaveDocument(folder + "/new-" + std::to_string(type)))
            std::abort();
    }
    for (bool calculate : {false, true}) {
        TimberBeamModel b({{0.195, 0.045}, {0.220, 0.045}, {0.245, 0.070}});
        fuzz::BuildBeam(b);
        if (calculate && b.Calculate() == 0) std::abort();
        if (!b.Save(folder + (calculate ? "/timber-calculated" : "/timber"))) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Sandbox();
    fuzz::StartProgram(kBeamcalcStringTable, 27);
    fuzz::WriteSeedsWhenAsked(WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::OpenSaveAndCalculate<CVxDidArevezDoc>(data, size, "input.vxr");
    return 0;
}
