/*
 * Asks, before a calculation, for two settings of the run record and ticks the results that are
 * still valid. Ask gives the dialog its document before showing it, because OnInitDialog reads the
 * valid results from there. The boxes are bound to the record but write only on OK.
 */
#include "beam/ui/qt/BjeBerDial.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "beam/ui/BjelkeDocument.h"
#include "framework/data/ResultKind.h"
#include "framework/data/VxApp.h"
#include "framework/data/VxRecord.h"
#include "framework/ui/VxHost.h"
#include "platform/messagebox.h"
#include "ui_0220_StaBjeBerDial.h"

namespace {
constexpr int kStaticsMark = 2158;
constexpr int kDeflectionsMark = 2159;
constexpr int kMarkSize = 16;
}  // namespace

// The tick scales with the size: at 16 it runs from about (3.5, 8.3) through (6.7, 11.8) to (12.8,
// 4.2) with a pen 2 wide. With neither flag set the result is a transparent picture, not a null
// one.
QPixmap DrawCheckMark(int size, bool checked, bool framed) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    if (framed) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(1.5, 1.5, s - 3, s - 3));
    }
    if (checked) {
        QPainterPath tick;
        tick.moveTo(s * 0.22, s * 0.52);
        tick.lineTo(s * 0.42, s * 0.74);
        tick.lineTo(s * 0.80, s * 0.26);
        painter.setPen(QPen(Qt::black, s / 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick);
    }
    return pixmap;
}

CBjeBerDial::CBjeBerDial(int templateId, QWidget* parent)
    : CBjelkeDialog(templateId, false, parent) {
    // The boxes write nothing until OK commits them all.
    GetFormData().SetFlag(VX_HOST_WRITEBLOCKED, true);
}

CStaBjeBerDial::CStaBjeBerDial(QWidget* parent)
    : CBjeBerDial(220, parent), m_ui(std::make_unique<Ui::StaBjeBerDial>()) {
    m_ui->setupUi(this);
}

// The controls let go of the binding before it goes.
CStaBjeBerDial::~CStaBjeBerDial() {
    GetFormData().DetachControls();
}

bool CStaBjeBerDial::OnInitDialog() {
    if (!CBjeBerDial::OnInitDialog()) return false;
    UpdateCheckMarks();
    return true;
}

void CStaBjeBerDial::BindControls() {
    // The record is set as the source before the two boxes are attached to its columns 0 and 1.
    m_info.SetRootSource(GetRunRecord());
    GetFormData().AttachControl(1664, &m_info, 0);
    GetFormData().AttachControl(1668, &m_info, 1);
}

void CStaBjeBerDial::UpdateCheckMarks() {
    auto* doc = dynamic_cast<CPxtDocument*>(GetDocument());
    // Without a document no result counts as valid, and both marks are cleared.
    const int valid = doc != nullptr ? doc->GetValidResults() : 0;
    const std::pair<int, int> marks[] = {{kStaticsMark, kResultStatics},
                                         {kDeflectionsMark, kResultDeflections}};
    for (const auto& [field, kind] : marks) {
        auto* label = qobject_cast<QLabel*>(GetDlgItem(field));
        if (label == nullptr) continue;
        // Cleared first, so a repeated call also removes the mark of a result that is no longer
        // valid. The kinds are bits: with only kResultStatics set, field 2158 gets the tick and
        // 2159 stays empty.
        label->clear();
        if ((valid & kind) != 0) label->setPixmap(DrawCheckMark(kMarkSize, true, false));
    }
}

bool CStaBjeBerDial::ShowsCheckMark(int fieldId) const {
    auto* label = qobject_cast<QLabel*>(GetDlgItem(fieldId));
    // Relies on UpdateCheckMarks leaving a label without a pixmap when its result is not valid; a
    // blank picture would count as a mark.
    return label != nullptr && !label->pixmap().isNull();
}

bool CStaBjeBerDial::Ask(CBjelkeDocument& document) {
    CStaBjeBerDial dialog;
    dialog.SetDocument(&document);
    return dialog.DoModal() == IDOK;
}
