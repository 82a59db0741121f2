#include "timber/TreMatEuroRec.h"

#include <cmath>

#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxUndoList.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"
#include "timber/StrengthClassTables.h"
#include "timber/TreNasjonalNorwegian.h"

VX_IMPLEMENT_SERIAL(CTreMatEuroRec, CTreMaterVxRec, 510 | VERSIONABLE_SCHEMA)

namespace {
// Duration class of the statics E (medium-term).
constexpr int kStaticsDuration = 2;
// Class indices searched when a kind change asks for an available class.
constexpr int kClassSearchLimit = 30;
// The characteristic values' short names as the material form and the printout give them.
constexpr const char* kValueNames[] = {"fm,k",  "ft,0,k",  "ft,90,k",  "fc,0,k", "fc,90,k", "fv,k",
                                       "E0,05", "E0,mean", "E90,mean", "Gmean",  "Rhok"};

// A value as the user reads it back: the fewest decimals that give the number held, with the
// user's separators.
std::string ValueText(float value) {
    return CountrySettings().FormatStoredFloat(value, "%.0f", false, 0);
}

const char* ValueName(int column) {
    if (column == TREMAT_RHOMEAN) return "Rhomean";
    return column >= TREMAT_FMK && column <= TREMAT_RHOK ? kValueNames[column - TREMAT_FMK] : "";
}
}  // namespace

CTreMatEuroRec::CTreMatEuroRec() : m_pAnnex(std::make_unique<CTreNasjonalDefault>(this)) {}

CTreMatEuroRec::~CTreMatEuroRec() = default;

void CTreMatEuroRec::DeclareColumns(CVxDataExchange& dx) {
    CTreMaterVxRec::DeclareColumns(dx);
    DeclareInt(dx, m_annexIndex, TREMAT_ANNEX, VXF_DEFAULT, 0, nullptr, 1, 0, 0, 0, 0);
    DeclareFloat(dx, m_strengthFactor, TREMAT_STRENGTH_FACTOR, 0, 0, nullptr, 0.0f, 0.0f, 0.0f,
                 0.0f, 0.0f);
    if (CTekKjoringRec* run = GetTekRun(this)) run->DeclareTypeColumns(dx, this, 746);
}

void CTreMatEuroRec::CreateAnnex(int index) {
    if (index == 1)
        m_pAnnex = std::make_unique<CTreNasjonalNorwegian>(this);
    else
        m_pAnnex = std::make_unique<CTreNasjonalDefault>(this);
}

void CTreMatEuroRec::OnAttached(bool openingOrUndoing) {
    CTreMaterVxRec::OnAttached(openingOrUndoing);
    // The annex the material names; a new material too, so that its gamma_M and classes come from
    // the annex of column 19 and not from the constructor's.
    CreateAnnex(GetInt(TREMAT_ANNEX));
    if (!openingOrUndoing) FillFromClass(GetInt(TREMAT_CLASS));
}

void CTreMatEuroRec::SetNationalAnnex(int index, int flags) {
    CreateAnnex(index);
    const auto f = static_cast<std::uint32_t>(flags);
    ChangeInt(index, f, nullptr, TREMAT_ANNEX);
    ChangeFloat(static_cast<float>(GetAnnexGammaM()), f, nullptr, TREMAT_GAMMA_M);
    ChangeFloat(StaticsE(), f, nullptr, GENMAT_E);
}

void CTreMatEuroRec::OnUndoApplied(CVxUndoItem* item, int kind) {
    CTreMaterVxRec::OnUndoApplied(item, kind);
    if (item != nullptr && item->GetColumn() == TREMAT_ANNEX) CreateAnnex(GetInt(TREMAT_ANNEX));
}

float CTreMatEuroRec::StaticsE() {
    return static_cast<float>(
        GetStiffness(TREMAT_E0MEAN, kStaticsDuration, nullptr, 0, 1.0, 1.0, 1.0));
}

int CTreMatEuroRec::FillFromClass(int classIndex) {
    if (m_pAnnex == nullptr) return 1;
    const int tableKind = GetTableKind();
    const int last = IsSolidTimber() != 0 ? TREMAT_RHOMEAN : TREMAT_RHOK;
    for (int c = TREMAT_FMK; c <= last; ++c) {
        if (c == TREMAT_ANNEX || c == TREMAT_STRENGTH_FACTOR) continue;
        const double v = m_pAnnex->GetCharacteristicValue(tableKind, classIndex, c);
        ChangeFloat(static_cast<float>(v), 0, nullptr, c);
    }
    ChangeFloat(StaticsE(), 0, nullptr, GENMAT_E);
    // Self weight from the mean density for solid timber (EN 1991-1-1 4.1, Annex A); glulam keeps
    // rho_k.
    const float density = static_cast<float>(GetDensity());
    const bool densityChanged = density != GetFloat(GENMAT_DENSITY);
    ChangeFloat(density, 0, nullptr, GENMAT_DENSITY);
    if (densityChanged)
        if (auto* run = dynamic_cast<CTekKjoringRec*>(GetRunRecord()))
            run->OnMaterialDensityChanged(GetIndex());
    return 1;
}

double CTreMatEuroRec::GetStiffness(int column, int durationClass, const CTGeomVxRec*, int mode,
                                    double f1, double f2, double f3) {
    if (column < TREMAT_E005 || column > TREMAT_GMEAN) return 0.0;
    if (std::fabs(f2) < 1e-19 && std::fabs(f3) < 1e-19) f2 = f3 = 1.0;
    if (std::fabs(f1) < 1e-19) f1 = 1.0;
    const double x = GetFloat(column);
    const double kd = GetKdef(durationClass);
    const double gamma = GetGammaM();
    const double creep = kd * f3 + f2;
    switch (mode) {
        case 0:
            return gamma > 0.0 ? x / (1.0 + kd) / gamma : 0.0;
        case 1:
            return x;
        case 2:
            return creep != 0.0 ? x / creep * f1 : 0.0;
        case 3:
            return x / (1.0 + kd);
        default:
            return creep != 0.0 && gamma > 0.0 ? x / creep * f1 / gamma : 0.0;
    }
}

double CTreMatEuroRec::GetGammaM() {
    return GetFloat(TREMAT_GAMMA_M);
}

double CTreMatEuroRec::SolidSizeFactor(double mm) {
    if (!(mm > 0.0) || mm >= 150.0) return 1.0;
    return std::min(std::pow(150.0 / mm, 0.2), 1.3);
}

double CTreMatEuroRec::GlulamSizeFactor(double mm) {
    if (!(mm > 0.0) || mm >= 600.0) return 1.0;
    return std::min(std::pow(600.0 / mm, 0.1), 1.1);
}

double CTreMatEuroRec::SizeFactor(double) {
    return 1.0;
}

double CTreMatEuroRec::GetSizeFactorHeight(double heightM) {
    return SizeFactor(heightM);
}

double CTreMatEuroRec::GetSizeFactorWidth(double widthM) {
    return SizeFactor(widthM);
}

double CTreMatEuroRec::GetKcr() {
    return m_pAnnex != nullptr ? m_pAnnex->GetKcr(GetInt(TREMAT_KIND)) : 1.0;
}

double CTreMatEuroRec::GetStrengthFactor() {
    return GetFloat(TREMAT_STRENGTH_FACTOR);
}

double CTreMatEuroRec::GetKmod(int durationClass) {
    return StrengthClassTables::Kmod(durationClass, GetInt(TREMAT_SERVICE));
}

double CTreMatEuroRec::GetKdef(int durationClass) {
    return StrengthClassTables::Kdef(durationClass, GetInt(TREMAT_SERVICE));
}

int CTreMatEuroRec::IsClassAvailable(int n) {
    switch (GetInt(TREMAT_KIND)) {
        case 3:
            return n < 2;
        case 4:
        case 5:
        case 7:
            return n < 3;
        case 6:
            return n < 4;
        case 8:
            return n < 1;
        default:
            return m_pAnnex != nullptr && m_pAnnex->IsClassAvailable(GetInt(TREMAT_KIND), n) ? 1
                                                                                             : 0;
    }
}

double CTreMatEuroRec::GetBetaC() {
    return 1.0;
}

double CTreMatEuroRec::GetAnnexGammaM() {
    return m_pAnnex != nullptr ? m_pAnnex->GetGammaM(GetInt(TREMAT_KIND)) : 0.0;
}

int CTreMatEuroRec::GetTableKind() {
    return -1;
}

bool CTreMatEuroRec::OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                                    int column) {
    if (!CTreMaterVxRec::OnColumnChange(value, flags, sender, column)) return false;
    if (column == TREMAT_KIND && (flags & VXC_AFTER) != 0) {
        if (auto* run = dynamic_cast<CTekKjoringRec*>(GetRunRecord()))
            run->OnMaterialKindChanged(GetIndex(), GetInt(TREMAT_KIND), flags);
    }
    const bool fromUser = (flags & VXC_FROM_CONTROL) != 0 && (flags & VXC_PASTED) == 0;
    // The values typed before the user's class change, to say which the new class replaced (a
    // kind change takes them from the material it replaces).
    if (column == TREMAT_CLASS && fromUser && (flags & VXC_AFTER) == 0)
        m_typedBeforeChange = TypedValues();
    const bool byUser = (flags & (VXC_AFTER | VXC_FROM_CONTROL)) == (VXC_AFTER | VXC_FROM_CONTROL);
    if (column == TREMAT_KIND && byUser) {
        const int kind = GetInt(TREMAT_KIND);
        int n = m_chosenClass >= 0 ? m_chosenClass : GetInt(TREMAT_CLASS);
        const int chosen = n;
        // The solid-timber and glulam kinds accept every index, but only the classes of their
        // table have values: keep the index inside the new kind's table.
        const int count = StrengthClassTables::ClassCount(kind <= 2 ? kind : -1);
        if (kind >= 0 && kind <= 2 && count > 0 && n >= count) n = count - 1;
        if (n < 0) n = 0;
        while (n > 0 && IsClassAvailable(n) == 0) --n;
        if (n < kClassSearchLimit && IsClassAvailable(n) != 0) {
            SetInt(n, TREMAT_CLASS);
            FillFromClass(n);
        }
        m_chosenClass = GetInt(TREMAT_CLASS) != chosen ? chosen : -1;
        // A class the new kind does not have was lowered: said with the one chosen (a file
        // keeps no memory of it, so a kind picked back after a reopen takes the lowered one).
        m_lowered = m_chosenClass >= 0 ? std::pair(m_replacedKind, chosen) : std::pair(-1, -1);
        // A gamma_M the user typed is the user's, whatever the kind; the kind's own follows it.
        if (m_pAnnex != nullptr && !m_keepsTypedGammaM)
            SetFloat(static_cast<float>(m_pAnnex->GetGammaM(kind)), TREMAT_GAMMA_M);
        m_keepsTypedGammaM = false;
        if ((flags & VXC_PASTED) == 0) TellReplacedValues();
        m_typedGammaNowOwn = false;
    } else if (column == TREMAT_CLASS && byUser) {
        m_chosenClass = -1;
        FillFromClass(GetInt(TREMAT_CLASS));
        if ((flags & VXC_PASTED) == 0) TellReplacedValues();
    }
    if ((column == TREMAT_KIND || column == TREMAT_CLASS) && (flags & VXC_AFTER) != 0) {
        m_typedBeforeChange.clear();
        m_replacedKind = -1;
    }
    // The statics E (column 1) is worked out from E_0,mean, the service class and gamma_M: it
    // follows each of them in the same change (a typed or pasted E_0,mean too), so the beam's
    // analysis and what is printed from it never keep the value of an earlier source. Undo gives
    // it back with its sources.
    const bool stored = (flags & VXC_AFTER) != 0 && (flags & VXC_UNDO) == 0;
    if (stored && (column == TREMAT_E0MEAN || column == TREMAT_SERVICE ||
                   column == TREMAT_GAMMA_M || column == TREMAT_KIND))
        ChangeFloat(StaticsE(), 0, nullptr, GENMAT_E);
    if (byUser && column != TREMAT_KIND) {
        if (auto* run = dynamic_cast<CTekKjoringRec*>(GetRunRecord()))
            run->OnMaterialValueWritten(GetIndex(), column, flags);
    }
    return true;
}

void CTreMatEuroRec::OnReplaced(CVxRecord* replaced) {
    CTreMaterVxRec::OnReplaced(replaced);
    int index = 0;
    if (replaced != nullptr) {
        // The replacement keeps what the user chose (name, class, service class ...); the kind is
        // the replacement's own.
        CopyColumnsFrom(replaced);
        index = replaced->GetInt(TREMAT_ANNEX);
    }
    if (auto* old = dynamic_cast<CTreMatEuroRec*>(replaced)) {
        m_replacedKind = old->GetInt(TREMAT_KIND);
        m_typedBeforeChange = old->TypedValues();
        m_chosenClass = old->m_chosenClass;
    }
    SetNationalAnnex(index, 0);
    FillFromClass(GetInt(TREMAT_CLASS));
    // A typed gamma_M (one that is not the replaced kind's own) stays.
    if (auto* old = dynamic_cast<CTreMatEuroRec*>(replaced)) {
        const float typed = old->GetFloat(TREMAT_GAMMA_M);
        const double own = old->GetAnnexGammaM();
        m_keepsTypedGammaM = own > 0.0 && std::fabs(typed - own) > 1e-6;
        if (m_keepsTypedGammaM) ChangeFloat(typed, 0, nullptr, TREMAT_GAMMA_M);
        // Kept, but the new kind's own: from now on it follows the kind (said with the values).
        m_typedGammaNowOwn = m_keepsTypedGammaM && std::fabs(typed - GetAnnexGammaM()) <= 1e-6;
    }
}

std::vector<CTreMatEuroRec::STypedValue> CTreMatEuroRec::TypedValues() {
    std::vector<STypedValue> typed;
    if (m_pAnnex == nullptr) return typed;
    const int tableKind = GetTableKind();
    const int classIndex = GetInt(TREMAT_CLASS);
    const int last = IsSolidTimber() != 0 ? TREMAT_RHOMEAN : TREMAT_RHOK;
    for (int c = TREMAT_FMK; c <= last; ++c) {
        if (c == TREMAT_ANNEX || c == TREMAT_STRENGTH_FACTOR) continue;
        const auto own =
            static_cast<float>(m_pAnnex->GetCharacteristicValue(tableKind, classIndex, c));
        const float held = GetFloat(c);
        if (held != own || std::signbit(held) != std::signbit(own))
            typed.push_back({c, held, ValueText(held)});
    }
    return typed;
}

void CTreMatEuroRec::TellReplacedValues() {
    std::string replaced;
    const int tableKind = GetTableKind();
    const int classIndex = GetInt(TREMAT_CLASS);
    for (const STypedValue& v : m_typedBeforeChange) {
        const bool held = GetColInfo(v.column) != nullptr;
        const float now = held ? GetFloat(v.column) : 0.0f;
        const bool same = held && now == v.value && std::signbit(now) == std::signbit(v.value);
        // A typed value the new class happens to have too is no longer the user's: it follows
        // the class from now on, and the next kind or class picked (this one picked back
        // among them) gives its own without a word. Said now, while the user can see why.
        const bool classOwn = same && m_pAnnex != nullptr &&
                              static_cast<float>(m_pAnnex->GetCharacteristicValue(
                                  tableKind, classIndex, v.column)) == now;
        if (same && !classOwn) continue;
        const std::string shown = held ? ValueText(now) : "";
        replaced +=
            "\n" + std::string(ValueName(v.column)) + ": " + v.text +
            (shown.empty() ? " er fjernet"
             : classOwn    ? " er erstattet med fasthetsklassens egen verdi, som også er " + shown
                           : " er erstattet med " + shown);
    }
    const auto* run = dynamic_cast<const CTekKjoringRec*>(GetRunRecord());
    const int chosenName = StrengthClassTables::ClassNameId(m_lowered.first, m_lowered.second);
    const int nowName = StrengthClassTables::ClassNameId(GetTableKind(), classIndex);
    if (chosenName != 0 && nowName != 0 && (run == nullptr || !run->TellsMaterialKindChanges()))
        replaced += "\nFasthetsklassen er satt til " + LoadString(static_cast<unsigned>(nowName)) +
                    " (var " + LoadString(static_cast<unsigned>(chosenName)) + ")";
    m_lowered = {-1, -1};
    if (m_typedGammaNowOwn) {
        const std::string gamma =
            CountrySettings().FormatDouble(GetFloat(TREMAT_GAMMA_M), "%.2f", false, 2);
        replaced += "\nGamma: " + gamma +
                    " er erstattet med materialtypens egen materialfaktor, som også er " + gamma;
    }
    m_typedGammaNowOwn = false;
    m_typedBeforeChange.clear();
    if (replaced.empty()) return;
    VxMessageBox(
        "Materialet har fått verdiene til sin fasthetsklasse. Valget endret dette:" + replaced,
        MB_OK | MB_ICONINFORMATION);
}
