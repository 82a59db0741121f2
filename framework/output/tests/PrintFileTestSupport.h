// Helpers of the printer-file tests: little-endian byte builders, a writer whose
// intermediate-file setting is pinned for the test, printer files that cannot be opened, the
// records of a file after its identification comment, and the blocks a report printed.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/KjoringRecord.h"
#include "framework/output/VxPrintFile.h"
#include "framework/output/VxPrintFileDecoder.h"

namespace pftest {

using Bytes = std::vector<std::uint8_t>;

// The printer files the fuzzer starts from, found from this file's place rather than the working
// folder, so that a test binary run from anywhere finds them.
inline const std::filesystem::path kSeedFolder =
    std::filesystem::path(__FILE__).parent_path().parent_path() / "fuzz" / "seeds";

inline void PutInt(Bytes& b, std::int32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
}
inline void PutFloat(Bytes& b, float f) {
    std::int32_t v;
    std::memcpy(&v, &f, 4);
    PutInt(b, v);
}
inline void PutText(Bytes& b, const std::string& s) {
    b.insert(b.end(), s.begin(), s.end());
}
inline void PutString(Bytes& b, const std::string& s) {
    PutInt(b, static_cast<std::int32_t>(s.size() + 1));
    PutText(b, s);
    b.push_back(0);
}

// The header with time 0 and separator '.', then the identification comment.
inline Bytes FileStart() {
    Bytes b;
    PutInt(b, VXPF_MAGIC);
    PutInt(b, VXPF_VERSION);
    PutInt(b, 0);
    PutInt(b, 0);
    b.insert(b.end(), {'.', 0, 0, 0});
    PutInt(b, VXPR_COMMENT);
    PutString(b, VXPF_IDENTIFICATION);
    return b;
}

// Pins the intermediate-file setting for one test and puts back the one it found, so that a
// test finds the same setting whichever ran before it in the process.
struct ModeGuard {
    ModeGuard(int mode, int size)
        : m_mode(CVxPrintFile::GetIntermediateFileMode()), m_block(CVxPrintFile::GetBlockSize()) {
        CVxPrintFile::SetIntermediateFileSetting(mode, size);
    }
    ~ModeGuard() { CVxPrintFile::SetIntermediateFileSetting(m_mode, static_cast<int>(m_block)); }
    ModeGuard(const ModeGuard&) = delete;
    ModeGuard& operator=(const ModeGuard&) = delete;

private:
    int m_mode;
    unsigned m_block;
};

// Printer files on disk in a folder that does not exist while it lives, so that opening one
// fails; puts back the intermediate-file setting and TMPDIR it found.
class UnopenablePrintFiles {
public:
    explicit UnopenablePrintFiles(const std::string& missingFolder)
        : m_mode(CVxPrintFile::GetIntermediateFileMode()), m_block(CVxPrintFile::GetBlockSize()) {
        if (const char* tmp = std::getenv("TMPDIR")) m_tmp = tmp;
        CVxPrintFile::SetIntermediateFileSetting(1, 0);
        setenv("TMPDIR", missingFolder.c_str(), 1);
    }
    ~UnopenablePrintFiles() {
        CVxPrintFile::SetIntermediateFileSetting(m_mode, static_cast<int>(m_block));
        if (m_tmp)
            setenv("TMPDIR", m_tmp->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }
    UnopenablePrintFiles(const UnopenablePrintFiles&) = delete;
    UnopenablePrintFiles& operator=(const UnopenablePrintFiles&) = delete;

private:
    int m_mode;
    unsigned m_block;
    std::optional<std::string> m_tmp;
};

// The names among `names` that head a block or title a table of a report's printed texts (the
// text is the name, or ends in a blank and the name), in the order printed.
inline std::vector<std::string> PrintedBlocks(const std::vector<std::string>& texts,
                                              const std::vector<std::string>& names) {
    std::vector<std::string> blocks;
    for (const std::string& t : texts)
        for (const std::string& name : names)
            if (t == name || t.ends_with(" " + name)) blocks.push_back(name);
    return blocks;
}

// The bytes a memory writer wrote after the header and the identification comment.
inline Bytes Body(const CVxPrintFile& pf) {
    const Bytes all = pf.GetMemoryBytes();
    const std::size_t start = FileStart().size();
    return all.size() >= start ? Bytes(all.begin() + static_cast<std::ptrdiff_t>(start), all.end())
                               : Bytes{};
}

// The records after the identification comment, record 0 included.
inline std::vector<CVxPrintFileRecord> BodyRecords(const CVxPrintFile& pf) {
    CVxPrintFileContents c = CVxPrintFileDecoder::Decode(pf.GetMemoryBytes());
    if (c.records.empty()) return {};
    return {c.records.begin() + 1, c.records.end()};
}

// A run record with twelve fonts (size 100 + i, colour i) and seven blank-line counts (i + 1).
struct TestRun {
    TestRun(long flags) {
        run.m_reportFlags = static_cast<std::int32_t>(flags);
        run.m_top = 25.0f;
        run.m_bottom = 12.7f;
        run.m_left = 20.0f;
        run.m_right = 15.5f;
        run.m_pen = 0.35f;
        run.m_firstPage = 3;
        run.m_prefix = "Side ";
        run.m_footer = "Bunntekst";
        run.m_projFront = "Prosjekt";
        run.m_front = "Dokument";
        run.m_lastPage = "Slutt";
        for (int i = 0; i < 12; ++i) {
            auto* font = new CSkriftRecord;
            run.GetFonts().AddTail(font);  // initialises the record's columns
            font->m_faceName = "Arial";
            font->m_size = 100 + i;
            font->m_flags = i;
        }
        for (int i = 0; i < 7; ++i) {
            auto* blank = new CBlankeRecord;
            run.GetBlankLines().AddTail(blank);
            blank->m_lines = i + 1;
        }
    }
    CKjoringRecord run;
};

}  // namespace pftest
