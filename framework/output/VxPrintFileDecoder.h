// CVxPrintFileDecoder: reads a printer file back into a list of records with their payload
// fields, for the tests and for the player. Hostile input is expected: every count and length is
// checked against the bytes left before anything is read or allocated, a polygon count must add
// up to its point array, and a record code outside 0..111 ends the data as the player does.
// Strings come back in UTF-8; byte fields (of LOGFONT and SelectFont) come back as ints.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "framework/output/VxPrintFileFormat.h"
#include "platform/file.h"
#include "platform/geometry.h"

using VxPrintField = std::variant<std::int32_t, float, std::string, std::vector<CVxPoint>>;

struct CVxPrintFileRecord {
    std::int32_t code = 0;
    std::vector<VxPrintField> fields;

    // The field at i as that type; throws std::bad_variant_access (or out_of_range) otherwise.
    std::int32_t Int(std::size_t i) const { return std::get<std::int32_t>(fields.at(i)); }
    float Float(std::size_t i) const { return std::get<float>(fields.at(i)); }
    const std::string& Str(std::size_t i) const { return std::get<std::string>(fields.at(i)); }
    const std::vector<CVxPoint>& Points(std::size_t i) const {
        return std::get<std::vector<CVxPoint>>(fields.at(i));
    }
};

enum class VxDecodeStatus {
    Complete,     // ended with record 0
    UnknownCode,  // ended at a record code outside 0..111 (the player's end of data)
    BadHeader,    // too short for the header, or not magic 19940930 with version 500
    Truncated,    // the bytes end inside a record or before record 0
    Corrupt,      // a negative or oversized count, or polygon counts that do not fit the points
};

struct CVxPrintFileContents {
    VxDecodeStatus status = VxDecodeStatus::BadHeader;
    std::int32_t creationTime = 0;
    char decimalSeparator = 0;
    // The records read, record 0 included when it was reached.
    std::vector<CVxPrintFileRecord> records;
    // Offset of the record where decoding stopped (the end, or the faulty record).
    std::size_t stopOffset = 0;

    // True when the file can be played: it ended with record 0 or with an unknown code.
    bool IsPlayable() const {
        return status == VxDecodeStatus::Complete || status == VxDecodeStatus::UnknownCode;
    }
};

// How reading one record ended.
enum class VxRecordStatus {
    Ok,
    UnknownCode,  // a code outside 0..111: the end of the data
    Truncated,    // the bytes end inside the record
    Corrupt,      // a negative or oversized count, or polygon counts that do not fit the points
};

class CVxPrintFileDecoder {
public:
    // Reads the 20-byte header at the file's position: false unless it carries magic 19940930
    // and version 500. Gives the creation time and the decimal separator byte.
    static bool ReadHeader(CFile& file, std::int32_t& creationTime, char& separator);
    // Reads the record at the file's position with every check of Decode; on Ok the file stands
    // after it. Nothing is allocated beyond the bytes the file still holds.
    static VxRecordStatus ReadRecord(CFile& file, CVxPrintFileRecord& record);

    static CVxPrintFileContents Decode(const std::uint8_t* data, std::size_t size);
    static CVxPrintFileContents Decode(const std::vector<std::uint8_t>& bytes) {
        return Decode(bytes.data(), bytes.size());
    }
};
