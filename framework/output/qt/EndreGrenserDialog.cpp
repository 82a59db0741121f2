/*
 * Fills the dialog from the descriptor of the cell's column, checks what the user typed and writes
 * it back. The constructor finds descriptor and column type, OnInitDialog shows them, and accept
 * reads the edits, runs the checks and stores. Values travel as doubles between ReadLimits and
 * WriteLimits whatever the column's type, so one set of comparisons serves every numeric kind. A
 * cell without a descriptor leaves m_pColInfo null, and then neither filling nor storing takes
 * place.
 */
#include "framework/output/qt/EndreGrenserDialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <cmath>

#include "framework/data/VxColInfo.h"
#include "framework/data/VxRecord.h"
#include "framework/data/VxRecordInfo.h"
#include "framework/ui/VxEditData.h"
#include "framework/ui/qt/controls/VxEdit.h"
#include "platform/messagebox.h"
#include "ui_0908_EndreGrenserDialog.h"

namespace {

// Each box id is followed by the id of its edit, such as 23124 and 23125 for the user minimum.
constexpr int kFixedMinBox = 23120, kFixedMin = 23121, kFixedMaxBox = 23122, kFixedMax = 23123,
              kUserMinBox = 23124, kUserMin = 23125, kUserMaxBox = 23126, kUserMax = 23127,
              kDefaultBox = 23128, kDefault = 23129;

// The values of a numeric column kind by its type, as doubles (every int, long and float is one).
struct Limits {
    // All five are filled whether or not the column uses them; the VXF flags tell which ones
    // count.
    double fixedMin, fixedMax, userMin, userMax, def;
};

// Types other than int, long and float go through the double getters, and WriteLimits must make
// the same choice. The braces fill Limits by position, so their order has to follow the fields.
Limits ReadLimits(const CVxColInfo& c, int type) {
    switch (type) {
        case VXCOL_INT:
            return {double(c.GetIntDeclaredMin()), double(c.GetIntDeclaredMax()),
                    double(c.GetIntUserMin()), double(c.GetIntUserMax()),
                    double(c.GetIntStoredDefault())};
        case VXCOL_LONG:
            return {double(c.GetLongDeclaredMin()), double(c.GetLongDeclaredMax()),
                    double(c.GetLongUserMin()), double(c.GetLongUserMax()),
                    double(c.GetLongStoredDefault())};
        case VXCOL_FLOAT:
            return {double(c.GetFloatDeclaredMin()), double(c.GetFloatDeclaredMax()),
                    double(c.GetFloatUserMin()), double(c.GetFloatUserMax()),
                    double(c.GetFloatStoredDefault())};
        default:
            return {c.GetDoubleDeclaredMin(), c.GetDoubleDeclaredMax(), c.GetDoubleUserMin(),
                    c.GetDoubleUserMax(), c.GetDoubleStoredDefault()};
    }
}

// Stores the user limits and the default only. The integer casts cut off decimals, so the values
// must have passed AsColumnValue first: a raw 2.9999 would be stored as 2.
void WriteLimits(CVxColInfo& c, int type, double userMin, double userMax, double def) {
    switch (type) {
        case VXCOL_INT:
            c.SetIntUserMin(std::int32_t(userMin));
            c.SetIntUserMax(std::int32_t(userMax));
            c.SetIntDefault(std::int32_t(def));
            break;
        case VXCOL_LONG:
            c.SetLongUserMin(std::int32_t(userMin));
            c.SetLongUserMax(std::int32_t(userMax));
            c.SetLongDefault(std::int32_t(def));
            break;
        case VXCOL_FLOAT:
            c.SetFloatUserMin(float(userMin));
            c.SetFloatUserMax(float(userMax));
            c.SetFloatDefault(float(def));
            break;
        default:
            c.SetDoubleUserMin(userMin);
            c.SetDoubleUserMax(userMax);
            c.SetDoubleDefault(def);
            break;
    }
}

// A value read from an edit as the column's type holds it.
double AsColumnValue(double value, int type) {
    // Rounding to the type comes before the checks so that they compare what will be stored. A
    // typed 0.1 in a float column becomes 0.10000000149, the same double a fixed minimum of 0.1f
    // reads as; unrounded it would count as below that minimum.
    if (type == VXCOL_INT || type == VXCOL_LONG) return std::round(value);
    if (type == VXCOL_FLOAT) return double(float(value));
    return value;
}

}  // namespace

CEndreGrenserDialog::CEndreGrenserDialog(const CVxDataCell& cell, QWidget* parent)
    : CVxDialog(908, true, parent), m_ui(std::make_unique<Ui::EndreGrenserDialog>()), m_cell(cell) {
    m_ui->setupUi(this);
    // m_pColInfo is only set through m_pRecordInfo, so a non-null descriptor implies a non-null
    // record info; accept relies on this.
    if (CVxRecord* record = m_cell.GetRecord()) {
        m_pRecordInfo = record->GetRecordInfo();
        m_type = record->GetColumnType(m_cell.GetColumn());
        if (m_pRecordInfo != nullptr) m_pColInfo = m_pRecordInfo->GetColInfo(m_cell.GetColumn());
    }
}

CEndreGrenserDialog::~CEndreGrenserDialog() = default;

void CEndreGrenserDialog::Install() {
    // Each call builds its own modal dialog for the record and column, and reports true only when
    // OK got through the checks.
    CVxEditData::SetChangeLimitsDialog([](CVxRecord* record, int column) {
        CEndreGrenserDialog dialog(CVxDataCell(record, column));
        return dialog.DoModal() == IDOK;
    });
}

bool CEndreGrenserDialog::OnInitDialog() {
    CVxDialog::OnInitDialog();
    if (m_pColInfo == nullptr) return false;
    // The fixed limits stay disabled for good; ApplyEnables touches the user limits and the
    // default only.
    for (int id : {kFixedMinBox, kFixedMin, kFixedMaxBox, kFixedMax})
        GetDlgItem(id)->setEnabled(false);
    const std::pair<int, std::uint16_t> boxes[] = {{kFixedMinBox, VXF_MIN},
                                                   {kFixedMaxBox, VXF_MAX},
                                                   {kUserMinBox, VXF_USERMIN},
                                                   {kUserMaxBox, VXF_USERMAX},
                                                   {kDefaultBox, VXF_DEFAULT}};
    for (const auto& [id, flag] : boxes)
        static_cast<QCheckBox*>(GetDlgItem(id))->setChecked(m_pColInfo->HasFlag(flag));
    const Limits limits = ReadLimits(*m_pColInfo, m_type);
    const std::pair<int, double> edits[] = {{kFixedMin, limits.fixedMin},
                                            {kFixedMax, limits.fixedMax},
                                            {kUserMin, limits.userMin},
                                            {kUserMax, limits.userMax},
                                            {kDefault, limits.def}};
    // Any value of the column's type may be typed; the column's format shows them.
    const int editType = m_type == VXCOL_INT     ? VXEDIT_INT
                         : m_type == VXCOL_LONG  ? VXEDIT_LONG
                         : m_type == VXCOL_FLOAT ? VXEDIT_FLOAT
                                                 : VXEDIT_DOUBLE;
    // The edit gets its type and format before its text, because data.Format makes the text from
    // them. An empty column format leaves the edit's own format in force.
    for (const auto& [id, value] : edits) {
        auto* edit = dynamic_cast<CVxEdit*>(GetFormData().FindControl(id));
        if (edit == nullptr) continue;
        CVxEditData& data = edit->GetEditData();
        data.EnsureLimits(editType);
        const std::string format = m_pColInfo->GetFormat();
        if (!format.empty()) data.SetFormat(CVxEditData::CheckedFormat(format, editType));
        edit->GetLineEdit()->setText(QString::fromStdString(data.Format(value)));
    }
    // Connected after the boxes got their first states, so filling them does not call the slot;
    // the call below sets the enabled states once.
    for (int id : {kUserMinBox, kUserMaxBox, kDefaultBox})
        connect(static_cast<QCheckBox*>(GetDlgItem(id)), &QCheckBox::toggled, this,
                [this] { ApplyEnables(); });
    ApplyEnables();
    return true;
}

// An edit can be typed in only while its box is ticked. Unticking keeps the text, which accept
// still reads.
void CEndreGrenserDialog::ApplyEnables() {
    for (const auto& [box, edit] :
         {std::pair{kUserMinBox, kUserMin}, std::pair{kUserMaxBox, kUserMax},
          std::pair{kDefaultBox, kDefault}})
        GetDlgItem(edit)->setEnabled(static_cast<QCheckBox*>(GetDlgItem(box))->isChecked());
}

// A missing or refused value puts the focus on the control, so the caller only has to stop.
bool CEndreGrenserDialog::ReadEdit(int id, double& value) {
    auto* edit = dynamic_cast<CVxEdit*>(GetFormData().FindControl(id));
    if (edit == nullptr || !edit->GetDoubleValue(value)) {
        GetDlgItem(id)->setFocus(Qt::OtherFocusReason);
        return false;
    }
    value = AsColumnValue(value, m_type);
    return true;
}

void CEndreGrenserDialog::accept() {
    if (m_pColInfo == nullptr) return;
    // The fixed limits come from the descriptor itself: their texts are rounded by the column's
    // format and would let a user limit past the real one.
    const Limits fixed = ReadLimits(*m_pColInfo, m_type);
    // Small letters are the lower ends and capitals the upper ones: a to A is the fixed range, b
    // to B the user's range, and c the default.
    const double a = fixed.fixedMin, A = fixed.fixedMax;
    double b = 0, B = 0, c = 0;
    // All three must be readable, even those whose box is unticked, since all three are stored
    // below. The first one refused ends the attempt with nothing changed.
    if (!ReadEdit(kUserMin, b) || !ReadEdit(kUserMax, B) || !ReadEdit(kDefault, c)) return;

    auto checked = [this](int id) { return static_cast<QCheckBox*>(GetDlgItem(id))->isChecked(); };
    // The limits in force are taken from the boxes as they stand now, not from the descriptor's
    // old flags. The disabled fixed boxes still show what OnInitDialog put there.
    std::uint16_t flags = 0;
    if (checked(kFixedMinBox)) flags |= VXF_MIN;
    if (checked(kFixedMaxBox)) flags |= VXF_MAX;
    if (checked(kUserMinBox)) flags |= VXF_USERMIN;
    if (checked(kUserMaxBox)) flags |= VXF_USERMAX;
    if (checked(kDefaultBox)) flags |= VXF_DEFAULT;
    // True only when every bit of f is set, so a check on a pair is skipped unless both of its
    // limits are in force.
    auto has = [flags](std::uint16_t f) { return (flags & f) == f; };

    // The comparisons are strict, so a limit may equal its neighbour. With a fixed range of 0 to
    // 100, a user minimum of 20 and a user maximum of 10 give 27156, while a default of 150 with
    // no user limits ticked gives 27159.
    const struct {
        bool fails;
        unsigned message;
        int focus;
    } checks[] = {
        {has(VXF_MIN | VXF_MAX) && a > A, 27155, kFixedMin},
        {has(VXF_USERMIN | VXF_USERMAX) && b > B, 27156, kUserMin},
        {has(VXF_USERMIN | VXF_MIN) && b < a, 27157, kUserMin},
        {has(VXF_USERMAX | VXF_MAX) && B > A, 27158, kUserMax},
        {has(VXF_DEFAULT) && ((has(VXF_MIN) && c < a) || (has(VXF_MAX) && c > A) ||
                              (has(VXF_USERMIN) && c < b) || (has(VXF_USERMAX) && c > B)),
         27159, kDefault},
    };
    // Only the first failing check is reported, so the order of the table decides which message
    // appears. Returning here leaves the descriptor untouched and the dialog open.
    for (const auto& check : checks) {
        if (!check.fails) continue;
        VxMessageBoxId(check.message, MB_OK | MB_ICONSTOP);
        GetDlgItem(check.focus)->setFocus(Qt::OtherFocusReason);
        return;
    }

    // Numbers of unticked limits are stored too; the flags set next decide whether they apply.
    WriteLimits(*m_pColInfo, m_type, b, B, c);
    // Only the user's bits change: the declared ones (fixed limits, sign, kinds) stay.
    m_pColInfo->m_flags = static_cast<std::uint16_t>((m_pColInfo->m_flags & ~VXF_USER_LIMIT_BITS) |
                                                     (flags & VXF_USER_LIMIT_BITS));
    // Gets just the column number, so it comes after the descriptor has its new values and flags.
    m_pRecordInfo->WriteUserLimits(m_cell.GetColumn());
    CVxDialog::accept();
}
