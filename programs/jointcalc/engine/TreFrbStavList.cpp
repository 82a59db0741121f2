#include "TreFrbStavList.h"

#include <cmath>
#include <exception>
#include <optional>
#include <string>

#include "ForbDataGroups.h"
#include "ForbTypes.h"
#include "TreForStavElem.h"
#include "TreForbGeomRec.h"
#include "TreForbindelVxRec.h"
#include "TreTveGeomRec.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxColInfo.h"
#include "platform/archive.h"
#include "platform/clipboard.h"
#include "platform/file.h"
#include "platform/format.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "timber/C_Rekt_Tre_Profil.h"
#include "timber/ProLibProfil.h"
#include "timber/TreProfilClipboard.h"

namespace jointcalc {

VX_IMPLEMENT_SERIAL(CTreFrbStavList, CVxRecordList, 510 | VERSIONABLE_SCHEMA)

namespace {

using TreProfilClipboard::ProfilBody;

constexpr int kFirstSectionType = CTreTveGeom_REKT_Rec::kFirstType;
constexpr int kLastSectionType = CTreTveGeom_REKT_Rec::kNoProfileType;
constexpr int kLastFastenerKind = 5;
constexpr std::int32_t kNoTable = -1;
// The shank profile of a nail (0 undefined to 5 profiled).
constexpr int kNailShankColumn = 16;
// A paste writes as the grids do: checked, stored, told after the write. The shear planes go
// through the run record's user hook, so the node takes the pasted shear type.
constexpr std::uint32_t kPaste = VXC_PASTED | VXC_VALIDATE | VXC_AFTER;
constexpr std::uint32_t kPasteShear = kPaste | VXC_FROM_CONTROL;
// Undo label of a paste ("Lim inn").

// The columns of the fastener geometry that follow the common ones, by kind, in the order of the
// geometry form's controls (length, shank, head diameter, two-sided, staggered, crown width,
// angle, washer diameter, thread length, core diameter).
std::vector<int> KindColumns(int kind) {
    switch (kind) {
        case 1:  // nails
            return {15, 16, 17, 18, 19};
        case 2:  // bolts
            return {15};
        case 3:  // screws
            return {15, 16, 17, 18, 19};
        case 4:  // dowels
            return {15};
        case 5:  // staples
            return {15, 18, 16, 17};
        default:
            return {};
    }
}

// Geometry columns 9-14 and then the kind's own.
std::vector<int> FastenerColumns(int kind) {
    std::vector<int> columns{FGEOM_KIND,    FGEOM_STANDARD, FGEOM_DIAMETER,
                             FGEOM_COLUMNS, FGEOM_ROWS,     FGEOM_PATTERN};
    for (int c : KindColumns(kind)) columns.push_back(c);
    return columns;
}

// One member's part of the body as read.
struct MemberPart {
    std::int32_t sectionType = 0;
    std::string name;
    float width = 0, thickness = 0, overhang = 0, angle = 0;
    std::int32_t oblique = 0;
    std::int32_t tableKind = kNoTable;
    std::optional<ProfilBody> profil;
};

// One fastener value: an int (bool, int) or a float column.
struct FastenerValue {
    int column = 0;
    bool isFloat = false;
    std::int32_t i = 0;
    float f = 0;
};

struct GeometryBody {
    MemberPart members[2];
    std::int32_t fastenerKind = 0;
    bool withFastener = false;
    std::int32_t shearPlanes = 1;
    std::vector<FastenerValue> fastener;
};

// "Ingenting er limt inn: %s kan ikke være %s.", and the limits of the field.
constexpr unsigned kMsgPastedBeyondLimits = 27484;
constexpr unsigned kMsgLimits = 27152, kMsgLowest = 27160, kMsgHighest = 27161;

// The field of a fastener count as the geometry form names it ("Antall middel tvers del 1").
unsigned FieldTextId(int column) {
    switch (column) {
        case FGEOM_DIAMETER:
            return 1184;
        case FGEOM_COLUMNS:
            return 1188;
        case FGEOM_ROWS:
            return 1192;
        default:
            return 0;
    }
}

// Why the pasted int of the column is refused: the field, the value and the limits it lies
// beyond, as a number typed into the field is told them.
std::string BeyondLimits(CVxRecord* record, int column, std::int32_t value) {
    const CVxColInfo* info = record->GetColInfo(column);
    const unsigned field = FieldTextId(column);
    if (info == nullptr || field == 0) return kTextPasteFailed;
    const bool low = info->HasFlag(VXF_MIN) || info->HasFlag(VXF_USERMIN);
    const bool high = info->HasFlag(VXF_MAX) || info->HasFlag(VXF_USERMAX);
    const std::string lowest = std::to_string(info->GetIntMin());
    const std::string highest = std::to_string(info->GetIntMax());
    const std::string limits = low && high ? VxFormat(LoadString(kMsgLimits), lowest, highest)
                               : high      ? VxFormat(LoadString(kMsgHighest), highest)
                                           : VxFormat(LoadString(kMsgLowest), lowest);
    return VxFormat(LoadString(kMsgPastedBeyondLimits), LoadString(field), std::to_string(value)) +
           "\n" + limits;
}

bool FloatFits(CVxRecord* record, int column, float v) {
    const CVxColInfo* info = record->GetColInfo(column);
    return std::isfinite(v) && info != nullptr && info->IsFloatValid(v);
}

bool IntFits(CVxRecord* record, int column, std::int32_t v) {
    const CVxColInfo* info = record->GetColInfo(column);
    return info != nullptr && info->IsIntValid(v);
}

// The library profile of the cross-section's project copy, from the open tables.
C_Rekt_Tre_Profil* LibraryProfil(CTreForbindelVxRec& run, CTreTveGeomRec& section) {
    CProLibProfil* copy = section.GetProfil();
    return copy != nullptr ? dynamic_cast<C_Rekt_Tre_Profil*>(run.FindTableProfil(copy)) : nullptr;
}

// Reads and checks the whole body against the connection's records; nullopt when it does not fit.
std::optional<GeometryBody> ReadBody(CTreForbindelVxRec& run, const std::vector<std::uint8_t>& data,
                                     std::string& refusal) {
    GeometryBody body;
    CTreForbGeomRec* geometry = run.GetFastenerGeometry();
    for (int i = 0; i < 2; ++i)
        if (run.GetSection(i) == nullptr || run.GetMember(i) == nullptr) return std::nullopt;
    if (geometry == nullptr) return std::nullopt;
    try {
        CMemFile memory{std::vector<std::uint8_t>(data)};
        CArchive ar(&memory, CArchive::load);
        for (int i = 0; i < 2; ++i) {
            CTreTveGeomRec* section = run.GetSection(i);
            CTreForStavElem* member = run.GetMember(i);
            MemberPart& m = body.members[i];
            m.sectionType = ar.ReadInt32();
            if (m.sectionType < kFirstSectionType || m.sectionType > kLastSectionType)
                return std::nullopt;
            m.name = ar.ReadString();
            m.width = ar.ReadFloat();
            m.thickness = ar.ReadFloat();
            m.overhang = ar.ReadFloat();
            m.oblique = ar.ReadInt32();
            m.angle = ar.ReadFloat();
            if (!FloatFits(section, FGEO_WIDTH, m.width) ||
                !FloatFits(section, FGEO_THICKNESS, m.thickness) ||
                !FloatFits(member, FSTAV_OVERHANG, m.overhang) ||
                !FloatFits(member, FSTAV_ANGLE, m.angle) || (m.oblique != 0 && m.oblique != 1))
                return std::nullopt;
            m.tableKind = ar.ReadInt32();
            if (m.tableKind < kNoTable) return std::nullopt;
            if (m.tableKind != kNoTable) {
                m.profil = TreProfilClipboard::ReadProfilBody(ar);
                // A rectangle whose constants are those of its h and b: the body becomes the
                // project's copy of the profile, and the design takes its constants as they are.
                if (!TreProfilClipboard::IsRectangle(*m.profil)) return std::nullopt;
                // Width and thickness of the profile are what the cross-section takes.
                if (!FloatFits(section, FGEO_WIDTH, m.profil->values[0]) ||
                    !FloatFits(section, FGEO_THICKNESS, m.profil->values[1]))
                    return std::nullopt;
            }
        }
        body.fastenerKind = ar.ReadInt32();
        if (body.fastenerKind < 0 || body.fastenerKind > kLastFastenerKind) return std::nullopt;
        const std::vector<int> columns = FastenerColumns(body.fastenerKind);
        // The shear planes and every fastener column are four bytes.
        if (ar.BytesLeft() != 4 * (1 + columns.size())) return std::nullopt;
        body.withFastener = body.fastenerKind == geometry->GetInt(FGEOM_KIND);
        if (!body.withFastener) return body;
        body.shearPlanes = ar.ReadInt32();
        if (body.shearPlanes != 1 && body.shearPlanes != 2) return std::nullopt;
        for (int c : columns) {
            FastenerValue v;
            v.column = c;
            v.isFloat = geometry->GetColumnType(c) == VXCOL_FLOAT;
            if (v.isFloat) {
                v.f = ar.ReadFloat();
                if (!FloatFits(geometry, c, v.f)) return std::nullopt;
            } else {
                v.i = ar.ReadInt32();
                const bool flag = geometry->GetColumnType(c) == VXCOL_BOOL;
                if (flag && v.i != 0 && v.i != 1) return std::nullopt;
                if (!flag && !IntFits(geometry, c, v.i)) {
                    refusal = BeyondLimits(geometry, c, v.i);
                    return std::nullopt;
                }
            }
            body.fastener.push_back(v);
        }
        // The kind column holds the kind the body names; counts are never negative.
        for (const FastenerValue& v : body.fastener) {
            if (v.column == FGEOM_KIND && v.i != body.fastenerKind) return std::nullopt;
            if ((v.column == FGEOM_COLUMNS || v.column == FGEOM_ROWS) && v.i < 0)
                return std::nullopt;
            if (v.column == FGEOM_PATTERN && (v.i < kPatternRectangular || v.i > kPatternStaggered))
                return std::nullopt;
            if (body.fastenerKind == Forb::kNails && v.column == kNailShankColumn &&
                (v.i < Forb::kProfileUndefined || v.i > Forb::kProfiled))
                return std::nullopt;
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return body;
}

// Links the project's copy of a profile made from the body; the shared tables stay untouched.
void TakeProfil(CTreTveGeomRec& section, const ProfilBody& p) {
    C_Rekt_Tre_Profil made;
    made.SetString(p.name, PROFIL_NAME);
    made.SetDescription(p.text, p.origin);
    made.SetInt(p.kind, PROFIL_KIND);
    for (int c = REKT_H; c <= REKT_WZ; ++c) made.SetFloat(p.values[c - REKT_H], c);
    section.SetProfil(&made);
}

void Apply(CTreForbindelVxRec& run, const GeometryBody& body) {
    for (int i = 0; i < 2; ++i) {
        const MemberPart& m = body.members[i];
        CVxRecord* record = run.GetSection(i)->ChangeInt(m.sectionType, 0, nullptr, TGEOM_TYPE);
        auto* section = dynamic_cast<CTreTveGeomRec*>(record);
        if (section == nullptr) throw std::runtime_error("cross-section");
        if (m.profil)
            TakeProfil(*section, *m.profil);
        else
            section->ChangeLink(nullptr, kPaste, nullptr, PROLIBGEOM_PROFIL);
        section->ChangeString(m.name, kPaste, nullptr, TGEOM_NAME);
        section->ChangeFloat(m.width, kPaste, nullptr, FGEO_WIDTH);
        section->ChangeFloat(m.thickness, kPaste, nullptr, FGEO_THICKNESS);
        CTreForStavElem* member = run.GetMember(i);
        member->ChangeFloat(m.overhang, kPaste, nullptr, FSTAV_OVERHANG);
        member->ChangeInt(m.oblique, kPaste, nullptr, FSTAV_OBLIQUE);
        member->ChangeFloat(m.angle, kPaste, nullptr, FSTAV_ANGLE);
    }
    if (!body.withFastener) return;
    run.ChangeInt(body.shearPlanes, kPasteShear, nullptr, FORBINDEL_SHEAR_PLANES);
    CTreForbGeomRec* geometry = run.GetFastenerGeometry();
    for (const FastenerValue& v : body.fastener) {
        if (v.column == FGEOM_KIND) continue;
        if (v.isFloat)
            geometry->ChangeFloat(v.f, kPaste, nullptr, v.column);
        else
            geometry->ChangeInt(v.i, kPaste, nullptr, v.column);
    }
}

}  // namespace

int CTreFrbStavList::GetStatusFlags() const {
    CTreForbindelVxRec* run = AsTreForbindelVxRec(GetRunRecord());
    return run != nullptr ? run->Validate(kValidateGeometry) : 0;
}

std::vector<std::uint8_t> CTreFrbStavList::WriteGeometry() {
    CTreForbindelVxRec* run = AsTreForbindelVxRec(GetRunRecord());
    if (run == nullptr) return {};
    CTreForbGeomRec* geometry = run->GetFastenerGeometry();
    for (int i = 0; i < 2; ++i)
        if (run->GetSection(i) == nullptr || run->GetMember(i) == nullptr) return {};
    if (geometry == nullptr) return {};
    CMemFile memory;
    {
        CArchive ar(&memory, CArchive::store);
        ar.SetDocument(GetDocument());
        for (int i = 0; i < 2; ++i) {
            CTreTveGeomRec* section = run->GetSection(i);
            CTreForStavElem* member = run->GetMember(i);
            ar.WriteInt32(section->GetInt(TGEOM_TYPE));
            ar.WriteString(section->GetText(TGEOM_NAME));
            ar.WriteFloat(section->GetFloat(FGEO_WIDTH));
            ar.WriteFloat(section->GetFloat(FGEO_THICKNESS));
            ar.WriteFloat(member->GetFloat(FSTAV_OVERHANG));
            ar.WriteInt32(member->GetInt(FSTAV_OBLIQUE));
            ar.WriteFloat(member->GetFloat(FSTAV_ANGLE));
            C_Rekt_Tre_Profil* profil = LibraryProfil(*run, *section);
            const int tableKind = profil != nullptr ? section->GetProfilTableKind() : kNoTable;
            ar.WriteInt32(tableKind);
            if (tableKind != kNoTable) TreProfilClipboard::WriteProfilBody(ar, *profil);
        }
        const int kind = geometry->GetInt(FGEOM_KIND);
        ar.WriteInt32(kind);
        ar.WriteInt32(run->GetInt(FORBINDEL_SHEAR_PLANES));
        for (int c : FastenerColumns(kind)) {
            if (geometry->GetColumnType(c) == VXCOL_FLOAT)
                ar.WriteFloat(geometry->GetFloat(c));
            else
                ar.WriteInt32(geometry->GetInt(c));
        }
        ar.Close();
    }
    return memory.Detach();
}

bool CTreFrbStavList::CopyToClipboard() {
    return PutOnClipboard(kFormatGeometry, WriteGeometry());
}

bool CTreFrbStavList::PasteGeometry(const std::vector<std::uint8_t>& data) {
    CTreForbindelVxRec* run = AsTreForbindelVxRec(GetRunRecord());
    std::optional<GeometryBody> body;
    std::string refusal;
    if (run != nullptr) body = ReadBody(*run, data, refusal);
    if (!body) {
        if (refusal.empty())
            VxMessageBox(kTextPasteFailed, MB_OK);
        else
            VxMessageBox(refusal, MB_OK | MB_ICONSTOP);
        return false;
    }
    return PasteInOneAction(GetDocument(), [&] { Apply(*run, *body); });
}

bool CTreFrbStavList::PasteFromClipboard() {
    std::optional<std::vector<std::uint8_t>> data = TakeFromClipboard(kFormatGeometry);
    return data && PasteGeometry(*data);
}

CVxChangeView* CTreFrbStavList::GetChangeView(int number, bool existingOnly) {
    const bool existed = CVxRecordList::GetChangeView(number, true) != nullptr;
    CVxChangeView* group = CVxRecordList::GetChangeView(number, existingOnly);
    if (group != nullptr && !existed && number == 0)
        SetForbGroupViews(group, kViewGeometry, kViewGeometryDrawing, kImageGeometry,
                          kFormatGeometry);
    return group;
}

std::unique_ptr<CVxDataObject> CTreFrbStavList::CreateClipboardData(CVxChangeView*) {
    std::vector<std::uint8_t> body = WriteGeometry();
    if (body.empty()) return nullptr;
    auto data = std::make_unique<CVxDataObject>();
    data->SetData(Clipboard().RegisterFormat(kFormatGeometry), std::move(body));
    return data;
}

bool CTreFrbStavList::PasteFrom(const CVxDataObject& data) {
    std::optional<std::vector<std::uint8_t>> body =
        data.GetData(Clipboard().RegisterFormat(kFormatGeometry));
    if (!body) return false;
    return PasteGeometry(*body);
}

}  // namespace jointcalc
