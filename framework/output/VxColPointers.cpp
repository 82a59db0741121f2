/*
 * Copies the body column on the first Get for variant 1 or 2 and keeps that copy until
 * DropVariant, so the next Get starts again from the body as it then stands.
 */
#include "framework/output/VxColPointers.h"

CVxTextColInfo& CVxColPointers::Get(int variant) {
    if (variant == 1) {
        if (!m_pTrial) m_pTrial = m_pBody->CopyWhole();
        return *m_pTrial;
    }
    if (variant == 2) {
        if (!m_pHeaderFooter) m_pHeaderFooter = m_pBody->CopyGeometry();
        return *m_pHeaderFooter;
    }
    return *m_pBody;
}

CVxTextColInfo* CVxColPointers::Find(int variant) const {
    return variant == 1 ? m_pTrial.get() : variant == 2 ? m_pHeaderFooter.get() : m_pBody.get();
}

void CVxColPointers::DropVariant(int variant) {
    if (variant == 1) m_pTrial.reset();
    if (variant == 2) m_pHeaderFooter.reset();
}
