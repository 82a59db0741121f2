// The application layer of the continuous-beam programs: the beam model of the next new document
// (program type, actions annex and model name), the model and annex commands, the 26 drawing
// colours with their defaults and the colour slots of the framework, the ten clipboard formats of
// the beam data, and the main document template of the beam document. A program's top layer
// derives from it (document class, template id, windows).
#pragma once

#include <array>
#include <memory>
#include <string>

#include "beam/ui/BjelkeDocument.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/PxtWinApp.h"

// The resource id of the graphic-input template (the beam editor in a window of its own).
inline constexpr int kGraphicInputTemplate = 6;

// What follows a successful calculation of a beam document: command 32824 (the section-force
// summary) to the main window, which hands it to the active beam frame.
void ShowSectionForceSummary(CBjelkeDocument& document);

class CBjelkeApp : public CPxtWinApp {
public:
    static constexpr int kColourCount = 26;
    static constexpr unsigned kFirstColourName = 5088;
    static constexpr int kFormatCount = 10;

    // Passes module, standard and flags on; sets the colour table's size and names, gives the
    // beam's drawings this table's colours and registers the clipboard formats.
    CBjelkeApp(int module, int standard, int flags);
    // Takes the colour resolver of the beam drawings away with the table it reads.
    ~CBjelkeApp() override;

    // ---- colours ----
    unsigned GetDefaultColour(int index) const override;
    // The user's colour of the entry (the default until the table is loaded).
    unsigned GetColour(int index) const;
    unsigned GetGridColour() const override { return GetColour(0); }
    unsigned GetMarkColour() const override { return GetColour(19); }
    unsigned GetHighlightColour() const override { return GetColour(23); }
    unsigned GetHelpPaneColour() const override { return GetColour(24); }
    unsigned GetReadOnlyColour() const override { return GetColour(25); }

    // ---- clipboard formats ----
    // The names in registration order.
    static const std::array<const char*, kFormatCount>& GetFormatNames();
    const std::array<unsigned, kFormatCount>& GetClipboardFormats() const { return m_formats; }
    // Registers the formats with the clipboard in use (the constructor does; a program that
    // installs the desktop's clipboard afterwards registers them again there).
    void RegisterClipboardFormats();

    // ---- model ----
    int GetModelType() const { return m_model.modelType; }
    int GetNationalAnnex() const { return m_model.annex; }
    const std::string& GetModelName() const { return m_model.modelName; }
    // What new documents take and tell back (their program type after opening or saving).
    BjelkeModelChoice& GetModelChoice() { return m_model; }
    // The default title of a model type: 5073 "Statikk for kontinuerlig bjelke" for 0; another
    // type leaves `name` as it is (a program layer adds its types).
    virtual void GetDefaultTitle(int modelType, std::string& name) const;
    // Chooses the model and makes a new document of it.
    void SelectModel(int modelType);
    // The annex of new documents; with an active beam document also that document's, as one
    // undoable user edit.
    void SetAnnex(int annex);

    // ---- document templates ----
    virtual int GetMainTemplateId() const { return 0; }
    // The template of the result curves.
    static constexpr int kCurveTemplateId = 19;
    // A new document of the main template (the beam document here).
    virtual std::unique_ptr<CPxtDocument> CreateDocument();
    virtual std::string GetFrameClass() const { return "CStatBjelk3WaySplitter"; }
    virtual std::string GetViewClass() const { return "CTreeViewEx"; }
    // The frame and view of a new document: the beam's three-pane frame with the model tree,
    // shown in the main window; false without a main window or when the frame fails.
    virtual bool CreateDocumentFrame(CPxtDocument& document);
    // Adds the main template (the graphic-input and section-force templates come with their
    // frames) and registers the views its frame starts with; remembers it.
    virtual void AddDocTemplates();
    CVxMultiDocTemplate* GetMainTemplate() const { return m_mainTemplate; }
    virtual int GetNewDocumentKind() const { return 0; }
    virtual void NewDocument(int kind);

    // The document the model and annex commands see: the active one.
    virtual CPxtDocument* GetCommandDocument() const { return GetActiveDocument(); }

    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(CVxCmdUI& ui) override;

protected:
    BjelkeModelChoice m_model;
    CVxMultiDocTemplate* m_mainTemplate = nullptr;

private:
    std::array<unsigned, kFormatCount> m_formats{};
};
