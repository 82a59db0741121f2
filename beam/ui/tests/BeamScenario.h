// A user at the beam's windows without the windows: the span grid, on which spans are added by
// typing a length into the append row and changed by typing into their cells, the document's
// calculate command and undo, saving and opening, and the result tables of one combination read
// as the cells show them.
#pragma once

#include <memory>
#include <string>

#include "beam/ui/BjelkeDocument.h"
#include "beam/ui/StavKBSpreadControl.h"
#include "framework/ui/VxHost.h"
#include "framework/ui/tests/FakeSpreadSheet.h"
#include "platform/messagebox.h"
#include "statics/BeamResultInfos.h"
#include "statics/StavKBInfo.h"
#include "statics/TOpplKKreftKBInfo.h"

class CKombKBRec;
class CLastKBRec;

class BeamScenario {
public:
    // A new statics beam document (model 0, no national annex, density 0 kg/m3): one node, one
    // material, one section "S".
    BeamScenario();
    ~BeamScenario();

    CBjelkeDocument& Doc() { return *m_doc; }
    // The messages the program showed (answered with their first button).
    const CScriptedMessageBox& Messages() const { return m_box; }
    CStatBjelkVxRec* Run() const;

    // ---- input ----
    // Types the length (mm) into the append row of the span grid.
    void AddSpan(const std::string& length);
    // Types the text into a cell of the span grid (1-based column and row) and leaves it.
    void TypeSpanCell(int column, int row, const std::string& text);
    std::string SpanCell(int column, int row);
    // A new load case with a uniform load (kN/m) on every span, and a combination of the type
    // taking it with one factor.
    CLastKBRec* AddUniformCase(const std::string& name, double q);
    CKombKBRec* AddCombination(const std::string& name, int type, CLastKBRec* loadCase,
                               float gamma);

    // ---- commands ----
    // The calculate command; the status bits afterwards.
    int Calculate();
    bool Undo();
    // Saves to the path and opens it into a new document, which the scenario goes on with.
    bool SaveAndReopen(const std::string& path);

    // ---- results as the tables show them ----
    // The section-force table of the span for the combination: `rows` rows of the 1-based
    // column's text.
    std::vector<std::string> SectionColumn(int span, int combination, int column);
    // The support-force table of the combination: the 1-based column's text of each node.
    std::vector<std::string> SupportColumn(int combination, int column);

private:
    void BindSpanGrid();
    std::vector<std::string> Column(CFakeSpreadSheet& sheet, CVxSpreadInfo& info, int columns,
                                    int column, int rows);

    CScriptedMessageBox m_box;
    BjelkeModelChoice m_choice;
    std::unique_ptr<CBjelkeDocument> m_doc;
    CVxHost m_host;
    CFakeSpreadSheet m_spanSheet{6, 20};
    std::unique_ptr<CStavKBInfo> m_spans;
    std::unique_ptr<CStavKBSpreadControl> m_spanGrid;
};
