#include "programs/jointcalc/ui/TreForbMatView.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/ui/qt/controls/VxComboBox.h"
#include "framework/ui/qt/shell/VxViewClass.h"
#include "platform/format.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "programs/jointcalc/engine/ForbDataGroups.h"
#include "programs/jointcalc/engine/ForbTypes.h"
#include "programs/jointcalc/engine/TreForbMatRec.h"
#include "programs/jointcalc/engine/TreForbTegneInfo.h"
#include "programs/jointcalc/engine/TreForbindelVxRec.h"
#include "programs/jointcalc/engine/TreTveGeomRec.h"
#include "programs/jointcalc/ui/FieldRow.h"
#include "timber/TreMaterVxRec.h"
#include "ui_0506_TreForbMatView.h"

namespace jointcalc {

namespace {

constexpr int kHelpText = 1639;
constexpr int kHelpContext = 0x20000 + CTreTverrMatView::kTemplateId;

// The controls of a part: kind, class, service, gamma, ft0, ft90, fc0, fc90, rho_k.
struct PartControls {
    int kind, cls, service, gamma, ft0, ft90, fc0, fc90, rho;
};
constexpr PartControls kPart[2] = {{22480, 22544, 1036, 1044, 1060, 1064, 1068, 1072, 1096},
                                   {1004, 1008, 1012, 1016, 1020, 1024, 1028, 1032, 1108}};
// Spread columns of the material binding.
constexpr int kSpreadKind = 0, kSpreadClass = 1, kSpreadService = 2, kSpreadGamma = 3,
              kSpreadFt0 = 6, kSpreadFt90 = 7, kSpreadFc0 = 8, kSpreadFc90 = 9, kSpreadDensity = 15;
// The fastener's controls of the common columns and of the kind's (spread 5-10).
constexpr int kFastenerKind = 1112, kQuality = 1116, kFuk = 1120;
constexpr std::pair<int, int> kFastenerCommon[] = {
    {kFastenerKind, 0}, {kQuality, 1}, {kFuk, 2}, {1048, 3}, {1124, 4}};
constexpr int kFastenerKindControls[] = {1128, 1132, 1136, 1364, 1368, 1140};
constexpr int kFax = 1128, kFhead = 1132, kComputeFax = 1364, kComputeFhead = 1368;
constexpr int kFirstFastenerKindSpread = 5;
// The first class name and the number of classes of each member material kind (steel: none).
constexpr std::pair<unsigned, int> kClasses[] = {{22512, 12}, {22524, 6}, {22536, 8}, {22593, 2},
                                                 {22595, 3},  {22605, 3}, {22601, 4}, {22598, 3}};
constexpr unsigned kClassLabelC = 22510, kClassLabelGL = 22534;
constexpr int kLastBoltGrade = 7;
constexpr unsigned kFirstKindText = 22484, kFirstGradeText = 22608;
// The labels of the locked part fields: fc,90,k and rho_k.
constexpr unsigned kTextFc90 = 1072, kTextDensity = 1096;
// Typed into a locked field: f_u,k of a bolt grade, a timber part's value of its class.
constexpr unsigned kTextFukLocked = 22706, kTextClassValueLocked = 22707;
// What a change of a part's material kind reset: the kind, the class, no class, the profile.
constexpr unsigned kTextKindChanged = 22708, kTextClassReset = 22709, kTextNoClass = 22711,
                   kTextClassSet = 22712, kTextProfileRemoved = 22710, kTextGammaReset = 22713,
                   kTextServiceReset = 22714, kTextServiceFollowed = 22715, kTextWidthSet = 22760,
                   kTextThicknessSet = 22761, kTextProfileSet = 22762;

bool IsTimber(int kind) {
    return kind >= 0 && kind <= 2;
}
// LVL and plywood carry their own density.
bool CarriesDensity(int kind) {
    return kind == 3 || kind == 4;
}

void Fill(CVxComboBox* combo, int count, unsigned firstText) {
    if (combo == nullptr) return;
    combo->RemoveAllItems();
    for (int i = 0; i < count; ++i)
        combo->AddItemFromResource(i, firstText + static_cast<unsigned>(i));
    combo->SetCommitByIndex(true);
    combo->RefillList();
}

}  // namespace

CTreTverrMatView::CTreTverrMatView(CPxtDocument* document, QWidget* parent)
    : CPxtBoundFormView(kTemplateId, parent), m_ui(std::make_unique<Ui::TreForbMatView>()) {
    setObjectName("materialView");
    m_ui->setupUi(GetForm());
    SetFormTextId(kHelpText);
    SetHelpId(kHelpContext);
    SetHelpDescriptor(std::make_unique<CTreForbTegneInfo>());
    SetDocument(document);
}

CTreTverrMatView::~CTreTverrMatView() {
    GetFormData().DetachControls();
}

CTreForbindelVxRec* CTreTverrMatView::Run() const {
    return GetDocument() != nullptr ? AsTreForbindelVxRec(GetDocument()->GetRunRecord()) : nullptr;
}

void CTreTverrMatView::FillControls() {
    CTreForbindelVxRec* run = Run();
    if (!m_parts[0].BindRecord(run) || !m_parts[1].BindRecord(run) || !m_fastener.BindRecord(run))
        return;
    CVxFormData& data = GetFormData();
    for (int part = 0; part < 2; ++part) {
        // The form hears of a material of another kind first.
        m_parts[part].SetWindow(this);
        const PartControls& c = kPart[part];
        const std::pair<int, int> fields[] = {
            {c.kind, kSpreadKind},   {c.cls, kSpreadClass}, {c.service, kSpreadService},
            {c.gamma, kSpreadGamma}, {c.ft0, kSpreadFt0},   {c.ft90, kSpreadFt90},
            {c.fc0, kSpreadFc0},     {c.fc90, kSpreadFc90}, {c.rho, kSpreadDensity}};
        for (const auto& [id, spread] : fields) data.AttachControl(id, &m_parts[part], spread);
        Fill(dynamic_cast<CVxComboBox*>(data.FindControl(c.kind)), 9, 22484);
        Fill(dynamic_cast<CVxComboBox*>(data.FindControl(c.service)), 3, 1040);
    }
    m_fastener.SetWindow(this);
    for (const auto& [id, spread] : kFastenerCommon) data.AttachControl(id, &m_fastener, spread);
    Fill(dynamic_cast<CVxComboBox*>(data.FindControl(kFastenerKind)), 6, 22550);
    AttachFastenerFields();
    FillClasses(0);
    FillClasses(1);
    FillQualities();
    ApplyStates();
    RememberStates();
}

std::string CTreTverrMatView::LockedFieldMessage(int id) {
    auto* edit = qobject_cast<QLineEdit*>(FindChildById(GetForm(), id));
    if (edit == nullptr || !edit->isReadOnly()) return {};
    if (id == kFuk) {
        auto* fastener = dynamic_cast<CVxRecord*>(m_fastener.GetMainSource());
        if (fastener == nullptr) return {};
        const int grade = fastener->GetInt(FMAT_GRADE);
        return VxFormat(LoadString(kTextFukLocked),
                        LoadString(kFirstGradeText + static_cast<unsigned>(grade)),
                        edit->text().toStdString());
    }
    for (int part = 0; part < 2; ++part) {
        const PartControls& c = kPart[part];
        if (id != c.fc90 && id != c.rho) continue;
        return VxFormat(LoadString(kTextClassValueLocked),
                        LoadString(id == c.fc90 ? kTextFc90 : kTextDensity), part + 1,
                        StateOf(part).className);
    }
    return {};
}

CTreTverrMatView::PartState CTreTverrMatView::StateOf(int part) const {
    PartState state;
    auto* material = dynamic_cast<CTreMaterVxRec*>(m_parts[part].GetMainSource());
    if (material == nullptr) return state;
    state.kind = material->GetInt(TREMAT_KIND);
    state.service = material->GetInt(TREMAT_SERVICE);
    state.gammaM = material->GetFloat(TREMAT_GAMMA_M);
    const int cls = material->GetInt(TREMAT_CLASS);
    if (state.kind >= 0 && state.kind < static_cast<int>(std::size(kClasses)) && cls >= 0 &&
        cls < kClasses[state.kind].second)
        state.className = LoadString(kClasses[state.kind].first + static_cast<unsigned>(cls));
    CTreForbindelVxRec* run = Run();
    if (CTreTveGeomRec* section = run != nullptr ? run->GetSection(part) : nullptr) {
        state.profile = section->GetText(TGEOM_NAME);
        state.width = static_cast<float>(section->GetWidth());
        state.thickness = static_cast<float>(section->GetThickness());
    }
    return state;
}

void CTreTverrMatView::RememberStates() {
    for (int part = 0; part < 2; ++part) {
        m_states[part] = StateOf(part);
        m_pickingKinds[part] = false;
    }
}

void CTreTverrMatView::TellKindChange(int part) {
    const PartState before = m_states[part];
    const PartState now = StateOf(part);
    if (!m_pickingKinds[part]) m_beforeKinds[part] = before;
    m_pickingKinds[part] = true;
    m_states[part] = now;
    if (now.kind < 0) return;
    const PartState& first = m_beforeKinds[part];
    // A kind picked back that gave the part all it had before the first kind picked says
    // nothing: nothing of the user's is gone.
    if (now.kind == first.kind && now.className == first.className &&
        now.service == first.service && now.gammaM == first.gammaM &&
        now.profile == first.profile && now.width == first.width &&
        now.thickness == first.thickness) {
        ShowPartNote(part, {});
        return;
    }
    const std::string kindText = LoadString(kFirstKindText + static_cast<unsigned>(now.kind));
    std::string reset;
    if (!before.className.empty() && now.className.empty())
        reset += "\n" + VxFormat(LoadString(kTextNoClass), kindText, before.className);
    else if (!now.className.empty() && before.className.empty())
        reset += "\n" + VxFormat(LoadString(kTextClassSet), now.className);
    else if (now.className != before.className)
        reset += "\n" + VxFormat(LoadString(kTextClassReset), now.className, before.className);
    const auto gamma = [](float value) {
        return CountrySettings().FormatDouble(value, "%.2f", false, 2);
    };
    if (before.gammaM != now.gammaM && before.kind >= 0)
        reset +=
            "\n" + VxFormat(LoadString(kTextGammaReset), gamma(now.gammaM), gamma(before.gammaM));
    if (before.service != now.service && before.service >= 0 && now.service >= 0)
        reset +=
            "\n" + VxFormat(LoadString(kTextServiceReset), now.service + 1, before.service + 1);
    // The profile a panel kind took stays said while the kinds are stepped through (the arrow
    // keys pass the other panels): it names no value of the step before.
    if (!first.profile.empty() && now.profile.empty())
        reset += "\n" + VxFormat(LoadString(kTextProfileRemoved), first.profile, part + 1);
    else if (before.profile.empty() && !now.profile.empty())
        reset += "\n" + VxFormat(LoadString(kTextProfileSet), now.profile);
    const auto size = [](float value) {
        return CountrySettings().FormatDouble(value, "%.3f", false, 3);
    };
    if (before.width != now.width)
        reset += "\n" + VxFormat(LoadString(kTextWidthSet), size(now.width), size(before.width));
    if (before.thickness != now.thickness)
        reset += "\n" + VxFormat(LoadString(kTextThicknessSet), size(now.thickness),
                                 size(before.thickness));
    ShowPartNote(part, reset.empty()
                           ? std::string()
                           : VxFormat(LoadString(kTextKindChanged), part + 1, kindText) + reset);
}

void CTreTverrMatView::ShowPartNote(int part, const std::string& text) {
    // Under the part's fields, as long as nothing else of the part is picked: a note, not a box,
    // so that stepping through the kinds with the arrow keys is not stopped at every step.
    auto* group = GetForm()->findChild<QWidget*>(QString("del%1").arg(part + 1));
    const QString name = QString("part%1ResetNote").arg(part + 1);
    if (text.empty() && (group == nullptr || group->findChild<QLabel*>(name) == nullptr)) return;
    // Right below the kind, where the change was made.
    QLabel* note = GroupNote(group, name, true, 0);
    if (note == nullptr) return;
    note->setText(QString::fromStdString(text));
    note->setVisible(!text.empty());
    // The note takes the height its lines need at the group's width, and the form grows by it.
    if (!text.empty() && group != nullptr)
        note->setMinimumHeight(note->heightForWidth(
            std::max(100, group->contentsRect().width() - 2 * note->margin() - 16)));
    GetForm()->adjustSize();
}

void CTreTverrMatView::AttachFastenerFields() {
    for (const auto& k : m_fastener.KindColumns(m_fastener.GetMappedKind()))
        GetFormData().AttachControl(kFastenerKindControls[k.spread - kFirstFastenerKindSpread],
                                    &m_fastener, k.spread);
}

void CTreTverrMatView::DetachFastenerFields() {
    for (int id : kFastenerKindControls) GetFormData().DetachControl(id);
}

void CTreTverrMatView::FillClasses(int part) {
    auto* classes = dynamic_cast<CVxComboBox*>(GetFormData().FindControl(kPart[part].cls));
    auto* material = dynamic_cast<CTreMaterVxRec*>(m_parts[part].GetMainSource());
    if (classes == nullptr || material == nullptr) return;
    const int kind = material->GetInt(TREMAT_KIND);
    if (kind < 0 || kind >= static_cast<int>(std::size(kClasses))) return;
    const auto& [first, count] = kClasses[kind];
    classes->RemoveAllItems();
    for (int c = 0; c < count; ++c)
        if (material->IsClassAvailable(c) != 0)
            classes->AddItemFromResource(c, first + static_cast<unsigned>(c));
    classes->SetCommitByIndex(true);
    classes->RefillList();
    GetFormData().RefreshAllControls();
}

void CTreTverrMatView::FillQualities() {
    auto* qualities = dynamic_cast<CVxComboBox*>(GetFormData().FindControl(kQuality));
    if (qualities == nullptr) return;
    Fill(qualities, m_fastener.GetMappedKind() == Forb::kBolts ? kLastBoltGrade + 1 : 1, 22608);
    GetFormData().RefreshAllControls();
}

void CTreTverrMatView::ApplyStates() {
    QWidget* form = GetForm();
    const auto readOnly = [form](int id, bool on) {
        if (auto* edit = qobject_cast<QLineEdit*>(FindChildById(form, id))) edit->setReadOnly(on);
    };
    for (int part = 0; part < 2; ++part) {
        auto* material = dynamic_cast<CTreMaterVxRec*>(m_parts[part].GetMainSource());
        const int kind = material != nullptr ? material->GetInt(TREMAT_KIND) : -1;
        const PartControls& c = kPart[part];
        const bool timber = IsTimber(kind), steel = kind == Forb::kSteelPlate;
        const bool panel = !timber && !steel;
        if (auto* label =
                form->findChild<QLabel*>(QString("part%1StrengthClassLabel").arg(part + 1))) {
            const unsigned text = kind == 0 || kind == 1 ? kClassLabelC
                                  : kind == 2            ? kClassLabelGL
                                                         : 0;
            label->setText(text != 0 ? QString::fromStdString(LoadString(text)) : QString());
        }
        if (QWidget* w = FindChildById(form, c.cls)) w->setVisible(!steel);
        for (int id : {c.ft0, c.ft90, c.fc0}) ShowFieldRow(form, id, timber);
        ShowFieldRow(form, c.fc90, !steel);
        readOnly(c.fc90, timber);
        ShowFieldRow(form, c.rho, timber || (panel && CarriesDensity(kind)));
        readOnly(c.rho, timber);
    }
    const int kind = m_fastener.GetMappedKind();
    const bool withStrengths =
        kind == Forb::kNails || kind == Forb::kScrews || kind == Forb::kStaples;
    ShowFieldRow(form, kFax, withStrengths);
    ShowFieldRow(form, kFhead, withStrengths);
    ShowFieldRow(form, 1136, kind == Forb::kNails || kind == Forb::kScrews);
    ShowFieldRow(form, 1140, kind == Forb::kScrews);
    ShowFieldRow(form, kComputeFax, kind == Forb::kNails);
    ShowFieldRow(form, kComputeFhead, kind == Forb::kNails);
    // A bolt of a grade has the grade's f_u,k; a computed strength is not typed in.
    CVxRecord* fastener = m_fastener.GetMainSource() != nullptr
                              ? dynamic_cast<CVxRecord*>(m_fastener.GetMainSource())
                              : nullptr;
    readOnly(kFuk, fastener != nullptr && fastener->GetInt(FMAT_GRADE) != 0);
    const auto boxSet = [form](int id) {
        auto* box = qobject_cast<QCheckBox*>(FindChildById(form, id));
        return box != nullptr && box->isVisible() && box->isChecked();
    };
    if (QWidget* w = FindChildById(form, kFax)) w->setEnabled(!boxSet(kComputeFax));
    if (QWidget* w = FindChildById(form, kFhead)) w->setEnabled(!boxSet(kComputeFhead));
}

void CTreTverrMatView::TellServiceClassFollowed() {
    const int before = m_states[1].service;
    const int now = StateOf(1).service;
    if (before < 0 || now < 0 || before == now) return;
    ShowPartNote(1, VxFormat(LoadString(kTextServiceFollowed), now + 1, before + 1));
}

bool CTreTverrMatView::OnSourceReplaced(CVxSpreadInfo* info, CVxRecord* replacing) {
    if (replacing == nullptr) return false;
    for (int part = 0; part < 2; ++part)
        if (info == &m_parts[part]) {
            m_parts[part].Rebind(Run(), replacing);
            FillClasses(part);
            ApplyStates();
            return true;
        }
    if (info != &m_fastener) return false;
    DetachFastenerFields();
    m_fastener.Rebind(replacing);
    AttachFastenerFields();
    FillQualities();
    ApplyStates();
    return true;
}

void CTreTverrMatView::OnControlWritten(int id) {
    for (int part = 0; part < 2; ++part)
        if (id == kPart[part].kind || id == kPart[part].gamma) FillClasses(part);
    if (id == kFastenerKind) FillQualities();
    ApplyStates();
    // A class, kind or grade writes the values that follow from it behind the fields' backs:
    // the form shows them at once.
    GetFormData().RefreshAllControls();
    // Part 2's service class written inside the commit of part 1's (it follows) is told with
    // that commit, against part 2 as it was before.
    if (id == kPart[1].service && StateOf(0).service != m_states[0].service) return;
    // Each kind picked is told against the part just before it, as one undo gives it back (the
    // arrow keys on the list commit every kind they pass).
    for (int part = 0; part < 2; ++part) {
        const PartControls& c = kPart[part];
        if (id == c.kind) {
            TellKindChange(part);
            continue;
        }
        if (id == c.cls || id == c.service || id == c.gamma) ShowPartNote(part, {});
        // Part 2 takes part 1's service class (the model writes it in the same action).
        if (part == 1 && id == kPart[0].service) TellServiceClassFollowed();
        const PartState now = StateOf(part);
        // Another value of the part given ends the kinds picked one after the other.
        if (id == c.cls || id == c.service || id == c.gamma || id == c.ft0 || id == c.ft90 ||
            id == c.fc0 || id == c.fc90 || id == c.rho || (part == 1 && id == kPart[0].service))
            m_pickingKinds[part] = false;
        m_states[part] = now;
    }
}

void CTreTverrMatView::OnUndone() {
    FillClasses(0);
    FillClasses(1);
    FillQualities();
    ApplyStates();
    GetFormData().RefreshAllControls();
    for (int part = 0; part < 2; ++part) ShowPartNote(part, {});
    RememberStates();
}

void RegisterTreTverrMatView() {
    CVxViewClass::Register(kViewMaterial,
                           [](CPxtDocument* doc) -> QWidget* { return new CTreTverrMatView(doc); });
}

}  // namespace jointcalc
