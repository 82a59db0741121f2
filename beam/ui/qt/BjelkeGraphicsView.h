// The base view of the beam's drawings: a drawing view with the beam's view options.
#pragma once

#include "framework/output/qt/VxDrawView.h"

class CBjelkeGraphicsView : public CVxDrawView {
public:
    using CVxDrawView::CVxDrawView;

    void SetViewOptions(int options) { m_nViewOptions = options; }
    int GetViewOptions() const { return m_nViewOptions; }

private:
    int m_nViewOptions = 0;
};
