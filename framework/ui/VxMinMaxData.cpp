#include "framework/ui/VxMinMaxData.h"

#include <cfloat>
#include <climits>

CVxMinMaxData::CVxMinMaxData(int type) : m_type(type) {
    switch (type) {
        case VXEDIT_FLOAT:
            m_min = -FLT_MAX, m_max = FLT_MAX;
            break;
        case VXEDIT_DOUBLE:
            m_min = -DBL_MAX, m_max = DBL_MAX;
            break;
        default:
            m_min = INT_MIN, m_max = INT_MAX;
            break;
    }
}

double CVxMinMaxData::GetEffectiveDefault() const {
    if ((m_flags & hasDefault) != 0) return m_default;
    const bool min = (m_flags & hasMin) != 0, max = (m_flags & hasMax) != 0;
    if (min && max) return m_min > 0 || m_max < 0 ? m_min : 0;
    if (min) return m_min > 0 ? m_min : 0;
    if (max) return m_max < 0 ? m_max : 0;
    return 0;
}

bool CVxMinMaxData::IsInRange(double v) const {
    if ((m_flags & hasDefault) != 0 && v == m_default) return true;
    if ((m_flags & hasMin) != 0 && v < m_min) return false;
    if ((m_flags & hasMax) != 0 && v > m_max) return false;
    return true;
}
