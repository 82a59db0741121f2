// CVxColPointers: a text column of the printer-file player in its three copies: the body, the
// copy a kept-block trial plays on (variant 1) and the copy page headers and footers play on
// (variant 2). The copies are made on first use and dropped when their play ends.
#pragma once

#include <memory>

#include "framework/output/VxTextColInfo.h"

class CVxColPointers : public CObject {
public:
    CVxColPointers() : m_pBody(std::make_unique<CVxTextColInfo>()) {}

    // The copy of the variant (0 body, 1 trial, 2 header and footer), made when missing.
    CVxTextColInfo& Get(int variant);
    // The copy of the variant if it has been made.
    CVxTextColInfo* Find(int variant) const;
    void DropVariant(int variant);

private:
    std::unique_ptr<CVxTextColInfo> m_pBody;
    std::unique_ptr<CVxTextColInfo> m_pTrial;
    std::unique_ptr<CVxTextColInfo> m_pHeaderFooter;
};
