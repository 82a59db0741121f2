// libFuzzer entry point: any bytes, pasted as the geometry clipboard body of jointcalc (both
// members, their sections and profiles, the fastener) into a fresh connection, must be taken
// whole (and save and reopen) or refused with a message, the connection as it was; never a crash,
// undefined behaviour, a leak or a runaway allocation.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/PxtDocument.h"
#include "framework/data/fuzz/fuzz_documents.h"
#include "platform/fuzz/fuzz_support.h"
#include "programs/jointcalc/engine/TreForStavElem.h"
#include "programs/jointcalc/engine/TreFrbStavList.h"
#include "programs/jointcalc/engine/fuzz/connection_fuzz_model.h"

using namespace jointcalc;

extern const std::string_view kJointcalcStringTable;

namespace {

CTreFrbStavList* Members(ConnectionModel& c) {
    return dynamic_cast<CTreFrbStavList*>(c.Member(0)->GetOwnerList());
}

void WriteSeeds(const std::string& folder) {
    ConnectionModel nailed;
    fuzz::BuildNailedJoint(nailed);
    fuzz::WriteSeed(folder, "nailed", Members(nailed)->WriteGeometry());
    ConnectionModel bolted;
    fuzz::BuildBoltedJoint(bolted);
    fuzz::WriteSeed(folder, "bolted", Members(bolted)->WriteGeometry());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Sandbox();
    fuzz::StartProgram(kJointcalcStringTable, 28);
    fuzz::WriteSeedsWhenAsked(WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ConnectionModel c;
    fuzz::BuildNailedJoint(c);
    if (Members(c)->PasteGeometry(std::vector<std::uint8_t>(data, data + size))) {
        CVxTreForbiDoc reopened;
        fuzz::SaveAndReopen(c.Document(), reopened);
    }
    return 0;
}
