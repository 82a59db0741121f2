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

    // The same input through the load-case, single-load, combination and entry grids:
    // a load case named in the append row of the load-case grid; a uniform load (kN/m) on the
    // 1-based span typed into the append row of that case's single-load grid; a combination
    // named in the append row of the combination grid; an entry typed into the append row of the
    // combination's entry grid by the load case's name, with its largest and smallest factor.
    void AddLoadCaseByGrid(const std::string& name);
    void AddUniformLoadByGrid(int loadCase, int span, const std::string& q);
    void AddCombinationByGrid(const std::string& name);
    // The combination form's type choice committed (binding column 0 of its binding).
    void SetCombinationType(int combination, int type);
    void AddEntryByGrid(int combination, const std::string& loadCase, const std::string& gammaMax,
                        const std::string& gammaMin);
    // A column (1-based) of the combination's entry grid as it shows it.
    std::vector<std::string> EntryColumn(int combination, int column);

    // ---- commands ----
    // The calculate command; the kinds of result valid afterwards (EResultKind).
    int Calculate();
    bool Undo();
    // Saves to the path and opens it into a new document, which the scenario goes on with.
    bool SaveAndReopen(const std::string& path);

    // ---- results as the tables show them ----
    // The section-force table of the span for the combination: `rows` rows of the 1-based
    // column's text.
    std::vector<std::string> SectionColumn(int span, int combination, int column);
    // The same table for the extremes (index 0 over the ultimate, 1 over the serviceability
    // combinations).
    std::vector<std::string> SectionExtremesColumn(int span, int index, int column);
    // The support-force table of the combination: the 1-based column's text of each node.
    std::vector<std::string> SupportColumn(int combination, int column);

private:
    void BindSpanGrid();
    // Types into a cell of a grid and leaves it for the next column.
    static void TypeInto(CFakeSpreadSheet& sheet, int column, int row, const std::string& text);
    // Types a name into the append row of a one-column list grid over the binding, which holds
    // count rows.
    void AddNameByGrid(CVxSpreadInfo& info, int count, const std::string& name);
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
