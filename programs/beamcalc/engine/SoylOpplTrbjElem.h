// A column geometry of the timber beam (list 1235): the continuous beam's column with a link to a
// timber profile (column 10, the project's copy in list 710) and the column type 8 "Treprofil"
// (timber model only) beside 3 "Generell". A profile column takes its second moment of area and
// its name from the profile. E (column 5) is redeclared: default 10000 MPa, minimum 100, user
// limits 100 to 100000.
//
// Clipboard body (one column, "PXTW RodOvovi En Tresøyle-geometri"): the binding's row
// (CSoylOpplTrbjInfo: int32 row count 1, name, type, Ls, Is, ks, E), then the profile kind (int32,
// -1 without a profile) and the profile's body (its table key and row).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/data/VxRecordPtr.h"
#include "programs/beamcalc/engine/TimberInputDataGroups.h"
#include "statics/SoylOpplVxElem.h"

class CArchive;
class CVxDataObject;
class CVxPrintFile;
class CProLibProfil;
class CTreProfil;

enum SoylOpplTrbjColumn {
    SOYLTRE_PROFIL = 10,  // link to the project's copy of the timber profile (list 710)
};

// The column type whose stiffness and name come from a timber profile.
inline constexpr int kSoylProfile = 8;

class CSoylOpplTrbjElem : public CSoylOpplVxElem {
    VX_DECLARE_SERIAL(CSoylOpplTrbjElem)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    CVxRecord* ResolveLink(int column, int storedIndex) override;
    // A validated type must be 3, or 8 in the timber model. A notification of column 10 (not one
    // of a bulk write) runs CopyFromProfil; everything else goes to the base.
    bool OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                        int column) override;

    // In the timber model the beam enters the analysis with its material's statics modulus,
    // E_0,mean / ((1 + k_def) gamma_M); the column's Es, read as the mean modulus of the column's
    // material, is reduced by the same factor (the beam's statics E over its E_0,mean), so that
    // the column's spring stands against the beam as a column of the beam's timber would. In the
    // statics model, or without a timber material, Es as typed.
    double GetAnalysisModulus() override;

    int HasProfil() { return GetLink(SOYLTRE_PROFIL) != nullptr ? 1 : 0; }
    CTreProfil* GetProfil();
    // For type 8 with a profile: Is (column 3) = the profile's second moment of area about axis 2
    // (m4) x 10^12 in mm4, and the name (column 0) = the profile's name, both as notifications.
    // 1 when copied, 0 otherwise.
    int CopyFromProfil();
    // Links the project's copy of a library profile in one undo action ("Skrive data"), in which
    // Is and the name follow; 0 when no copy could be made.
    int SetProfil(CProLibProfil* library);

    std::optional<InputDataGroup> GetDataGroup() const { return ColumnDataGroup(m_type); }

    // ---- the project tree ----
    // Group 0 (timber model): the column form, the one-column format, the editor pane; the label
    // may be edited except for a profile column (whose name is the profile's).
    CVxChangeView* GetChangeView(int number, bool existingOnly) override;
    bool CanCopyNode(CVxChangeView* group) override;
    bool CanPasteNode(CVxChangeView* group) override;
    std::unique_ptr<CVxDataObject> CreateClipboardData(CVxChangeView* group) override;
    // Goes to the owning list's paste (which takes both column formats).
    bool PasteFrom(const CVxDataObject& data) override;

    // ---- print ----
    // The column's report: the title (3200 "Søyletverrsnitt av treprofil" or 1692 for a general
    // column, a colon, a blank and the name) at font 8, then one group: the profile's name
    // (when it differs from the column's), type, Ls, Is, ks and Es; then the rotational
    // stiffness it gives the supports on it.
    void PrintColumn(CVxPrintFile& pf) override;
    // The profile the column's sketch draws, or null.
    CProLibProfil* GetSketchInfo();

    void WriteClipboardBody(CArchive& ar);
    std::vector<std::uint8_t> CreateClipboardData();
    bool CopyToClipboard();
    // Appends a column made from a body to the list (the owning list of a column). The body is
    // checked whole first: one row, type 3 or (timber model) 8, every value finite and within its
    // column's limits, a profile kind of -1 or more with a finite, non-negative profile body and
    // nothing left over. Then, in one undo action, a new column takes the values and the
    // project's copy of the profile (kind 0-7 a rectangular timber profile, any other a plain
    // timber profile). Data that fail change nothing, show the paste-failed text and answer
    // false.
    static bool PasteBody(CVxRecordList* list, const std::vector<std::uint8_t>& data);
    // The whole list ("PXTW RodOvovi Alle Tresøyle-geometrier"): int32 count, then per column
    // int32 n and n bytes that are exactly its one-column body.
    static std::vector<std::uint8_t> WriteAllBodies(CVxRecordList* list);
    // Replaces every column of the list by the entries of the data. Every entry is read and
    // checked first (the count against the bytes, each as PasteBody checks it, nothing left
    // over); then, in one undo action, the columns are removed and the new ones appended. Data
    // that fail change nothing, show the paste-failed text and answer false.
    static bool PasteAllBodies(CVxRecordList* list, const std::vector<std::uint8_t>& data);
    // Pastes the one-column format into the owning list.
    bool PasteFromClipboard();

    CVxRecordPtr m_profil;
};
