// The jointcalc application: module 28, its settings under "KMR\KVERK\Revira\VXTREFRBEU_32", the
// three clipboard formats of its materials, geometry and force sets, the connection document in
// its three-pane frame, and its main window.
#pragma once

#include "programs/jointcalc/engine/ForbDrawColours.h"
#include "timber/program/qt/VxTreProgApp.h"

namespace jointcalc {

class CVxTreForbiApp : public CVxTreProgApp {
public:
    static constexpr int kModule = 28;

    CVxTreForbiApp();
    ~CVxTreForbiApp() override;

    std::string GetProgramName() const override { return "jointcalc"; }
    std::vector<std::string> GetClipboardFormatNames() const override;
    // A connection document whose settings question is the calculation dialog.
    std::unique_ptr<CPxtDocument> CreateDocument() override;
    CVxMDIFrameWnd* CreateMainFrame() override;
    bool CreateDocumentFrame(CPxtDocument& document) override;
    std::string GetFrameClass() const override { return "CTreForb3WaySplitter"; }
    std::string GetViewClass() const override { return "CVxTreForbiTreeCView"; }
    QIcon GetProgramIcon() const override;

private:
    // The connection drawing's colours: this application's table (as the user set it).
    class DrawColours : public CForbDrawColours {
    public:
        explicit DrawColours(const CVxTreForbiApp& app) : m_app(app) {}
        COLORREF GetColour(int index) const override;

    private:
        const CVxTreForbiApp& m_app;
    };
    DrawColours m_drawColours{*this};
};

}  // namespace jointcalc
