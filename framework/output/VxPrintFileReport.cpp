// The report layer of CVxPrintFile: groups and tables over bound records. All page layout is the
// player's: these functions only define tab stops from measured texts and write the texts at them.
#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxDataCell.h"
#include "framework/data/VxDataSource.h"
#include "framework/data/VxRecord.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/output/VxPrintFile.h"
#include "platform/strings.h"

namespace {

COLORREF s_markColour = RGB(255, 255, 0);
COLORREF s_backgroundColour = RGB(255, 255, 255);
CVxPrintFile::CellPrinted s_cellObserver;

constexpr int kMeasureCharacters = VXMEASURE_RESET | VXMEASURE_CHARACTERS;
constexpr int kFormatThroughList = 17;

// Column types of the record dictionary.
enum {
    kByte = 0,
    kBool = 1,
    kInt = 2,
    kLong = 3,
    kFloat = 4,
    kDouble = 5,
    kString = 6,
    kTime = 7,
    kLink = 8
};

struct CellRef {
    CVxRecord* record = nullptr;
    int column = 0;
};

CellRef Cell(CVxSpreadInfo* info, int spreadColumn, int row) {
    CellRef c;
    if (info != nullptr) c.record = info->GetCellRecord(spreadColumn, row, c.column);
    return c;
}

// A text kind is printed like text: left unless numbers share the column.
bool IsTextKind(int type, unsigned valueList) {
    return ((type == kByte || type == kInt) && valueList != 0) || type == kBool ||
           type == kString || type == kTime;
}

// What a value takes on a decimal tab of n decimals: its integer part, then the separator and n
// zeros (the room the tab keeps for them).
std::string DecimalTabExtent(const std::string& text, int decimals) {
    std::string sep = CountrySettings().m_strDecimalSeparator;
    if (sep.empty()) sep = ".";
    const std::size_t at = text.rfind(sep);
    return text.substr(0, at) + sep + std::string(static_cast<std::size_t>(decimals), '0');
}

std::string CellText(const CellRef& c, int row, unsigned valueList) {
    if (c.record == nullptr) return {};
    return CVxDataCell(c.record, c.column, row)
        .Format(valueList != 0 ? kFormatThroughList : 0, static_cast<int>(valueList));
}

// The ellipsis that ends a text cut to the width of its cell.
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

// The text, or as much of it as fits `limit` (0.1 mm, estimated in `font`) followed by an
// ellipsis; a limit of 0 or less keeps the whole text. The cut falls between characters.
std::string FitText(const CVxPrintFile& pf, int font, std::string text, int limit) {
    if (limit <= 0 || pf.EstimateTextWidth(font, text) <= limit) return text;
    while (!text.empty()) {
        std::size_t end = text.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        text.erase(end);
        while (!text.empty() && text.back() == ' ') text.pop_back();
        if (pf.EstimateTextWidth(font, text + std::string(kEllipsis)) <= limit) break;
    }
    return text + std::string(kEllipsis);
}

// What a group or table prints for a cell: its text, a text kind cut to `limit` (0.1 mm; 0: no
// limit). Numbers are never cut: a number without its end would read as another number.
std::string PrintedCellText(const CVxPrintFile& pf, const CellRef& c, int row, unsigned valueList,
                            int limit) {
    if (c.record == nullptr) return {};
    std::string text = CellText(c, row, valueList);
    if (limit > 0 && IsTextKind(CVxDataCell(c.record, c.column, row).GetType(), valueList))
        text = FitText(pf, 10, std::move(text), limit);
    return text;
}

// The widest a text cell of a table may be (0.1 mm): half the text's width, so that a long name
// leaves room on the line for the row's key and its numbers; 0 while the width is not known.
// The table layer lays out one line per row, so a longer text is cut with an ellipsis rather than
// wrapped within its cell.
int TextCellLimit(const CVxPrintFile& pf) {
    return pf.GetTextAreaWidth() / 2;
}

// The type of a table column: that of its first row whose cell can be read (a row may have no
// record for a column, as a support without a column has none for the column's name); a string
// when no row's cell can be read.
int ColumnType(const CVxTableInfo& t, const CVxTableColInfo& c) {
    const int rows = t.m_pInfo->GetMainSource()->GetCount();
    for (int row = 0; row < rows; ++row) {
        const CellRef cell = Cell(t.m_pInfo, c.m_nColumn, row);
        if (cell.record != nullptr) return CVxDataCell(cell.record, cell.column, row).GetType();
    }
    return kString;
}

// The texts a table column is sized on: its lowest and highest value and the text of every row
// as printed, so that no row's text reaches the next column (the extremes of a text column are
// its longest texts in characters, which need not be the widest on paper). `type` is set to the
// column's type (a string when no cell of it can be read).
std::vector<std::string> ColumnTexts(const CVxPrintFile& pf, const CVxTableInfo& t,
                                     const CVxTableColInfo& c, int& type) {
    std::vector<std::string> texts;
    type = ColumnType(t, c);
    std::string low, high;
    t.m_pInfo->GetLimitsText(c.m_nColumn, low, high, c.m_nValueList != 0 ? kFormatThroughList : 0,
                             static_cast<int>(c.m_nValueList));
    const bool textKind = IsTextKind(type, c.m_nValueList);
    const int limit = TextCellLimit(pf);
    texts.push_back(textKind ? FitText(pf, 10, low, limit) : low);
    texts.push_back(textKind ? FitText(pf, 10, high, limit) : high);
    // Each other text once: a long list repeats its texts and values.
    std::set<std::string> seen(texts.begin(), texts.end());
    const int rows = t.m_pInfo->GetMainSource()->GetCount();
    for (int row = 0; row < rows; ++row) {
        std::string text =
            PrintedCellText(pf, Cell(t.m_pInfo, c.m_nColumn, row), row, c.m_nValueList, limit);
        if (seen.insert(text).second) texts.push_back(std::move(text));
    }
    return texts;
}

// The estimated width (0.1 mm) of a column as the layout measures it: its texts, the overflow
// marker and the headers, each with one character more.
int EstimateTableColumnWidth(const CVxPrintFile& pf, const CVxTableInfo& t,
                             const CVxTableColInfo& c) {
    const int character10 = pf.EstimateTextWidth(10, "0"),
              character7 = pf.EstimateTextWidth(7, "0");
    int type = kString;
    const std::vector<std::string> texts = ColumnTexts(pf, t, c, type);
    int width = 0;
    for (const std::string& text : texts)
        width = std::max(width, pf.EstimateTextWidth(10, text) + character10);
    width = std::max(width, pf.EstimateTextWidth(10, "****") + character10);
    const int decimals = (type == kFloat || type == kDouble)
                             ? CVxPrintFile::GetColumnDecimals(t.m_pInfo, c.m_nColumn)
                             : 0;
    if (decimals > 0)
        for (const std::string& text : texts)
            width = std::max(
                width, pf.EstimateTextWidth(10, DecimalTabExtent(text, decimals)) + character10);
    for (unsigned h : c.m_Headers)
        if (h != 0) width = std::max(width, pf.EstimateTextWidth(7, LoadString(h)) + character7);
    if (IsTextKind(type, c.m_nValueList)) width += character10;
    return width;
}

// The estimated width of a table of these columns from its start to its end tab.
int EstimateTableSpan(const CVxPrintFile& pf, const CVxTableInfo& t,
                      const std::vector<const CVxTableColInfo*>& columns) {
    int span = 0;
    if (t.m_nFlags & 2) {
        const int rows = t.m_pInfo->GetMainSource()->GetCount();
        span =
            t.m_nRowNumberHeader != 0
                ? pf.EstimateTextWidth(7, LoadString(t.m_nRowNumberHeader) + "0")
                : pf.EstimateTextWidth(10, CountrySettings().FormatInt(rows, "%i", true, 0) + "0");
    }
    const CVxTableColInfo* previous = nullptr;
    int previousWidth = 0;
    for (const CVxTableColInfo* c : columns) {
        if (previous != nullptr) {
            int step = previousWidth;
            if (c->m_bSpan) {
                step = 0;
                for (unsigned h : previous->m_Headers)
                    if (h != 0) {
                        step = pf.EstimateTextWidth(7, LoadString(h) + "0");
                        break;
                    }
            }
            span += step;
        }
        previousWidth = EstimateTableColumnWidth(pf, t, *c);
        previous = c;
    }
    return span + previousWidth;
}

// A table wider than `area` as parts printed one below the other: its columns shared evenly over
// as few parts as fit, each part led by the row's key (the row numbers, else the first column);
// the title stands over the first part.
std::vector<std::unique_ptr<CVxTableInfo>> SplitTable(const CVxPrintFile& pf,
                                                      std::unique_ptr<CVxTableInfo> table,
                                                      int area) {
    // The key of a row: the row numbers, which every part prints, else the first column, which
    // every later part repeats.
    const bool rowNumbers = (table->m_nFlags & 2) != 0;
    const CVxTableColInfo* key =
        !rowNumbers && !table->m_Columns.empty() ? table->m_Columns.front().get() : nullptr;
    std::vector<const CVxTableColInfo*> rest;
    for (const auto& c : table->m_Columns)
        if (c.get() != key) rest.push_back(c.get());
    std::vector<std::unique_ptr<CVxTableInfo>> result;
    if (rest.size() < 2) {
        // One column beside the key: nothing to share out.
        result.push_back(std::move(table));
        return result;
    }
    // The part of `count` columns from `first`, led by the key.
    const auto partColumns = [&](std::size_t first, std::size_t count) {
        std::vector<const CVxTableColInfo*> columns;
        if (key != nullptr) columns.push_back(key);
        for (std::size_t i = first; i < first + count; ++i) columns.push_back(rest[i]);
        return columns;
    };
    // The fewest parts, the columns shared evenly (the first parts take one more when they do
    // not share out), that each fit the width; one column a part when nothing else does.
    std::vector<std::size_t> counts;
    for (std::size_t parts = 2; parts <= rest.size(); ++parts) {
        counts.assign(parts, rest.size() / parts);
        for (std::size_t i = 0; i < rest.size() % parts; ++i) ++counts[i];
        bool fits = true;
        std::size_t first = 0;
        for (std::size_t count : counts) {
            fits = fits && EstimateTableSpan(pf, *table, partColumns(first, count)) <= area;
            first += count;
        }
        if (fits) break;
    }
    std::size_t first = 0;
    for (std::size_t count : counts) {
        auto part = std::make_unique<CVxTableInfo>();
        part->m_nId = table->m_nId;
        part->m_nTitle = result.empty() ? table->m_nTitle : 0;
        part->m_nLevel = table->m_nLevel;
        part->m_nRowNumberHeader = table->m_nRowNumberHeader;
        part->m_nRowNumberHeaderRow = table->m_nRowNumberHeaderRow;
        part->m_nSymbolRow = table->m_nSymbolRow;
        part->m_nFlags = table->m_nFlags;
        part->m_pInfo = table->m_pInfo;
        for (const CVxTableColInfo* c : partColumns(first, count)) {
            auto copy = std::make_unique<CVxTableColInfo>();
            copy->m_nColumn = c->m_nColumn;
            copy->m_nExplanation = c->m_nExplanation;
            copy->m_Headers = c->m_Headers;
            // A part's first value column starts after the key, not after a header of its own.
            copy->m_bSpan = c->m_bSpan && !part->m_Columns.empty() && c != rest[first];
            copy->m_nValueList = c->m_nValueList;
            copy->m_nAlignFlags = c->m_nAlignFlags;
            copy->m_bRepeatedKey = c == key && !result.empty();
            for (int r = 0; r < 3; ++r)
                if (copy->m_Headers[r] != 0) part->m_HeaderRowUsed[r] = true;
            part->m_Columns.push_back(std::move(copy));
        }
        first += count;
        result.push_back(std::move(part));
    }
    return result;
}

// The titles of groups or tables printed side by side, each at its tab: a numbered heading in
// the heading font of its level, else a plain title, after the blank lines the first asks for;
// then a line feed when any was written.
template <class Info>
void WriteTitles(CVxPrintFile& pf, const std::vector<std::unique_ptr<Info>>& items,
                 int Info::*titleTab) {
    bool anyTitle = false;
    for (const auto& item : items) {
        if (item->m_nTitle == 0) continue;
        const bool heading = (item->m_nFlags & 1) != 0;
        if (!anyTitle) pf.WriteBlankLines(heading && item->m_nLevel == 0 ? 2 : 3);
        anyTitle = true;
        if (heading) {
            pf.SelectReportFont(item->m_nLevel == 0 ? 5 : 6);
            pf.WriteHeadingRecordId(item->m_nTitle, item->m_nLevel, (*item).*titleTab,
                                    VXALIGN_LEFT);
        } else {
            pf.SelectReportFont(6);
            pf.WriteTextAtTabId(item->m_nTitle, (*item).*titleTab, VXALIGN_LEFT);
        }
    }
    if (anyTitle) pf.WriteLineFeeds(1);
}

// The lines WriteTitles writes for these groups or tables.
template <class Info>
int TitleLines(const CVxPrintFile& pf, const std::vector<std::unique_ptr<Info>>& items) {
    for (const auto& item : items)
        if (item->m_nTitle != 0)
            return pf.GetBlankLines((item->m_nFlags & 1) && item->m_nLevel == 0 ? 2 : 3) + 1;
    return 0;
}

// The rows a title or a table header is kept with at least (all of them when there are fewer).
constexpr int kRowsKeptWithHead = 2;

// Characters after the regional decimal separator ("7,6864015e+06" 11, "2400" 0).
int DecimalsOfText(const std::string& text) {
    std::string sep = CountrySettings().m_strDecimalSeparator;
    if (sep.empty()) sep = ".";
    const std::size_t at = text.find(sep);
    return at == std::string::npos ? 0 : static_cast<int>(text.size() - at - sep.size());
}

// The decimals a group's value tab leaves room for: its columns' formats' and its texts'.
int GroupDecimals(const CVxGroupInfo& g) {
    // A given number shows the digits that read it back, which may be more than its column's
    // format has: the decimal tab leaves room for the longest tail of any row's text.
    int decimals = 0;
    for (const auto& row : g.m_Rows)
        decimals = std::max(
            {decimals, CVxPrintFile::GetColumnDecimals(g.m_pInfo, row->m_nColumn),
             DecimalsOfText(CellText(Cell(g.m_pInfo, row->m_nColumn, 0), 0, row->m_nValueList))});
    return decimals;
}

}  // namespace

void CVxPrintFile::SetCellObserver(CellPrinted observer) {
    s_cellObserver = std::move(observer);
}

void CVxPrintFile::SetHighlightColours(COLORREF mark, COLORREF background) {
    s_markColour = mark;
    s_backgroundColour = background;
}

std::string CVxPrintFile::PadDecimals(std::string text, int n) {
    if (n <= 0) return text;
    std::string sep = CountrySettings().m_strDecimalSeparator;
    if (sep.empty()) sep = ".";
    const std::size_t at = text.find(sep);
    int have = 0;
    if (at == std::string::npos) {
        text += sep;
    } else {
        for (std::size_t i = at + sep.size(); i < text.size() && text[i] >= '0' && text[i] <= '9';
             ++i)
            ++have;
    }
    if (have < n) text.append(static_cast<std::size_t>(n - have), '0');
    return text;
}

int CVxPrintFile::GetColumnDecimals(CVxSpreadInfo* info, int spreadColumn) {
    const CellRef c = Cell(info, spreadColumn, 0);
    if (c.record == nullptr) return 0;
    const std::string format = c.record->GetFormat(c.column);
    const std::size_t dot = format.find('.');
    if (dot == std::string::npos) return 0;
    int decimals = 0;
    std::size_t i = dot + 1;
    for (; i < format.size() && format[i] >= '0' && format[i] <= '9'; ++i)
        decimals = std::min(decimals * 10 + (format[i] - '0'), 99);
    if (i < format.size() && (format[i] == 'e' || format[i] == 'E')) decimals += 5;
    // A number the user gave shows the decimals it needs beyond its format's (an exponent form
    // the mantissa digits): the column keeps room for the longest tail after the decimal
    // separator that any of its values shows, so that no value reaches the next column.
    const int type = c.record->GetColumnType(c.column);
    if (type != VXCOL_FLOAT && type != VXCOL_DOUBLE) return decimals;
    const int rows = info->GetMainSource() != nullptr ? info->GetMainSource()->GetCount() : 0;
    for (int row = 0; row < rows; ++row) {
        const CellRef r = Cell(info, spreadColumn, row);
        if (r.record != nullptr)
            decimals = std::max(decimals, DecimalsOfText(r.record->FormatValue(r.column)));
    }
    return decimals;
}

void CVxPrintFile::WriteMarkedText(std::string_view text) {
    SetBkColor(s_markColour, false);
    WriteText(text);
    SetBkColor(s_backgroundColour, false);
}

void CVxPrintFile::WriteCellValue(CVxSpreadInfo* info, int spreadColumn, int row,
                                  unsigned valueList, int tab, int alignment, int limit) {
    const CellRef c = Cell(info, spreadColumn, row);
    if (c.record == nullptr) return;
    const CVxDataCell cell(c.record, c.column, row);
    const std::string text = PrintedCellText(*this, c, row, valueList, limit);
    const bool marked = cell.IsOverUtilised();
    if (marked) SetBkColor(s_markColour, false);
    WriteTextAtTab(text.c_str(), tab, alignment);
    if (marked) SetBkColor(s_backgroundColour, false);
    if (s_cellObserver) s_cellObserver(cell, valueList, text);
}

// --- Groups.

int CVxPrintFile::AddGroup(CVxSpreadInfo* info, unsigned title, int level, unsigned labelSample,
                           unsigned symbolSample, unsigned valueSample, unsigned unitSample,
                           int flags) {
    auto g = std::make_unique<CVxGroupInfo>();
    g->m_nId = m_nNextGroup++;
    g->m_nTitle = title;
    g->m_nLevel = level;
    g->m_nLabelSample = labelSample;
    g->m_nSymbolSample = symbolSample;
    g->m_nValueSample = valueSample;
    g->m_nUnitSample = unitSample;
    g->m_nFlags = flags;
    g->m_pInfo = info;
    m_Groups.push_back(std::move(g));
    return m_Groups.back()->m_nId;
}

void CVxPrintFile::AddGroupColumn(int group, int column, unsigned label, unsigned symbol,
                                  unsigned unit, unsigned valueList, void* user) {
    for (auto& g : m_Groups) {
        if (g->m_nId != group) continue;
        auto row = std::make_unique<CVxGroupColInfo>();
        row->m_nColumn = column;
        row->m_nLabel = label;
        row->m_nSymbol = symbol;
        row->m_nUnit = unit;
        row->m_nValueList = valueList;
        row->m_pUser = user;
        g->m_Rows.push_back(std::move(row));
        return;
    }
}

void CVxPrintFile::PrintGroups() {
    std::vector<std::unique_ptr<CVxGroupInfo>> groups;
    for (auto& g : m_Groups)
        if (g->m_pInfo != nullptr && g->m_pInfo->GetMainSource() != nullptr &&
            g->m_pInfo->GetMainSource()->GetAt(0) != nullptr)
            groups.push_back(std::move(g));
    m_Groups.clear();
    if (groups.empty()) return;
    // The groups stand side by side as far as the text's width allows; those that would pass
    // its right edge follow below, side by side again.
    const int area = GetTextAreaWidth();
    std::vector<std::vector<std::unique_ptr<CVxGroupInfo>>> batches(1);
    int used = 0;
    for (auto& g : groups) {
        const int width = area > 0 ? EstimateGroupWidth(*g) : 0;
        if (!batches.back().empty() && used + width > area) {
            batches.emplace_back();
            used = 0;
        }
        used += width;
        batches.back().push_back(std::move(g));
    }
    for (auto& batch : batches) WriteGroups(batch);
}

int CVxPrintFile::EstimateGroupWidth(const CVxGroupInfo& g) const {
    const auto widest = [&](unsigned sample, unsigned CVxGroupColInfo::*text, int font) {
        if (sample != 0) return EstimateTextWidth(font, LoadString(sample));
        int w = 0;
        for (const auto& row : g.m_Rows)
            if ((*row).*text != 0)
                w = std::max(w, EstimateTextWidth(font, LoadString((*row).*text)));
        return w;
    };
    const int decimals = GroupDecimals(g);
    int values = 0;
    for (const auto& row : g.m_Rows)
        values = std::max(
            values, EstimateTextWidth(10, PadDecimals(CellText(Cell(g.m_pInfo, row->m_nColumn, 0),
                                                               0, row->m_nValueList),
                                                      decimals)));
    if (g.m_nValueSample != 0)
        values = std::max(values, EstimateTextWidth(10, LoadString(g.m_nValueSample)));
    const int gap9 = EstimateTextWidth(9, "0"), gap10 = EstimateTextWidth(10, "0");
    return widest(g.m_nLabelSample, &CVxGroupColInfo::m_nLabel, 9) + 2 * gap9 +
           widest(g.m_nSymbolSample, &CVxGroupColInfo::m_nSymbol, 9) + 2 * gap9 + values +
           2 * gap10 + widest(g.m_nUnitSample, &CVxGroupColInfo::m_nUnit, 9) + 4 * gap9;
}

void CVxPrintFile::WriteGroups(std::vector<std::unique_ptr<CVxGroupInfo>>& groups) {
    // Measures every row's text of one kind (or the sample) into slot 0.
    auto measure = [&](const CVxGroupInfo& g, unsigned sample, unsigned CVxGroupColInfo::*text,
                       int font, int extra) {
        ResetMeasure(0);
        if (sample != 0) {
            MeasureTextId(0, font, sample, extra, kMeasureCharacters);
            return;
        }
        for (const auto& row : g.m_Rows)
            if ((*row).*text != 0) MeasureTextId(0, font, (*row).*text, extra, kMeasureCharacters);
    };

    bool numbersPresent = false;
    for (const auto& g : groups)
        for (const auto& row : g->m_Rows) {
            const CellRef c = Cell(g->m_pInfo, row->m_nColumn, 0);
            if (c.record != nullptr &&
                !IsTextKind(CVxDataCell(c.record, c.column, 0).GetType(), row->m_nValueList))
                numbersPresent = true;
        }

    for (std::size_t k = 0; k < groups.size(); ++k) {
        CVxGroupInfo& g = *groups[k];
        g.m_nLabelTab = k == 0 ? DefineTab(0, VXPF_TAB_LEFT_INDENT, 9, 0)
                               : DefineTab(VXPF_MEASURE_0, groups[k - 1]->m_nUnitTab, 9, 0);
        measure(g, g.m_nLabelSample, &CVxGroupColInfo::m_nLabel, 9, 2);
        g.m_nSymbolTab = DefineTab(VXPF_MEASURE_0, g.m_nLabelTab, 9, 0);
        measure(g, g.m_nSymbolSample, &CVxGroupColInfo::m_nSymbol, 9, 2);
        g.m_nValueStartTab = DefineTab(VXPF_MEASURE_0, g.m_nSymbolTab, 9, 0);
        const int decimals = GroupDecimals(g);
        ResetMeasure(0);
        for (const auto& row : g.m_Rows) {
            const std::string value = PadDecimals(
                CellText(Cell(g.m_pInfo, row->m_nColumn, 0), 0, row->m_nValueList), decimals);
            MeasureText(0, 10, value.c_str(), 2, kMeasureCharacters);
        }
        g.m_nValueTab = decimals > 0
                            ? DefineDecimalTab(VXPF_MEASURE_0, g.m_nValueStartTab, 10, -2, decimals)
                            : DefineTab(VXPF_MEASURE_0, g.m_nValueStartTab, 10, -2);
        if (g.m_nValueSample != 0) {
            ResetMeasure(0);
            MeasureTextId(0, 10, g.m_nValueSample, 2, kMeasureCharacters);
        }
        g.m_nUnitTab = DefineTab(VXPF_MEASURE_0, g.m_nValueStartTab, 9, 0);
        if (k + 1 < groups.size()) measure(g, g.m_nUnitSample, &CVxGroupColInfo::m_nUnit, 9, 4);
    }

    std::size_t rounds = 0;
    for (const auto& g : groups) rounds = std::max(rounds, g->m_Rows.size());

    // The groups stay on one page when they fit on one, and their titles are never parted from
    // their first rows: a block kept whole, and inside it one kept for the lines of the titles
    // and of the first rounds.
    BeginKeptBlock(1, 0);
    if (rounds > 0)
        BeginKeptBlock(1, TitleLines(*this, groups) + GetBlankLines(5) +
                              static_cast<int>(std::min<std::size_t>(rounds, kRowsKeptWithHead)));
    WriteTitles(*this, groups, &CVxGroupInfo::m_nLabelTab);
    bool firstRow = true;
    for (std::size_t i = 0; i < rounds; ++i) {
        for (const auto& g : groups) {
            if (i >= g->m_Rows.size()) continue;
            const CVxGroupColInfo& row = *g->m_Rows[i];
            SelectReportFont(9);
            if (firstRow) WriteBlankLines(5);
            firstRow = false;
            const CellRef c = Cell(g->m_pInfo, row.m_nColumn, 0);
            if (c.record != nullptr) {
                CVxDataCell cell(c.record, c.column, 0);
                OnGroupCell(g->m_nId, row.m_nColumn, cell);
            }
            // A text (a strength class, a kind picked from a list) is no quantity: it has no
            // unit, whatever unit the row names.
            const bool textValue =
                c.record != nullptr &&
                IsTextKind(CVxDataCell(c.record, c.column, 0).GetType(), row.m_nValueList);
            if (row.m_nLabel != 0) WriteTextAtTabId(row.m_nLabel, g->m_nLabelTab, VXALIGN_LEFT);
            if (row.m_nSymbol != 0) WriteTextAtTabId(row.m_nSymbol, g->m_nSymbolTab, VXALIGN_LEFT);
            if (row.m_nUnit != 0 && !textValue)
                WriteTextAtTabId(row.m_nUnit, g->m_nUnitTab, VXALIGN_LEFT);
            SelectReportFont(10);
            const bool left = textValue && !numbersPresent;
            WriteCellValue(g->m_pInfo, row.m_nColumn, 0, row.m_nValueList,
                           left ? g->m_nValueStartTab : g->m_nValueTab,
                           left ? VXALIGN_LEFT : VXALIGN_RIGHT);
            FlushPending();
        }
        WriteLineFeeds(1);
    }
    WriteOpcode(VXPR_END_KEPT_BLOCK);
    for (const auto& g : groups) {
        FreeTab(g->m_nValueStartTab);
        FreeTab(g->m_nValueTab);
        FreeTab(g->m_nUnitTab);
    }
}

// --- Tables.

int CVxPrintFile::AddTable(CVxSpreadInfo* info, unsigned title, int level, unsigned rowNumberHeader,
                           int rowNumberHeaderRow, int symbolRow, int flags) {
    auto t = std::make_unique<CVxTableInfo>();
    t->m_nId = m_nNextTable++;
    t->m_nTitle = title;
    t->m_nLevel = level;
    t->m_nRowNumberHeader = rowNumberHeader;
    t->m_nRowNumberHeaderRow = std::clamp(rowNumberHeaderRow, 0, 2);
    t->m_nSymbolRow = std::clamp(symbolRow, 0, 2);
    t->m_nFlags = flags;
    t->m_pInfo = info;
    m_Tables.push_back(std::move(t));
    return m_Tables.back()->m_nId;
}

void CVxPrintFile::AddTableColumn(int table, int column, unsigned explanation, unsigned header1,
                                  unsigned header2, unsigned header3, bool span, unsigned valueList,
                                  int alignFlags) {
    for (auto& t : m_Tables) {
        if (t->m_nId != table) continue;
        auto c = std::make_unique<CVxTableColInfo>();
        c->m_nColumn = column;
        c->m_nExplanation = explanation;
        c->m_Headers = {header1, header2, header3};
        c->m_bSpan = span;
        c->m_nValueList = valueList;
        c->m_nAlignFlags = alignFlags;
        for (int r = 0; r < 3; ++r)
            if (c->m_Headers[r] != 0) t->m_HeaderRowUsed[r] = true;
        t->m_Columns.push_back(std::move(c));
        return;
    }
}

void CVxPrintFile::MeasureRowNumberColumn(CVxTableInfo& table) {
    const int rows = table.m_pInfo->GetMainSource()->GetCount();
    MeasureText(1, 10, CountrySettings().FormatInt(rows, "%i", true, 0).c_str(), 1,
                kMeasureCharacters);
}

void CVxPrintFile::LayoutTableColumns(CVxTableInfo& t) {
    CVxTableColInfo* previous = nullptr;
    for (auto& col : t.m_Columns) {
        CVxTableColInfo& c = *col;
        if (previous == nullptr) {
            if (t.m_nFlags & 2) {
                ResetMeasure(1);
                if (t.m_nRowNumberHeader != 0)
                    MeasureTextId(1, 7, t.m_nRowNumberHeader, 1, kMeasureCharacters);
                else
                    MeasureRowNumberColumn(t);
                c.m_nStartTab = DefineTab(VXPF_MEASURE_1, t.m_nStartTab, 10, 0);
            } else {
                c.m_nStartTab = DefineTab(0, t.m_nStartTab, 10, 0);
            }
        } else if (c.m_bSpan) {
            // The span text of the previous column: its first header text.
            ResetMeasure(1);
            for (unsigned h : previous->m_Headers)
                if (h != 0) {
                    MeasureTextId(1, 7, h, 1, kMeasureCharacters);
                    break;
                }
            c.m_nStartTab = DefineTab(VXPF_MEASURE_1, previous->m_nStartTab, 10, 0);
        } else {
            c.m_nStartTab = DefineTab(VXPF_MEASURE_2, previous->m_nStartTab, 10, 0);
        }

        // Width: the column's texts as printed, the overflow marker and its headers.
        ResetMeasure(2);
        int type = kString;
        const std::vector<std::string> texts = ColumnTexts(*this, t, c, type);
        for (const std::string& text : texts)
            MeasureText(2, 10, text.c_str(), 1, kMeasureCharacters);
        MeasureText(2, 10, "****", 1, kMeasureCharacters);
        for (unsigned h : c.m_Headers)
            if (h != 0) MeasureTextId(2, 7, h, 1, kMeasureCharacters);
        const int decimals =
            (type == kFloat || type == kDouble) ? GetColumnDecimals(t.m_pInfo, c.m_nColumn) : 0;
        // On a decimal tab a value's integer part ends where the separator and the column's
        // decimals in zeros begin, which an exponent's fraction does not fill: the integer part
        // and that room are measured too, so the value keeps clear of the column before it.
        if (decimals > 0)
            for (const std::string& text : texts)
                MeasureText(2, 10, DecimalTabExtent(text, decimals).c_str(), 1, kMeasureCharacters);

        const bool textKind = IsTextKind(type, c.m_nValueList);
        c.m_nAlignment = (c.m_nAlignFlags & 1)   ? VXALIGN_LEFT
                         : (c.m_nAlignFlags & 2) ? VXALIGN_RIGHT
                         : (c.m_nAlignFlags & 4) ? VXALIGN_CENTRE
                         : textKind              ? VXALIGN_LEFT
                                                 : VXALIGN_RIGHT;
        const int position = c.m_nAlignment == VXALIGN_LEFT    ? 0
                             : c.m_nAlignment == VXALIGN_RIGHT ? VXPF_MEASURE_2
                                                               : VXPF_MEASURE_1;
        const int characters = textKind ? 1 : 0;
        c.m_nTextTab = DefineTab(position, c.m_nStartTab, 10, characters);
        c.m_nValueTab = c.m_nTextTab;
        if (decimals > 0) {
            c.m_nValueTab = DefineDecimalTab(position, c.m_nStartTab, 10, characters, decimals);
            c.m_bDecimalTab = true;
        }
        previous = &c;
    }
    t.m_nEndTab = previous != nullptr ? DefineTab(VXPF_MEASURE_2, previous->m_nStartTab, 10, 0)
                                      : DefineTab(0, t.m_nStartTab, 10, 0);
    if (WantsColumnExplanations()) {
        ResetMeasure(0);
        for (const auto& c : t.m_Columns)
            if (unsigned symbol = c->m_Headers[t.m_nSymbolRow]; symbol != 0)
                MeasureTextId(0, 11, symbol, 1, kMeasureCharacters);
        t.m_nExplanationTab = DefineTab(VXPF_MEASURE_0, t.m_nStartTab, 11, 0);
    }
}

int CVxPrintFile::TableLeadLines(const std::vector<std::unique_ptr<CVxTableInfo>>& tables) {
    int headerRows = 0;
    for (int r = 0; r < 3; ++r) {
        bool used = false;
        for (const auto& t : tables)
            used =
                used || t->m_HeaderRowUsed[r] ||
                ((t->m_nFlags & 2) && t->m_nRowNumberHeader != 0 && t->m_nRowNumberHeaderRow == r);
        if (used) ++headerRows;
    }
    int rounds = 0;
    for (const auto& t : tables) rounds = std::max(rounds, t->m_pInfo->GetMainSource()->GetCount());
    int printed = 0;
    for (int i = 0; i < rounds && printed < kRowsKeptWithHead; ++i) {
        bool any = false;
        for (const auto& t : tables)
            any = any ||
                  (i < t->m_pInfo->GetMainSource()->GetCount() && IsRowPrintable(i, t->m_pInfo));
        if (any) ++printed;
    }
    return TitleLines(*this, tables) + (headerRows > 0 ? GetBlankLines(4) + headerRows : 0) +
           (printed > 0 ? GetBlankLines(6) + printed : 0);
}

// The tables queued, in batches that stand side by side: as many as the text's width allows, those
// that would pass its right edge below. A table wider than the text alone is printed in parts of
// its columns, one below the other, so that no value runs off the paper.
std::vector<std::vector<std::unique_ptr<CVxTableInfo>>> CVxPrintFile::TakeTableBatches() {
    std::vector<std::unique_ptr<CVxTableInfo>> queued;
    for (auto& t : m_Tables)
        if (t->m_pInfo != nullptr && t->m_pInfo->GetMainSource() != nullptr &&
            t->m_pInfo->GetMainSource()->GetCount() > 0)
            queued.push_back(std::move(t));
    m_Tables.clear();
    std::vector<std::vector<std::unique_ptr<CVxTableInfo>>> batches;
    if (queued.empty()) return batches;
    const int area = GetTextAreaWidth();
    batches.emplace_back();
    int used = 0;
    for (auto& t : queued) {
        std::vector<const CVxTableColInfo*> columns;
        for (const auto& c : t->m_Columns) columns.push_back(c.get());
        const int span = area > 0 ? EstimateTableSpan(*this, *t, columns) : 0;
        if (span > area) {
            if (!batches.back().empty()) batches.emplace_back();
            for (auto& part : SplitTable(*this, std::move(t), area)) {
                batches.back().push_back(std::move(part));
                batches.emplace_back();
            }
            used = 0;
            continue;
        }
        int width = span;
        if (area > 0) {
            // The room the next table keeps from this one: four characters after its end or after
            // its title.
            width += EstimateTextWidth(10, "0000");
            if (t->m_nTitle != 0)
                width =
                    std::max(width, EstimateTextWidth((t->m_nFlags & 1) && t->m_nLevel == 0 ? 5 : 6,
                                                      LoadString(t->m_nTitle) + "0000"));
        }
        if (!batches.back().empty() && used + span > area) {
            batches.emplace_back();
            used = 0;
        }
        used += width;
        batches.back().push_back(std::move(t));
    }
    return batches;
}

// Each table of a batch starts where the one before it ends (its title, its columns and its
// explanations measured) and lays out its columns from there.
void CVxPrintFile::PlaceTablesSideBySide(std::vector<std::unique_ptr<CVxTableInfo>>& tables) {
    const bool explain = WantsColumnExplanations();
    for (std::size_t k = 0; k < tables.size(); ++k) {
        CVxTableInfo& t = *tables[k];
        if (k == 0) {
            t.m_nStartTab = DefineTab(0, VXPF_TAB_LEFT_INDENT, 10, 0);
        } else {
            const CVxTableInfo& p = *tables[k - 1];
            ResetMeasure(0);
            if (p.m_nTitle != 0)
                MeasureTextId(0, (p.m_nFlags & 1) && p.m_nLevel == 0 ? 5 : 6, p.m_nTitle, 4,
                              kMeasureCharacters);
            MeasureTabSpan(0, 10, p.m_nStartTab, p.m_nEndTab, 4, kMeasureCharacters);
            if (explain && !(p.m_nFlags & 4))
                for (const auto& c : p.m_Columns)
                    if (c->m_nExplanation != 0)
                        MeasureTextId(0, 11, c->m_nExplanation, p.m_nExplanationTab,
                                      VXMEASURE_RESET | VXMEASURE_TAB);
            t.m_nStartTab = DefineTab(VXPF_MEASURE_0, p.m_nStartTab, 10, 0);
        }
        LayoutTableColumns(t);
    }
}

// The header rows of the tables side by side, the row-number header among them; with repeated
// headers they open the block repeated on each page.
void CVxPrintFile::WriteTableHeaders(const std::vector<std::unique_ptr<CVxTableInfo>>& tables,
                                     bool repeat) {
    bool headerStarted = false;
    for (int r = 0; r < 3; ++r) {
        bool output = false;
        for (const auto& t : tables) {
            const bool rowNumberHere =
                (t->m_nFlags & 2) && t->m_nRowNumberHeader != 0 && t->m_nRowNumberHeaderRow == r;
            if (!t->m_HeaderRowUsed[r] && !rowNumberHere) continue;
            auto begin = [&] {
                if (headerStarted) return;
                headerStarted = true;
                if (repeat) WriteOpcode(VXPR_BEGIN_TABLE_HEADER);
                SelectReportFont(7);
                WriteBlankLines(4);
            };
            if (rowNumberHere) {
                begin();
                WriteTextAtTabId(t->m_nRowNumberHeader, t->m_nStartTab, VXALIGN_LEFT);
                output = true;
            }
            for (const auto& c : t->m_Columns) {
                if (c->m_Headers[r] == 0) continue;
                begin();
                WriteTextAtTabId(c->m_Headers[r], c->m_nTextTab, c->m_nAlignment);
                output = true;
            }
        }
        if (output) {
            FlushPending();
            WriteLineFeeds(1);
        }
    }
}

// The rows round by round: row i of every table that has it on one line. The last round printed
// is kept on one page with the `linesAfter` lines that follow the rows (a legend), so that these
// never begin a page alone.
void CVxPrintFile::WriteTableRows(const std::vector<std::unique_ptr<CVxTableInfo>>& tables,
                                  bool repeat, int linesAfter) {
    int rounds = 0;
    for (const auto& t : tables) rounds = std::max(rounds, t->m_pInfo->GetMainSource()->GetCount());
    int lastRound = -1;
    for (int i = 0; i < rounds; ++i)
        for (const auto& t : tables)
            if (i < t->m_pInfo->GetMainSource()->GetCount() && IsRowPrintable(i, t->m_pInfo))
                lastRound = i;
    bool firstRow = true;
    for (int i = 0; i < rounds; ++i) {
        if (i == lastRound && linesAfter > 0)
            BeginKeptBlock(1, (firstRow ? GetBlankLines(6) : 0) + 1 + linesAfter);
        bool printed = false;
        for (const auto& t : tables) {
            if (i >= t->m_pInfo->GetMainSource()->GetCount() || !IsRowPrintable(i, t->m_pInfo))
                continue;
            if (firstRow) {
                if (repeat) WriteOpcode(VXPR_END_TABLE_HEADER);
                SelectReportFont(10);
                WriteBlankLines(6);
                firstRow = false;
            }
            if (t->m_nFlags & 2) WriteNumberAtTab(i + 1, nullptr, t->m_nStartTab, VXALIGN_LEFT);
            for (const auto& c : t->m_Columns)
                WriteCellValue(t->m_pInfo, c->m_nColumn, i, c->m_nValueList, c->m_nValueTab,
                               c->m_nAlignment, TextCellLimit(*this));
            FlushPending();
            printed = true;
        }
        bool rowsLeft = false;
        for (const auto& t : tables)
            if (i + 1 < t->m_pInfo->GetMainSource()->GetCount()) rowsLeft = true;
        if (repeat && !rowsLeft) {
            WriteOpcode(VXPR_END_TABLE_HEADER);
            WriteOpcode(VXPR_END_REPEAT);
        }
        if (printed) WriteLineFeeds(1);
    }
}

int CVxPrintFile::ColumnExplanationLines(const std::vector<std::unique_ptr<CVxTableInfo>>& tables) {
    if (!WantsColumnExplanations() || tables.empty() || (tables.front()->m_nFlags & 4)) return 0;
    int lines = 0;
    for (const auto& c : tables.front()->m_Columns)
        if (!c->m_bRepeatedKey) ++lines;
    return lines > 0 ? GetBlankLines(5) + lines : 0;
}

// The column explanations of a table, a legend read as one, kept on one page.
void CVxPrintFile::WriteColumnExplanations(const CVxTableInfo& table) {
    bool firstLine = true;
    for (const auto& c : table.m_Columns) {
        if (c->m_bRepeatedKey) continue;
        SelectReportFont(11);
        if (firstLine) {
            BeginKeptBlock(1, 0);
            WriteBlankLines(5);
        }
        firstLine = false;
        const unsigned symbol = c->m_Headers[table.m_nSymbolRow];
        if (symbol != 0) WriteTextAtTabId(symbol, table.m_nStartTab, VXALIGN_LEFT);
        const std::string text = ": " + LoadString(c->m_nExplanation);
        WriteTextAtTab(text.c_str(), table.m_nExplanationTab, VXALIGN_LEFT);
        WriteLineFeeds(1);
    }
    if (!firstLine) WriteOpcode(VXPR_END_KEPT_BLOCK);
}

void CVxPrintFile::FreeTableTabs(const std::vector<std::unique_ptr<CVxTableInfo>>& tables) {
    for (const auto& t : tables) {
        FreeTab(t->m_nStartTab);
        if (t->m_nExplanationTab >= 0) FreeTab(t->m_nExplanationTab);
        for (const auto& c : t->m_Columns) {
            FreeTab(c->m_nStartTab);
            FreeTab(c->m_nTextTab);
            if (c->m_bDecimalTab) FreeTab(c->m_nValueTab);
        }
    }
}

void CVxPrintFile::PrintTables() {
    for (auto& tables : TakeTableBatches()) {
        if (tables.empty()) continue;
        const bool repeat = WantsRepeatedTableHeaders();
        PlaceTablesSideBySide(tables);
        // The tables stay on one page with their legend when they fit on one, and their titles
        // and header are never parted from their first rows, nor the legend from the last row: a
        // block kept whole, inside it one kept for the lines of the titles, the header and the
        // first rows printed, and one for the last row and the legend.
        const int legendLines = ColumnExplanationLines(tables);
        if (m_bKeepTogether) {
            BeginKeptBlock(1, 0);
            BeginKeptBlock(1, TableLeadLines(tables));
        }
        WriteTitles(*this, tables, &CVxTableInfo::m_nStartTab);
        WriteTableHeaders(tables, repeat);
        WriteTableRows(tables, repeat, legendLines);
        if (repeat) {
            WriteOpcode(VXPR_END_TABLE_HEADER);
            WriteOpcode(VXPR_END_REPEAT);
        }
        if (legendLines > 0) WriteColumnExplanations(*tables.front());
        if (m_bKeepTogether) WriteOpcode(VXPR_END_KEPT_BLOCK);
        FreeTableTabs(tables);
    }
}
