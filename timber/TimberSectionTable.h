// A timber cross-section table of rectangular profiles made in code: a table document of its own
// whose one table holds the given sections, counted among the open tables while it lives (so
// projects find their profiles in it and sizing steps through it).
//
//   TimberSectionTable t({{0.195, 0.045}, {0.220, 0.045}});  // h x b in m, in table order
//   geometry->SetProfil(t.Profil(1));                         // "45x220"
#pragma once

#include <utility>
#include <vector>

#include "framework/data/PxtDocument.h"

class CProLibProfil;
class CProLibProfilTabell;
class CTreProfilKjoringRec;

class TimberSectionTable {
public:
    // The sections (h, b in m) named "<b>x<h>" in mm; a glulam table when `glulam` is set, else
    // sawn timber.
    explicit TimberSectionTable(const std::vector<std::pair<double, double>>& sections,
                                bool glulam = false);
    ~TimberSectionTable();
    TimberSectionTable(const TimberSectionTable&) = delete;
    TimberSectionTable& operator=(const TimberSectionTable&) = delete;

    CTreProfilKjoringRec* Run() const { return m_run; }
    // The table's list of profiles; null when no section was given.
    CProLibProfilTabell* List() const { return m_list; }
    int Count() const;
    // The profile at the index in table order; null outside the table.
    CProLibProfil* Profil(int index) const;

private:
    CPxtDocument m_doc;
    CTreProfilKjoringRec* m_run = nullptr;
    CProLibProfilTabell* m_list = nullptr;
};
