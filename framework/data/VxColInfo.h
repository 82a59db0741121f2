// Column kinds of the column dictionary: type, flags, status mask, where the value lives in the
// record, and for numbers the display format, default and limits that each user may narrow.
//
// Effective minimum: the user minimum when flag 0x08 is set, else the declared one (likewise the
// maximum with 0x10). Effective default: the stored default with flag 0x01; otherwise the limit
// nearest zero that excludes zero (the minimum when it is above 0, the maximum when it is below 0),
// else 0. A value is valid when it equals an explicit default, or lies within the limits that
// apply.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/object.h"

// Column value types.
enum VxColumnType : std::uint16_t {
    VXCOL_BYTE = 0,
    VXCOL_BOOL = 1,
    VXCOL_INT = 2,
    VXCOL_LONG = 3,
    VXCOL_FLOAT = 4,
    VXCOL_DOUBLE = 5,
    VXCOL_STRING = 6,
    VXCOL_TIME = 7,
    VXCOL_LINK = 8,
};

// Column flags.
enum VxColumnFlags : std::uint16_t {
    VXF_DEFAULT = 0x0001,      // explicit default, also always valid
    VXF_MIN = 0x0002,          // declared minimum applies
    VXF_MAX = 0x0004,          // declared maximum applies
    VXF_USERMIN = 0x0008,      // user minimum applies instead
    VXF_USERMAX = 0x0010,      // user maximum applies instead
    VXF_NEGATED = 0x0040,      // shown and entered negated
    VXF_STRINGID = 0x0080,     // a byte or int value is a string-table id
    VXF_NOCOPY = 0x0100,       // skipped in copy and compare
    VXF_OWNEDLINK = 0x0200,    // a link the record resolves and stores itself
    VXF_UTILISATION = 0x0400,  // a utilisation ratio
    // An int column whose value chooses the record's class: writing another value replaces the
    // record with the one its list's factory makes for that value. Known from the declaration
    // only: never part of a limits text.
    VXF_RECORDTYPE = 0x0800,
};

// The flags a limits text carries (the user's settings file keeps them).
inline constexpr std::uint16_t VXF_LIMITS_TEXT_BITS = static_cast<std::uint16_t>(~VXF_RECORDTYPE);

// The flags a user's limits text may change; the others always come from the declaration.
inline constexpr std::uint16_t VXF_USER_LIMIT_BITS = VXF_DEFAULT | VXF_USERMIN | VXF_USERMAX;

template <class T>
class CVxNumColInfoT;

class CVxColInfo : public CObject {
public:
    CVxColInfo(std::uint16_t type, std::uint16_t flags, std::uint16_t statusMask, int offset)
        : m_type(type),
          m_flags(flags),
          m_declaredFlags(flags),
          m_statusMask(statusMask),
          m_offset(offset) {}

    std::uint16_t m_type;
    std::uint16_t m_flags;
    std::uint16_t m_declaredFlags;  // as the program declared them, whatever the user limits say
    // The kinds of result the column shows (EResultKind, ORed; 0 for input): it shows its value
    // only while the document says they are all valid.
    std::uint16_t m_statusMask;
    int m_offset;  // of the member from the start of the record's CVxRecord part

    bool HasDefault() const { return (m_flags & VXF_DEFAULT) != 0; }
    bool HasFlag(std::uint16_t flag) const { return (m_flags & flag) != 0; }

    // The user limits text: flags, default, user minimum and user maximum (texts: flags and the
    // default text). Setting an empty or unreadable text changes nothing; a partly readable one
    // changes the fields read before the first bad one. Only flags 0x01, 0x08 and 0x10 are taken.
    virtual void SetLimitsText(std::string_view text) { (void)text; }
    virtual std::string GetLimitsText() const { return {}; }
    // Puts back the default and the user limits the program declared, as a program starting
    // has them before it reads a user's own.
    virtual void RestoreDeclaredLimits() {}
    // The flags word as a limits text writes it.
    unsigned LimitsTextFlags() const { return unsigned{m_flags} & VXF_LIMITS_TEXT_BITS; }
    // The display format of a numeric kind, else the empty text.
    virtual std::string GetFormat() const { return {}; }
    // Whether the column's value at `member` (a member of this column's type) is one the program
    // lets a record hold, whatever this user's own limits are: a number (no NaN, no infinity)
    // within the declared limits, or equal to the declared default or the user's own default
    // (which the limits dialog keeps within the declared limits). Kinds other than numbers: true.
    virtual bool IsWithinDeclaredLimits(const void* member) const {
        (void)member;
        return true;
    }

    // Numeric groups: each answers through the kind of its own type and 0 for any other kind.
#define VX_COLINFO_GROUP(Name, T)       \
    T Get##Name##StoredDefault() const; \
    T Get##Name##Default() const;       \
    T Get##Name##Min() const;           \
    T Get##Name##Max() const;           \
    T Get##Name##DeclaredMin() const;   \
    T Get##Name##DeclaredMax() const;   \
    T Get##Name##UserMin() const;       \
    T Get##Name##UserMax() const;       \
    void Set##Name##Default(T v);       \
    void Set##Name##Min(T v);           \
    void Set##Name##Max(T v);           \
    void Set##Name##UserMin(T v);       \
    void Set##Name##UserMax(T v);       \
    bool Is##Name##Valid(T v) const;
    VX_COLINFO_GROUP(Byte, std::uint8_t)
    VX_COLINFO_GROUP(Int, std::int32_t)
    VX_COLINFO_GROUP(Long, std::int32_t)
    VX_COLINFO_GROUP(Float, float)
    VX_COLINFO_GROUP(Double, double)
#undef VX_COLINFO_GROUP

    int GetBoolStoredDefault() const;
    int GetBoolDefault() const;
    void SetBoolDefault(int v);
    std::string GetStringStoredDefault() const;
    std::string GetStringDefault() const;
    void SetStringDefault(std::string_view v);
    std::int64_t GetTimeStoredDefault() const {
        return 0;
    }
    std::int64_t GetTimeDefault() const {
        return 0;
    }
    void SetTimeDefault(std::int64_t) {}

private:
    template <class T>
    const CVxNumColInfoT<T>* Num(std::uint16_t type) const;
    template <class T>
    CVxNumColInfoT<T>* Num(std::uint16_t type);
};

// The numeric kinds: byte, int, long, float.
template <class T>
class CVxNumColInfoT : public CVxColInfo {
public:
    CVxNumColInfoT(std::uint16_t type, std::uint16_t flags, std::uint16_t statusMask, int offset,
                   std::string format, T def, T min, T max, T userMin, T userMax)
        : CVxColInfo(type, flags, statusMask, offset),
          m_format(std::move(format)),
          m_default(def),
          m_min(min),
          m_max(max),
          m_userMin(userMin),
          m_userMax(userMax),
          m_declaredDefault(def),
          m_declaredUserMin(userMin),
          m_declaredUserMax(userMax) {}

    std::string GetFormat() const override { return m_format; }
    bool IsWithinDeclaredLimits(const void* member) const override;
    void SetLimitsText(std::string_view text) override;
    std::string GetLimitsText() const override;
    void RestoreDeclaredLimits() override;

    T EffectiveMin() const { return HasFlag(VXF_USERMIN) ? m_userMin : m_min; }
    T EffectiveMax() const { return HasFlag(VXF_USERMAX) ? m_userMax : m_max; }
    bool MinApplies() const { return HasFlag(VXF_MIN) || HasFlag(VXF_USERMIN); }
    bool MaxApplies() const { return HasFlag(VXF_MAX) || HasFlag(VXF_USERMAX); }
    T EffectiveDefault() const {  // every new record takes it for every column: inline
        const std::uint16_t flags = m_flags;
        if ((flags & VXF_DEFAULT) != 0) return m_default;
        // Most columns (every result column) have neither a default nor a limit.
        if ((flags & (VXF_MIN | VXF_MAX | VXF_USERMIN | VXF_USERMAX)) == 0) return T(0);
        const bool minApplies = MinApplies(), maxApplies = MaxApplies();
        const T min = EffectiveMin(), max = EffectiveMax();
        if (minApplies && maxApplies) return min > T(0) || max < T(0) ? min : T(0);
        if (minApplies) return min > T(0) ? min : T(0);
        if (maxApplies) return max < T(0) ? max : T(0);
        return T(0);
    }
    bool IsValid(T v) const;

    std::string m_format;
    T m_default, m_min, m_max, m_userMin, m_userMax;
    T m_declaredDefault;  // the default the program declared (the user may change m_default)
    T m_declaredUserMin, m_declaredUserMax;  // and its user limits
};

// The kinds by type; int and long columns both hold 32-bit values and are told apart by their
// type code (an int accessor on a long column answers 0).
using CVxByteColInfo = CVxNumColInfoT<std::uint8_t>;
using CVxIntColInfo = CVxNumColInfoT<std::int32_t>;
using CVxLongColInfo = CVxNumColInfoT<std::int32_t>;
using CVxFloatColInfo = CVxNumColInfoT<float>;

class CVxBoolColInfo : public CVxColInfo {
public:
    CVxBoolColInfo(std::uint16_t flags, std::uint16_t statusMask, int offset, int def)
        : CVxColInfo(VXCOL_BOOL, flags, statusMask, offset), m_default(def) {}
    int m_default;
};

class CVxStringColInfo : public CVxColInfo {
public:
    CVxStringColInfo(std::uint16_t flags, std::uint16_t statusMask, int offset, std::string def)
        : CVxColInfo(VXCOL_STRING, flags, statusMask, offset), m_default(std::move(def)) {}
    void SetLimitsText(std::string_view text) override;
    std::string GetLimitsText() const override;
    std::string m_default;
};

class CVxPtrColInfo : public CVxColInfo {
public:
    CVxPtrColInfo(std::uint16_t flags, int offset) : CVxColInfo(VXCOL_LINK, flags, 0, offset) {}
};
