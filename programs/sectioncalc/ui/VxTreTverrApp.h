// The sectioncalc application: module 26, its settings under "KMR\KVERK\Revira\VXTRETVEEU_32",
// the three clipboard formats of its materials, geometry and load sets, the cross-section document
// in its three-pane frame, and its main window.
#pragma once

#include "timber/program/qt/VxTreProgApp.h"

namespace sectioncalc {

class CVxTreTverrApp : public CVxTreProgApp {
public:
    static constexpr int kModule = 26;

    CVxTreTverrApp();

    std::string GetProgramName() const override { return "sectioncalc"; }
    std::vector<std::string> GetClipboardFormatNames() const override;
    // A cross-section document whose settings question is the calculation dialog.
    std::unique_ptr<CPxtDocument> CreateDocument() override;
    CVxMDIFrameWnd* CreateMainFrame() override;
    bool CreateDocumentFrame(CPxtDocument& document) override;
    std::string GetFrameClass() const override { return "CTreTverr3WaySplitter"; }
    std::string GetViewClass() const override { return "CVxTreTverrTreeCView"; }
    QIcon GetProgramIcon() const override;
};

}  // namespace sectioncalc
