/*
 * Keeps one page at a time active behind the tabs, so that a page's values reach the shared info
 * when that page is left. Pages are added first; OnInitDialog then prepares them all and activates
 * the first, and later changes arrive through OnTabChanged, whether they come from a click or from
 * SetActivePage. m_active is the page last activated, while the tab widget may already show
 * another. m_switching marks tab changes the sheet makes itself, which must neither leave nor
 * activate a page.
 */
#include "framework/output/qt/VxPropertySheet.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "framework/output/qt/VxPropertyPage.h"
#include "platform/strings.h"

CVxPropertySheet::CVxPropertySheet(unsigned captionId, QWidget* parent)
    : CVxTemplateDialog(0, parent), m_tabs(new QTabWidget(this)), m_buttons(nullptr) {
    if (captionId != 0) setWindowTitle(QString::fromStdString(LoadString(captionId)));
    // One row of tabs that scrolls, never stacked rows.
    m_tabs->setUsesScrollButtons(true);
    m_tabs->tabBar()->setExpanding(false);
    m_tabs->setElideMode(Qt::ElideNone);
    auto* ok = new QPushButton("OK", this);
    ok->setProperty("vxId", 1);
    ok->setDefault(true);
    auto* cancel = new QPushButton("Avbryt", this);
    cancel->setProperty("vxId", 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(m_tabs);
    outer->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &CVxPropertySheet::accept);
    connect(cancel, &QPushButton::clicked, this, &CVxPropertySheet::reject);
    connect(m_tabs, &QTabWidget::currentChanged, this, &CVxPropertySheet::OnTabChanged);
}

CVxPropertySheet::~CVxPropertySheet() {
    // The pages go before the info they point at.
    m_switching = true;
    // Deleting the current page makes the tab widget choose another and signal it; with the flag
    // set, OnTabChanged doesn't reach for a page already deleted.
    for (CVxPropertyPage* page : m_pages) delete page;
    m_pages.clear();
}

void CVxPropertySheet::SetDocument(CVxDocument* document) {
    if (m_pInfo) m_pInfo->SetDocument(document);
}

bool CVxPropertySheet::AddPages(bool load) {
    m_loadFlag = load;
    return m_pInfo ? m_pInfo->Attach(this, load) : false;
}

bool CVxPropertySheet::SaveInfo() {
    return m_pInfo ? m_pInfo->Save() : false;
}

void CVxPropertySheet::AddPage(std::unique_ptr<CVxPropertyPage> page) {
    page->SetInfo(m_pInfo.get());
    CVxPropertyPage* added = page.release();
    m_pages.push_back(added);
    // The first tab added becomes current and signals it, too early for a page that InitPage
    // hasn't set up.
    m_switching = true;
    m_tabs->addTab(added, added->windowTitle());
    m_switching = false;
}

CVxPropertyPage* CVxPropertySheet::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<std::size_t>(index)]
                                                : nullptr;
}

CVxPropertyPage* CVxPropertySheet::GetActivePage() const {
    return GetPage(m_active);
}

bool CVxPropertySheet::OnInitDialog() {
    for (CVxPropertyPage* page : m_pages) page->InitPage();
    if (!m_pages.empty()) {
        m_switching = true;
        m_tabs->setCurrentIndex(0);
        m_switching = false;
        // The first tab is normally current already and signals nothing, so its page is activated
        // by hand.
        m_active = 0;
        m_pages.front()->OnSetActive();
    }
    return true;
}

bool CVxPropertySheet::SetActivePage(int index) {
    if (GetPage(index) == nullptr) return false;
    m_tabs->setCurrentIndex(index);
    // OnTabChanged has run by now, so m_active tells the outcome: going from 0 to 2, a refusal
    // leaves it at 0 and the answer is false.
    return m_active == index;
}

void CVxPropertySheet::OnTabChanged(int index) {
    if (m_switching || index == m_active) return;
    // The old page goes first; when it refuses, its tab comes back.
    if (CVxPropertyPage* old = GetActivePage(); old != nullptr && !old->OnKillActive()) {
        m_switching = true;
        m_tabs->setCurrentIndex(m_active);
        m_switching = false;
        return;
    }
    m_active = index;
    if (CVxPropertyPage* page = GetActivePage()) page->OnSetActive();
}

void CVxPropertySheet::accept() {
    if (CVxPropertyPage* page = GetActivePage(); page != nullptr && !page->OnKillActive()) return;
    CVxTemplateDialog::accept();
}
