// The edit types of a data-aware edit or grid column, and the limits of a numeric edit without a
// record column: upper and lower limit, a default that is always accepted, and a display format.
#pragma once

#include <cstdint>
#include <string>

#include "platform/object.h"

enum VxEditType : std::uint8_t {
    VXEDIT_TEXT = 1,
    VXEDIT_INT = 2,
    VXEDIT_LONG = 3,
    VXEDIT_FLOAT = 4,
    VXEDIT_DOUBLE = 5,
    VXEDIT_DATE = 6,  // shown only: dates and times are never typed in
    VXEDIT_TIME = 7,
};

// Limits of an edit without record column: flags 1 has upper limit, 2 has lower limit, 4 has
// default (always accepted), and a display format.
class CVxMinMaxData : public CObject {
public:
    enum : int { hasMax = 1, hasMin = 2, hasDefault = 4 };

    // The limits of a numeric edit type (2..5): default 0, the widest range of the type.
    explicit CVxMinMaxData(int type);
    int GetType() const { return m_type; }

    double GetDefault() const { return m_default; }
    // The default, or the limit nearest 0 that excludes 0, else 0.
    double GetEffectiveDefault() const;
    double GetMin() const { return m_min; }
    double GetMax() const { return m_max; }
    void SetDefault(double v) { m_default = v; }
    void SetMin(double v) { m_min = v; }
    void SetMax(double v) { m_max = v; }
    bool IsInRange(double v) const;

    int m_flags = 0;
    std::string m_format;

private:
    int m_type;
    double m_default = 0, m_min, m_max;
};

class CVxIntMinMaxData : public CVxMinMaxData {
public:
    CVxIntMinMaxData() : CVxMinMaxData(VXEDIT_INT) {}
};
class CVxLongMinMaxData : public CVxMinMaxData {
public:
    CVxLongMinMaxData() : CVxMinMaxData(VXEDIT_LONG) {}
};
class CVxFloatMinMaxData : public CVxMinMaxData {
public:
    CVxFloatMinMaxData() : CVxMinMaxData(VXEDIT_FLOAT) {}
};
class CVxDoubleMinMaxData : public CVxMinMaxData {
public:
    CVxDoubleMinMaxData() : CVxMinMaxData(VXEDIT_DOUBLE) {}
};
