/*
 * Works on the beam's nodes as a whole: it frees supports from a column geometry, checks the
 * supports against each other and prints the geometry and support force tables. The checks rely on
 * the list running from the beam start to its end, since each node is compared with the one
 * before. Printing goes through the grid bindings, set up on the owner record for the one table,
 * so report columns are named by grid column number.
 */
#include "statics/KnuteOpplKBList.h"

#include <vector>

#include "framework/output/VxPrintFile.h"
#include "platform/messagebox.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/KnuteOpplKBInfo.h"
#include "statics/KnuteVxElem.h"
#include "statics/ReportTable.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/TOpplKKreftKBInfo.h"

VX_IMPLEMENT_SERIAL(CKnuteOpplKBList, CVxRecordList, 510 | VERSIONABLE_SCHEMA)

int CKnuteOpplKBList::ReleaseColumnGeometry(CVxRecord* geometry) {
    // The question is put once, at the first node that uses the geometry and before anything is
    // changed, so Cancel leaves every node as it was. No also returns 1, but keeps the support
    // types. The geometry must not be null, as it would match nodes with an empty link.
    bool asked = false, makeFree = false;
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        auto* node = DynamicDowncast<CKnuteOpplKBElem>(GetNext(pos));
        if (node == nullptr ||
            (node->PeekLink(KNOPP_ABOVE) != geometry && node->PeekLink(KNOPP_BELOW) != geometry))
            continue;
        if (!asked) {
            asked = true;
            const int answer = VxMessageBoxId(2582, MB_YESNOCANCEL | MB_ICONQUESTION);
            if (answer == IDCANCEL) return 0;
            makeFree = answer == IDYES;
        }
        if (makeFree) node->ChangeInt(kSupportFree, 0, nullptr, KNOPP_TYPE);
    }
    return 1;
}

bool CKnuteOpplKBList::ValidateSupports(std::vector<unsigned>& messages) const {
    // The caller may pass a vector that already holds messages; only those added here make the
    // result false.
    const std::size_t before = messages.size();
    // The far-off start position lets the first node pass the overlap test, as it has no neighbour
    // to its left.
    double p = -100000, h = 0;
    int units = 0;
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        auto* node = DynamicDowncast<CKnuteOpplKBElem>(GetNext(pos));
        if (node == nullptr) continue;
        if (const int id = node->Validate(); id != 0) {
            messages.push_back(static_cast<unsigned>(id));
            break;
        }
        const int type = node->GetSupportType();
        // Counts restraints: a fixed end is enough alone with 2, a cantilever end gives 0, and
        // other supports give 1 each. Two free supports reach the required 2.
        units += type == kSupportFixed ? 2 : type == kSupportCantilever ? 0 : 1;
        const double x = node->GetFloat(KNUTE_X);
        const double w = node->GetFloat(KNOPP_WIDTH);
        // The half widths of two neighbours must fit between their centres. Two supports 300 wide
        // need 150 + 150 = 300, so a distance of 200 fails and exactly 300 passes. A node placed
        // before its predecessor fails as well.
        if (w / 2 + h > x - p) {
            messages.push_back(1815);
            break;
        }
        p = x;
        h = w / 2;
    }
    if (units < 2) messages.push_back(1814);
    return messages.size() == before;
}

void CKnuteOpplKBList::PrintMainGeometry(CVxPrintFile& pf) {
    CKnuteOpplKBInfo info;
    info.SetRootSource(GetOwnerRecord());
    std::vector<ReportColumn> columns = {
        {0, 1036, 1038, 1039}, {1, 1040, 1042, 0, 0, 1043}, {2, 1096, 1098}, {3, 1100, 1102}};
    // The support width and offset (grid columns 4 and 5) only where the program keeps
    // details of the supports; the beam run records do not.
    const auto* run = DynamicDowncast<CStatBjelkVxRec>(GetOwnerRecord());
    // Inserted at this point to keep the columns in grid order, ahead of the section columns.
    if (run != nullptr && run->HasSupportDetails() != 0)
        columns.insert(columns.end(), {{4, 1056, 1058, 1059}, {5, 1060, 1062, 1063}});
    columns.insert(columns.end(), {{6, 1068, 1070, 0, 0, 1900},
                                   {7, 1080, 1082},
                                   {8, 1084, 1086, 1087},
                                   {9, 1088, 1090, 1091},
                                   {10, 1092, 1094, 1095}});
    PrintReportTable(pf, info, {1025, 1, 1034, 0, 0, 3}, columns);
}

void CKnuteOpplKBList::PrintSupportForces(CVxPrintFile& pf, CVxRecord* combination, int kind,
                                          bool& first) {
    CTOpplKKreftKBInfo info;
    // A given combination overrides kind in the binding, but the title below still follows kind,
    // so the caller must pass a kind that suits the combination.
    info.Bind(GetOwnerRecord(), combination, combination != nullptr ? -1 : kind);
    const unsigned title = kind == 0 ? 1310 : kind == 1 ? 1314 : 1634;
    const int flags = TakeFirstTableFlags(first, 3);
    PrintReportTable(pf, info, {title, 1, 1322, 1, 1, flags},
                     {{0, 1332, 1324, 1334, 1335},
                      {1, 1336, 1330, 1338, 1339},
                      {2, 1340, 1330, 1342, 1343},
                      {3, 1344, 1325, 1346, 1347},
                      {4, 1348, 1330, 1350, 1351},
                      {5, 1352, 1330, 1354, 1355},
                      {9, 1356, 1326, 1358, 1359},
                      {10, 1360, 1330, 1362, 1363},
                      {11, 1364, 1330, 1366, 1367},
                      {6, 1368, 1327, 1370, 1371},
                      {7, 1372, 1330, 1374, 1375},
                      {8, 1376, 1330, 1378, 1379}});
}
