#include "framework/ui/qt/controls/SpinButton.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <cfloat>
#include <cmath>
#include <limits>

#include "framework/ui/qt/controls/VxEdit.h"

namespace {
// The widest range of a numeric edit type.
void TypeRange(int type, double& low, double& high) {
    switch (type) {
        case VXEDIT_INT:
        case VXEDIT_LONG:
            low = std::numeric_limits<std::int32_t>::min();
            high = std::numeric_limits<std::int32_t>::max();
            break;
        case VXEDIT_FLOAT:
            low = -FLT_MAX;
            high = FLT_MAX;
            break;
        default:
            low = -DBL_MAX;
            high = DBL_MAX;
            break;
    }
}
}  // namespace

CSpinButton::CSpinButton(QWidget* parent, int id, int options)
    : CVxDataControl(parent, id), m_options(options) {
    QWidget* w = GetWidget();
    auto* layout = w->layout() != nullptr ? w->layout() : new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_up = new QToolButton(w);
    m_up->setArrowType(Qt::UpArrow);
    m_down = new QToolButton(w);
    m_down->setArrowType(Qt::DownArrow);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    QObject::connect(m_up, &QToolButton::clicked, this, [this] { Step(+1); });
    QObject::connect(m_down, &QToolButton::clicked, this, [this] { Step(-1); });
}

CVxEdit* CSpinButton::GetBuddy() const {
    const int buddy = GetWidget()->property("vxBuddy").toInt();
    QWidget* parent = GetWidget()->parentWidget();
    QWidget* w = buddy != 0 && parent != nullptr ? CVxWnd::FindChildById(parent, buddy) : nullptr;
    return dynamic_cast<CVxEdit*>(CVxWnd::FromWidget(w));
}

bool CSpinButton::SetStep(double step) {
    if (!(step > 0)) return false;
    m_step = step;
    return true;
}

void CSpinButton::Step(int direction) {
    CVxEdit* buddy = GetBuddy();
    if (buddy == nullptr) return;
    QLineEdit* line = buddy->GetLineEdit();
    if (!line->hasFocus()) line->setFocus(Qt::OtherFocusReason);
    CVxEditData& data = buddy->GetEditData();
    // A text buddy has no number to step; a text that does not parse is refused as on leaving
    // the edit: its message, and the edit shows the stored value again.
    if (data.m_type < VXEDIT_INT || data.m_type > VXEDIT_DOUBLE) return;
    double value = 0;
    if (!buddy->ReadNumber(value)) return;
    double low = 0, high = 0;
    TypeRange(data.m_type, low, high);
    if (data.HasMin()) low = data.GetMin();
    if (data.HasMax()) high = data.GetMax();
    // In double, so that an int near its end is tested against the limit before it could wrap.
    const double delta = direction > 0 ? m_step : -m_step;
    double next =
        (m_options & addStep) != 0 ? value + delta : std::floor(value / m_step) * m_step + delta;
    if (direction > 0 && next > high) {
        if ((m_options & wrapAround) == 0) return RefuseKey();
        next = low;
    } else if (direction < 0 && next < low) {
        if ((m_options & wrapAround) == 0) return RefuseKey();
        next = high;
    }
    line->setText(QString::fromStdString(data.Format(next)));
    line->repaint();
    buddy->MarkChanged();
    if ((m_options & commitStep) != 0) buddy->Commit();
}
