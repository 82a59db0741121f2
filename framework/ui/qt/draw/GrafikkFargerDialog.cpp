/*
 * Edits a working copy of the application's colours. OnInitDialog fills the copy and adds one list
 * row for each colour, so a row number is also the index into m_colours. The handlers change only
 * the copy and repaint the swatch, and accept hands it to the application before the dialog
 * closes.
 */
#include "framework/ui/qt/draw/GrafikkFargerDialog.h"

#include <QListWidget>

#include "framework/ui/qt/shell/PxtWinApp.h"
#include "platform/commondialog.h"
#include "platform/gdi.h"
#include "platform/strings.h"
#include "ui_0910_GrafikkFargerDialog.h"

CGrafikkFargerDialog::CGrafikkFargerDialog(CPxtWinApp& app, QWidget* parent)
    : CVxDialog(910, false, parent), m_app(app), m_ui(std::make_unique<Ui::GrafikkFargerDialog>()) {
    m_ui->setupUi(this);
    connect(m_ui->graphicElementsList, &QListWidget::currentRowChanged, this,
            &CGrafikkFargerDialog::ShowSwatch);
    connect(m_ui->graphicElementsList, &QListWidget::itemDoubleClicked, this,
            &CGrafikkFargerDialog::EditSelectedColour);
    connect(m_ui->editColourButton, &QPushButton::clicked, this,
            &CGrafikkFargerDialog::EditSelectedColour);
}

CGrafikkFargerDialog::~CGrafikkFargerDialog() = default;

bool CGrafikkFargerDialog::OnInitDialog() {
    CVxDialog::OnInitDialog();
    m_colours = m_app.GetColourTable();
    // The names are consecutive strings: with a first id of 5088, row 2 shows string 5090.
    for (std::size_t i = 0; i < m_colours.size(); ++i)
        m_ui->graphicElementsList->addItem(
            QString::fromStdString(LoadString(m_app.GetFirstColourNameId() + unsigned(i))));
    if (!m_colours.empty()) m_ui->graphicElementsList->setCurrentRow(0);
    // An empty table selects no row and so sends no row change; this call still gives the swatch
    // its neutral colour.
    ShowSwatch();
    return true;
}

void CGrafikkFargerDialog::ShowSwatch() {
    const int row = m_ui->graphicElementsList->currentRow();
    QPalette palette = m_ui->colourSwatch->palette();
    if (row >= 0 && row < int(m_colours.size())) {
        // Red is in the lowest byte: 0x00004080 gives red 128, green 64 and blue 0.
        const unsigned c = m_colours[std::size_t(row)];
        palette.setColor(QPalette::Window, QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
    } else {
        palette.setColor(QPalette::Window, this->palette().color(QPalette::Window));
    }
    m_ui->colourSwatch->setPalette(palette);
}

void CGrafikkFargerDialog::EditSelectedColour() {
    const int row = m_ui->graphicElementsList->currentRow();
    if (row < 0 || row >= int(m_colours.size())) return;
    // An empty answer from the colour dialog leaves the working colour as it was.
    if (auto chosen = CommonDialogs().ChooseColour(m_colours[std::size_t(row)])) {
        m_colours[std::size_t(row)] = *chosen;
        ShowSwatch();
    }
}

void CGrafikkFargerDialog::accept() {
    // The table is set before saving, because SaveColours is given no colours itself.
    m_app.SetColourTable(m_colours);
    m_app.SaveColours();
    CVxDialog::accept();
}
