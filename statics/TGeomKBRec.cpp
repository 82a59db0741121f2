#include "statics/TGeomKBRec.h"

#include <cmath>

#include "framework/data/VxChangeView.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/output/VxPrintFile.h"
#include "platform/strings.h"
#include "statics/BeamFormInfos.h"
#include "statics/BinaryRow.h"
#include "statics/EgenLastKBRec.h"
#include "statics/ReportTable.h"
#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"

VX_IMPLEMENT_SERIAL(CTGeomKBRec, CTGeomVxRec, 510 | VERSIONABLE_SCHEMA)

bool CTGeomKBRec::OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                                 int column) {
    CVxRecordList* list = GetOwnerList();
    const bool after = (flags & VXC_AFTER) != 0;
    if (column == TGEOM_NAME && list != nullptr && value != nullptr) {
        const auto& name = *static_cast<std::string*>(value);
        if ((flags & VXC_VALIDATE) != 0 && (flags & VXC_FROM_CONTROL) != 0)
            return list->IsTextUnique(this, TGEOM_NAME, name);
        if (after) list->IsTextUnique(this, TGEOM_NAME, name);
        // The lists of section names (the span grid's choices) follow a rename.
        if (after && list->GetDocument() != nullptr)
            CVxSpreadInfo::NotifyListChanged(list->GetDocument(), list, true);
    }
    if (column == TGEOM_FLAG && after && m_flag != 0) ClearOtherDefaults(list, this);
    if (column == TGEOM_DIM1 && after) {
        ForEachRecord(GetRunList(this, kListLoadCases), [&](CVxRecord* r) {
            if (auto* selfWeight = DynamicDowncast<CEgenLastKBRec>(r))
                selfWeight->OnGeometryChanged(this);
        });
    }
    return CTGeomVxRec::OnColumnChange(value, flags, sender, column);
}

void CTGeomKBRec::WriteClipboard(CBinaryWriter& out) {
    out.Text(m_name);
    for (float d : m_dims) out.Float(d);
    out.Int(m_flag);
}

bool CTGeomKBRec::ReadRow(CBinaryReader& in, Row& row) {
    if (!in.Text(row.name)) return false;
    for (float& d : row.dims)
        if (!in.Float(d) || !std::isfinite(d) || d < 0) return false;
    return in.Int(row.flag) && (row.flag == 0 || row.flag == 1);
}

void CTGeomKBRec::StoreRow(const Row& row) {
    SetString(row.name, TGEOM_NAME);
    for (int i = 0; i < 6; ++i) SetFloat(row.dims[i], TGEOM_DIM1 + i);
    SetInt(row.flag, TGEOM_FLAG);
}

void CTGeomKBRec::PrintGeometry(CVxPrintFile& pf) {
    constexpr unsigned kGeneralSection = 1780;
    WriteReportTitleLine(pf, LoadString(kGeneralSection) + ": " + GetText(TGEOM_NAME));
    CGenGeomInfo info;
    info.BindRecord(::GetTekRun(this), this);
    PrintReportGroup(pf, info, 0, {{TGEOM_DIM1, 1092, 1094, 1095}, {4, 1088, 1090, 1091}});
}

CVxDisplayingNode* CTGeomKBRec::CreateTreeNode(CVxChangeView*) {
    return CreateListItemTreeNode();
}
