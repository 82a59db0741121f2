// libFuzzer entry point: the clipboard bodies beamcalc pastes (main geometry, sections, columns,
// load cases, combinations and materials, of the continuous beam and of the timber beam). The
// first byte chooses the paste, the rest is the body; it goes into a fresh beam, which must take
// it whole, and save and reopen, or refuse it with a message and stay as it was. Never a crash,
// undefined behaviour, a leak or a runaway allocation.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/PxtDocument.h"
#include "framework/data/fuzz/fuzz_documents.h"
#include "platform/fuzz/fuzz_support.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/KombRodOvoviList.h"
#include "programs/beamcalc/engine/RodOvoviMaterList.h"
#include "programs/beamcalc/engine/SoylOpplTrbjElem.h"
#include "programs/beamcalc/engine/TreGeomKBList.h"
#include "programs/beamcalc/engine/TreGeomKBRec.h"
#include "programs/beamcalc/engine/VxDidArevezDoc.h"
#include "programs/beamcalc/engine/fuzz/beam_fuzz_model.h"
#include "statics/LasterKBList.h"
#include "statics/SoylOpplVxElem.h"
#include "statics/SoyleGeomKBList.h"
#include "statics/TGeomKBRec.h"
#include "statics/TverrGeomKBList.h"

extern const std::string_view kBeamcalcStringTable;

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Lists {
    CDidArevezVxRec* run;
    CTverrGeomKBList* geometries;
    CSoyleGeomKBList* columns;
    CLasterKBList* loadCases;
    CKombRodOvoviList* combinations;
    CRodOvoviMaterList* materials;
};

Lists ListsOf(TimberBeamModel& b) {
    CDidArevezVxRec* run = b.TimberRun();
    return {run,
            run->Geometries(),
            run->Columns(),
            dynamic_cast<CLasterKBList*>(run->LoadCases()),
            dynamic_cast<CKombRodOvoviList*>(run->Combinations()),
            dynamic_cast<CRodOvoviMaterList*>(run->Materials())};
}

// A paste of the program and the writer of its body.
struct Route {
    const char* name;
    std::function<bool(Lists&, const Bytes&)> paste;
    std::function<Bytes(Lists&)> write;
};

template <class T>
T* First(CVxRecordList* list) {
    for (int i = 0; list != nullptr && i < list->GetCount(); ++i)
        if (auto* r = dynamic_cast<T*>(list->GetAt(i))) return r;
    return nullptr;
}

// The record's own clipboard data; nothing without a record.
template <class T>
Bytes Body(T* record) {
    return record != nullptr ? record->CreateClipboardData() : Bytes{};
}

const std::vector<Route>& Routes() {
    static const std::vector<Route> routes = {
        {"main-geometry", [](Lists& l, const Bytes& d) { return l.run->PasteMainGeometry(d); },
         [](Lists& l) { return l.run->WriteMainGeometry(); }},
        {"sections", [](Lists& l, const Bytes& d) { return l.geometries->PasteAll(d); },
         [](Lists& l) { return l.geometries->WriteAll(); }},
        {"one-section", [](Lists& l, const Bytes& d) { return l.geometries->PasteOne(d); },
         [](Lists& l) {
             auto* geometry = First<CTGeomKBRec>(l.geometries);
             return geometry != nullptr ? CTverrGeomKBList::WriteOne(geometry) : Bytes{};
         }},
        {"timber-section",
         [](Lists& l, const Bytes& d) {
             auto* list = dynamic_cast<CTreGeomKBList*>(l.geometries);
             return list != nullptr && list->PasteGeometry(d);
         },
         [](Lists& l) { return Body(First<CTreGeomKBRec>(l.geometries)); }},
        {"columns", [](Lists& l, const Bytes& d) { return l.columns->PasteAll(d); },
         [](Lists& l) { return l.columns->WriteAll(); }},
        {"one-column", [](Lists& l, const Bytes& d) { return l.columns->PasteOne(d); },
         [](Lists& l) {
             auto* column = First<CSoylOpplVxElem>(l.columns);
             return column != nullptr ? CSoyleGeomKBList::WriteOne(column) : Bytes{};
         }},
        {"timber-column",
         [](Lists& l, const Bytes& d) { return CSoylOpplTrbjElem::PasteBody(l.columns, d); },
         [](Lists& l) { return Body(First<CSoylOpplTrbjElem>(l.columns)); }},
        {"load-cases", [](Lists& l, const Bytes& d) { return l.loadCases->PasteAll(d); },
         [](Lists& l) { return l.loadCases->WriteAll(); }},
        {"combinations", [](Lists& l, const Bytes& d) { return l.combinations->PasteAll(d); },
         [](Lists& l) { return l.combinations->WriteAll(); }},
        {"timber-combinations",
         [](Lists& l, const Bytes& d) { return l.combinations->PasteAllTimber(d); },
         [](Lists& l) { return l.combinations->CreateClipboardData(); }},
        {"materials", [](Lists& l, const Bytes& d) { return l.materials->PasteData(d); },
         [](Lists& l) { return l.materials->CreateClipboardData(); }},
    };
    return routes;
}

std::unique_ptr<TimberBeamModel> NewBeam() {
    auto b = std::make_unique<TimberBeamModel>(
        std::vector<std::pair<double, double>>{{0.195, 0.045}, {0.220, 0.045}, {0.245, 0.070}});
    fuzz::BuildBeam(*b);
    return b;
}

// Each route's body as the program writes it, behind the route's byte.
void WriteSeeds(const std::string& folder) {
    for (std::size_t i = 0; i < Routes().size(); ++i) {
        auto b = NewBeam();
        Lists lists = ListsOf(*b);
        const Bytes body = Routes()[i].write(lists);
        if (body.empty()) continue;  // the beam has no record of the kind
        Bytes seed{static_cast<std::uint8_t>(i)};
        seed.insert(seed.end(), body.begin(), body.end());
        fuzz::WriteSeed(folder, std::to_string(i) + "-" + Routes()[i].name, seed);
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
    if (size == 0) return 0;
    const Route& route = Routes()[data[0] % Routes().size()];
    auto b = NewBeam();
    Lists lists = ListsOf(*b);
    if (route.paste(lists, Bytes(data + 1, data + size))) {
        CVxDidArevezDoc reopened;
        fuzz::SaveAndReopen(b->Doc(), reopened);
    }
    return 0;
}
