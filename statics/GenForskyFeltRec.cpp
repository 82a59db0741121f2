#include "statics/GenForskyFeltRec.h"

#include "statics/StaticsRun.h"

VX_IMPLEMENT_SERIAL(CGenForskyFeltRec, CVxRecord, 510 | VERSIONABLE_SCHEMA)

namespace {
// The first file version whose span deflection records store their link.
constexpr int kLinkVersion = 611;
}  // namespace

void CGenForskyFeltRec::DeclareColumns(CVxDataExchange& dx) {
    DeclareResultLink(dx, m_link);
}

CVxRecord* CGenForskyFeltRec::ResolveLink(int column, int storedIndex) {
    return column == RESULT_LINK ? ResolveInRunList(this, kListCombinations, storedIndex) : nullptr;
}

bool CGenForskyFeltRec::GetLoadFlags(CArchive& ar, int& flags) {
    if (!CVxRecord::GetLoadFlags(ar, flags) || IsNewerThanProgram(ar)) return false;
    m_fileVersion = ArchiveFileVersion(ar);
    if (m_fileVersion < kLinkVersion) flags |= 2;
    return true;
}

bool CGenForskyFeltRec::IsColumnInFile(int column) {
    return column != RESULT_LINK || m_fileVersion >= kLinkVersion;
}

int CGenForskyFeltRec::Reset() {
    return 1;
}
int CGenForskyFeltRec::Merge(CVxRecord*, int) {
    return 1;
}
