// libFuzzer entry point: any bytes, pasted as the load-set rows of sectioncalc into a fresh
// member, must be taken whole (and save and reopen) or refused with a message, the member as it
// was; never a crash, undefined behaviour, a leak or a runaway allocation.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/PxtDocument.h"
#include "framework/data/fuzz/fuzz_documents.h"
#include "platform/fuzz/fuzz_support.h"
#include "programs/sectioncalc/engine/TTreTverrKapSnittList.h"
#include "programs/sectioncalc/engine/TTreTverrKapSnittRec.h"
#include "programs/sectioncalc/engine/fuzz/section_fuzz_model.h"

using namespace sectioncalc;

extern const std::string_view kSectioncalcStringTable;

namespace {

CTTreTverrKapSnittList* LoadSets(SectionModel& s) {
    return dynamic_cast<CTTreTverrKapSnittList*>(s.LoadSet(0)->GetOwnerList());
}

void WriteSeeds(const std::string& folder) {
    SectionModel s;
    fuzz::BuildSection(s);
    fuzz::WriteSeed(folder, "load-sets", LoadSets(s)->WriteRows());
    s.RemoveLoadSet(2);
    s.RemoveLoadSet(1);
    fuzz::WriteSeed(folder, "one-load-set", LoadSets(s)->WriteRows());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Sandbox();
    fuzz::StartProgram(kSectioncalcStringTable, 26);
    fuzz::WriteSeedsWhenAsked(WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SectionModel s;
    fuzz::BuildSection(s);
    if (LoadSets(s)->PasteRows(std::vector<std::uint8_t>(data, data + size))) {
        CVxTreTverrDoc reopened;
        fuzz::SaveAndReopen(s.Document(), reopened);
    }
    return 0;
}
