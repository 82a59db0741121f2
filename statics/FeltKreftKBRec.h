// The span forces of a member for one combination (list 124; the extremes row has no
// combination), kNm and kN: 1 x of the largest span moment (mm), 2 Mf the largest span moment,
// 3 Mv and 4 Vv at the left end, 5 Mh and 6 Vh at the right end, 7 the marker "**" when the
// largest span moment lies inside the span rather than at a support face, else two blanks.
#pragma once

#include <string>

#include "statics/FeltKreftVxRec.h"

enum FeltKreftKBColumn {
    FELTKREFT_X = 1,       // x of the largest span moment, mm
    FELTKREFT_MF = 2,      // the largest span moment
    FELTKREFT_MV = 3,      // moment at the left end
    FELTKREFT_VV = 4,      // shear at the left end
    FELTKREFT_MH = 5,      // moment at the right end
    FELTKREFT_VH = 6,      // shear at the right end
    FELTKREFT_MARKER = 7,  // "**" or two blanks
};

class CFeltKreftKBRec : public CFeltKreftVxRec {
    VX_DECLARE_SERIAL(CFeltKreftKBRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    int Reset() override;
    // Called for the span's section points in order with the section's record of the same
    // combination (or its extremes record).
    int TakeSection(CVxRecord* sectionRecord, int section, int count, float x, int index) override;

    float v[7] = {};       // columns 1 to 6 by id
    std::string m_marker;  // column 7

private:
    float m_peak = 0;      // the highest local peak of the largest-moment values met so far
    float m_previous = 0;  // the largest-moment value of the previous section
    bool m_rising = false;
};
