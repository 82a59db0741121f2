#include "statics/ReportTable.h"

#include "framework/output/VxPrintFile.h"

namespace {
constexpr int kOtherHeadingFont = 8;
constexpr int kBlankLinesBeforeTables = 4;
constexpr int kGroupWithNumberedTitle = 1;
}  // namespace

int TakeFirstTableFlags(bool& first, int flags) {
    constexpr int kNoExplanations = 4;
    if (!first) flags |= kNoExplanations;
    first = false;
    return flags;
}

void PrintReportTable(CVxPrintFile& pf, CVxSpreadInfo& info, const ReportTableHead& head,
                      std::span<const ReportColumn> columns) {
    const int table = pf.AddTable(&info, head.title, head.level, head.rowHeader, head.rowHeaderRow,
                                  head.symbolRow, head.flags);
    for (const ReportColumn& c : columns)
        pf.AddTableColumn(table, c.column, c.explanation, c.header1, c.header2, c.header3, false,
                          c.values, 0);
    pf.PrintTables();
}

void PrintReportGroup(CVxPrintFile& pf, CVxSpreadInfo& info, unsigned title,
                      std::span<const ReportRow> rows) {
    const int group = pf.AddGroup(&info, title, 1, 0, 0, 0, 0, kGroupWithNumberedTitle);
    for (const ReportRow& r : rows)
        pf.AddGroupColumn(group, r.column, r.label, r.symbol, r.unit, r.values, nullptr);
    pf.PrintGroups();
}

void WriteReportTitleLine(CVxPrintFile& pf, std::string_view text) {
    pf.SelectReportFont(kOtherHeadingFont);
    pf.WriteBlankLines(kBlankLinesBeforeTables);
    pf.WriteCaption(text);
}
