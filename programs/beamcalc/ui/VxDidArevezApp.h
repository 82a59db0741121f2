// The beamcalc application: module 27, design standard 2 (EU), construction flags 4, the
// timber table layers over the continuous-beam application (CVxDidArevezApp > CVxTreWinApp >
// CVxProLibWinApp > CBjelkeApp). It starts the framework, registers the beam's templates with the
// timber beam document, the cross-section table template (173) and, when the program has it, the
// utilisation graph (28), makes the main window, reopens the last cross-section table, opens the
// document of the command line or else the most recent file, and makes sure a timber
// cross-section table is open (its windows hidden). File New asks for the model of the new
// document ("Beregningsmodell"); the "Didarevez" command makes a timber beam without asking.
// The colour table has the beam's 26 colours and the timber drawings' three.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "beam/ui/qt/BjelkeApp.h"
#include "framework/program/qt/VxProgramStart.h"
#include "framework/ui/VxCommandIds.h"
#include "timber/qt/ProLibAppLayer.h"

class CVxDidArevezDoc;
struct DidArevezNewModel;

// The table layers of the timber programs over the continuous-beam application.
using CVxProLibBjelkeApp = TProLibWinApp<CBjelkeApp>;
using CVxTreBjelkeApp = TTreWinApp<CBjelkeApp>;

class CVxDidArevezApp : public CVxTreBjelkeApp {
public:
    static constexpr int kModule = 27;
    static constexpr int kStandard = 2;
    static constexpr int kColourCount = 29;
    static constexpr int kMainTemplateId = 128;
    static constexpr int kResultGraphTemplateId = 28;
    static constexpr int kTimberFormatCount = 7;
    static constexpr int kCreditsDialog = 500;

    CVxDidArevezApp();
    ~CVxDidArevezApp() override;

    // Everything of the start-up but the event loop: `args` without the program name; with
    // `desktopServices` the message boxes, clipboard and common dialogs are the desktop's (tests
    // keep their scripted ones). False when the program is to end (usage text written to
    // `usage` for a bad command line).
    bool Start(const std::string& executable, const std::vector<std::string>& args,
               bool desktopServices, std::string* usage = nullptr);
    // The event loop, then ExitInstance; the program's exit code.
    int Run();
    // The main window's title refreshed, then the framework's exit.
    int ExitInstance() override;

    // ---- templates ----
    int GetMainTemplateId() const override { return kMainTemplateId; }
    std::string GetFrameClass() const override { return "CDidArevez3WaySplitter"; }
    std::string GetViewClass() const override { return "CVxDidArevezTreeCView"; }
    // A timber beam document that takes the application's model, asks for it on File New
    // (dialog 501) and for its calculation settings in the timber model (dialog 506).
    std::unique_ptr<CPxtDocument> CreateDocument() override;
    bool CreateDocumentFrame(CPxtDocument& document) override;
    // The beam's templates, the cross-section table template (173) and the utilisation graph
    // (28) when the program has its windows.
    void AddDocTemplates() override;
    // The template of the beam documents (not the table documents').
    CVxMultiDocTemplate* GetProjectTemplate() { return Tables().GetProjectTemplate(); }
    // The utilisation graph's windows in place of the timber design's result graph (set before
    // the start); without one template 28 opens CRodOvoviResultGrafFrame.
    using WindowMaker = std::function<bool(CVxMDIFrameWnd* mainFrame, CPxtDocument& document)>;
    static WindowMaker& ResultGraphWindows();

    // ---- the model of new documents ----
    // The timber beam's title for model 4 (5077), the continuous beam's for 0 (5073); another
    // type leaves `name` as it is.
    void GetDefaultTitle(int modelType, std::string& name) const override;
    // The title of new documents the model dialog gave last (empty: the model's default).
    const std::string& GetNewDocumentTitle() const { return m_model.modelName; }
    // A new document; with `ask` nonzero the model dialog comes first, preset to the current
    // model, and its Cancel makes no document (File New asks, the model commands do not).
    void NewDocument(int ask) override;
    // Whether the document's profiles are in the open tables: always in the statics model; in
    // the timber model the AND over its section geometries.
    static int AreProfilesAvailable(CPxtDocument* document);

    // ---- clipboard ----
    // The timber beam's seven formats in registration order: materials, all section geometries,
    // one section geometry, all column geometries, one column geometry, all combinations, one
    // combination.
    static const std::array<const char*, kTimberFormatCount>& GetTimberFormatNames();
    const std::array<unsigned, kTimberFormatCount>& GetTimberFormats() const {
        return m_timberFormats;
    }

    // ---- shell ----
    void ShowCreditsDialog() override;
    int GetSplashBitmapId() const override { return 4; }
    // Splash bitmap 4: the program's picture with its title and its design standard.
    QPixmap MakeSplashBitmap(int id) const override;

    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(CVxCmdUI& ui) override;

private:
    void RegisterTimberFormats();
    // The model dialog over the document's model choice (false for Cancel); always true while
    // a command makes its document without asking.
    bool ChooseModel(DidArevezNewModel& model);

    CVxProgramStart m_start{*this};
    std::array<unsigned, kTimberFormatCount> m_timberFormats{};
    bool m_askModel = false;
};
