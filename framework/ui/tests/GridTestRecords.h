// The records the grid tests show: list A of a test document, each record with an int (5-10
// allowed), a float and a text.
#pragma once

#include <string>

#include "framework/data/tests/test_records.h"

struct GridTestRecords {
    CTestRec* Add(int value, const std::string& text = "abc") {
        CTestRec* r = t.Add(t.A());
        r->m_int = value;
        r->m_text = text;
        return r;
    }
    CTestRec* Rec(int index) { return static_cast<CTestRec*>(t.A().GetAt(index)); }

    TestDocument t;
};
