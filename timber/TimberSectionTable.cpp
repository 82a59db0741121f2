#include "timber/TimberSectionTable.h"

#include "platform/format.h"
#include "timber/ProLibOpenTables.h"
#include "timber/ProLibProfil.h"
#include "timber/ProLibProfilTabell.h"
#include "timber/TreProfilKjoringRec.h"

namespace {
constexpr const char* kSawnTable = "//STD/NOR/TIM/R/KSAW";
constexpr const char* kGlulamTable = "//STD/NOR/TIM/R/GLUE";
}  // namespace

TimberSectionTable::TimberSectionTable(const std::vector<std::pair<double, double>>& sections,
                                       bool glulam) {
    m_doc.SetRunRecord(std::make_unique<CTreProfilKjoringRec>());
    m_run = static_cast<CTreProfilKjoringRec*>(m_doc.GetRunRecord());
    const char* key = glulam ? kGlulamTable : kSawnTable;
    for (const auto& [h, b] : sections)
        m_run->ReadTextLine(
            VxFormat("%s;0;'%.0fx%.0f';'';'';'';0;%g;%g", key, b * 1000, h * 1000, h, b));
    m_list = m_run->FindTableList(key);
    CProLibOpenTables::Add(m_run);
}

TimberSectionTable::~TimberSectionTable() {
    CProLibOpenTables::Remove(m_run);
}

int TimberSectionTable::Count() const {
    return m_list != nullptr ? m_list->GetCount() : 0;
}

CProLibProfil* TimberSectionTable::Profil(int index) const {
    if (m_list == nullptr || index < 0 || index >= m_list->GetCount()) return nullptr;
    return static_cast<CProLibProfil*>(m_list->GetAt(index));
}
