#include "programs/jointcalc/ui/ForbFormulaFields.h"

#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QVariant>
#include <QWidget>
#include <string>

#include "framework/data/VxMessageIds.h"
#include "framework/data/VxRecord.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/ui/qt/shell/VxWinApp.h"
#include "platform/strings.h"
#include "programs/jointcalc/engine/ForbCapacityUsed.h"
#include "programs/jointcalc/engine/ForbDataGroups.h"
#include "programs/jointcalc/engine/TreForFellResult.h"

namespace jointcalc {

namespace {

constexpr int kFormulas = 6;
constexpr int kFirstFormulaText = 1696, kFormulaTextStep = 4;
constexpr int kFirstIcon = 2087;
constexpr int kFirstIconId = 250, kLastIconId = 272;
// The formula text ids the icons stand for are the icon ids plus this.
constexpr int kIconToText = 22320;
// "Dette feltet er ikke i bruk": a slot no formula filled.
constexpr std::int32_t kNoFormula = 22570;
// "Dimensjonerende bruddform: minste kapasitet per skjærplan og middel" and "Fv,Rk er interpolert
// mellom tynn og tykk plate".
constexpr unsigned kTextGoverning = 22620, kTextInterpolated = 22705;

// A Windows colour reference 0x00BBGGRR as a colour.
QColor FromColorRef(unsigned c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

QLabel* LabelOf(QWidget* form, int id) {
    for (QLabel* label : form->findChildren<QLabel*>())
        if (label->property("vxId").toInt() == id) return label;
    return nullptr;
}

}  // namespace

QPixmap FormulaIcon(int iconId) {
    if (iconId < kFirstIconId || iconId > kLastIconId) return {};
    QPixmap pixmap(kFormulaIconSize, kFormulaIconSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(1.5, 1.5, kFormulaIconSize - 3, kFormulaIconSize - 3);
    if (iconId == kFirstIconId) {
        // A slot no formula filled.
        p.setPen(QPen(QColor(150, 150, 150), 1.5));
        p.drawRoundedRect(frame, 4, 4);
        p.drawLine(frame.topLeft() + QPointF(6, 6), frame.bottomRight() - QPointF(6, 6));
        return pixmap;
    }
    // The letter and the clause of the formula's text, "Formel (f) i kapittel 8.2.2".
    const QString text =
        QString::fromStdString(LoadString(static_cast<unsigned>(iconId + kIconToText)));
    const QRegularExpressionMatch letter = QRegularExpression(R"(\(([a-z])\))").match(text);
    const QRegularExpressionMatch clause = QRegularExpression(R"((\d+\.\d+\.\d+))").match(text);
    p.setPen(QPen(QColor(0, 64, 128), 1.5));
    p.setBrush(QColor(255, 250, 220));
    p.drawRoundedRect(frame, 4, 4);
    QFont font = p.font();
    font.setPixelSize(15);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(0, 2, kFormulaIconSize, 19), Qt::AlignCenter,
               letter.hasMatch() ? "(" + letter.captured(1) + ")" : QString::number(iconId));
    font.setPixelSize(8);
    font.setBold(false);
    p.setFont(font);
    p.drawText(QRectF(0, 19, kFormulaIconSize, 10), Qt::AlignCenter,
               clause.hasMatch() ? clause.captured(1) : QString());
    return pixmap;
}

void ShowFormulas(QWidget* form, CVxSpreadInfo& info, int firstSpread) {
    bool shown[kFormulas] = {};
    for (int i = 0; i < kFormulas; ++i) {
        // Only while the results are valid, as the form's fields show them.
        int column = -1;
        CVxRecord* record = info.GetCellRecord(firstSpread + 3 * i, 0, column);
        std::int32_t formula = 0;
        const bool known = record != nullptr && record->IsColumnAvailable(column) &&
                           info.GetInt(formula, firstSpread + 3 * i, 0) && formula > 0 &&
                           HasString(static_cast<unsigned>(formula));
        shown[i] = known && formula != kNoFormula;
        if (QLabel* text = LabelOf(form, kFirstFormulaText + kFormulaTextStep * i))
            text->setText(known ? QString::fromStdString(LoadString(static_cast<unsigned>(formula)))
                                : QString());
        if (QLabel* icon = LabelOf(form, kFirstIcon + i)) {
            const int id = known ? FormulaIconId(formula) : 0;
            icon->setPixmap(FormulaIcon(id));
            icon->setProperty("vxIconId", id);
        }
    }
    // The governing mode, whose capacity is Fv,Rk: the weakest mode that applies, or between a
    // thin and a thick steel plate the weakest of each, Fv,Rk lying between them.
    Forb::ForbGoverning governing;
    int column = -1;
    auto* common = dynamic_cast<CTreForFellResult*>(info.GetCellRecord(firstSpread, 0, column));
    bool any = false;
    for (bool s : shown) any = any || s;
    if (common != nullptr && any) governing = Forb::FindGoverning(*common);
    const std::string why = governing.interpolated ? LoadString(kTextInterpolated) + ": " +
                                                         Forb::GoverningText(*common, governing)
                                                   : LoadString(kTextGoverning);
    const CVxWinApp* app = CVxWinApp::Get();
    const QColor mark = FromColorRef(app != nullptr ? app->GetMarkColour() : 0xFF7FFF);
    for (int i = 0; i < kFormulas; ++i) {
        QLabel* text = LabelOf(form, kFirstFormulaText + kFormulaTextStep * i);
        if (text == nullptr) continue;
        const bool on =
            i == governing.slot ||
            (governing.interpolated && (i == governing.thinSlot || i == governing.thickSlot));
        text->setProperty("vxGoverning", on);
        QFont font = text->font();
        font.setBold(on);
        text->setFont(font);
        text->setAutoFillBackground(on);
        QPalette palette = text->palette();
        palette.setColor(QPalette::Window, on ? mark : form->palette().color(QPalette::Window));
        text->setPalette(palette);
        text->setToolTip(on ? QString::fromStdString(why) : QString());
    }
}

bool FormulasMayHaveChanged(unsigned message) {
    switch (message) {
        case WM_VX_REFRESH:
        case WM_VX_DATACHANGED:
        case WM_VX_CALCEND:
        case WM_VX_UNDONE:
        case WM_VX_ENDUPDATE:
        case WM_VX_DOCFLAGS:
        case WM_VX_VALIDITYCHANGED:
            return true;
        default:
            return false;
    }
}

}  // namespace jointcalc
