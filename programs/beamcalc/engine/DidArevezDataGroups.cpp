#include "programs/beamcalc/engine/DidArevezDataGroups.h"

namespace {
constexpr std::uint32_t kAllPaneFlags = 0x3F;
constexpr std::uint32_t kGroupFlags = 2;
}  // namespace

std::optional<DataGroupViews> TimberDataGroupViews(int group) {
    if (group == 0)
        return DataGroupViews{.formView = "CKnuteOpplTreBjeAlfaView",
                              .groupFlags = kGroupFlags,
                              .treeFlags = 0,
                              .detailView = "CKnuteOpplKBGrafFrame",
                              .detailFlags = kAllPaneFlags,
                              .onlyWhenCreated = true};
    if (group == 5)
        return DataGroupViews{.formView = "CTResTreBjeSnittView",
                              .groupFlags = 0,
                              .treeFlags = kGroupFlags,
                              .detailView = "CRodOvoviResultGrafFrame",
                              .detailFlags = kAllPaneFlags,
                              .onlyWhenCreated = false};
    if (group >= kAlwaysFinishedGroup)
        return DataGroupViews{.formView = "CEmptyView",
                              .groupFlags = kGroupFlags,
                              .treeFlags = 0,
                              .detailView = "CEmptyView",
                              .detailFlags = 0,
                              .onlyWhenCreated = false};
    return std::nullopt;
}
