/*
 * Takes the name, height and width of a rectangular section and redraws its sketch at each
 * keystroke. The fields are bound to the profile through the info object, but the sketch does not
 * wait for the profile: TakeTypedValues copies the field texts into m_h, m_b and m_name and asks
 * for a repaint, and eventFilter draws from these copies when the picture control's paint event
 * arrives.
 */
#include "timber/qt/Tre_Rekt_InputDialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "framework/output/ClientDCDrawing.h"
#include "framework/output/TegneInfo.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxWinApp.h"
#include "platform/qt/dc_qt.h"
#include "platform/strings.h"
#include "timber/C_Rekt_Tre_Profil.h"
#include "timber/ProLibTextLine.h"
#include "timber/TreProfilInfo_REKT.h"
#include "ui_0428_Tre_Rekt_InputDialog.h"

namespace {

constexpr unsigned kHelpText = 22454;
constexpr int kName = 21732, kHeight = 21700, kWidth = 21704, kPicture = 21552;

float FieldValue(QWidget* field) {
    auto* edit = qobject_cast<QLineEdit*>(field);
    double v = 0.0;
    // A half-typed or empty number must not stop the sketch, so a missing field and an unreadable
    // text both count as 0.
    if (edit == nullptr || !ScanValueField(edit->text().toStdString(), v)) return 0.0f;
    return static_cast<float>(v);
}

}  // namespace

CTre_Rekt_InputDialog::CTre_Rekt_InputDialog(CProLibProfil* profil, CPxtDocument* document,
                                             QWidget* parent)
    : CVxDialog(kTemplateId, false, parent),
      m_ui(std::make_unique<Ui::Tre_Rekt_InputDialog>()),
      m_profil(profil) {
    m_ui->setupUi(this);
    SetDocument(document);
    SetFormTextId(static_cast<int>(kHelpText));
    connect(m_ui->buttons, &QDialogButtonBox::accepted, this, &CTre_Rekt_InputDialog::accept);
    connect(m_ui->buttons, &QDialogButtonBox::rejected, this, &CTre_Rekt_InputDialog::reject);
}

CTre_Rekt_InputDialog::~CTre_Rekt_InputDialog() {
    // The bindings point at m_info and the form's widgets, both of which are destroyed right after
    // this body.
    GetFormData().DetachControls();
}

bool CTre_Rekt_InputDialog::OnInitDialog() {
    CVxDialog::OnInitDialog();
    m_info = std::make_unique<CTreProfilInfo_REKT>(dynamic_cast<C_Rekt_Tre_Profil*>(m_profil));
    GetFormData().AttachControl(kName, m_info.get(), 0);
    GetFormData().AttachControl(kHeight, m_info.get(), 3);
    GetFormData().AttachControl(kWidth, m_info.get(), 4);
    GetFormData().RefreshAllControls();
    // textEdited fires for the user's typing and not for texts set by the program, so the refresh
    // above does not reach TakeTypedValues.
    for (int id : {kName, kHeight, kWidth})
        if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(id)))
            connect(edit, &QLineEdit::textEdited, this, [this] { TakeTypedValues(); });
    if (QWidget* picture = GetDlgItem(kPicture)) picture->installEventFilter(this);
    // First fill of the sketch values from the stored ones, needed because no edit signal has come
    // yet.
    TakeTypedValues();
    return true;
}

void CTre_Rekt_InputDialog::TakeTypedValues() {
    m_h = FieldValue(GetDlgItem(kHeight));
    m_b = FieldValue(GetDlgItem(kWidth));
    if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(kName)))
        m_name = edit->text().toStdString();
    // update() only queues the paint event; the drawing happens later in eventFilter, with the
    // members already set.
    if (QWidget* picture = GetDlgItem(kPicture)) picture->update();
}

bool CTre_Rekt_InputDialog::eventFilter(QObject* watched, QEvent* event) {
    QWidget* picture = GetDlgItem(kPicture);
    // Without a picture control this sends each event on to the base, since the watched object is
    // never null.
    if (watched != picture || event->type() != QEvent::Paint)
        return CVxDialog::eventFilter(watched, event);
    QPainter painter(picture);
    painter.fillRect(picture->rect(), picture->palette().window());
    ++m_paints;
    // Without a profile the picture is just its background. Answering true keeps the control from
    // painting over what was drawn here.
    if (m_profil == nullptr) return true;
    const RECT surface{0, 0, picture->width(), picture->height()};
    // The drawing works in millimetres per device: a logical 96 dpi becomes 96 / 25.4, about 3.78
    // pixels per mm.
    CClientDCDrawing drawing(std::make_unique<CQtDC>(
        painter,
        CDeviceCaps::ForPixelsPerMm(picture->width(), picture->height(),
                                    picture->logicalDpiX() / 25.4, picture->logicalDpiY() / 25.4),
        surface));
    DrawRektSketch(drawing, m_h, m_b);
    DrawRektLabelled(drawing, m_h, m_b, m_name);
    return true;
}

void CTre_Rekt_InputDialog::Install() {
    C_Rekt_Tre_Profil::inputDialogMaker = [](CProLibProfil* profil, CPxtDocument* doc) {
        CVxWinApp* app = CVxWinApp::Get();
        return std::unique_ptr<IProLibProfilDialog>(std::make_unique<CTre_Rekt_InputDialog>(
            profil, doc, app != nullptr ? app->GetMainFrame() : nullptr));
    };
}
