// The driver's steps to the places a user reaches beyond the forms: any command of the menus, Save
// As, printing to a PDF file, the print preview, a recent file and a second window on the
// document. Each goes through the menus as a user does; the file and printer dialogs are the
// program's scripted ones, answered here with the file asked for.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <map>
#include <set>

#include "framework/data/PxtDocument.h"
#include "framework/data/tests/saved_document.h"
#include "framework/output/VxPrintFile.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/VxMDIChildWnd.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxWinApp.h"
#include "tests/user_actions/MenuPaths.h"
#include "tests/user_actions/UserActionDriver.h"

namespace user_actions {
namespace {

// The commands a random menu step leaves out: those that end the program or open another one
// (help, mail), the recent files (their texts hold the run's folders; a step of its own opens
// them by place), the print preview (a step of its own opens and closes it) and the commands of
// the cross-section tables' windows (steps of their own make, open and edit tables), but the one
// that shows or hides those windows.
const std::set<unsigned>& LeftOutOfMenuSteps() {
    static const std::set<unsigned> leftOut = [] {
        std::set<unsigned> ids{kCmdAppExit,      kCmdHelpIndex,          kCmdHelpUsing,
                               kCmdHelp,         kCmdHelpFamilyOverview, kCmdContextHelp,
                               kCmdFileSendMail, kCmdFilePrintPreview};
        for (unsigned id = kCmdFirstRecentFile; id <= kCmdLastRecentFile; ++id) ids.insert(id);
        // The window list is a step of its own ("switch to window"), by place: an entry's text is
        // a window's title and number, which may change between the look at the menu and the
        // walk that takes the entry.
        for (unsigned id = kCmdFirstWindowListEntry; id <= kCmdLastWindowListEntry; ++id)
            ids.insert(id);
        for (unsigned id = kCmdNewTable; id <= kCmdRemoveTableProfil; ++id)
            if (id != kCmdShowTables) ids.insert(id);
        return ids;
    }();
    return leftOut;
}

QWidget* ShownPreview() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == "printPreview" && widget->isVisible()) return widget;
    return nullptr;
}

}  // namespace

std::optional<UserStep> CUserActionDriver::ResolvePlace(const ActionChoice& choice, UserStep step) {
    // A command the window in front does not offer now (a table's window prints nothing) is not
    // there for the user to take.
    const std::map<StepKind, unsigned> commands = {{StepKind::SaveAs, kCmdFileSaveAs},
                                                   {StepKind::PrintToPdf, kCmdFilePrint},
                                                   {StepKind::PrintPreview, kCmdFilePrintPreview},
                                                   {StepKind::NewWindow, kCmdWindowNew}};
    if (const auto command = commands.find(step.kind); command != commands.end()) {
        if (MenuPathOf(Main(), command->second).empty()) return std::nullopt;
        return step;
    }
    const std::vector<std::string> paths = step.kind == StepKind::OpenRecent
                                               ? RecentFilePaths(Main())
                                               : EnabledMenuPaths(Main(), LeftOutOfMenuSteps());
    if (paths.empty() && step.kind == StepKind::OpenRecent &&
        !MenuPathOf(Main(), kCmdFileSaveAs).empty()) {
        // No file opened or saved yet: a save under a new name puts the document on the list.
        UserStep save;
        save.kind = StepKind::SaveAs;
        return save;
    }
    if (paths.empty()) return std::nullopt;
    const std::size_t place = choice.pick % paths.size();
    if (step.kind == StepKind::OpenRecent)
        step.row = static_cast<int>(place) + 1;
    else
        step.text = paths[place];
    return step;
}

std::string CUserActionDriver::NewFileName(const std::string& stem, const std::string& extension) {
    std::string path;
    do {
        path = m_program.DocumentFolder() + "/" + stem + std::to_string(++m_saved) + extension;
    } while (std::filesystem::exists(path));
    return path;
}

void CUserActionDriver::PlayPlace(const UserStep& step, Played& played) {
    switch (step.kind) {
        case StepKind::ChooseMenu:
            if (!ChooseMenuPath(Main(), step.text)) played.missing = "menu \"" + step.text + "\"";
            break;
        case StepKind::OpenRecent: {
            const std::vector<std::string> recent = RecentFilePaths(Main());
            if (step.row < 1 || step.row > static_cast<int>(recent.size()) ||
                !ChooseMenuPath(Main(), recent[step.row - 1]))
                played.missing = "recent file " + std::to_string(step.row);
            break;
        }
        case StepKind::NewWindow: {
            const std::string path = MenuPathOf(Main(), kCmdWindowNew);
            if (path.empty() || !ChooseMenuPath(Main(), path)) played.missing = "new window";
            break;
        }
        case StepKind::SaveAs:
            if (MenuPathOf(Main(), kCmdFileSaveAs).empty())
                played.missing = "save as command";
            else
                played.output = PlaySaveAs();
            break;
        case StepKind::PrintToPdf:
            if (MenuPathOf(Main(), kCmdFilePrint).empty())
                played.missing = "print command";
            else
                played.output = PlayPrintToPdf();
            break;
        case StepKind::PrintPreview:
            played.missing = PlayPreview();
            break;
        default:
            break;
    }
}

Output CUserActionDriver::PlaySaveAs() {
    Output output;
    output.kind = Output::Kind::SaveAs;
    CPxtDocument* document = ActiveDocument();
    if (document == nullptr) return output;
    output.oldPath = document->GetPathName();
    output.oldBytesBefore = OldFileBytes(output.oldPath);
    const std::string extension =
        std::filesystem::path(output.oldPath.empty() ? document->GetTitle() : output.oldPath)
            .extension();
    output.path = NewFileName("saved-as", extension);
    m_program.Dialogs().QueueFile(output.path);
    const std::string command = MenuPathOf(Main(), kCmdFileSaveAs);
    if (!command.empty()) ChooseMenuPath(Main(), command);
    return output;
}

Output CUserActionDriver::PlayPrintToPdf() {
    Output output;
    output.kind = Output::Kind::PrintToPdf;
    output.path = NewFileName("printed", ".pdf");
    m_program.Dialogs().QueuePrinter(VxPrintRequest{.fromPage = 1,
                                                    .toPage = 9999,
                                                    .allPages = true,
                                                    .printerName = {},
                                                    .outputFile = output.path});
    // The values printed, each as its record holds it while it is printed.
    m_printed.clear();
    m_printedTimes = {CVxPrintFile::GetDateText(), CVxPrintFile::GetLongDateText(),
                      CVxPrintFile::GetTimeText()};
    CVxPrintFile::SetCellObserver(
        [this](const CVxDataCell& cell, unsigned valueList, const std::string& text) {
            m_printed.push_back(PrintedValueOf(cell, valueList, text));
        });
    const std::string command = MenuPathOf(Main(), kCmdFilePrint);
    if (!command.empty()) ChooseMenuPath(Main(), command);
    return output;
}

std::string CUserActionDriver::PlayPreview() {
    const std::size_t messages = m_shown.size();
    const std::string command = MenuPathOf(Main(), kCmdFilePrintPreview);
    if (command.empty() || !ChooseMenuPath(Main(), command)) return "print preview command";
    LetTheProgramIdle();
    QWidget* preview = ShownPreview();
    if (preview == nullptr) return m_shown.size() != messages ? std::string() : "print preview";
    auto* close = preview->findChild<QPushButton*>("close");
    if (close == nullptr) return "print preview's close button";
    QTest::mouseClick(close, Qt::LeftButton);
    QApplication::processEvents();
    LetTheProgramIdle();
    return ShownPreview() != nullptr ? "print preview closed by its button" : std::string();
}

}  // namespace user_actions
