// Helpers of the player tests: a printer device of known metrics on the recording device context,
// a memory report to write on, and the pages the player produces from it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/data/VxUtilities.h"
#include "framework/output/VxPrinter.h"
#include "framework/output/tests/PrintFileTestSupport.h"
#include "platform/dc.h"

namespace prtest {

// An A4 printer at `dpi` (600 or 1200): at 600 dpi a printable area of 4760 x 6776 pixels that
// starts 100 pixels from the paper's left edge and 120 from its top on a paper of 4960 x 7016,
// which leaves 100 unprintable pixels at the right and 120 at the bottom. 1200 dpi doubles all.
inline CDeviceCaps PrinterCaps(int dpi) {
    const int k = dpi / 600;
    CDeviceCaps caps;
    caps.logPixelsX = caps.logPixelsY = dpi;
    caps.horzRes = 4760 * k;
    caps.vertRes = 6776 * k;
    caps.horzSize = 201;
    caps.vertSize = 287;
    caps.technology = DT_RASPRINTER;
    caps.rasterOps = false;
    caps.printerEscapes = true;
    caps.printingOffset = POINT{100 * k, 120 * k};
    caps.physPageSize = SIZE{4960 * k, 7016 * k};
    return caps;
}

// What the recording device context makes of a report font of `size` (0.1 pt) at `dpi`: the
// height is size x dpi / 720 (rounded) and is the cell; the character height is the cell / 1.25, a
// character half as wide; the ascent four fifths of the cell. The player's line is the ascent
// with the internal leading (cell less character height) plus the descent.
struct FontModel {
    int cell, charWidth, ascentPart, lineHeight;
};
inline FontModel ModelOf(int size, int dpi) {
    const int cell = (size * dpi + 360) / 720;
    const int charHeight = (cell * 4 + 2) / 5;
    const int ascent = (cell * 4 + 2) / 5;
    const int ascentPart = ascent + (cell - charHeight);
    return FontModel{cell, (charHeight + 1) / 2, ascentPart, ascentPart + (cell - ascent)};
}

// A memory report in plain memory, opened.
struct Report {
    pftest::ModeGuard guard{3, 0};
    CVxPrintFile pf;
    Report() { pf.Open(nullptr, VXPF_MEMORY); }
    // Arial of `size` (0.1 pt) in black as the next report font.
    int Font(int size = 120) {
        LOGFONT lf;
        InitDefaultLogFont(lf);
        return pf.DefineFont(&lf, size, 0);
    }
    // A column from the left margin up to the right margin.
    int Column() { return pf.DefineColumn(0, VXPF_RIGHT_MARGIN, VXPF_LEFT_MARGIN); }
    // A 12-point font and a column between the margins, with the font selected: the font.
    int Begin() {
        const int font = Font();
        Column();
        pf.SelectReportFont(font);
        return font;
    }
    void Record(int code, std::initializer_list<int> ints) {
        pf.WriteOpcode(code);
        for (int v : ints) pf.WriteInt(v);
    }
};

struct TextAt {
    std::string text;
    int x, y;
};

// The pieces of text drawn on a page, in order.
inline std::vector<TextAt> Texts(const std::vector<CDcPrimitive>& page) {
    std::vector<TextAt> out;
    for (const CDcPrimitive& p : page)
        if (p.op == CDcPrimitive::Text)
            out.push_back(TextAt{p.text, static_cast<int>(p.x), static_cast<int>(p.y)});
    return out;
}

// All the text of a page joined with blanks.
inline std::string PageText(const std::vector<CDcPrimitive>& page) {
    std::string all;
    for (const TextAt& t : Texts(page)) all += (all.empty() ? "" : " ") + t.text;
    return all;
}

// The pages of a closed report played in order on a recording printer until the player
// reports the last page (at most `limit`).
struct Played {
    std::vector<std::vector<CDcPrimitive>> pages;
    int lastPage = 0;
    bool keptOn = true;
};

inline Played PlayAll(CVxPrintFile& pf, int dpi, int limit = 50) {
    Played out;
    CRecordDC dc(PrinterCaps(dpi));
    CPrintInfo info;
    CVxPrinter player;
    if (!player.AttachPrintFile(&pf)) return out;
    player.BeginPrinting(&dc, &info);
    for (int page = 1; page <= limit && page <= player.GetLastPage() && player.GetContinue();
         ++page) {
        info.m_nCurPage = page;
        dc.ClearRecords();
        if (!player.PrintPage(&dc, &info)) break;
        out.pages.push_back(dc.Records());
    }
    out.lastPage = player.GetLastPage();
    out.keptOn = player.GetContinue();
    return out;
}

// Closes the report, plays it and gives the texts of its one page (a failure, and nothing, when
// it plays as another number of pages).
inline std::vector<TextAt> OnlyPageTexts(Report& r, int dpi) {
    r.pf.Close();
    const Played p = PlayAll(r.pf, dpi);
    if (p.pages.size() != 1) {
        ADD_FAILURE() << "pages: " << p.pages.size();
        return {};
    }
    return Texts(p.pages[0]);
}

}  // namespace prtest
