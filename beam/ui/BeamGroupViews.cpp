/*
 * Chooses the form and graphic for a data group from its data source and group index. The lookup
 * tries the run record first, then a list, then a single record, and hands over to one switch
 * table for each of these. Lists are recognised by the type the owning run record gives them, so a
 * list owned by something else matches nothing. The assigning function uses the same lookup and
 * writes the answer into the group only if it names no form yet.
 */
#include "beam/ui/BeamGroupViews.h"

#include "framework/data/VxChangeView.h"
#include "framework/data/VxRecordList.h"
#include "statics/LastKBRec.h"
#include "statics/LasterKBList.h"
#include "statics/SoylOpplVxElem.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"

namespace {

using namespace BeamViewClass;

// Pairs an input form with the editor frame. The form name becomes a std::string, so it must not
// be null. Without explicit flags the graphic is shown but takes no input.
BeamGroupViews Input(const char* form, std::uint32_t flags = kBeamPaneShow) {
    return {form, kEditorFrame, flags};
}

BeamGroupViews Result(const char* form) {
    return {form, kCurveFrame, kBeamPaneShow};
}

// The run record's list type of a list, or -1 when the list is not one of the run record's.
int RunListType(const CVxRecordList* list) {
    if (list == nullptr) return -1;
    // The owner has to be a run record, since the type is asked of that record. A list held by a
    // member therefore gives -1, although it does lie inside the beam's data.
    auto* run = DynamicDowncast<CStatBjelkVxRec>(list->GetOwnerRecord());
    return run != nullptr ? run->GetSubListType(list) : -1;
}

// Every group that shows the main geometry form lets the editor add supports and spans too, so
// that the first form a new beam opens with can make its spans in the grid or in the drawing.
std::optional<BeamGroupViews> OfRun(int index) {
    switch (index) {
        case 0:
            return Input(kMainGeometry, kBeamPaneBeamInput);
        case 1:
            return Input(kLoadCaseList);
        case 2:
        case 3:
        case 4:
            return Result(kSpanForces);
        default:
            return std::nullopt;
    }
}

// A listType of -1 from RunListType ends in the default branch, so foreign lists get no views.
std::optional<BeamGroupViews> OfRunList(int listType, int index) {
    switch (listType) {
        case kListMembers:
            if (index == 0) return Input(kMainGeometry, kBeamPaneBeamInput);
            if (index == 1) return Result(kSpanForces);
            if (index == 2) return Result(kDisplacements);
            return std::nullopt;
        case kListNodes:
            if (index == 0) return Input(kMainGeometry, kBeamPaneBeamInput);
            if (index == 1 || index == 2) return Result(kSupportForces);
            return std::nullopt;
        case kListGeometries:
            // The section tool gives a span the section where the sections are chosen too.
            return index == 0 ? std::optional(Input(kSectionList, kBeamPaneBeamInput))
                              : std::nullopt;
        case kListColumnGeometries:
            return index == 0 ? std::optional(Input(kColumnList)) : std::nullopt;
        case kListLoadCases:
            return index == 0 ? std::optional(Input(kLoadCaseList)) : std::nullopt;
        case kListCombinations:
            if (index == 0) return Input(kCombinationList);
            if (index == 1) return Input(kCombinationResults);
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

std::optional<BeamGroupViews> OfRunRecord(const CVxRecord& record, int listType, int index) {
    switch (listType) {
        case kListMaterials:
            return index == 0 ? std::optional(Input(kMaterial)) : std::nullopt;
        case kListGeometries:
            return index == 0 ? std::optional(Input(kSection, kBeamPaneBeamInput)) : std::nullopt;
        case kListColumnGeometries:
            return index == 0 ? std::optional(Input(kColumn)) : std::nullopt;
        case kListLoadCases: {
            if (index != 0) return std::nullopt;
            // The computed self-weight case shows its loads without taking input.
            const auto* loadCase = DynamicDowncast<CLastKBRec>(&record);
            // A record that is not a CLastKBRec counts as not computed and so gets the graphic
            // with load input.
            const bool computed = loadCase != nullptr && loadCase->IsSelfWeight() != 0;
            // A program layer's load-case list may name a form of its own.
            const auto* list = DynamicDowncast<CLasterKBList>(record.GetOwnerList());
            // A null answer falls back to the standard load case form, which also keeps a null
            // pointer out of Input.
            const char* form = list != nullptr ? list->GetFormViewClass() : nullptr;
            return Input(form != nullptr ? form : kLoadCase,
                         computed ? kBeamPaneLoadsShown : kBeamPaneLoadInput);
        }
        case kListCombinations:
            // The indexes are not contiguous: 1 and 3 share the span forces form, while 2 has no
            // views and gives nullopt like an index above 5.
            switch (index) {
                case 0:
                    return Input(kCombination);
                case 1:
                case 3:
                    return Result(kSpanForces);
                case 4:
                    return Result(kDisplacements);
                case 5:
                    return Result(kSupportForces);
                default:
                    return std::nullopt;
            }
        case kListMembers:
            return index == 0 ? std::optional(Result(kSectionForces)) : std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<BeamGroupViews> FindBeamGroupViews(const CVxChangeView& group) {
    CVxDataSource* source = group.GetDataSource();
    const int index = group.GetGroupIndex();
    if (source == nullptr || index < 0) return std::nullopt;
    // The run record is tested before the general record cast further down, because its group
    // indexes have a table of their own.
    if (DynamicDowncast<CStatBjelkVxRec>(source) != nullptr) return OfRun(index);
    if (auto* list = DynamicDowncast<CVxRecordList>(source))
        return OfRunList(RunListType(list), index);
    auto* record = DynamicDowncast<CVxRecord>(source);
    if (record == nullptr) return std::nullopt;
    // Once the owner list is one of the run record's, the table's answer is final, even when it is
    // nullopt. Only a record from some other list goes on to the span test below.
    if (const int type = RunListType(record->GetOwnerList()); type >= 0)
        return OfRunRecord(*record, type, index);
    // A span's forces under one combination (list 124 of a span).
    CVxRecord* member = record->GetOwnerRecord();
    // A record without an owner record leaves this null, RunListType then answers -1, and the
    // short-circuit in the condition below keeps the null member from being dereferenced.
    CVxRecordList* members = member != nullptr ? member->GetOwnerList() : nullptr;
    if (RunListType(members) == kListMembers &&
        member->GetSubListType(record->GetOwnerList()) == kListSpanForces && index == 0)
        return Result(kSectionForces);
    return std::nullopt;
}

bool AssignBeamGroupViews(CVxChangeView* group) {
    if (group == nullptr) return false;
    const std::optional<BeamGroupViews> views = FindBeamGroupViews(*group);
    if (!views) return false;
    // A group that already names a form is left untouched, its graphic included, yet the answer is
    // still true: it tells that the group belongs to the beam, not that something was written.
    if (!group->GetFormView().empty()) return true;
    // The group's own flags are handed back with the form, while the display flags from the table
    // go only to the graphic.
    group->SetFormView(views->form, group->GetFlags());
    group->SetDetailView(views->graphic, views->graphicFlags);
    return true;
}
