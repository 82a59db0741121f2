// libFuzzer entry point: the clipboard bodies of timber tables and profiles. The first byte
// chooses a whole-table paste (odd) or a profile paste (even), the rest is the body; it goes into
// a fresh table document, which must take it whole (and save and reopen) or refuse it with a
// message and stay as it was. Never a crash, undefined behaviour, a leak or a runaway allocation.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/data/fuzz/fuzz_documents.h"
#include "platform/fuzz/fuzz_support.h"
#include "timber/C_Rekt_Tre_Profil.h"
#include "timber/ProLibProfilTabell.h"
#include "timber/TreProfilClipboard.h"
#include "timber/fuzz/table_fuzz_model.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void WriteSeed(const std::string& folder, const std::string& name, bool wholeTable,
               const Bytes& body) {
    Bytes seed{static_cast<std::uint8_t>(wholeTable ? 1 : 0)};
    seed.insert(seed.end(), body.begin(), body.end());
    fuzz::WriteSeed(folder, name, seed);
}

// Each table and its first profile as the copy commands put them on the clipboard.
void WriteSeeds(const std::string& folder) {
    fuzz::TableDoc t;
    t.Fill();
    for (const char* key : {fuzz::kSawnKey, fuzz::kGlulamKey}) {
        CProLibProfilTabell* table = t.run->FindTableList(key);
        if (table == nullptr || table->GetCount() == 0) std::abort();
        const std::string name = std::string(key).substr(std::string(key).rfind('/') + 1);
        WriteSeed(folder, name + "-table", true, TreProfilClipboard::TableBytes(*table));
        auto* profil = dynamic_cast<C_Rekt_Tre_Profil*>(table->GetAt(0));
        if (profil == nullptr) std::abort();
        WriteSeed(folder, name + "-profile", false, TreProfilClipboard::ProfilBytes(*profil));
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
    if (size == 0) return 0;
    fuzz::TableDoc t;
    t.Fill();
    if (TreProfilClipboard::PasteBytes(*t.run, Bytes(data + 1, data + size), (data[0] & 1) != 0)) {
        fuzz::TableDoc reopened;
        fuzz::SaveAndReopen(t.doc, reopened.doc);
    }
    return 0;
}
