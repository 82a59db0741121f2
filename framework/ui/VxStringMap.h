// A code-to-text list for the choices of list boxes, combo boxes and drop-down grid columns: each
// code has one text, and the codes keep the order they were first added in. A changed flag tells
// a list built from it that it must be rebuilt.
#pragma once

#include <climits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object.h"

class CVxStringMap : public CObject {
public:
    static constexpr int kNoCode = INT_MIN;  // the answer for an unknown code or text

    // Sets the text of the code: a new code goes to the end of the order, a known one keeps its
    // place. The changed flag is set only when something really changed.
    void Add(int code, std::string text);
    void RemoveAll();

    // The text of the code; empty when unknown.
    std::string TextOfCode(int code) const;
    // The text of the code at the position of the order; empty outside the order.
    std::string TextAt(int position) const;
    int CodeAt(int position) const;
    // The code's position in the order, kNoCode when absent.
    int IndexOfCode(int code) const;
    // The code of the first entry in the order whose text equals the text, kNoCode when none.
    int CodeOfText(std::string_view text) const;
    int GetCount() const { return static_cast<int>(m_order.size()); }

    bool IsChanged() const { return m_changed != 0; }
    void SetChanged(bool changed) { m_changed = changed ? 1 : 0; }
    // 0 compares texts by the locale's collation, nonzero character by character.
    void SetCompareMode(int mode) { m_compareMode = mode; }
    bool TextsEqual(std::string_view a, std::string_view b) const;

private:
    std::map<int, std::string> m_entries;
    std::vector<int> m_order;
    int m_changed = 0;
    int m_compareMode = 0;
};
