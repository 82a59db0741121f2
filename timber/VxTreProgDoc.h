// The document of the timber programs of one member or one joint, without its windows: a timber
// project document whose run record (TRun, a CTreProgKjorVxRec) it makes, fills when the document
// is new, checks before a calculation, and whose calculation settings (TSettings, the first
// record of list 1011) run the calculation. Status bit 1 marks a valid design, the one kind of
// result these programs give (kTreProgDesignBit); the framework clears it before each
// calculation and adds it back only when the calculation ran through; a refused calculation
// leaves the document, its status word and its undo history as they were, but for the
// calculation settings the user gave in the dialog, which stay.
// TDoc is the program's document class, which the settings dialog is handed.
#pragma once

#include <functional>
#include <memory>

#include "timber/ProLibProfil.h"
#include "timber/TreProgKjorVxRec.h"
#include "timber/VxProLibBasisDoc.h"

// The status-word bit in which these programs keep their one kind of result, the design.
inline constexpr int kTreProgDesignBit = 1;

// Where the programs of one member or one joint keep their results in the status word.
class CVxTreProgStatusDoc : public CVxTreBasisDoc {
public:
    int GetStatusBit(EResultKind kind) const override {
        return kind == kResultDesign ? kTreProgDesignBit : 0;
    }
};

template <class TDoc, class TRun, class TSettings>
class TVxTreProgDoc : public CVxTreProgStatusDoc {
public:
    // The document holds its run record from the start (a new document or an open reads into it).
    TVxTreProgDoc() { SetRunRecord(CreateRunRecord()); }
    std::unique_ptr<CVxRecord> CreateRunRecord() override { return std::make_unique<TRun>(); }
    // A new document of the program type 0 (the run record's InitNewDocument); it starts
    // unmodified and without history.
    bool OnNewDocument() override {
        if (GetRunRecord() == nullptr) SetRunRecord(CreateRunRecord());
        if (!CVxTreBasisDoc::OnNewDocument()) return false;
        if (TRun* run = GetRun()) run->InitNewDocument(0);
        GetUndoList().Clear();
        SetModifiedFlag(false);
        return true;
    }

    // The input is checked with its messages (group 0); then, with undo recording suspended,
    // the settings are asked for. False when either says no: nothing is calculated.
    bool AskCalculationSettings() override {
        TRun* run = GetRun();
        if (run == nullptr || run->Validate(kValidateAll) == 0) return false;
        if (!askSettings) return true;
        CVxUndoPause pause(GetUndoList());
        return askSettings(static_cast<TDoc&>(*this));
    }
    // Runs the calculation settings' calculation; its answer (the design's status bit when the
    // calculation ran through) goes into the status word through the framework. A calculation
    // that answers 0 has refused its input, with its message shown, maybe after it began to
    // write: the command takes back all it wrote in place and the undo history stays. Only a
    // calculation that ran through clears the history, whose changes it has now calculated on.
    int Calculate() override {
        TRun* run = GetRun();
        auto* settings =
            run != nullptr ? dynamic_cast<TSettings*>(run->GetCalculationSettings()) : nullptr;
        if (settings == nullptr || settings->Calculate(0) == 0) throw CCalculationRefused();
        GetUndoList().Clear();
        return GetStatusBits(kResultDesign);
    }
    // Sizing writes before the checks that may refuse.
    bool MayRefuseAfterWriting() const override { return true; }

    TRun* GetRun() const { return DynamicDowncast<TRun>(GetRunRecord()); }
    // 1 when every profile the project uses (a copy something links) is found in an open
    // cross-section table (or no table is open); 1 for none. A copy nothing links any more stays
    // in memory until the project closes, but its file no longer holds it.
    int AreProfilesAvailable() {
        TRun* run = GetRun();
        CVxRecordList* profiles = run != nullptr ? run->GetProfilList() : nullptr;
        if (profiles == nullptr) return 1;
        int available = 1;
        for (int i = 0; i < profiles->GetCount(); ++i)
            if (auto* profil = DynamicDowncast<CProLibProfil>(profiles->GetAt(i));
                profil != nullptr && profil->GetBackReferenceCount() > 0)
                available &= IsProfilAvailable(profil);
        return available;
    }
    // The program's run record with the records it works on.
    bool HasWholeModel() const override {
        const TRun* run = GetRun();
        return run != nullptr && run->HasWholeModel();
    }

    // The settings dialog of the user interface: true for OK. Without one the stored settings
    // are taken as they are.
    std::function<bool(TDoc&)> askSettings;
};
