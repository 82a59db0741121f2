// The pieces every report table and group of the beam shares: a column or row given by its
// binding column and string-table ids (0: none), queued on the printer file and printed at once,
// and the title line of an entry (report font 8 after the blank lines before headings and
// tables, then one line feed; kept on one page with the lines after it, as a heading is).
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

class CVxPrintFile;
class CVxSpreadInfo;

// One table column: the binding column, its explanation, the three header rows and the first id
// of the value list its values are shown through.
struct ReportColumn {
    int column;
    unsigned explanation;
    unsigned header1 = 0, header2 = 0, header3 = 0;
    unsigned values = 0;
};

// How the table is headed: title, heading level, row-number header, the header row it stands in,
// the header row that holds the column symbols, and the table flags (1 numbered title, 2
// row-number column, 4 no column explanations).
struct ReportTableHead {
    unsigned title = 0;
    int level = 0;
    unsigned rowHeader = 0;
    int rowHeaderRow = 0;
    int symbolRow = 0;
    int flags = 0;
};

// The flags of a result table: the given ones, plus 4 (no column explanations) unless this is
// the first table of its kind in the report; `first` is cleared.
int TakeFirstTableFlags(bool& first, int flags);

// Queues the table with its columns and prints every queued table.
void PrintReportTable(CVxPrintFile& pf, CVxSpreadInfo& info, const ReportTableHead& head,
                      std::span<const ReportColumn> columns);
inline void PrintReportTable(CVxPrintFile& pf, CVxSpreadInfo& info, const ReportTableHead& head,
                             std::initializer_list<ReportColumn> columns) {
    PrintReportTable(pf, info, head,
                     std::span<const ReportColumn>(columns.begin(), columns.size()));
}

// One group row: binding column, label, symbol, unit and value list.
struct ReportRow {
    int column;
    unsigned label, symbol = 0, unit = 0, values = 0;
};

// Queues an untitled group of the rows over the binding (flags 1) and prints the queued groups.
void PrintReportGroup(CVxPrintFile& pf, CVxSpreadInfo& info, unsigned title,
                      std::span<const ReportRow> rows);
inline void PrintReportGroup(CVxPrintFile& pf, CVxSpreadInfo& info, unsigned title,
                             std::initializer_list<ReportRow> rows) {
    PrintReportGroup(pf, info, title, std::span<const ReportRow>(rows.begin(), rows.size()));
}

void WriteReportTitleLine(CVxPrintFile& pf, std::string_view text);
