/*
 * Moves a report layout between three places: the sheet's info, the working values each page
 * keeps, and the controls. LoadFromInfo copies the info into a page, and UpdateData(false) and
 * OnPageActivated fill the controls. On the way back UpdateData(true) and OnPageDeactivating read
 * the controls before SaveToInfo writes the info. Pages 1 to 5 register their boxes, texts and
 * enabling rules in tables that a shared base class works through, while the font and blank-line
 * pages edit a vector through the selected list row.
 */
#include "framework/output/qt/SideOppsettSheet.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "framework/data/ProjectIniFile.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/PxtProject.h"
#include "framework/output/qt/ReportFontSample.h"
#include "framework/ui/qt/controls/VxEdit.h"
#include "platform/commondialog.h"
#include "platform/format.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "ui_0901_SideOppsettPage.h"
#include "ui_0902_ForsteSidePage.h"
#include "ui_0903_SisteSidePage.h"
#include "ui_0904_ToppTekstPage.h"
#include "ui_0905_BunnTekstPage.h"
#include "ui_0906_SkriftPage.h"
#include "ui_0907_BlankeLinjerPage.h"

namespace {

constexpr unsigned kCaption = 23148;
constexpr unsigned kTemplateExt = 27200, kTemplateFilter = 27201;
constexpr unsigned kStandardNotSaved = 27202, kTemplateNotSaved = 27203;
constexpr unsigned kFirstFontName = 27312, kFirstBlankName = 27328;
constexpr int kFontNames = 12, kBlankNames = 7;

// Page 1.
constexpr int kPrefix = 23008, kFirstPage = 23009, kMargins[4] = {23014, 23015, 23016, 23017},
              kPen = 23027, kPageFrame = 23025, kFigureFrame = 23026;
constexpr int kLoadStandard = 23019, kSaveStandard = 23020, kLoadTemplate = 23021,
              kSaveTemplate = 23022;
// Pages 6 and 7.
constexpr int kFontList = 23088, kSample = 23089, kEditFont = 23090;
constexpr int kBlankList = 23104, kBlankCount = 23105;

// The cast is unchecked: the page must sit in a sheet whose info is a CVxSideOppsettInfo, which is
// what the constructor of CSideOppsettSheet creates.
CVxSideOppsettInfo* LayoutOf(const CVxPropertyPage& page) {
    return static_cast<CVxSideOppsettInfo*>(page.GetInfo());
}

// Null when the id has no control or the control is not a CVxEdit, so callers test the result.
CVxEdit* EditOf(CVxDialog& page, int id) {
    return dynamic_cast<CVxEdit*>(page.GetFormData().FindControl(id));
}

// A number edit of the page: at most `length` characters, its format and range.
void SetUpNumber(CVxDialog& page, int id, int length, const char* format, double min, double max) {
    // The length limit belongs to the Qt line edit, while format and range belong to the CVxEdit
    // data, so the control is looked up in two ways. For a margin, five characters just hold the
    // largest value, "999.0".
    if (auto* line = qobject_cast<QLineEdit*>(page.GetDlgItem(id))) line->setMaxLength(length);
    CVxEdit* edit = EditOf(page, id);
    if (edit == nullptr) return;
    CVxEditData& data = edit->GetEditData();
    data.SetFormat(format);
    if (CVxMinMaxData* limits = data.GetLimits()) {
        limits->SetMin(min);
        limits->SetMax(max);
        // Assigned, not added: both bounds apply and any other flag set before is dropped.
        limits->m_flags = CVxMinMaxData::hasMin | CVxMinMaxData::hasMax;
    }
}

// Line breaks as the text edits show them.
std::string Normalised(std::string text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A "\r\n" pair and a lone '\r' each become one '\n', so "a\r\nb\rc" gives "a\nb\nc"; a
        // '\n' by itself passes through unchanged.
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

// ---- the sheet ----

CSideOppsettSheet::CSideOppsettSheet(QWidget* parent) : CVxPropertySheet(kCaption, parent) {
    m_pInfo = std::make_unique<CVxSideOppsettInfo>();
}

CSideOppsettSheet::~CSideOppsettSheet() = default;

// The seven pages are added whatever the base call returns; its result is just passed on to the
// caller.
bool CSideOppsettSheet::AddPages(bool load) {
    const bool loaded = CVxPropertySheet::AddPages(load);
    AddPage(std::make_unique<CSideOppsettPage>());
    AddPage(std::make_unique<CForsteSidePage>());
    AddPage(std::make_unique<CSisteSidePage>());
    AddPage(std::make_unique<CToppTekstPage>());
    AddPage(std::make_unique<CBunnTekstPage>());
    AddPage(std::make_unique<CSkriftPage>());
    AddPage(std::make_unique<CBlankeLinjerPage>());
    return loaded;
}

// The sheet gets its document before the pages are added with loading on. Leaving the dialog other
// than by OK returns before SaveInfo.
bool CSideOppsettSheet::Run(CPxtDocument& document, QWidget* parent) {
    CSideOppsettSheet sheet(parent);
    sheet.SetDocument(&document);
    sheet.AddPages(true);
    if (sheet.DoModal() != IDOK) return false;
    sheet.SaveInfo();
    return true;
}

// ---- what the report pages share ----

void CSideOppsettPageBase::LoadFromInfo() {
    // Fills the page's working values and leaves the controls alone; UpdateData(false) has to
    // follow before the user sees them.
    CUtskriftPropPage::LoadFromInfo();
    m_flags = Info()->m_flags;
    for (const auto& [id, member] : m_textIds) m_texts[id] = Info()->*member;
}

void CSideOppsettPageBase::SaveToInfo() {
    // Writes just the bits that have a box on this page. Each page holds its own copy of the whole
    // flags word, so storing m_flags whole would put back old values of bits that another page has
    // changed.
    for (const auto& [id, bit] : m_flagBoxes) Info()->SetFlag(bit, (m_flags & bit) != 0);
    for (const auto& [id, member] : m_textIds) Info()->*member = m_texts[id];
}

// A box may be listed for several controls; sorting and removing duplicates connects it once, so
// one toggle runs ApplyEnables once.
void CSideOppsettPageBase::InitControls() {
    std::vector<int> boxes;
    for (const auto& e : m_enables) boxes.push_back(e.first);
    std::sort(boxes.begin(), boxes.end());
    boxes.erase(std::unique(boxes.begin(), boxes.end()), boxes.end());
    for (int id : boxes)
        if (auto* box = qobject_cast<QCheckBox*>(GetDlgItem(id)))
            connect(box, &QCheckBox::toggled, this, [this] { ApplyEnables(); });
}

void CSideOppsettPageBase::OnPageActivated() {
    ApplyEnables();
}

// Collects the answer for each control before touching it, since one control may depend on several
// boxes. With the page frame checked and the figure frame not, the pen edit gets true || false and
// stays enabled; setting it pair by pair would let the last box decide.
void CSideOppsettPageBase::ApplyEnables() {
    std::map<int, bool> enabled;
    for (const auto& [boxId, id] : m_enables) {
        auto* box = qobject_cast<QCheckBox*>(GetDlgItem(boxId));
        // A control's first entry starts as false in the map, and a box that is not found counts
        // as unchecked.
        enabled[id] = enabled[id] || (box != nullptr && box->isChecked());
    }
    for (const auto& [id, on] : enabled)
        if (QWidget* control = GetDlgItem(id)) control->setEnabled(on);
}

// Runs in both directions over the registered boxes and texts: saving reads the controls into
// m_flags and m_texts, otherwise they are shown. A box that is not found leaves its bit as it was.
void CSideOppsettPageBase::UpdateData(bool saving) {
    for (const auto& [id, bit] : m_flagBoxes) {
        auto* box = qobject_cast<QCheckBox*>(GetDlgItem(id));
        if (box == nullptr) continue;
        if (saving)
            m_flags = box->isChecked() ? (m_flags | bit) : (m_flags & ~bit);
        else
            box->setChecked((m_flags & bit) != 0);
    }
    for (const auto& [id, member] : m_textIds) {
        QWidget* control = GetDlgItem(id);
        std::string& text = m_texts[id];
        if (auto* line = qobject_cast<QLineEdit*>(control)) {
            if (saving)
                text = line->text().toStdString();
            else
                line->setText(QString::fromStdString(text));
        } else if (auto* lines = qobject_cast<QPlainTextEdit*>(control)) {
            if (!saving) {
                lines->setPlainText(QString::fromStdString(Normalised(text)));
                continue;
            }
            // The stored line breaks stay as they were when the text itself did not change.
            const std::string typed = lines->toPlainText().toStdString();
            // A stored "a\r\nb" is shown as "a\nb"; if that comes back untouched, the "\r\n" is
            // kept. Once the text is edited, it is stored with the '\n' breaks of the control.
            if (typed != Normalised(text)) text = typed;
        }
    }
}

// ---- page 1 ----

CSideOppsettPage::CSideOppsettPage() : CSideOppsettPageBase(901) {
    // The ui object may go at the end of the constructor: setupUi makes the widgets children of
    // the page, and they are found by id from then on.
    Ui::SideOppsettPage ui;
    ui.setupUi(this);
    AddText(kPrefix, &CVxSideOppsettInfo::m_prefix);
    // Boxes 23010 to 23013 stand for bits 1, 2, 4 and 8; i = 2 ties box 23012 to bit 4.
    for (int i = 0; i < 4; ++i) AddFlag(23010 + i, 1 << i);
    AddFlag(kPageFrame, VXRF_PAGE_FRAME);
    AddFlag(kFigureFrame, VXRF_FIGURE_FRAME);
    // Two rules for one edit: either frame is enough to enable the pen width.
    AddEnable(kPageFrame, kPen);
    AddEnable(kFigureFrame, kPen);
}

CSideOppsettPage::~CSideOppsettPage() = default;

void CSideOppsettPage::InitControls() {
    CSideOppsettPageBase::InitControls();
    SetUpNumber(*this, kFirstPage, 3, "%i", 0, 999);
    for (int id : kMargins) SetUpNumber(*this, id, 5, "%.1f", 0, 999.0);
    SetUpNumber(*this, kPen, 4, "%.2f", 0, 10.0);
    const std::pair<int, void (CSideOppsettPage::*)()> buttons[] = {
        {kLoadStandard, &CSideOppsettPage::OnLoadStandard},
        {kSaveStandard, &CSideOppsettPage::OnSaveStandard},
        {kLoadTemplate, &CSideOppsettPage::OnLoadTemplate},
        {kSaveTemplate, &CSideOppsettPage::OnSaveTemplate}};
    // The handler is captured by value because the table is local and gone by the time a button is
    // clicked.
    for (const auto& [id, handler] : buttons)
        if (auto* button = qobject_cast<QPushButton*>(GetDlgItem(id)))
            connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
}

void CSideOppsettPage::LoadFromInfo() {
    CSideOppsettPageBase::LoadFromInfo();
    const CVxSideOppsettInfo& info = *Info();
    m_firstPage = info.m_firstPage;
    // The order top, bottom, left, right is that of the ids in kMargins, and SaveToInfo must use
    // the same one.
    m_margins[0] = info.m_top;
    m_margins[1] = info.m_bottom;
    m_margins[2] = info.m_left;
    m_margins[3] = info.m_right;
    m_pen = info.m_pen;
}

void CSideOppsettPage::SaveToInfo() {
    CSideOppsettPageBase::SaveToInfo();
    CVxSideOppsettInfo& info = *Info();
    info.m_firstPage = m_firstPage;
    info.m_top = m_margins[0];
    info.m_bottom = m_margins[1];
    info.m_left = m_margins[2];
    info.m_right = m_margins[3];
    info.m_pen = m_pen;
}

// The number edits are filled here and not by UpdateData, so showing the whole page takes both
// calls.
void CSideOppsettPage::OnPageActivated() {
    if (CVxEdit* edit = EditOf(*this, kFirstPage)) edit->SetIntText(m_firstPage);
    for (int i = 0; i < 4; ++i) ExchangeEditFloat(false, kMargins[i], m_margins[i]);
    ExchangeEditFloat(false, kPen, m_pen);
    CSideOppsettPageBase::OnPageActivated();
}

void CSideOppsettPage::OnPageDeactivating() {
    if (CVxEdit* edit = EditOf(*this, kFirstPage)) {
        int first = 0;
        if (edit->GetIntValue(first)) m_firstPage = first;
    }
    for (int i = 0; i < 4; ++i) {
        // Reads into a copy, so that a failed read cannot disturb the stored margin.
        float margin = m_margins[i];
        if (ExchangeEditFloat(true, kMargins[i], margin)) m_margins[i] = margin;
    }
    float pen = m_pen;
    if (ExchangeEditFloat(true, kPen, pen)) m_pen = pen;
}

// Boxes and texts come in through UpdateData, numbers through OnPageDeactivating; both must run
// before SaveToInfo, or the info would get the values from before the user's edits.
void CSideOppsettPage::TakeControls() {
    UpdateData(true);
    OnPageDeactivating();
    SaveToInfo();
}

// The reverse of TakeControls: whatever was typed on the page and not yet taken into the info is
// lost.
void CSideOppsettPage::Reload() {
    LoadFromInfo();
    UpdateData(false);
    OnPageActivated();
}

void CSideOppsettPage::OnLoadStandard() {
    const CProjectIniFile standard;
    Info()->LoadFromSettings(standard);
    Reload();
}

// The controls are taken first, so that the standard layout gets what is on the page now, not what
// was last loaded.
void CSideOppsettPage::OnSaveStandard() {
    TakeControls();
    CProjectIniFile standard;
    if (!Info()->SaveToSettings(standard)) VxMessageBoxId(kStandardNotSaved, MB_OK | MB_ICONSTOP);
}

namespace {

// Serves both opening and saving. The extension resource is expected without a dot: a text "abc"
// would give the default extension ".abc" and the initial pattern "*.abc".
VxFileRequest TemplateRequest(bool open) {
    VxFileRequest request;
    request.open = open;
    request.filter = LoadString(kTemplateFilter);
    request.defaultExt = "." + LoadString(kTemplateExt);
    request.initialPath = "*." + LoadString(kTemplateExt);
    return request;
}

}  // namespace

void CSideOppsettPage::OnLoadTemplate() {
    const std::optional<std::string> path = CommonDialogs().ChooseFile(TemplateRequest(true));
    // Cancelling the file dialog leaves both the info and the page as they were.
    if (!path) return;
    CPxtProject project(*path);
    Info()->LoadFromSettings(project.GetStore());
    Reload();
}

void CSideOppsettPage::OnSaveTemplate() {
    // Done before the file is chosen, so the info keeps the typed values even when the user then
    // cancels.
    TakeControls();
    const std::optional<std::string> path = CommonDialogs().ChooseFile(TemplateRequest(false));
    if (!path) return;
    CPxtProject project(*path);
    // Both steps are tried; either failing means the file does not hold the layout.
    const bool saved = project.Save();
    // SaveToSettings stands on the left of && so that it runs even when Save has failed; with the
    // operands swapped it would be skipped.
    if (!(Info()->SaveToSettings(project.GetStore()) && saved))
        VxMessageBox(VxFormat(LoadString(kTemplateNotSaved), *path), MB_OK | MB_ICONSTOP);
}

// ---- pages 2 to 5 ----

CForsteSidePage::CForsteSidePage() : CSideOppsettPageBase(902) {
    Ui::ForsteSidePage ui;
    ui.setupUi(this);
    const std::pair<int, std::int32_t> flags[] = {
        {23044, VXRF_FIRST_FIRM},      {23050, VXRF_FIRST_ADDRESS}, {23045, VXRF_FIRST_PROJECT},
        {23047, VXRF_FIRST_DOCUMENT},  {23040, VXRF_FIRST_DATE},    {23048, VXRF_FIRST_TIME},
        {23042, VXRF_FIRST_SIGNATURE}, {23051, VXRF_FIRST_PROGRAM}, {23052, VXRF_FIRST_DOCUMENTID}};
    for (const auto& [id, bit] : flags) AddFlag(id, bit);
    AddText(23046, &CVxSideOppsettInfo::m_frontProject);
    AddText(23049, &CVxSideOppsettInfo::m_frontDocument);
    AddText(23043, &CVxSideOppsettInfo::m_signature);
    // Just these three boxes have a text of their own. Unchecking one disables its edit but does
    // not empty it: UpdateData still reads the text, so it is there when the box is checked again.
    AddEnable(23045, 23046);
    AddEnable(23047, 23049);
    AddEnable(23042, 23043);
}

CForsteSidePage::~CForsteSidePage() = default;

CSisteSidePage::CSisteSidePage() : CSideOppsettPageBase(903) {
    Ui::SisteSidePage ui;
    ui.setupUi(this);
    AddFlag(23137, VXRF_LAST_TEXT);
    AddText(23136, &CVxSideOppsettInfo::m_lastPage);
    AddEnable(23137, 23136);
}

CSisteSidePage::~CSisteSidePage() = default;

CToppTekstPage::CToppTekstPage() : CSideOppsettPageBase(904) {
    Ui::ToppTekstPage ui;
    ui.setupUi(this);
    const std::pair<int, std::int32_t> flags[] = {
        {23065, VXRF_HEAD_PAGENO},  {23066, VXRF_HEAD_DATETIME},    {23058, VXRF_HEAD_FIRM},
        {23059, VXRF_HEAD_PROJECT}, {23056, VXRF_HEAD_DOCUMENT},    {23061, VXRF_HEAD_MODULE},
        {23062, VXRF_HEAD_CHAPTER}, {23063, VXRF_HEAD_LINE_BEFORE}, {23064, VXRF_HEAD_LINE_AFTER}};
    for (const auto& [id, bit] : flags) AddFlag(id, bit);
    AddText(23060, &CVxSideOppsettInfo::m_headerProject);
    AddText(23057, &CVxSideOppsettInfo::m_headerDocument);
    AddEnable(23059, 23060);
    AddEnable(23056, 23057);
}

CToppTekstPage::~CToppTekstPage() = default;

CBunnTekstPage::CBunnTekstPage() : CSideOppsettPageBase(905) {
    Ui::BunnTekstPage ui;
    ui.setupUi(this);
    const std::pair<int, std::int32_t> flags[] = {{23072, VXRF_FOOT_TEXT},
                                                  {23074, VXRF_FOOT_LINE_BEFORE},
                                                  {23075, VXRF_FOOT_LINE_AFTER},
                                                  {23076, VXRF_FOOT_DOCUMENTID}};
    for (const auto& [id, bit] : flags) AddFlag(id, bit);
    AddText(23073, &CVxSideOppsettInfo::m_footer);
    AddEnable(23072, 23073);
}

CBunnTekstPage::~CBunnTekstPage() = default;

// ---- page 6, fonts ----

CSkriftPage::CSkriftPage() : CUtskriftPropPage(906) {
    Ui::SkriftPage ui;
    ui.setupUi(this);
}

CSkriftPage::~CSkriftPage() = default;

// Callers use the result unchecked, so the form must contain a QListWidget under this id.
QListWidget* CSkriftPage::List() const {
    return qobject_cast<QListWidget*>(GetDlgItem(kFontList));
}

void CSkriftPage::InitControls() {
    // Takes the smaller of the known names and the fonts in the layout, so each row has both. Row
    // i is name 27312 + i and entry i of m_fonts; the twelfth row, 11, is name 27323.
    const int count = std::min(kFontNames, static_cast<int>(LayoutOf(*this)->m_fonts.size()));
    for (int i = 0; i < count; ++i)
        List()->addItem(QString::fromStdString(LoadString(kFirstFontName + unsigned(i))));
    // Connected after the list is filled, so filling it does not call the handler.
    connect(List(), &QListWidget::currentRowChanged, this, [this] { DrawSample(); });
    connect(List(), &QListWidget::itemDoubleClicked, this, [this] { OnEditFont(); });
    if (auto* button = qobject_cast<QPushButton*>(GetDlgItem(kEditFont)))
        connect(button, &QPushButton::clicked, this, [this] { OnEditFont(); });
}

void CSkriftPage::LoadFromInfo() {
    CUtskriftPropPage::LoadFromInfo();
    m_fonts = LayoutOf(*this)->m_fonts;
}

// Hands the fonts over and empties the page's copy. LoadFromInfo must run before the page is used
// or saved again; until then editing and drawing stop at their range checks.
void CSkriftPage::SaveToInfo() {
    LayoutOf(*this)->m_fonts = m_fonts;
    m_fonts.clear();
}

void CSkriftPage::OnPageActivated() {
    List()->setCurrentRow(0);
    // Called explicitly because setCurrentRow signals nothing when row 0 is already current, and
    // the sample would then stay as it was.
    DrawSample();
}

void CSkriftPage::OnEditFont() {
    const int row = List()->currentRow();
    // The row is -1 when nothing is selected.
    if (row < 0 || row >= static_cast<int>(m_fonts.size())) return;
    VxReportFont& entry = m_fonts[static_cast<std::size_t>(row)];
    VxFontChoice initial{entry.font, entry.size, static_cast<unsigned>(entry.colour)};
    const std::optional<VxFontChoice> chosen = CommonDialogs().ChooseFontAndColour(initial);
    if (!chosen) return;
    // The choice goes into the working copy; the info gets it at SaveToInfo.
    entry.font = chosen->font;
    entry.size = chosen->size;
    entry.colour = static_cast<long>(chosen->colour);
    DrawSample();
}

void CSkriftPage::DrawSample() {
    auto* sample = qobject_cast<QLabel*>(GetDlgItem(kSample));
    const int row = List()->currentRow();
    if (sample == nullptr || row < 0 || row >= static_cast<int>(m_fonts.size())) return;
    // Drawn to the size inside the label's frame, so the picture fills it without being cut off.
    sample->setPixmap(DrawReportFontSample(m_fonts[static_cast<std::size_t>(row)],
                                           sample->contentsRect().size()));
}

// ---- page 7, blank lines ----

CBlankeLinjerPage::CBlankeLinjerPage() : CUtskriftPropPage(907) {
    Ui::BlankeLinjerPage ui;
    ui.setupUi(this);
}

CBlankeLinjerPage::~CBlankeLinjerPage() = default;

QListWidget* CBlankeLinjerPage::List() const {
    return qobject_cast<QListWidget*>(GetDlgItem(kBlankList));
}

void CBlankeLinjerPage::InitControls() {
    // As with the fonts, row i is both name 27328 + i and entry i of the counts.
    const int count = std::min(kBlankNames, static_cast<int>(LayoutOf(*this)->m_blankLines.size()));
    for (int i = 0; i < count; ++i)
        List()->addItem(QString::fromStdString(LoadString(kFirstBlankName + unsigned(i))));
    SetUpNumber(*this, kBlankCount, 2, "%i", 0, 99);
    // The order matters: StoreCount still needs the old m_row. Going from row 2 to row 5 with 3
    // typed stores 3 in entry 2, then switches the row and shows entry 5.
    connect(List(), &QListWidget::currentRowChanged, this, [this](int row) {
        StoreCount();
        m_row = row;
        ShowCount();
    });
    connect(List(), &QListWidget::itemDoubleClicked, this, [this] {
        if (QWidget* edit = GetDlgItem(kBlankCount)) edit->setFocus(Qt::OtherFocusReason);
    });
    // Also stores on Enter or when the edit loses focus. A row change right after finds the text
    // equal to m_shown and stores nothing more.
    if (auto* line = qobject_cast<QLineEdit*>(GetDlgItem(kBlankCount)))
        connect(line, &QLineEdit::editingFinished, this, [this] { StoreCount(); });
}

void CBlankeLinjerPage::LoadFromInfo() {
    CUtskriftPropPage::LoadFromInfo();
    m_counts = LayoutOf(*this)->m_blankLines;
}

// Empties the counts after handing them over, so a LoadFromInfo is needed before the next save.
void CBlankeLinjerPage::SaveToInfo() {
    LayoutOf(*this)->m_blankLines = m_counts;
    m_counts.clear();
}

void CBlankeLinjerPage::OnPageActivated() {
    // With no row set, the StoreCount inside the row handler does nothing, so text left in the
    // edit cannot land in an entry.
    m_row = -1;
    List()->setCurrentRow(0);
    if (m_row != 0) {  // the row was selected already: no change was signalled
        m_row = 0;
        ShowCount();
    }
}

// Leaving the page changes no row, so the count being typed has to be stored here.
void CBlankeLinjerPage::OnPageDeactivating() {
    StoreCount();
}

void CBlankeLinjerPage::ShowCount() {
    CVxEdit* edit = EditOf(*this, kBlankCount);
    if (edit == nullptr || m_row < 0 || m_row >= static_cast<int>(m_counts.size())) return;
    edit->SetIntText(m_counts[static_cast<std::size_t>(m_row)]);
    // Remembers the text as the edit formatted it, not the number, so that StoreCount can tell
    // whether the user changed it.
    m_shown = edit->GetLineEdit()->text().toStdString();
}

void CBlankeLinjerPage::StoreCount() {
    CVxEdit* edit = EditOf(*this, kBlankCount);
    if (edit == nullptr || m_row < 0 || m_row >= static_cast<int>(m_counts.size())) return;
    const std::string text = edit->GetLineEdit()->text().toStdString();
    // Unchanged text is not read back, so a stored count outside the edit's range survives being
    // shown.
    if (text == m_shown) return;
    int count = 0;
    // Text that does not read as a number leaves both the count and m_shown alone, so the next
    // call tries again.
    if (!edit->GetIntValue(count)) return;
    m_counts[static_cast<std::size_t>(m_row)] = static_cast<std::int16_t>(count);
    m_shown = text;
}
