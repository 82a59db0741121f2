/*
 * Carries the report's page settings between the document's run record, the values a dialog edits
 * and a settings store. Load copies the record into the members, and Save copies them back and
 * marks the document modified only when its stored form has changed. LoadFromSettings and
 * SaveToSettings exchange the same members with the store and leave the document alone. Fonts and
 * blank-line counts are matched by position, and only Load gives those lists their length, so it
 * has to come before the other steps.
 */
#include "framework/output/VxSideOppsettInfo.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "framework/data/KjoringRecord.h"
#include "framework/data/ProjectIniFile.h"
#include "framework/data/PxtDocument.h"
#include "platform/archive.h"
#include "platform/file.h"
#include "platform/text1252.h"

// Gives null when there is no document, when it is of another type, or when its run record is.
// Load and Save then answer false before changing anything.
CKjoringRecord* CVxSideOppsettInfo::RunRecord() const {
    auto* document = dynamic_cast<CPxtDocument*>(GetDocument());
    return document != nullptr ? dynamic_cast<CKjoringRecord*>(document->GetRunRecord()) : nullptr;
}

bool CVxSideOppsettInfo::Load() {
    CKjoringRecord* run = RunRecord();
    if (run == nullptr) return false;
    m_flags = run->m_reportFlags;
    m_top = run->m_top;
    m_bottom = run->m_bottom;
    m_left = run->m_left;
    m_right = run->m_right;
    m_pen = run->m_pen;
    m_firstPage = run->m_firstPage;
    m_prefix = run->m_prefix;
    m_frontProject = run->m_projFront;
    m_frontDocument = run->m_front;
    m_signature = run->m_signature;
    m_lastPage = run->m_lastPage;
    m_headerProject = run->m_projHeader;
    m_headerDocument = run->m_header;
    m_footer = run->m_footer;
    // Emptied first, so that loading again replaces the entries instead of adding a second set
    // behind them.
    m_fonts.clear();
    for (int i = 0; i < run->GetFonts().GetCount(); ++i) {
        auto* record = dynamic_cast<CSkriftRecord*>(run->GetFonts().GetAt(i));
        if (record == nullptr) continue;
        VxReportFont entry;
        record->GetFont(entry.font, entry.size, entry.colour);
        m_fonts.push_back(entry);
    }
    m_blankLines.clear();
    for (int i = 0; i < run->GetBlankLines().GetCount(); ++i) {
        auto* record = dynamic_cast<CBlankeRecord*>(run->GetBlankLines().GetAt(i));
        if (record != nullptr) m_blankLines.push_back(static_cast<std::int16_t>(record->m_lines));
    }
    return true;
}

namespace {
// The run record as the document's file stores it.
std::vector<std::uint8_t> StoredBytes(CKjoringRecord& run, CVxDocument* document) {
    // The archive works in an inner scope and is closed there, so everything it holds has reached
    // the memory file before the bytes are taken out.
    CMemFile memory;
    {
        CArchive ar(&memory, CArchive::store);
        ar.SetDocument(document);
        run.Serialize(ar);
        ar.Close();
    }
    return memory.Detach();
}
}  // namespace

// Works by comparing the record's serialized bytes from before and after the writes, so a field
// counts as changed only if it alters what would be stored. The record's lists keep their length;
// existing entries are overwritten in place.
bool CVxSideOppsettInfo::Save() {
    CKjoringRecord* run = RunRecord();
    if (run == nullptr) return false;
    // OK on the settings as they were leaves the document as it is to its file.
    const std::vector<std::uint8_t> before = StoredBytes(*run, GetDocument());
    // The members are written directly: no change notice, so no undo action and no result bit
    // cleared.
    run->m_reportFlags = m_flags;
    run->m_top = m_top;
    run->m_bottom = m_bottom;
    run->m_left = m_left;
    run->m_right = m_right;
    run->m_pen = m_pen;
    run->m_firstPage = m_firstPage;
    run->m_prefix = m_prefix;
    run->m_projFront = m_frontProject;
    run->m_front = m_frontDocument;
    run->m_signature = m_signature;
    run->m_lastPage = m_lastPage;
    run->m_projHeader = m_headerProject;
    run->m_header = m_headerDocument;
    run->m_footer = m_footer;
    // The shorter list sets the limit: with 6 font records and 4 entries here, the first 4 records
    // are written and the last 2 keep their fonts.
    const int fonts = std::min(run->GetFonts().GetCount(), static_cast<int>(m_fonts.size()));
    for (int i = 0; i < fonts; ++i) {
        auto* record = dynamic_cast<CSkriftRecord*>(run->GetFonts().GetAt(i));
        if (record == nullptr) continue;
        const VxReportFont& e = m_fonts[static_cast<std::size_t>(i)];
        record->m_height = e.font.lfHeight;
        record->m_width = e.font.lfWidth;
        record->m_escapement = e.font.lfEscapement;
        record->m_orientation = e.font.lfOrientation;
        record->m_weight = e.font.lfWeight;
        record->m_italic = e.font.lfItalic;
        record->m_underline = e.font.lfUnderline;
        record->m_strikeOut = e.font.lfStrikeOut;
        record->m_charSet = e.font.lfCharSet;
        record->m_outPrecision = e.font.lfOutPrecision;
        record->m_clipPrecision = e.font.lfClipPrecision;
        record->m_quality = e.font.lfQuality;
        record->m_pitchAndFamily = e.font.lfPitchAndFamily;
        // A LOGFONT face name has room for 32 characters including the terminating null, which
        // leaves 31 for the name.
        record->m_faceName = CutToCharacters(e.font.lfFaceName, 31);
        record->m_size = e.size;
        // The font record's m_flags holds the text colour; the report's own flags are in the run
        // record's m_reportFlags.
        record->m_flags = static_cast<std::int32_t>(e.colour);
    }
    const int blanks =
        std::min(run->GetBlankLines().GetCount(), static_cast<int>(m_blankLines.size()));
    for (int i = 0; i < blanks; ++i)
        if (auto* record = dynamic_cast<CBlankeRecord*>(run->GetBlankLines().GetAt(i)))
            record->m_lines = m_blankLines[static_cast<std::size_t>(i)];
    // Both lists are empty from here on: another Save without a Load in between writes the single
    // values again but no font or blank-line count.
    m_fonts.clear();
    m_blankLines.clear();
    // The flag is only ever set here, so a document that was already modified stays modified when
    // these settings did not change.
    if (auto* document = dynamic_cast<CPxtDocument*>(GetDocument()))
        if (StoredBytes(*run, GetDocument()) != before) document->SetModifiedFlag(true);
    return true;
}

// Changes just the given bits: with flags 5, switching bit 2 on gives 7 and switching bit 4 off
// gives 1.
void CVxSideOppsettInfo::SetFlag(std::int32_t bit, bool on) {
    m_flags = on ? (m_flags | bit) : (m_flags & ~bit);
}

// Replaces the values in memory only; the document gets them at the next Save. The document's own
// front text and header (m_frontDocument, m_headerDocument) are not read from the store and keep
// what they had.
void CVxSideOppsettInfo::LoadFromSettings(const CProjectIniFile& store) {
    m_top = store.GetTopMargin();
    m_bottom = store.GetBottomMargin();
    m_left = store.GetLeftMargin();
    m_right = store.GetRightMargin();
    m_pen = store.GetPenWidth1();
    m_firstPage = store.GetPagenoStart();
    store.GetPagenoPrefix(m_prefix);
    m_flags = store.GetFlag();
    store.GetFirstPageText(m_frontProject);
    store.GetInitials(m_signature);
    store.GetLastPageText(m_lastPage);
    store.GetHeaderText(m_headerProject);
    store.GetFooterText(m_footer);
    // Only entries that Load has already created are filled. Further fonts in the store are
    // ignored, and entries beyond the store's count keep their values.
    const int fonts = std::min(store.GetFontCount(), static_cast<int>(m_fonts.size()));
    for (int i = 0; i < fonts; ++i) {
        VxReportFont& e = m_fonts[static_cast<std::size_t>(i)];
        store.GetFont(i, e.font, e.size, e.colour);
    }
    const int blanks = std::min(store.GetBlankLineCount(), static_cast<int>(m_blankLines.size()));
    // Clamped before the value is narrowed to 16 bits: 40000 becomes 32767 where the bare cast
    // would wrap to -25536, and -3 becomes 0.
    for (int i = 0; i < blanks; ++i)
        m_blankLines[static_cast<std::size_t>(i)] =
            static_cast<std::int16_t>(std::clamp(store.GetBlankLines(i), 0, 32767));
}

// Using &= instead of && means that each write is still tried after one has failed, while the
// failure is remembered in the result.
bool CVxSideOppsettInfo::SaveToSettings(CProjectIniFile& store) const {
    bool ok = true;
    ok &= store.WriteTopMargin(m_top);
    ok &= store.WriteBottomMargin(m_bottom);
    ok &= store.WriteLeftMargin(m_left);
    ok &= store.WriteRightMargin(m_right);
    ok &= store.WritePenWidth1(m_pen);
    ok &= store.WritePagenoStart(m_firstPage);
    ok &= store.WritePagenoPrefix(m_prefix);
    ok &= store.WriteFlag(m_flags);
    ok &= store.WriteFirstPageText(m_frontProject);
    ok &= store.WriteInitials(m_signature);
    ok &= store.WriteLastPageText(m_lastPage);
    ok &= store.WriteHeaderText(m_headerProject);
    ok &= store.WriteFooterText(m_footer);
    // The number written follows the lists held here, not the store's count, so after a Save,
    // which empties them, no fonts or blank-line counts would be written.
    for (std::size_t i = 0; i < m_fonts.size(); ++i)
        ok &= store.WriteFont(static_cast<int>(i), m_fonts[i].font, m_fonts[i].size,
                              m_fonts[i].colour);
    for (std::size_t i = 0; i < m_blankLines.size(); ++i)
        ok &= store.WriteBlankLines(static_cast<int>(i), m_blankLines[i]);
    // The store is flushed only when every write succeeded, and a failed flush also makes the
    // answer false.
    return ok && store.Flush();
}
