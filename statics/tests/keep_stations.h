// Sets for one scope whether a recalculation keeps the stations of its spans, so tests can set
// the kept path against a fresh build.
#pragma once

#include "statics/StavVxElem.h"

class KeepStations {
public:
    explicit KeepStations(bool keep) : m_before(CStavVxElem::s_keepStations) {
        CStavVxElem::s_keepStations = keep;
    }
    ~KeepStations() { CStavVxElem::s_keepStations = m_before; }
    KeepStations(const KeepStations&) = delete;
    KeepStations& operator=(const KeepStations&) = delete;

private:
    bool m_before;
};
