/*
 * Copies a text column's state, finds where its line starts, and resets its line or its figure.
 * The whole copy builds on the geometry copy, so a new field belongs in the one that should carry
 * it.
 */
#include "framework/output/VxTextColInfo.h"

CVxTextColInfo::~CVxTextColInfo() = default;

std::unique_ptr<CVxTextColInfo> CVxTextColInfo::CopyGeometry() const {
    auto copy = std::make_unique<CVxTextColInfo>();
    copy->m_nLeft = m_nLeft;
    copy->m_nWidth = m_nWidth;
    copy->m_nLeftIndent = m_nLeftIndent;
    copy->m_nRightIndent = m_nRightIndent;
    return copy;
}

std::unique_ptr<CVxTextColInfo> CVxTextColInfo::CopyWhole() const {
    auto copy = CopyGeometry();
    copy->m_nY = m_nY;
    copy->m_nTopY = m_nTopY;
    copy->m_Line = m_Line;
    copy->m_nLineWidth = m_nLineWidth;
    copy->m_nAscentPart = m_nAscentPart;
    copy->m_nDescentPart = m_nDescentPart;
    copy->m_bTextOnLine = m_bTextOnLine;
    copy->m_bRuleOnLine = m_bRuleOnLine;
    copy->m_nWrapMode = m_nWrapMode;
    copy->m_nAlignment = m_nAlignment;
    copy->m_nFont = m_nFont;
    // Each column owns its figure alone, so the copy gets a drawing object of its own.
    if (m_pFigure) copy->m_pFigure = std::make_unique<CClientDCDrawing>(*m_pFigure);
    copy->m_nFigureFlags = m_nFigureFlags;
    copy->m_nFigureY = m_nFigureY;
    copy->m_nFigureTextX = m_nFigureTextX;
    copy->m_bFigurePlaced = m_bFigurePlaced;
    return copy;
}

int CVxTextColInfo::GetLineStartX() const {
    switch (m_nAlignment) {
        case 1:
            return m_nLeft + m_nWidth - m_nRightIndent - m_nLineWidth;
        case 2:
            // Centres between the indents: width 1000, indents 100 and 50 and a 250 line leave
            // 600, so the line starts 100 + 300 = 400 right of the column's left edge.
            return m_nLeft + m_nLeftIndent +
                   (m_nWidth - m_nLineWidth - m_nRightIndent - m_nLeftIndent) / 2;
        default:
            return m_nLeft + m_nLeftIndent;
    }
}

void CVxTextColInfo::ClearLine() {
    m_Line.clear();
    m_nLineWidth = 0;
    m_nAscentPart = 0;
    m_nDescentPart = 0;
    m_bTextOnLine = false;
    m_bRuleOnLine = false;
}

void CVxTextColInfo::CloseFigure() {
    m_pFigure.reset();
    m_nFigureFlags = 0;
    m_nFigureY = 0;
    m_nFigureTextX = 0;
    m_bFigurePlaced = false;
}
