// What a grid knows of one of its sheet columns: the record column it shows (whose id also names
// the column's tooltip and help text), the spreadsheet column of the binding, how it is entered
// (drop-down list, check box, unfiltered keys), its edit type and limits, and its drop-down items.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/ui/VxEditData.h"
#include "framework/ui/VxStringMap.h"

class CSpreadControlColData : public CObject {
public:
    enum : std::uint16_t {
        hasList = 0x01,     // drop-down items
        checkBox = 0x02,    // yes/no values: the cell's state (or chosen item's code) is written
        unfiltered = 0x04,  // typed keys are not checked against the edit type
        byName = 0x08,      // a name is typed: the text edit type stays, whatever the cell holds
    };

    bool Has(std::uint16_t option) const { return (m_options & option) != 0; }
    void Set(std::uint16_t option, bool on) {
        m_options = static_cast<std::uint16_t>(on ? (m_options | option) : (m_options & ~option));
    }
    // The drop-down items, made on first use.
    CVxStringMap& Items() {
        if (!m_items) m_items = std::make_unique<CVxStringMap>();
        return *m_items;
    }
    CVxStringMap* GetItems() const { return m_items.get(); }

    int m_nRecordColumn = -1;
    int m_nSpreadColumn = -1;  // -1: the sheet column is not bound
    std::uint16_t m_options = 0;
    CVxEditData m_editData;

private:
    std::unique_ptr<CVxStringMap> m_items;
};
