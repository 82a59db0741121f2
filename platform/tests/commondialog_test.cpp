// The common-dialog service without a desktop: the filter texts the dialogs are given, and the
// scripted dialogs that tests answer.
#include "platform/commondialog.h"

#include <gtest/gtest.h>

namespace {

TEST(FileFilter, SplitsNamesAndPatterns) {
    struct Case {
        const char* filter;
        std::vector<std::pair<std::string, std::vector<std::string>>> expected;
    } const cases[] = {
        {"Dokument (*.vxr)|*.vxr||", {{"Dokument (*.vxr)", {"*.vxr"}}}},
        {"Prosjekt (*.pxp)|*.pxp|Alle filer (*.*)|*.*||",
         {{"Prosjekt (*.pxp)", {"*.pxp"}}, {"Alle filer (*.*)", {"*.*"}}}},
        {"Tabeller|*.tpr;*.sd", {{"Tabeller", {"*.tpr", "*.sd"}}}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseFileFilter(c.filter), c.expected) << c.filter;
}

TEST(ScriptedCommonDialogs, AnswersFromItsQueuesThenCancels) {
    CScriptedCommonDialogs dialogs;
    dialogs.QueueFile("/tmp/a.vxr");
    dialogs.QueueColour(0x0000FFu);
    VxFileRequest request;
    request.filter = "Dokument (*.vxr)|*.vxr||";
    EXPECT_EQ(CommonDialogs().ChooseFile(request), "/tmp/a.vxr");
    EXPECT_EQ(CommonDialogs().ChooseFile(request), std::nullopt);
    ASSERT_EQ(dialogs.FileRequests().size(), 2u);
    EXPECT_EQ(dialogs.FileRequests()[0].filter, request.filter);
    EXPECT_EQ(CommonDialogs().ChooseColour(0), 0x0000FFu);
    EXPECT_EQ(CommonDialogs().ChooseColour(0), std::nullopt);
    VxPrintRequest print;
    EXPECT_FALSE(CommonDialogs().ChoosePrinter(print));
}

TEST(ScriptedCommonDialogs, WithoutServiceEveryDialogCancels) {
    EXPECT_EQ(CommonDialogs().ChooseFile({}), std::nullopt);
    EXPECT_EQ(CommonDialogs().ChooseFont({}), std::nullopt);
}

}  // namespace
