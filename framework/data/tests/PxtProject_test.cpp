// The document template's new and opened documents, and page-layout template files.
#include "framework/data/PxtProject.h"

#include <gtest/gtest.h>

#include "framework/data/VxMultiDocTemplate.h"
#include "framework/data/tests/test_documents.h"
#include "platform/messagebox.h"
#include "platform/tests/settings_sandbox.h"

namespace {

// Exercises CVxMultiDocTemplate and CPxtProject against files kept in the settings sandbox. The
// template tests hand it NewBeamDocument as the factory, then check titles, the document list and
// the message shown when opening fails. The project test saves a layout file and reads it back
// through a second object on the same path.
class TemplateTest : public SettingsSandbox {};

std::unique_ptr<CPxtDocument> NewBeamDocument() {
    auto doc = std::make_unique<CPxtDocument>();
    doc->SetRunRecord(std::make_unique<CFileRun>());
    return doc;
}

TEST_F(TemplateTest, UntitledDocumentsAreNumbered) {
    CVxMultiDocTemplate tmpl(NewBeamDocument, "vxdok");
    CPxtDocument* first = tmpl.OpenDocumentFile(nullptr, true);
    CPxtDocument* second = tmpl.OpenDocumentFile(nullptr, true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetTitle(), "vxdok1");
    EXPECT_EQ(second->GetTitle(), "vxdok2");
    EXPECT_EQ(first->GetFileVersion(), 623);
    EXPECT_EQ(tmpl.GetDocuments().size(), 2u);
    // With an empty name the title is the fixed "Uten navn" and carries no number.
    CVxMultiDocTemplate unnamed(NewBeamDocument, "");
    EXPECT_EQ(unnamed.OpenDocumentFile(nullptr, true)->GetTitle(), "Uten navn");
}

TEST_F(TemplateTest, OpenedDocumentIsStampedAndAFailedOneDropped) {
    CVxMultiDocTemplate tmpl(NewBeamDocument, "vxdok");
    CPxtDocument* doc = tmpl.OpenDocumentFile(nullptr, true);
    const std::string path = TempPath("template.vxr");
    ASSERT_TRUE(doc->OnSaveDocument(path));
    CPxtDocument* opened = tmpl.OpenDocumentFile(&path, true);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->GetPathName(), path);
    const std::string missing = TempPath("no-such-file.vxr");
    CScriptedMessageBox box;
    EXPECT_EQ(tmpl.OpenDocumentFile(&missing, true), nullptr);
    EXPECT_EQ(box.Calls().size(), 1u);
    // The two left are the untitled document and the one opened from path; the failed one must not
    // stay in the list.
    EXPECT_EQ(tmpl.GetDocuments().size(), 2u);
    tmpl.RemoveDocument(opened);
    EXPECT_EQ(tmpl.GetDocuments().size(), 1u);
    // A template with no factory returns null and reports it, which adds a second call to the same
    // box.
    CVxMultiDocTemplate broken(nullptr, "x");
    EXPECT_EQ(broken.OpenDocumentFile(nullptr, true), nullptr);
    EXPECT_EQ(box.Calls().back().text, "Kunne ikke opprette et tomt dokument.");
}

TEST_F(TemplateTest, ProjectFileRoundTrip) {
    const std::string path = Root() + "/Bygg A.pxp";
    CPxtProject project(path);
    EXPECT_EQ(project.GetTitle(), "Bygg A");
    project.SetTitle("Lagerhall Ås");
    ASSERT_TRUE(project.Save());
    // Written after Save(), yet the second project must still read 15, so a store write may not
    // depend on another Save().
    project.GetStore().WriteTopMargin(15.0f);
    CPxtProject again(path);
    EXPECT_EQ(again.GetStore().GetString("Project", "Title"), "Lagerhall Ås");
    EXPECT_EQ(again.GetStore().GetTopMargin(), 15.0f);
    EXPECT_EQ(again.GetStore().GetFlag(), CProjectIniFile::kDefaultFlags);
    // Nothing here creates the folder "mangler", so Save() has to report failure.
    CPxtProject nowhere(Root() + "/mangler/x.pxp");
    EXPECT_FALSE(nowhere.Save());
}

}  // namespace
