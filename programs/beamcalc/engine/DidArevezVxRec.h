// The run record of the timber beam document: the continuous-beam run record with the project
// layers of the cross-section tables on top (used profiles, timber check lists). One document
// holds one of two models, kept in the program type (column 14): 0 a plain continuous beam, where
// every operation here defers to the continuous beam; 4 the timber beam, with the timber list and
// record classes, the timber input limits, section types, data groups, clipboard formats and
// validation. The record adds no columns of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "programs/beamcalc/engine/DidArevezDataGroups.h"
#include "statics/StatBjelkVxRec.h"
#include "timber/ProLibKjorLayer.h"

class CKombVxRec;

// The program types this program writes.
enum DidArevezProgramType : int {
    kProgramStatics = 0,  // "Statikkbjelke"
    kProgramTimber = 4,   // "Didarevez"
};

// List ids of the timber records below the members and section points.
enum DidArevezListType : int {
    kListMemberSummary = 1313,
    kListSectionSummary = 1314,
};

// The clipboard formats the application registers; the run record hands out the four geometry
// formats.
inline constexpr const char* kFormatTimberMaterials = "PXTW RodOvovi Materialdata for tre EU";
inline constexpr const char* kFormatAllProfileSections = "PXTW RodOvovi Alle profiltverrsnitt";
inline constexpr const char* kFormatOneProfileSection = "PXTW RodOvovi En tverrsnitts-geometri";
inline constexpr const char* kFormatAllTimberColumns = "PXTW RodOvovi Alle Tresøyle-geometrier";
inline constexpr const char* kFormatOneTimberColumn = "PXTW RodOvovi En Tresøyle-geometri";
inline constexpr const char* kFormatAllTimberCombinations =
    "PXTW RodOvovi Alle trekombinasjoner EU";
inline constexpr const char* kFormatOneTimberCombination = "PXTW RodOvovi En trekombinasjon EU";

// The section types of the section-type choice: value and the string id of its text.
struct SectionTypeChoice {
    int type;
    unsigned textId;
};

class CDidArevezVxRec : public TTreBibKjorLayer<TProLibKjorLayer<CStatBjelkVxRec>> {
    VX_DECLARE_SERIAL(CDidArevezVxRec)
    using Base = TTreBibKjorLayer<TProLibKjorLayer<CStatBjelkVxRec>>;

public:
    // ---- the data groups of the project tree ----
    int GetNodeStatus(CVxChangeView* node) const override;
    // The views of a data group in the current model; nothing for the groups the continuous beam
    // shows as it is (the statics model, groups 1 to 4).
    std::optional<DataGroupViews> GetDataGroupViews(int group) const;

    // ---- factories ----
    // Materials by kind, geometries by section type (asked through the type column), spans,
    // column geometries, combinations and settings of the timber classes; the continuous beam's
    // in the statics model.
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override;
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;
    CVxRecordList* CreateSubList(int listType) override;
    // Section points get the timber section-point administrator; the rest as the continuous beam.
    std::unique_ptr<CAppAdministrator> CreateAdministrator(int listType) override;
    // The continuous beam's limits, then the timber beam's input-limit table.
    void DeclareTypeColumns(CVxDataExchange& dx, CVxRecord* record, int recordType) override;

    // ---- the actions annex ----
    // A user's change of the annex (column 16) is also handed to the first material.
    bool OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                        int column) override;
    // The continuous beam's change; with flags 0 the first material takes the annex at once.
    void ChangeNationalAnnex(int annex, std::uint32_t flags) override;
    // The long description of the design standard of the annex (the text after the first line
    // break of the annex's string).
    std::string GetStandardDescription() const override;

    // ---- the model ----
    // 1 when the program type is not 0.
    int IsDesignProgram() const override;
    // The continuous beam's validation; in the timber model, for checks 0 and 11, also the first
    // material against the table kind of every span's profile at x = 0 (22411, 22412), shown in
    // span order with check 0 after the continuous beam's (which alone fill its messages list).
    int Validate(int check, int index) override;
    // The section type (column 1) of the span's geometry at x = 0; 0 without span or geometry.
    int GetSectionType(int memberIndex) override;
    // The section types the section-type choice offers.
    std::vector<SectionTypeChoice> GetSectionTypeChoices() const;
    // The section-type lists of the forms and grids offer those choices.
    void FillSectionTypeCombo(const std::function<void(int, unsigned)>& addItem) const override;
    // The first material (list 114); null when there is none.
    CVxRecord* GetMaterial() const;

    // ---- clipboard formats (ids of the clipboard's registered formats) ----
    // All section geometries and all column geometries of the model; 0 for another program type.
    unsigned GetGeometryListFormat() const;
    unsigned GetColumnGeometryListFormat() const;
    // The formats (all, one) a geometry or column-geometry data group accepts; none for another
    // program type.
    std::vector<unsigned> GetGeometryFormats() const;
    std::vector<unsigned> GetColumnGeometryFormats() const;
    // Adds those formats to the data group's accepted formats (each once).
    void RegisterGeometryFormats(CVxChangeView* group) const;
    void RegisterColumnGeometryFormats(CVxChangeView* group) const;
    // The clipboard's data of the kind: the all format's (all = 1), else the one format's
    // (all = 0); nothing when the clipboard holds neither.
    std::optional<std::vector<std::uint8_t>> GetGeometryClipboardData(int* all) const;
    std::optional<std::vector<std::uint8_t>> GetColumnGeometryClipboardData(int* all) const;

    // ---- the timber design over the spans ----
    // For every span: its section check inputs emptied, then the ultimate section forces of the
    // combination (null: every combination) into new ones. 1 when every span answered 1 (also
    // without spans).
    int PrepareUlsSectionForces(CKombVxRec* combination, int index);
    // Clears *repeat and checks (or with `automatic` sizes) every span; 1 when every span
    // answered 1. *repeat is 1 afterwards when a span's section was stepped.
    int CheckMembers(CVxRecord* combination, CVxRecord* input, bool automatic, int* repeat);
    // The member and section summaries of every span; 1 when every span answered 1.
    int SummariseMemberResults();

protected:
    CVxRecord* CreateSettingsRecord(int listType) override;

private:
    bool IsTimber() const { return GetProgramType() != kProgramStatics; }
    // The ids of a pair of format names (all, one) of the current model.
    std::vector<unsigned> FormatsOf(const char* timberAll, const char* timberOne,
                                    const char* beamAll, const char* beamOne) const;
    std::optional<std::vector<std::uint8_t>> ClipboardDataOf(const std::vector<unsigned>& formats,
                                                             int* all) const;
};

// The object as the timber beam run record, else null.
CDidArevezVxRec* AsDidArevezVxRec(CObject* object);
