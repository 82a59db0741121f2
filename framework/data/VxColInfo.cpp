#include "framework/data/VxColInfo.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/format.h"

namespace {

// The comma-separated fields of a limits text (at most `count`; the last takes the rest).
std::vector<std::string_view> Fields(std::string_view text, std::size_t count) {
    std::vector<std::string_view> fields;
    while (fields.size() + 1 < count) {
        const std::size_t comma = text.find(',');
        if (comma == std::string_view::npos) break;
        fields.push_back(text.substr(0, comma));
        text.remove_prefix(comma + 1);
    }
    fields.push_back(text);
    return fields;
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// A field read as a number of type T; nullopt when it is not one (or out of T's range).
template <class T>
std::optional<T> ReadField(std::string_view field) {
    field = TrimBlanks(field);
    if (!field.empty() && field.front() == '+') field.remove_prefix(1);
    if constexpr (std::is_floating_point_v<T>) {
        double v = 0;
        auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
        if (ec != std::errc{} || end != field.data() + field.size() || !std::isfinite(v))
            return std::nullopt;
        if (std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max())) return std::nullopt;
        return static_cast<T>(v);
    } else {
        long long v = 0;
        auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
        if (ec != std::errc{} || end != field.data() + field.size()) return std::nullopt;
        if (v < static_cast<long long>(std::numeric_limits<T>::min()) ||
            v > static_cast<long long>(std::numeric_limits<T>::max()))
            return std::nullopt;
        return static_cast<T>(v);
    }
}

// Takes the user-settable bits of a flags field into the column's flags.
bool ApplyFlagsField(std::string_view field, std::uint16_t& flags) {
    const std::optional<std::uint16_t> stored = ReadField<std::uint16_t>(field);
    if (!stored) return false;
    flags = static_cast<std::uint16_t>((flags & ~VXF_USER_LIMIT_BITS) |
                                       (*stored & VXF_USER_LIMIT_BITS));
    return true;
}

}  // namespace

template <class T>
bool CVxNumColInfoT<T>::IsValid(T v) const {
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(v)) return false;  // no limit lets NaN or an infinity through
    }
    if (HasDefault() && v == m_default) return true;
    if (MinApplies() && v < EffectiveMin()) return false;
    if (MaxApplies() && v > EffectiveMax()) return false;
    return true;
}

template <class T>
bool CVxNumColInfoT<T>::IsWithinDeclaredLimits(const void* member) const {
    T v;
    std::memcpy(&v, member, sizeof v);
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(v)) return false;
    }
    if ((m_declaredFlags & VXF_DEFAULT) != 0 && v == m_declaredDefault) return true;
    if (HasDefault() && v == m_default) return true;
    if ((m_declaredFlags & VXF_MIN) != 0 && v < m_min) return false;
    if ((m_declaredFlags & VXF_MAX) != 0 && v > m_max) return false;
    return true;
}

template <class T>
std::string CVxNumColInfoT<T>::GetLimitsText() const {
    if constexpr (std::is_floating_point_v<T>)
        return VxFormat("%u,%f,%f,%f", LimitsTextFlags(), m_default, m_userMin, m_userMax);
    else
        return VxFormat("%u,%i,%i,%i", LimitsTextFlags(), static_cast<int>(m_default),
                        static_cast<int>(m_userMin), static_cast<int>(m_userMax));
}

template <class T>
void CVxNumColInfoT<T>::SetLimitsText(std::string_view text) {
    if (text.empty()) return;
    const std::vector<std::string_view> f = Fields(text, 4);
    if (!ApplyFlagsField(f[0], m_flags)) return;
    T* targets[3] = {&m_default, &m_userMin, &m_userMax};
    for (std::size_t i = 1; i < f.size(); ++i) {
        const std::optional<T> v = ReadField<T>(f[i]);
        if (!v) return;
        *targets[i - 1] = *v;
    }
    // A user's limits narrow the program's, never widen them (the limits dialog refuses that;
    // an edited settings file could ask for it): a value typed under wider limits would make a
    // document that no longer opens. A limit not in use is kept as it stands.
    const auto within = [this](T v) {
        if ((m_declaredFlags & VXF_MIN) != 0) v = std::max(v, m_min);
        if ((m_declaredFlags & VXF_MAX) != 0) v = std::min(v, m_max);
        return v;
    };
    if (HasFlag(VXF_USERMIN)) m_userMin = within(m_userMin);
    if (HasFlag(VXF_USERMAX)) m_userMax = within(m_userMax);
}

template <class T>
void CVxNumColInfoT<T>::RestoreDeclaredLimits() {
    m_flags = static_cast<std::uint16_t>((m_flags & ~VXF_USER_LIMIT_BITS) |
                                         (m_declaredFlags & VXF_USER_LIMIT_BITS));
    m_default = m_declaredDefault;
    m_userMin = m_declaredUserMin;
    m_userMax = m_declaredUserMax;
}

template class CVxNumColInfoT<std::uint8_t>;
template class CVxNumColInfoT<std::int32_t>;
template class CVxNumColInfoT<float>;

std::string CVxStringColInfo::GetLimitsText() const {
    return VxFormat("%u,%s", LimitsTextFlags(), m_default);
}

void CVxStringColInfo::SetLimitsText(std::string_view text) {
    if (text.empty()) return;
    const std::vector<std::string_view> f = Fields(text, 2);
    if (!ApplyFlagsField(f[0], m_flags)) return;
    // The whole rest after the first comma, blanks included; nothing after it is the empty text.
    m_default = f.size() > 1 ? std::string(f[1]) : std::string();
}

// ---- the typed groups of the base ----

template <class T>
const CVxNumColInfoT<T>* CVxColInfo::Num(std::uint16_t type) const {
    return m_type == type ? static_cast<const CVxNumColInfoT<T>*>(this) : nullptr;
}

template <class T>
CVxNumColInfoT<T>* CVxColInfo::Num(std::uint16_t type) {
    return m_type == type ? static_cast<CVxNumColInfoT<T>*>(this) : nullptr;
}

#define VX_COLINFO_GROUP_IMPL(Name, T, TYPE)          \
    T CVxColInfo::Get##Name##StoredDefault() const {  \
        auto* k = Num<T>(TYPE);                       \
        return k ? k->m_default : T(0);               \
    }                                                 \
    T CVxColInfo::Get##Name##Default() const {        \
        auto* k = Num<T>(TYPE);                       \
        return k ? k->EffectiveDefault() : T(0);      \
    }                                                 \
    T CVxColInfo::Get##Name##Min() const {            \
        auto* k = Num<T>(TYPE);                       \
        return k ? k->EffectiveMin() : T(0);          \
    }                                                 \
    T CVxColInfo::Get##Name##Max() const {            \
        auto* k = Num<T>(TYPE);                       \
        return k ? k->EffectiveMax() : T(0);          \
    }                                                 \
    T CVxColInfo::Get##Name##DeclaredMin() const {    \
        auto* k = Num<T>(TYPE);                       \
        return k ? k->m_min : T(0);                   \
    }                                                 \
    T CVxColInfo::Get##Name##DeclaredMax() const {    \
        auto* k = Num<T>(TYPE);                       \
        return k ? k->m_max : T(0);                   \
    }                                                 \
    T CVxColInfo::Get##Name##UserMin() const {        \
        auto* k = Num<T>(TYPE);                       \
        return k ? k->m_userMin : T(0);               \
    }                                                 \
    T CVxColInfo::Get##Name##UserMax() const {        \
        auto* k = Num<T>(TYPE);                       \
        return k ? k->m_userMax : T(0);               \
    }                                                 \
    void CVxColInfo::Set##Name##Default(T v) {        \
        if (auto* k = Num<T>(TYPE)) k->m_default = v; \
    }                                                 \
    void CVxColInfo::Set##Name##Min(T v) {            \
        if (auto* k = Num<T>(TYPE)) k->m_min = v;     \
    }                                                 \
    void CVxColInfo::Set##Name##Max(T v) {            \
        if (auto* k = Num<T>(TYPE)) k->m_max = v;     \
    }                                                 \
    void CVxColInfo::Set##Name##UserMin(T v) {        \
        if (auto* k = Num<T>(TYPE)) k->m_userMin = v; \
    }                                                 \
    void CVxColInfo::Set##Name##UserMax(T v) {        \
        if (auto* k = Num<T>(TYPE)) k->m_userMax = v; \
    }                                                 \
    bool CVxColInfo::Is##Name##Valid(T v) const {     \
        auto* k = Num<T>(TYPE);                       \
        return k ? k->IsValid(v) : false;             \
    }

VX_COLINFO_GROUP_IMPL(Byte, std::uint8_t, VXCOL_BYTE)
VX_COLINFO_GROUP_IMPL(Int, std::int32_t, VXCOL_INT)
VX_COLINFO_GROUP_IMPL(Long, std::int32_t, VXCOL_LONG)
VX_COLINFO_GROUP_IMPL(Float, float, VXCOL_FLOAT)
#undef VX_COLINFO_GROUP_IMPL

// No column kind holds doubles: the group answers 0 and ignores setters.
double CVxColInfo::GetDoubleStoredDefault() const {
    return 0.0;
}
double CVxColInfo::GetDoubleDefault() const {
    return 0.0;
}
double CVxColInfo::GetDoubleMin() const {
    return 0.0;
}
double CVxColInfo::GetDoubleMax() const {
    return 0.0;
}
double CVxColInfo::GetDoubleDeclaredMin() const {
    return 0.0;
}
double CVxColInfo::GetDoubleDeclaredMax() const {
    return 0.0;
}
double CVxColInfo::GetDoubleUserMin() const {
    return 0.0;
}
double CVxColInfo::GetDoubleUserMax() const {
    return 0.0;
}
void CVxColInfo::SetDoubleDefault(double) {}
void CVxColInfo::SetDoubleMin(double) {}
void CVxColInfo::SetDoubleMax(double) {}
void CVxColInfo::SetDoubleUserMin(double) {}
void CVxColInfo::SetDoubleUserMax(double) {}
bool CVxColInfo::IsDoubleValid(double) const {
    return false;
}

int CVxColInfo::GetBoolStoredDefault() const {
    return m_type == VXCOL_BOOL ? static_cast<const CVxBoolColInfo*>(this)->m_default : 0;
}
int CVxColInfo::GetBoolDefault() const {
    return HasDefault() ? GetBoolStoredDefault() : 0;
}
void CVxColInfo::SetBoolDefault(int v) {
    if (m_type == VXCOL_BOOL) static_cast<CVxBoolColInfo*>(this)->m_default = v;
}
std::string CVxColInfo::GetStringStoredDefault() const {
    return m_type == VXCOL_STRING ? static_cast<const CVxStringColInfo*>(this)->m_default
                                  : std::string();
}
std::string CVxColInfo::GetStringDefault() const {
    return HasDefault() ? GetStringStoredDefault() : std::string();
}
void CVxColInfo::SetStringDefault(std::string_view v) {
    if (m_type == VXCOL_STRING) static_cast<CVxStringColInfo*>(this)->m_default = std::string(v);
}
