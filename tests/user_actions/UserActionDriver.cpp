#include "tests/user_actions/UserActionDriver.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidgetItem>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "framework/data/KjoringRecord.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxColInfo.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxMultiDocTemplate.h"
#include "framework/data/VxRecord.h"
#include "framework/data/VxUndoList.h"
#include "framework/data/tests/saved_document.h"
#include "framework/output/VxPrintFile.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/VxControlSource.h"
#include "framework/ui/qt/controls/VxDataControl.h"
#include "framework/ui/qt/grid/SpreadSheetModel.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"
#include "framework/ui/qt/shell/C3WaySplitterFrame.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxMDIChildWnd.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxWinApp.h"
#include "framework/ui/qt/tree/TreeViewEx.h"
#include "framework/ui/qt/tree/VxTreeWidget.h"
#include "platform/archive.h"
#include "platform/clipboard.h"
#include "platform/file.h"
#include "platform/message.h"
#include "platform/strings.h"
#include "tests/user_actions/DriverWidgets.h"
#include "tests/user_actions/GeometryEditsKeepLoads.h"
#include "tests/user_actions/PrintedTitle.h"
#include "tests/user_actions/RecordBehind.h"
#include "tests/user_actions/RecordedMessageBox.h"
#include "tests/user_actions/ShownReadsAsStored.h"
#include "tests/user_actions/ShownValues.h"
#include "tests/user_actions/StepFamilies.h"
#include "tests/user_actions/StepHandler.h"
#include "tests/user_actions/TableEditSteps.h"

namespace user_actions {
namespace {

constexpr qint64 kSlowStepMs = 2000;
// What a document made and changed within one step was made with: unknown, and so other than
// any content it has.
const char* const kMadeUnknown = "(made and changed within one step)";

// What must name the document on its printout, as its report settings now stand; nothing for no
// document.
std::optional<ReportTitle> ReportTitleOf(const CPxtDocument* document) {
    const auto* run = document != nullptr
                          ? dynamic_cast<const CKjoringRecord*>(document->GetRunRecord())
                          : nullptr;
    if (run == nullptr) return std::nullopt;
    return ReportTitle{run->m_reportFlags,      run->m_header, run->m_front,
                       document->GetPathName(), run->m_prefix, run->m_firstPage};
}

}  // namespace

void LetTheProgramIdle() {
    for (int round = 0; round < 20; ++round) {
        QEventLoop loop;
        QTimer::singleShot(1, &loop, &QEventLoop::quit);
        loop.exec();
        if (PostedMessageCount() == 0) return;
    }
}

// The program stopped and its home given back as it was when first seen (kept then, file by file,
// for the test's run), then started afresh.
CVxWinApp& StartAtHome(CProgramUnderTest& program) {
    // The clipboard empty, as a fresh start of the machine has it: what an earlier sequence
    // copied would make a paste of this one that its script, played alone, does not make.
    QGuiApplication::clipboard()->clear();
    const std::filesystem::path home = program.HomeFolder();
    if (home.empty()) return program.Start();
    program.Stop();
    static std::map<std::filesystem::path, std::map<std::filesystem::path, std::string>> kept;
    const auto first = kept.find(home);
    if (first == kept.end()) {
        auto& files = kept[home];
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home))
            if (entry.is_regular_file())
                files[entry.path().lexically_relative(home)] = ReadFileBytes(entry.path());
        return program.Start();
    }
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(home))
        std::filesystem::remove_all(entry.path(), ignored);
    for (const auto& [path, bytes] : first->second) WriteFileBytes(home / path, bytes);
    return program.Start();
}

CUserActionDriver::CUserActionDriver(CProgramUnderTest& program)
    : m_program(program), m_app(&StartAtHome(program)), m_guard(program.Name(), [] {
          const char* found = std::getenv("USER_ACTIONS_FOUND");
          return std::string(found != nullptr ? found : "");
      }()) {
    m_answerer.SetWindowAnswered([this] { m_guard.WindowAnswered(); });
    // The settings the run plays under took effect in the program: its numbers show and read
    // with their decimal sign, or the steps typed in them would test nothing of those settings.
    if (const char* settings = std::getenv("LC_ALL"); settings != nullptr && *settings != '\0') {
        const std::string sign = std::string_view(settings).starts_with("nb_NO") ? "," : ".";
        EXPECT_EQ(CountrySettings().m_strDecimalSeparator, sign) << "under LC_ALL=" << settings;
    }
    const char* slow = std::getenv("USER_ACTIONS_SLOW_IS_FINDING");
    m_slowIsFinding = slow != nullptr && *slow != '\0';
    m_answerer.SetSizingChecks(m_program.SizingChecks());
    std::filesystem::create_directories(m_program.DocumentFolder());
    m_answerer.SetDialogOpened([this](QWidget*) {
        if (!m_atDialog) m_atDialog = Observe(false);
    });
    m_answerer.SetFieldTyped([this](QWidget* field, const std::string& typed) {
        // A field of a dialog bound to the document holds what was typed once it is left, or
        // refused it with a message (which the step's own check then sees).
        const bool refused = m_shown.size() != m_shownAtField;
        m_shownAtField = m_shown.size();
        const CVxControlSource* source = SourceOf(field);
        if (refused || source == nullptr) return;
        Entry::Value value{"dialog field " + field->objectName().toStdString(), typed,
                           StoredText(field), std::nullopt, ShownText(field).toStdString()};
        if (!value.stored->empty()) value.storedNumber = StoredNumber(*source);
        m_dialogValues.push_back(value);
        m_dialogFields.emplace_back(field);
    });
    // A dialog may hold what was typed until OK, which writes it all at once: what its fields
    // stand for is read again once OK closed it; withdrawn by Cancel, nothing typed was to be
    // stored.
    m_answerer.SetDialogClosed([this](QWidget* dialog, bool accepted) {
        for (std::size_t i = m_dialogValues.size(); i-- > 0;) {
            QWidget* field = m_dialogFields[i];
            if (field == nullptr || !dialog->isAncestorOf(field)) continue;
            const CVxControlSource* source = SourceOf(field);
            if (accepted && source != nullptr) {
                Entry::Value& value = m_dialogValues[i];
                value.stored = StoredText(field);
                value.storedNumber.reset();
                if (!value.stored->empty()) value.storedNumber = StoredNumber(*source);
                continue;
            }
            m_dialogValues.erase(m_dialogValues.begin() + static_cast<std::ptrdiff_t>(i));
            m_dialogFields.erase(m_dialogFields.begin() + static_cast<std::ptrdiff_t>(i));
        }
    });
    // The program started is shown as it is once its start-up has settled.
    LetTheProgramIdle();
}

CUserActionDriver::~CUserActionDriver() {
    CVxPrintFile::SetCellObserver({});
    m_program.Stop();
}

CVxMDIFrameWnd& CUserActionDriver::Main() const {
    return *m_app->GetMainFrame();
}

CVxMDIChildWnd* CUserActionDriver::ActiveChild() const {
    return Main().GetActiveChild();
}

CPxtDocument* CUserActionDriver::ActiveDocument() const {
    CVxMDIChildWnd* child = ActiveChild();
    return child != nullptr ? child->GetDocument() : nullptr;
}

bool CUserActionDriver::IsOpen(const CPxtDocument* document) const {
    for (const auto& docTemplate : m_app->GetDocTemplates())
        for (const auto& owned : docTemplate->GetDocuments())
            if (owned.get() == document) return true;
    return false;
}

CSpreadSheetView* CUserActionDriver::GridShown(int place) const {
    return GridAt(ActiveChild(), place);
}

void CUserActionDriver::Run(unsigned command) {
    // The menu's command, given where the focus is (a menu takes no focus).
    Main().GetRouter().Execute(command);
    QApplication::processEvents();
}

UserStep CUserActionDriver::Resolve(const ActionChoice& choice) {
    UserStep step;
    step.kind = choice.kind;
    step.option = choice.option;
    step.answers = choice.answers;
    CVxMDIChildWnd* child = ActiveChild();
    // With no window, a new document is all the user can make.
    if (child == nullptr || choice.kind == StepKind::NewDocument)
        return HandlerOf(StepKind::NewDocument)->resolve(*this, choice, step);
    step = HandlerOf(choice.kind)->resolve(*this, choice, step);
    // A form offers the kind also where the step readies it in place: a number typed into its
    // empty grid gives the copy and paste back a block, a record made with the list's "new"
    // tool gives the typed text before a tool a row. Noted as not offering, the form would
    // never be aimed at again while its grid stays empty.
    const bool readiedHere =
        (choice.kind == StepKind::CopyPasteBack && step.kind == StepKind::TypeCell) ||
        (choice.kind == StepKind::TypeThenTool && step.kind == StepKind::ClickTool);
    StepFamilies::NoteOffered(*this, choice.kind, step.kind == choice.kind || readiedHere);
    return step;
}

void CUserActionDriver::NoteLeft() {
    if (!m_left) m_left = Observe(false);
}

void CUserActionDriver::NotFound(const std::string& what) {
    if (m_notFound.empty()) m_notFound = what;
}

CSpreadSheetView* CUserActionDriver::FoundGrid(int place) {
    CSpreadSheetView* grid = GridAt(ActiveChild(), place);
    if (grid == nullptr) NotFound("grid " + std::to_string(place));
    return grid;
}

bool CUserActionDriver::ClickFoundCell(CSpreadSheetView* grid, int row, int column) {
    if (ClickCell(grid, row, column)) return true;
    NotFound("cell " + std::to_string(row) + "," + std::to_string(column));
    return false;
}

std::string CUserActionDriver::Reference(CPxtDocument* document) {
    const std::string& path = document->GetPathName();
    if (!path.empty() && std::filesystem::exists(path))
        return saved_document::CommentAndContent(ReadFileBytes(path));
    return m_made[document];
}

UndoMark UndoMarkOf(CVxUndoList& undo) {
    return {undo.GetUndoCount(),
            undo.GetRedoCount(),
            undo.PeekUndo(),
            undo.PeekRedo(),
            undo.PeekUndo() != nullptr ? undo.PeekUndo()->GetState() : 0,
            undo.PeekRedo() != nullptr ? undo.PeekRedo()->GetState() : 0};
}

DocumentState CUserActionDriver::StateOf(CPxtDocument* document) {
    DocumentState state;
    state.document = document;
    state.title = "\"" + document->GetTitle() + "\"";
    state.path = document->GetPathName();
    state.table = IsTableDocument(Main(), document);
    // The content as the modified flag compares it, written in memory: seeing saves nothing and
    // leaves the document as the user's work left it.
    state.content = ContentOf(document);
    state.modified = document->IsModified();
    // A document seen for the first time without a file is as it was made, unless it says
    // modified already: one step made it and changed it (a new user profile in a table it made),
    // and what it was made with is known only once it says unmodified.
    if (document->GetPathName().empty()) {
        const auto made = m_made.find(document);
        if (made == m_made.end())
            m_made[document] = state.modified ? kMadeUnknown : state.content;
        else if (made->second == kMadeUnknown && !state.modified)
            made->second = state.content;
    }
    state.reference = Reference(document);
    state.undo = UndoMarkOf(document->GetUndoList());
    // Every look at the document follows its undo history's contents, a single undo or redo
    // judged wherever it came from.
    m_undoContents.Follow(state);
    return state;
}

Observation CUserActionDriver::Observe(bool readShown) {
    Observation seen;
    seen.activeDocument = ActiveDocument();
    seen.messages = m_shown.size();
    seen.typedTextWaiting = CVxCommandRouter::HasTypedInput();
    std::set<const CPxtDocument*> present;
    for (const auto& docTemplate : m_app->GetDocTemplates()) {
        for (const auto& owned : docTemplate->GetDocuments()) {
            CPxtDocument* document = owned.get();
            present.insert(document);
            DocumentState state = StateOf(document);
            const auto known = m_fileState.find(document);
            const auto previous = m_lastSeen.find(document);
            const std::optional<FileState> fileState = FollowFileState(
                known != m_fileState.end() ? std::optional<FileState>(known->second) : std::nullopt,
                previous != m_lastSeen.end() ? &previous->second : nullptr, state);
            if (fileState)
                m_fileState[document] = *fileState;
            else
                m_fileState.erase(document);
            m_lastSeen[document] = state;
            seen.documents.push_back(std::move(state));
        }
    }
    m_undoContents.KeepOnly({present.begin(), present.end()});
    // A document closed: its address may come again for another.
    for (auto made = m_made.begin(); made != m_made.end();)
        made = present.count(made->first) != 0 ? std::next(made) : m_made.erase(made);
    for (auto at = m_fileState.begin(); at != m_fileState.end();)
        at = present.count(at->first) != 0 ? std::next(at) : m_fileState.erase(at);
    for (auto at = m_lastSeen.begin(); at != m_lastSeen.end();)
        at = present.count(at->first) != 0 ? std::next(at) : m_lastSeen.erase(at);
    if (CPxtDocument* document = ActiveDocument()) {
        const NumberSeparators separators = UserSeparators();
        if (readShown) {
            seen.shownValues = ShownValuesOf(WindowsOf(document));
            seen.numbersForResultsNotCalculated =
                NumbersShownForResultsNotCalculated(seen.shownValues, separators);
        }
        seen.staleDerivedInputs = m_program.StaleDerivedInputs(*document);
        seen.staleResults = FreshResultsOf(*document, seen);
        for (std::string& result : ResultsShownOtherwise(seen.shownValues, separators))
            seen.staleResults.push_back(std::move(result));
        seen.beamLoads = m_program.LoadsOf(*document);
    }
    return seen;
}

std::vector<std::string> CUserActionDriver::FreshResultsOf(CPxtDocument& document,
                                                           const Observation& seen) {
    const DocumentState* state = seen.Find(&document);
    if (state == nullptr) return m_program.StaleResults(document);
    for (auto kept = m_fresh.begin(); kept != m_fresh.end();)
        kept = seen.Find(kept->first) != nullptr ? std::next(kept) : m_fresh.erase(kept);
    auto& [content, stale] = m_fresh[&document];
    if (content != state->content || content.empty()) {
        stale = m_program.StaleResults(document);
        content = state->content;
    }
    return stale;
}

ShownInputs CUserActionDriver::ShownInputsNow() const {
    ShownInputs shown;
    auto* frame = dynamic_cast<C3WaySplitterFrame*>(ActiveChild());
    if (frame == nullptr || frame->GetFormPaneView() == nullptr) return shown;
    QWidget* form = frame->GetFormPaneView();
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->objectName().isEmpty() || InItemView(w, form)) continue;
        if (qobject_cast<QLineEdit*>(w) != nullptr || qobject_cast<QComboBox*>(w) != nullptr ||
            qobject_cast<QCheckBox*>(w) != nullptr || qobject_cast<QAbstractSpinBox*>(w) != nullptr)
            shown["field " + w->objectName().toStdString()] = ShownText(w).toStdString();
    }
    const std::vector<CSpreadSheetView*> grids = Grids(form);
    for (std::size_t g = 0; g < grids.size(); ++g) {
        QAbstractItemModel* model = grids[g]->GetModel();
        for (int r = 0; r < model->rowCount(); ++r)
            for (int c = 0; c < model->columnCount(); ++c) {
                const QString text = model->data(model->index(r, c), Qt::DisplayRole).toString();
                if (!text.isEmpty())
                    shown["grid " + std::to_string(g + 1) + " cell " + std::to_string(r + 1) + "," +
                          std::to_string(c + 1)] = text.toStdString();
            }
    }
    return shown;
}

void CUserActionDriver::QueueSavePath(CPxtDocument* document) {
    if (document == nullptr || !document->GetPathName().empty()) return;
    const std::string extension = std::filesystem::path(document->GetTitle()).extension();
    // A name no file has yet, as a user names a new document: an earlier run's file may be open
    // (the program reopens the last document at its start).
    std::string path;
    do {
        path = m_program.DocumentFolder() + "/saved" + std::to_string(++m_saved) + extension;
    } while (std::filesystem::exists(path));
    m_program.Dialogs().QueueFile(path);
}

std::string CUserActionDriver::PrintedText() {
    const std::string pdf = m_program.DocumentFolder() + "/printout.pdf";
    std::filesystem::remove(pdf);
    const std::int64_t started = std::time(nullptr);
    m_program.Dialogs().QueuePrinter(VxPrintRequest{
        .fromPage = 1, .toPage = 9999, .allPages = true, .printerName = {}, .outputFile = pdf});
    Run(kCmdFilePrint);
    LetTheProgramIdle();
    const std::int64_t ended = std::time(nullptr);
    if (!std::filesystem::exists(pdf)) return "(no printout)";
    QProcess process;
    process.start("pdftotext", {QString::fromStdString(pdf), "-"});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return "(no text read)";
    QString text = QString::fromUtf8(process.readAllStandardOutput());
    // The printout stamps its date and time, some second while it printed: each of them, as the
    // country settings write it, stands for none.
    const CVxCountrySettings& country = CountrySettings();
    for (std::int64_t second = started; second <= ended; ++second)
        for (const std::string& stamp :
             {country.FormatTime(second), country.FormatDate(second, country.m_ShortDatePicture),
              country.FormatDate(second, country.m_LongDatePicture)})
            if (!stamp.empty()) text.replace(QString::fromStdString(stamp), "<date or time>");
    return text.toStdString();
}

std::string CUserActionDriver::ContentOf(CPxtDocument* document) {
    if (document == nullptr) return "(no document)";
    // The comment as the file's header holds it, then the content, as the file ends.
    const std::vector<std::uint8_t> written = document->ContentAsWritten();
    if (written.empty()) return "(not written)";
    return std::string(written.begin(), written.end());
}

ShownInputs CUserActionDriver::VisitedInputs() {
    ShownInputs shown;
    auto* frame = dynamic_cast<C3WaySplitterFrame*>(ActiveChild());
    CPxtDocument* document = ActiveDocument();
    if (frame == nullptr || document == nullptr) return shown;
    CTreeViewEx* tree = frame->GetTreeView();
    const auto placeOf = [&](const std::function<bool(HTREEITEM)>& is) {
        const std::vector<HTREEITEM> items = tree->AllItems();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (is(items[i])) return static_cast<int>(i) + 1;
        return 0;
    };
    const int place =
        placeOf([&](HTREEITEM item) { return CVxTreeWidget::ItemOf(item) == tree->currentItem(); });
    const std::set<std::string> captions = m_visited[document];
    for (const std::string& caption : captions) {
        const int at = placeOf([&](HTREEITEM item) { return tree->GetItemText(item) == caption; });
        if (at == 0) continue;
        PlayTreeItem(at);
        // A click that closed or replaced the window leaves nothing more to read.
        if (ActiveChild() != frame) return shown;
        for (const auto& [where, text] : ShownInputsNow())
            shown["form \"" + caption + "\" " + where] = text;
    }
    if (place > 0) PlayTreeItem(place);
    return shown;
}

Played CUserActionDriver::Play(const UserStep& step) {
    // The program's own message boxes, answered on the screen as the step says; the driver's
    // close asks to save, which a step that names no answer answers No.
    CRecordedMessageBox boxes(m_shown);
    const bool closes = step.kind == StepKind::Close || step.kind == StepKind::Reopen;
    m_answerer.SetAnswers(step.answers, closes ? "No" : "");
    m_dialogValues.clear();
    m_dialogFields.clear();
    m_atDialog.reset();
    m_shownAtField = m_shown.size();
    m_unfocused.clear();
    // The user acts on what the program shows once it has done what it had to.
    LetTheProgramIdle();
    // A dialog closed gives the activation back to the main window, as the window manager does
    // (the offscreen platform leaves no window active, and keys would reach nothing).
    ActivateAfterABox(&Main());
    Played played;
    m_notFound.clear();
    m_notBack.clear();
    m_left.reset();
    m_readEntry = {};
    // Sizing is ticked only where the step's line says so ("calculate with sizing"): another
    // step's option is no word of its line, and a script plays what its line says.
    m_answerer.SetSizing(step.kind == StepKind::Calculate && step.option);
    m_answerer.SetChoice(step.kind == StepKind::NewDocument ? step.target : std::string());
    HandlerOf(step.kind)->play(*this, step, played);
    QApplication::processEvents();
    // What the step set going is done while its answers stand.
    LetTheProgramIdle();
    // The step is seen as the user sees it once its last box has closed: with the main window
    // active again and, in it, the document window that was active under the box (while no
    // window is active the main window's area names no active document window at all).
    ActivateAfterABox(&Main());
    // An answer the step did not take would answer a later step's question.
    m_program.Dialogs().ForgetFiles();
    m_program.Dialogs().ForgetPrinters();
    m_program.Boxes().ForgetAnswers();
    if (!m_notBack.empty())
        played.unplayable = Violation{Invariant::ReopenShowsSameInputs,
                                      "the document did not come back from its file " + m_notBack};
    if (played.missing.empty()) played.missing = m_notFound;
    played.left = std::move(m_left);
    played.inDialogs.values = m_dialogValues;
    played.atDialog = std::move(m_atDialog);
    played.unfocused = m_unfocused;
    return played;
}

std::optional<Violation> CUserActionDriver::Check(const UserStep& step, const Played& played,
                                                  const Observation& before,
                                                  const Observation& after) {
    if (played.unplayable) return played.unplayable;
    if (auto v = StepFindsItsTarget(played.missing)) return v;
    // Judged from where the click that began the typing left the document: leaving another
    // field or cell with a text in it stored that text, which is no part of this entry.
    if (auto v = StoredAsGiven(played.entry, played.left ? *played.left : before, after)) return v;
    if (!played.inDialogs.values.empty()) {
        // Under a box the main window's area names no active document window: the step's own.
        Observation atDialog = played.atDialog.value_or(before);
        atDialog.activeDocument = before.activeDocument;
        if (auto v = StoredAsGiven(played.inDialogs, atDialog, after)) return v;
    }
    if (auto v = ShownReadsAsStored(played.entry, UserSeparators(), before, after)) return v;
    if (auto v = ShownReadsAsStored(played.inDialogs, UserSeparators(), before, after)) return v;
    if (auto v = ModifiedExactlyWhenChanged(after)) return v;
    if (played.reopened)
        if (auto v = ReopenShowsSameInputs(played.reopened->first, played.reopened->second))
            return v;
    if (auto v = NoNumberForResultNotCalculated(after)) return v;
    if (auto v = DerivedInputsFollowSources(after)) return v;
    if (auto v = ActsOnItsWindow(step.kind, before, after, MakesUserProfil(step))) return v;
    if (auto v = ResultsAreFresh(after)) return v;
    if (auto v = GeometryEditsKeepLoads(before, after)) return v;
    if (auto v = CommandsFollowTypedText(played.typedCommand, before, after)) return v;
    if (auto v = RoundTripsComeBack(played.roundTrips)) return v;
    if (auto v = m_undoContents.TakeBreach()) return v;
    if (played.profilePick) {
        // What the records hold now, whatever came between the pick and this look.
        ProfilePick pick = *played.profilePick;
        if (played.pickedIn != nullptr && after.Find(played.pickedIn) != nullptr)
            pick.after = m_program.ProfilesHeldIn(*played.pickedIn);
        pick.messaged = after.messages != before.messages;
        if (auto v = ProfilePickedIsHeld(pick)) return v;
    }
    std::optional<Output> output = played.output;
    if (output) {
        // What the files hold now, and the document's name, whatever the step's command did.
        output->refused = after.messages != before.messages;
        const DocumentState* document = after.Find(before.activeDocument);
        output->documentPath = document != nullptr ? document->path : std::string();
        if (output->kind == Output::Kind::PrintToPdf) {
            CVxPrintFile::SetCellObserver({});
            output->paper.values = std::move(m_printed);
            m_printed.clear();
            if (CPxtDocument* printed = ActiveDocument()) {
                output->paper.blockTexts = m_program.TickedBlockTexts(*printed);
                output->paper.textsWithPoints = TextsWithPoints(*printed);
                output->paper.textsWithPoints.insert(output->paper.textsWithPoints.end(),
                                                     m_printedTimes.begin(), m_printedTimes.end());
            }
        }
        if (output->kind == Output::Kind::PrintToPdf)
            if (const std::optional<ReportTitle> title = ReportTitleOf(ActiveDocument())) {
                output->titles = TitleTexts(*title);
                // Every page carries its number as the page set-up says: a printout made of
                // nothing shows none.
                if (std::string page = FirstPageLine(*title); !page.empty())
                    output->mustHold.push_back(std::move(page));
            }
        LookAtOutput(*output);
    }
    if (auto v = OutputAsAsked(output)) return v;
    if (output && output->kind == Output::Kind::PrintToPdf && output->exists && !output->refused)
        if (auto v = PaperReadsAsDocument(output->text, output->paper, UserSeparators())) return v;
    if (auto v = ClickGivesFocus(played.unfocused)) return v;
    if (auto v = WindowsOfOneDocumentAgree(WindowsShown())) return v;
    // A command given with a typed text waiting reads the text (a change of its own) before it
    // asks: whether its Cancel kept the rest is the typed-command check's.
    if (step.kind != StepKind::TypeFieldThen && step.kind != StepKind::TypeCellThen)
        if (auto v = CancelChangesNothing(ShownBetween(before, after), before, after)) return v;
    // Last, so that a fault that one of the invariants above names by its cause is named so:
    // every value the document's windows show, read back as what its record holds.
    if (auto v = EverythingShownReadsAsStored(after.shownValues, UserSeparators(),
                                              after.messages > before.messages))
        return v;
    return std::nullopt;
}

std::optional<Violation> CUserActionDriver::Take(const UserStep& step) {
    m_steps.push_back(step);
    m_guard.StepBegins(m_steps);
    if (!m_runningScript.empty())
        WriteScript(m_runningScript,
                    {m_program.Name() + ": the steps of a run that stopped", SettingsComment()},
                    m_steps);
    const Observation before = Observe(false);
    QElapsedTimer clock;
    clock.start();
    const Played played = Play(step);
    LetTheProgramIdle();
    // The script keeps the answers as the windows took them, so that it replays the same.
    if (!step.answers.empty()) m_steps.back().answers = m_answerer.Taken();
    const qint64 took = clock.elapsed();
    if (took > kSlowStepMs) m_slow.push_back(ToLine(step) + ": " + std::to_string(took) + " ms");
    if (auto v = Check(step, played, before, Observe())) return v;
    // In the optimised build's long runs a step that keeps the user waiting is a finding; in
    // the test runs it is only told, since a loaded machine makes any step slow.
    if (took > kSlowStepMs && m_slowIsFinding)
        return Violation{Invariant::AnswersInTime, "the step took " + std::to_string(took) + " ms",
                         "slow"};
    return std::nullopt;
}

std::vector<const QWidget*> CUserActionDriver::WindowsOf(const CPxtDocument* document) const {
    std::vector<const QWidget*> windows;
    for (CVxMDIChildWnd* child : Main().GetListedChildren())
        if (child->isVisible() && child->GetDocument() == document) windows.push_back(child);
    return windows;
}

std::vector<WindowInputs> CUserActionDriver::WindowsShown() const {
    std::map<const CPxtDocument*, std::vector<C3WaySplitterFrame*>> byDocument;
    for (CVxMDIChildWnd* child : Main().GetListedChildren())
        if (auto* frame = dynamic_cast<C3WaySplitterFrame*>(child);
            frame != nullptr && frame->isVisible() && frame->GetDocument() != nullptr)
            byDocument[frame->GetDocument()].push_back(frame);
    std::vector<WindowInputs> windows;
    for (const auto& [document, frames] : byDocument) {
        if (frames.size() < 2) continue;
        for (C3WaySplitterFrame* frame : frames) {
            WindowInputs window;
            window.window = "\"" + frame->windowTitle().toStdString() + "\"";
            window.document = document;
            CTreeViewEx* tree = frame->GetTreeView();
            const std::vector<HTREEITEM> items = tree->AllItems();
            for (std::size_t i = 0; i < items.size(); ++i)
                if (CVxTreeWidget::ItemOf(items[i]) == tree->currentItem())
                    window.form =
                        std::to_string(i + 1) + " \"" + tree->GetItemText(items[i]) + "\"";
            if (CVxChangeView* group = tree->GetSelectedItem().GetChangeView())
                window.itemView = group->GetFormView();
            ReadBoundInputs(frame->GetFormPaneView(), window);
            windows.push_back(std::move(window));
        }
    }
    return windows;
}

std::vector<ShownMessage> CUserActionDriver::ShownBetween(const Observation& before,
                                                          const Observation& after) const {
    const std::size_t from = std::min(before.messages, m_shown.size());
    const std::size_t to = std::clamp(after.messages, from, m_shown.size());
    return {m_shown.begin() + static_cast<std::ptrdiff_t>(from),
            m_shown.begin() + static_cast<std::ptrdiff_t>(to)};
}

std::optional<Violation> CUserActionDriver::TakePlanted(const UserStep& step,
                                                        const std::function<void()>& plant) {
    const Observation before = Observe(false);
    Played played = Play(step);
    if (plant) plant();
    // What the step's controls show and their records hold, read again after the fault.
    if (m_readEntry) played.entry = m_readEntry();
    return Check(step, played, before, Observe());
}

}  // namespace user_actions
