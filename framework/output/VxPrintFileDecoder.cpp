#include "framework/output/VxPrintFileDecoder.h"

#include <cstring>
#include <string_view>

#include "platform/text1252.h"

namespace {

// The payload of every fixed-form record: i int32, f float32, b byte, s string, p point array,
// L the 60-byte LOGFONT, P the 16-byte LOGPEN, T a text run. Records 21, 22 and 93 are read by
// hand.
const char* PayloadSchema(std::int32_t code) {
    static const char* const schema[VXPR_LAST + 1] = {
        "",        // 0 end of file
        "T",       // 1 text run
        "iiii",    // 2 define column
        "iisiii",  // 3 define column from text
        "i",       // 4 delete column
        "iiiii",   // 5 define tab
        "iiiiii",  // 6 define decimal tab
        "i",       // 7 free tab
        "ii",      // 8
        "iLii",    // 9 define report font
        "siiii",   // 10 table of contents
        "i",       // 11 chapter page break
        "i",       // 12
        "ii",      // 13 page margin
        "i",       // 14 first page number
        "s",       // 15 page-number prefix
        "i",       // 16 select column
        "ii",      // 17 column indent
        "i",       // 18 wrap mode
        "i",       // 19 alignment
        "i",       // 20 select report font
        nullptr,   // 21 field value
        nullptr,   // 22 field value
        "",
        "",
        "",  // 23..25 repeated table header
        "",
        "",
        "",
        "",           // 26..29 page header and footer
        "ii",         // 30 begin kept block
        "",           // 31 end of kept block
        "iiiiffffi",  // 32 begin figure
        "",
        "",
        "",  // 33..35 end figure, output on, output off
        "i",
        "i",
        "i",  // 36..38
        "",   // 39 page break
        "i",
        "i",  // 40, 41
        "s",  // 42 comment
        "",
        "",
        "",
        "",        // 43..46
        "isi",     // 47
        "i",       // 48
        "ssiii",   // 49 heading
        "ii",      // 50 running heading
        "sii",     // 51 text at tab
        "i",       // 52 reset measure
        "iisii",   // 53 measure text
        "iiiiii",  // 54 measure tab span
        "ii",
        "",
        "iii",
        "",  // 55..58 map mode, viewport origin
        "ii",
        "",
        "ii",
        "",  // 59..62 text alignment and colour
        "ii",
        "",
        "ii",
        "",  // 63..66 background colour and mode
        "ii",
        "",  // 67, 68 fill mode
        "i",
        "i",  // 69, 70 mark and arrow sizes
        "iiii",
        "Pi",
        "",  // 71..73 pens
        "iiiiibbbbbbbbsi",
        "Li",
        "",  // 74..76 fonts
        "ii",
        "iii",
        "",        // 77..79 brushes
        "ffs",     // 80 TextOut
        "sffffi",  // 81 DrawText
        "ff",
        "ff",  // 82, 83 MoveTo, LineTo
        "ffff",
        "ffffff",
        "ffff",  // 84..86 Rectangle, RoundRect, Ellipse
        "ffii",  // 87 DrawMarker
        "ffffffff",
        "ffffffff",
        "ffffffff",  // 88..90 Arc, Chord, Pie
        "p",
        "p",         // 91, 92 Polyline, Polygon
        nullptr,     // 93 PolyPolygon
        "ffffii",    // 94 DrawColoredLine
        "fffffsi",   // 95 DrawDimension
        "ffffi",     // 96 DrawArrow
        "ffffsi",    // 97 DrawLabelledArrow
        "ffffffsi",  // 98 DrawScale
        "ffff",      // 99 DrawBoxSymbol
        "ffiiiii",   // 100 DrawNumberedCircle
        "iiiii",     // 101 rule
        "iiii",      // 102
        "iii",       // 103 page frame
        "",
        "",          // 104, 105 BeginPath, EndPath
        "ffffffff",  // 106 ArcTo
        "",
        "",
        "",
        "",   // 107..110 paths
        "i",  // 111 SetArcDirection
    };
    return schema[code];
}

// Reads little-endian fields from the file's position with the bytes left checked first.
class Reader {
public:
    explicit Reader(CFile& file) : m_file(file), m_length(file.GetLength()) {}

    std::uint64_t Left() const {
        const std::uint64_t pos = m_file.GetPosition();
        return pos < m_length ? m_length - pos : 0;
    }

    bool Int(std::int32_t& v) {
        std::uint8_t b[4];
        if (Left() < 4 || m_file.Read(b, 4) != 4) return false;
        const std::uint32_t u =
            static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
            static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
        v = static_cast<std::int32_t>(u);
        return true;
    }
    bool Float(float& v) {
        std::int32_t bits;
        if (!Int(bits)) return false;
        std::memcpy(&v, &bits, 4);
        return true;
    }
    bool Byte(std::uint8_t& v) { return Left() >= 1 && m_file.Read(&v, 1) == 1; }
    bool Skip(std::size_t n) {
        if (Left() < n) return false;
        m_file.Seek(m_file.GetPosition() + n);
        return true;
    }
    // The bytes up to the first NUL of a field of n bytes (n checked against the bytes left).
    std::string Text(std::size_t n) {
        std::string raw(n, '\0');
        raw.resize(m_file.Read(raw.data(), n));
        raw.resize(strnlen(raw.data(), raw.size()));
        return Utf8From1252(raw);
    }

private:
    CFile& m_file;
    std::uint64_t m_length;
};

enum class FieldResult { Ok, Truncated, Corrupt };

FieldResult ReadString(Reader& r, std::string& out) {
    std::int32_t n;
    if (!r.Int(n)) return FieldResult::Truncated;
    if (n < 0) return FieldResult::Corrupt;
    if (static_cast<std::size_t>(n) > r.Left()) return FieldResult::Truncated;
    out = r.Text(static_cast<std::size_t>(n));
    return FieldResult::Ok;
}

FieldResult ReadPoints(Reader& r, std::vector<CVxPoint>& out) {
    std::int32_t n;
    if (!r.Int(n)) return FieldResult::Truncated;
    if (n < 0) return FieldResult::Corrupt;
    if (static_cast<std::size_t>(n) > r.Left() / 12) return FieldResult::Truncated;
    out.resize(static_cast<std::size_t>(n));
    for (CVxPoint& p : out) {
        r.Skip(4);
        r.Float(p.x);
        r.Float(p.y);
    }
    return FieldResult::Ok;
}

FieldResult ReadSchema(Reader& r, const char* schema, CVxPrintFileRecord& rec) {
    for (const char* c = schema; *c != '\0'; ++c) {
        switch (*c) {
            case 'i': {
                std::int32_t v;
                if (!r.Int(v)) return FieldResult::Truncated;
                rec.fields.emplace_back(v);
                break;
            }
            case 'f': {
                float v;
                if (!r.Float(v)) return FieldResult::Truncated;
                rec.fields.emplace_back(v);
                break;
            }
            case 'b': {
                std::uint8_t v;
                if (!r.Byte(v)) return FieldResult::Truncated;
                rec.fields.emplace_back(static_cast<std::int32_t>(v));
                break;
            }
            case 's': {
                std::string s;
                if (auto res = ReadString(r, s); res != FieldResult::Ok) return res;
                rec.fields.emplace_back(std::move(s));
                break;
            }
            case 'p': {
                std::vector<CVxPoint> pts;
                if (auto res = ReadPoints(r, pts); res != FieldResult::Ok) return res;
                rec.fields.emplace_back(std::move(pts));
                break;
            }
            case 'L': {
                if (r.Left() < 60) return FieldResult::Truncated;
                if (auto res = ReadSchema(r, "iiiiibbbbbbbb", rec); res != FieldResult::Ok)
                    return res;
                rec.fields.emplace_back(r.Text(32));
                break;
            }
            case 'P':
                if (auto res = ReadSchema(r, "iiii", rec); res != FieldResult::Ok) return res;
                break;
            case 'T': {
                // A run ends with its 0 byte; without one the file is cut off.
                std::string run;
                std::uint8_t b;
                for (;;) {
                    if (!r.Byte(b)) return FieldResult::Truncated;
                    if (b == 0) break;
                    run.push_back(static_cast<char>(b));
                }
                rec.fields.emplace_back(Utf8From1252(run));
                break;
            }
            default:
                return FieldResult::Corrupt;
        }
    }
    return FieldResult::Ok;
}

FieldResult ReadFieldValue(Reader& r, CVxPrintFileRecord& rec) {
    if (auto res = ReadSchema(r, "ii", rec); res != FieldResult::Ok) return res;
    switch (rec.Int(1)) {
        case 0:
            return ReadSchema(r, "s", rec);
        case 1:
        case 2:
        case 3:
            return ReadSchema(r, "i", rec);
        case 4:
            return ReadSchema(r, "ii", rec);
        default:
            return FieldResult::Ok;
    }
}

FieldResult ReadPolyPolygon(Reader& r, CVxPrintFileRecord& rec) {
    std::int32_t m;
    if (!r.Int(m)) return FieldResult::Truncated;
    if (m < 0) return FieldResult::Corrupt;
    if (static_cast<std::size_t>(m) > r.Left() / 4) return FieldResult::Truncated;
    rec.fields.emplace_back(m);
    std::int64_t total = 0;
    for (std::int32_t i = 0; i < m; ++i) {
        std::int32_t n = 0;
        r.Int(n);
        if (n < 0) return FieldResult::Corrupt;
        total += n;
        rec.fields.emplace_back(n);
    }
    std::vector<CVxPoint> pts;
    if (auto res = ReadPoints(r, pts); res != FieldResult::Ok) return res;
    // The player indexes the points by the counts: they must add up.
    if (static_cast<std::int64_t>(pts.size()) != total) return FieldResult::Corrupt;
    rec.fields.emplace_back(std::move(pts));
    return FieldResult::Ok;
}

}  // namespace

bool CVxPrintFileDecoder::ReadHeader(CFile& file, std::int32_t& creationTime, char& separator) {
    Reader r(file);
    std::int32_t magic = 0, version = 0, reserved = 0;
    if (!r.Int(magic) || !r.Int(version) || !r.Int(reserved) || !r.Int(creationTime) ||
        r.Left() < 4 || magic != VXPF_MAGIC || version != VXPF_VERSION)
        return false;
    std::uint8_t sep = 0;
    r.Byte(sep);
    separator = static_cast<char>(sep);
    return r.Skip(3);
}

VxRecordStatus CVxPrintFileDecoder::ReadRecord(CFile& file, CVxPrintFileRecord& rec) {
    Reader r(file);
    rec.fields.clear();
    if (!r.Int(rec.code)) return VxRecordStatus::Truncated;
    if (rec.code < 0 || rec.code > VXPR_LAST) return VxRecordStatus::UnknownCode;
    FieldResult res;
    if (rec.code == VXPR_FIELD_VALUE_21 || rec.code == VXPR_FIELD_VALUE_22)
        res = ReadFieldValue(r, rec);
    else if (rec.code == VXPR_POLY_POLYGON)
        res = ReadPolyPolygon(r, rec);
    else
        res = PayloadSchema(rec.code) != nullptr ? ReadSchema(r, PayloadSchema(rec.code), rec)
                                                 : FieldResult::Corrupt;
    switch (res) {
        case FieldResult::Ok:
            return VxRecordStatus::Ok;
        case FieldResult::Truncated:
            return VxRecordStatus::Truncated;
        default:
            return VxRecordStatus::Corrupt;
    }
}

CVxPrintFileContents CVxPrintFileDecoder::Decode(const std::uint8_t* data, std::size_t size) {
    CVxPrintFileContents out;
    CMemFile file(data != nullptr ? data : reinterpret_cast<const std::uint8_t*>(""),
                  data != nullptr ? size : 0);
    if (!ReadHeader(file, out.creationTime, out.decimalSeparator)) {
        out.status = VxDecodeStatus::BadHeader;
        return out;
    }
    for (;;) {
        out.stopOffset = static_cast<std::size_t>(file.GetPosition());
        CVxPrintFileRecord rec;
        switch (ReadRecord(file, rec)) {
            case VxRecordStatus::Ok:
                break;
            case VxRecordStatus::UnknownCode:
                out.status = VxDecodeStatus::UnknownCode;
                return out;
            case VxRecordStatus::Truncated:
                out.status = VxDecodeStatus::Truncated;
                return out;
            case VxRecordStatus::Corrupt:
                out.status = VxDecodeStatus::Corrupt;
                return out;
        }
        const bool end = rec.code == VXPR_END;
        out.records.push_back(std::move(rec));
        if (end) {
            out.status = VxDecodeStatus::Complete;
            return out;
        }
    }
}
