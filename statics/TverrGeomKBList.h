// The beam's list of cross-section geometries (list 112): the section kind the next new
// geometry gets, the new-geometry command with its kind chooser, the lookup by section type and
// the clipboard of all or one geometry (int32 section type, then the geometry's row).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "framework/data/VxRecordList.h"

class CTGeomKBRec;
class CVxPrintFile;

inline constexpr const char* kFormatAllSections = "PXTW ZazeVuvad Alle Tverrsnittsgeometrier";
inline constexpr const char* kFormatOneSection = "PXTW ZazeVuvad En Tverrsnittsgeometri";

class CTverrGeomKBList : public CVxRecordList {
    VX_DECLARE_SERIAL(CTverrGeomKBList)
public:
    // A geometry that spans use goes only as the span list allows (the run record asks it).
    bool CanRemoveRecord(CVxRecord* record) const override;
    // A request without kind while a new kind is set makes a geometry of that kind.
    CVxRecord* CreateRecord(int typeValue = -1, int column = -1) override;
    void SetNewSectionKind(int kind) { m_newKind = kind; }
    int GetNewSectionKind() const { return m_newKind; }

    // The kinds this program has geometry classes for: the general section (0) and the kinds the
    // timber layer adds from 28 on. Kinds 3, 5, 6 and 7 are named but have no class here.
    static bool HasRecordClass(int kind) { return kind == 0 || kind >= 28; }

    // Chooses the kind of a new geometry of the list (the section-type dialog on the list, opened
    // on the initial kind); nullopt is Cancel.
    using KindChooser = std::function<std::optional<int>(CTverrGeomKBList& list, int initialKind)>;
    // The kind of a new geometry: program type 0 a general one, 2 a slab, any other the chooser's
    // pick (initial kind 5); nullopt on Cancel or without a chooser. A kind without a class in
    // this program answers -1: the list's own default geometry (general in the statics model).
    std::optional<int> ChooseNewKind(const KindChooser& chooser, int programType);
    // A new geometry at the tail of the kind ChooseNewKind gives, in its own undo action "Sett
    // inn"; null on Cancel. The new kind is reset afterwards.
    CVxRecord* AddNewGeometry(const KindChooser& chooser, int programType);

    // The first geometry of the section type, or null.
    CVxRecord* FindBySectionType(int type) const;

    std::vector<std::uint8_t> WriteAll() const;
    static std::vector<std::uint8_t> WriteOne(CTGeomKBRec* geometry);
    // Whole-list and single pastes: the data are read and checked first (counts bounded, every
    // kind one with a class); unsound data change nothing and answer false. One undo action.
    bool PasteAll(const std::vector<std::uint8_t>& bytes);
    bool PasteOne(const std::vector<std::uint8_t>& bytes);

    static constexpr std::int32_t kMaxRows = 10000;

    // Heading "Tverrsnittsgeometrier" (level 1), one line feed, then every geometry's report.
    void PrintAll(CVxPrintFile& pf);

private:
    bool Store(const std::vector<std::uint8_t>& bytes, bool wholeList);
    int m_newKind = -1;
};
