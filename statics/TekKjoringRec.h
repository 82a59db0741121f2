// The statics run record: the run record of every engineering document, with the actions annex
// and the services through which elements, load cases and combinations reach the model without
// knowing the program. Elements ask it for their administrators and sub-lists; load cases and
// combinations announce themselves and drive the superposition through it. At this level every
// broadcast does nothing and every superposition call answers 0: the program's run record
// derives from it and loops over its members and nodes.
#pragma once

#include <functional>
#include <memory>

#include "framework/data/KjoringRecord.h"
#include "statics/AppAdministrator.h"
#include "statics/KombVxRec.h"
#include "statics/TekNasjonalDefault.h"

class CEnkKombVxRec;
class CKnuteVxElem;
class CKombVxRec;
class CLastVxRec;
class CSectionSuperposition;
class CStavVxElem;
class CVxTverrElem;
struct ElementWindow;

class CTekKjoringRec : public CKjoringRecord {
    VX_DECLARE_SERIAL(CTekKjoringRec)
public:
    CTekKjoringRec();
    ~CTekKjoringRec() override;

    // ---- factories ----
    // Lets the program declare per-type input limits on a record's columns.
    virtual void DeclareTypeColumns(CVxDataExchange& dx, CVxRecord* record, int recordType);
    // A new sub-list of the list type for an element, or null when elements have no such list.
    virtual CVxRecordList* CreateSubList(int listType);
    // The administrator of an element of the list type, or null for none.
    virtual std::unique_ptr<CAppAdministrator> CreateAdministrator(int listType);
    virtual CVxRecord* GetNextMember(CVxRecord* member);
    // Told when a material of the run's material list changes its kind (index in the list, the
    // new kind, the change flags), before the material adjusts its class and factors. Programs
    // whose other records depend on the material kind override it; the beam needs nothing.
    virtual void OnMaterialKindChanged(int index, int kind, std::uint32_t flags) {
        (void)index, (void)kind, (void)flags;
    }
    // Told after a material of the run's material list stored a value (not its kind) written
    // from the user interface (index in the list, the column, the change flags), inside the
    // user's action: what the program keeps alike in other records is written there and undone
    // with it.
    virtual void OnMaterialValueWritten(int index, int column, std::uint32_t flags) {
        (void)index, (void)column, (void)flags;
    }
    // Whether the program's material form itself says what a change of a material's kind set
    // (the class it lowered): then the material does not say it again in a message.
    virtual bool TellsMaterialKindChanges() const { return false; }
    // Told when a material whose values come from its class has written a new density for the
    // statics (index in the material list). Loads made from the density override it.
    virtual void OnMaterialDensityChanged(int index) { (void)index; }

    // ---- broadcasts of load cases and combinations to every member and node ----
    virtual void AddLoadCase(CLastVxRec* loadCase, int index);
    virtual void RemoveLoadCase(CLastVxRec* loadCase, int index);
    virtual void ClearLoadCases();
    virtual void AddCombination(CKombVxRec* combination, int index);
    virtual void OnCombinationTypeChanged(CKombVxRec* combination, int newType, int index);
    virtual void RemoveCombination(CKombVxRec* combination, int index);
    virtual void ClearCombinations();
    virtual void ApplyEndForcesToSections(CLastVxRec* loadCase);
    virtual void ResetLoadCaseResults(CLastVxRec* loadCase);
    virtual void ResetSectionLoadCaseResults(CVxRecord* record);
    virtual void ResetCombinationResults(CKombVxRec* combination, int index);

    // ---- superposition: 1 when every element accepted, 0 otherwise ----
    virtual int AddCombinationScaled(CKombVxRec* target, CKombVxRec* source, float factor, int arg);
    virtual int AddLoadCaseScaled(CKombVxRec* target, CLastVxRec* loadCase, int kind, float factor,
                                  int arg);
    virtual int AddCombinationByEntry(CKombVxRec* target, CKombVxRec* source, CEnkKombVxRec* entry,
                                      int arg);
    virtual int AddLoadCaseByEntry(CKombVxRec* target, CLastVxRec* loadCase, CEnkKombVxRec* entry,
                                   int arg);
    // All entries of a combination whose results were just reset: here each entry in turn through
    // the two above, stopping at the first refusal.
    virtual int SuperposeEntries(CKombVxRec* target, CombinationEntries entries, int arg);
    // Several combinations whose results were just reset, each with its entries: here one after
    // the other through SuperposeEntries; 0 at the first refusal.
    virtual int SuperposeCombinations(std::span<const CombinationEntriesOf> combinations, int arg);
    // The pass that superposes the combinations at the section points (one for all the points
    // of the run): here the one that takes every entry through the records' own operations.
    virtual std::unique_ptr<CSectionSuperposition> NewSectionSuperposition(
        std::span<const CombinationEntriesOf> combinations);
    // Whether the section point now given a load case or combination keeps it beside its lists
    // instead of a record (see CVxTverrElem::PatternValues): never here.
    virtual bool KeepsBesideLists(CVxTverrElem& point);
    virtual int RunCombinationHookA(CKombVxRec* combination, int value);
    virtual int RunCombinationHookB(CKombVxRec* combination, int a, int b, int c);
    virtual int RunCombinationHookC(CKombVxRec* combination);

    // Shows the string-table message with the message-box flags; answers the button pressed.
    virtual int ShowMessage(unsigned textId, unsigned flags);
    // 1 when the program analyses a structure (the continuous beam); 0 here.
    virtual int HasAnalysis();
    // The program type of a beam run record (0 statics of a continuous beam, 1 and 2 the beam
    // kinds of the program layers); -1 here, where no program narrows the column kinds.
    virtual int GetProgramType() const { return -1; }

    // ---- the actions annex ----
    // The annex's partial factors; 0 (outputs untouched) without an annex or factors.
    virtual int GetPartialFactors(int calculationType, int category, bool leadingVariable,
                                  float* gammaMax, float* gammaMin);
    // The annex's psi; 0 (output untouched) without an annex or a psi for the type.
    virtual int GetPsi(int calculationType, int category, bool leading, float* psi);

    // Replaces the annex: 1 the Norwegian one, any other index the one without national choices.
    void SetNationalAnnex(int index);
    void SetNationalAnnex(int index, int ignored);
    CTekNasjonalDefault* GetNationalAnnexObject() const { return m_pAnnex.get(); }

    // ---- a window of the run's members and nodes (see ElementWindow) ----
    // The window the relays to members and nodes keep to, or null (the whole run).
    const ElementWindow* GetElementWindow() const { return m_pWindow; }
    // Sets a window of the run for its life and takes it away again (the whole run once more),
    // also when a cancel unwinds the run.
    class WindowScope {
    public:
        WindowScope(CTekKjoringRec& run, const ElementWindow& window) : m_run(run) {
            m_run.m_pWindow = &window;
        }
        WindowScope(const WindowScope&) = delete;
        WindowScope& operator=(const WindowScope&) = delete;
        ~WindowScope() { m_run.m_pWindow = nullptr; }

    private:
        CTekKjoringRec& m_run;
    };

protected:
    // ---- the relay of a program's run record to its members (list 111) and nodes (list 115) ----
    // The broadcasts above do nothing at this level; a program's run record that holds members
    // and nodes forwards them with these.
    // Calls memberFn on every member, then nodeFn on every node, in list order; 1 only when every
    // call answered nonzero. A missing list has no elements.
    int ForEachElement(const std::function<int(CStavVxElem*)>& memberFn,
                       const std::function<int(CKnuteVxElem*)>& nodeFn);
    void ForEachMember(const std::function<void(CStavVxElem*)>& f);
    // Every member's and every node's operation of the same name.
    void RelayAddLoadCase(CLastVxRec* loadCase, int index);
    void RelayRemoveLoadCase(CLastVxRec* loadCase, int index);
    void RelayAddCombination(CKombVxRec* combination, int index);
    void RelayRemoveCombination(CKombVxRec* combination, int index);
    // Every member's (nodes keep no per-type state).
    void RelayCombinationTypeChanged(CKombVxRec* combination, int newType, int index);
    // Every member's section points, respectively the members' span records.
    void RelayResetSectionCombinationResults(CKombVxRec* combination, int index);
    // The superposition: 1 only when every member and node answered nonzero.
    int RelayAddCombinationScaled(CKombVxRec* target, CKombVxRec* source, float factor, int arg);
    int RelayAddLoadCaseScaled(CKombVxRec* target, CLastVxRec* loadCase, int kind, float factor,
                               int arg);
    int RelayAddCombinationByEntry(CKombVxRec* target, CKombVxRec* source, CEnkKombVxRec* entry,
                                   int arg);
    int RelayAddLoadCaseByEntry(CKombVxRec* target, CLastVxRec* loadCase, CEnkKombVxRec* entry,
                                int arg);
    int RelaySuperposeEntries(CKombVxRec* target, CombinationEntries entries, int arg);
    // Every span, then every node, takes all the combinations in turn: the results of one span
    // are at hand for all of them, instead of the whole beam passed over once per combination.
    int RelaySuperposeCombinations(std::span<const CombinationEntriesOf> combinations, int arg);

    // Deletes the annex; the factor queries answer 0 until SetNationalAnnex makes a new one.
    void DropNationalAnnex() { m_pAnnex.reset(); }

private:
    std::unique_ptr<CTekNasjonalDefault> m_pAnnex;
    const ElementWindow* m_pWindow = nullptr;  // while a WindowScope lives
};
