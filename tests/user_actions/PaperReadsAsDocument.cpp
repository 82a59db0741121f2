#include "tests/user_actions/PaperReadsAsDocument.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <set>

#include "framework/data/KjoringRecord.h"
#include "framework/data/KverkIniFile.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/VxColInfo.h"
#include "framework/data/VxDataCell.h"
#include "framework/data/VxRecord.h"
#include "framework/data/VxRecordInfo.h"
#include "framework/data/VxRecordList.h"
#include "framework/output/VxPrintFile.h"
#include "platform/strings.h"

namespace user_actions {

namespace {

// The highest id the string tables give a text.
constexpr unsigned kLastStringId = 0xFFFF;

// The text without the spaces and line breaks a page puts between its words (a no-break and a
// narrow no-break space among them, as digit groups may be written).
std::string WithoutSpaces(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f') continue;
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xA0) {
            ++i;
            continue;
        }
        if (c == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
            (static_cast<unsigned char>(text[i + 2]) == 0xAF ||
             static_cast<unsigned char>(text[i + 2]) == 0x89)) {
            i += 2;
            continue;
        }
        out += text[i];
    }
    return out;
}

// What the decimals of a printed number leave unsaid: half a unit of its last digit (its
// exponent counted).
double PrintedPrecision(const std::string& text, const NumberSeparators& separators) {
    const std::size_t exponent = text.find_first_of("eE");
    const std::string mantissa = text.substr(0, exponent);
    int decimals = 0;
    if (const std::size_t at = mantissa.find(separators.decimal);
        !separators.decimal.empty() && at != std::string::npos)
        for (std::size_t i = at + separators.decimal.size();
             i < mantissa.size() && mantissa[i] >= '0' && mantissa[i] <= '9'; ++i)
            ++decimals;
    const int power = exponent == std::string::npos ? 0 : std::atoi(text.c_str() + exponent + 1);
    return 0.5 * std::pow(10.0, power - decimals);
}

// Whether the printed number says the stored one: a given number as that very number, any other
// within what its printed decimals round away.
bool SaysStored(const PrintedValue& value, double printed, const NumberSeparators& separators) {
    if (ReadsBackAsStored(printed, *value.stored)) return true;
    if (value.given) return false;
    return std::abs(printed - *value.stored) <=
           PrintedPrecision(value.text, separators) * 1.0001 + std::abs(printed) * 1e-6;
}

void AddTexts(CVxRecord& record, std::vector<std::string>& texts) {
    for (const std::uint16_t column : record.GetRecordInfo()->GetDeclarationOrder()) {
        const CVxColInfo* info = record.GetColInfo(column);
        if (info != nullptr && info->m_type == VXCOL_STRING)
            if (std::string text = record.GetText(column); !text.empty())
                texts.push_back(std::move(text));
    }
    for (CVxRecordList* list : record.GetSubLists())
        for (int i = 0; list != nullptr && i < list->GetCount(); ++i)
            if (CVxRecord* child = list->GetAt(i)) AddTexts(*child, texts);
}

// The text with every occurrence of each of `texts` blanked out.
std::string WithoutTexts(std::string text, const std::vector<std::string>& texts) {
    for (const std::string& exempt : texts) {
        if (exempt.empty()) continue;
        for (std::size_t at = text.find(exempt); at != std::string::npos;
             at = text.find(exempt, at + 1))
            text.replace(at, exempt.size(), std::string(exempt.size(), ' '));
    }
    return text;
}

}  // namespace

PrintedValue PrintedValueOf(const CVxDataCell& cell, unsigned valueList, const std::string& text) {
    PrintedValue value;
    value.text = text;
    CVxRecord* record = cell.GetRecord();
    const int column = cell.GetColumn();
    const CVxColInfo* info = record != nullptr ? record->GetColInfo(column) : nullptr;
    if (info == nullptr) return value;
    value.where = std::string(record->GetRuntimeClass()->m_lpszClassName) + " column " +
                  std::to_string(column) + " row " + std::to_string(cell.GetRow() + 1);
    value.notCalculated = info->m_statusMask != 0 && !record->IsColumnAvailable(column);
    const bool number =
        valueList == 0 && !info->HasFlag(VXF_STRINGID) &&
        (info->m_type == VXCOL_FLOAT || info->m_type == VXCOL_DOUBLE || info->m_type == VXCOL_INT ||
         info->m_type == VXCOL_LONG || info->m_type == VXCOL_BYTE);
    if (!number || value.notCalculated) return value;
    double stored = info->m_type == VXCOL_FLOAT || info->m_type == VXCOL_DOUBLE
                        ? record->GetDouble(column)
                        : static_cast<double>(record->GetInt(column));
    if (info->m_type == VXCOL_BYTE) stored = static_cast<double>(record->GetInt(column) & 0xFF);
    value.stored = info->HasFlag(VXF_NEGATED) ? -stored : stored;
    value.given = info->m_statusMask == 0 && !info->HasFlag(VXF_UTILISATION) &&
                  !record->HoldsDerivedValue(column);
    return value;
}

std::vector<std::string> TextsWithPoints(CPxtDocument& document) {
    std::vector<std::string> texts;
    if (CVxRecord* run = document.GetRunRecord()) {
        AddTexts(*run, texts);
        if (auto* report = dynamic_cast<CKjoringRecord*>(run)) {
            texts.push_back(report->GetStandardDescription());
            texts.push_back(report->GetFrontPageNote());
        }
    }
    texts.push_back(document.GetPathName());
    texts.push_back(CVxPrintFile::GetDateText());
    texts.push_back(CVxPrintFile::GetLongDateText());
    texts.push_back(CVxPrintFile::GetTimeText());
    // The program's own texts (its name and version on the front page, a clause of the standard
    // in a label or a column's explanation), in the pieces between what a format inserts.
    static const std::regex dotted(R"(\d\.\d)");
    static const std::regex inserted(R"(%[-+ #0-9.]*[a-zA-Z%]|%\d+|\n)");
    for (unsigned id = 0; id <= kLastStringId; ++id) {
        if (!HasString(id) || !std::regex_search(LoadString(id), dotted)) continue;
        const std::string& text = LoadString(id);
        for (auto piece = std::sregex_token_iterator(text.begin(), text.end(), inserted, -1);
             piece != std::sregex_token_iterator(); ++piece)
            if (std::regex_search(piece->first, piece->second, dotted)) texts.push_back(*piece);
    }
    const CKverkIniFile firm;
    for (auto get :
         {&CKverkIniFile::GetUserName, &CKverkIniFile::GetAddress1, &CKverkIniFile::GetAddress2,
          &CKverkIniFile::GetPostalPlace, &CKverkIniFile::GetPhone, &CKverkIniFile::GetFax}) {
        std::string text;
        if ((firm.*get)(text)) texts.push_back(std::move(text));
    }
    return texts;
}

std::optional<Violation> PaperReadsAsDocument(const std::string& pdfText, const Paper& paper,
                                              const NumberSeparators& separators) {
    const std::string page = WithoutSpaces(pdfText);
    std::string differs;
    std::vector<std::string> textsWithPoints = paper.textsWithPoints;
    for (const PrintedValue& value : paper.values) {
        const std::optional<double> read = ReadShownNumber(value.text, separators);
        if (value.notCalculated) {
            if (ReadNumber(value.text))
                differs += "\n  " + value.where + ": prints \"" + value.text +
                           "\" for a result not calculated";
            continue;
        }
        if (!value.stored) {
            // A text, a list's item: it stands where a point may.
            textsWithPoints.push_back(value.text);
            continue;
        }
        // The marker of no value, and a utilisation beyond what is said in numbers.
        if (!read && !ReadNumber(value.text)) continue;
        if (!read || !SaysStored(value, *read, separators)) {
            differs += "\n  " + value.where + ": prints \"" + value.text + "\", " +
                       (read ? "" : "no number in the user's settings, ") + "the document " +
                       NumberText(*value.stored);
            continue;
        }
        if (page.find(WithoutSpaces(value.text)) == std::string::npos)
            differs += "\n  " + value.where + ": \"" + value.text + "\" is not on the paper";
    }
    for (std::size_t i = 0; i < paper.blockTexts.size(); ++i) {
        const std::string& block = paper.blockTexts[i];
        const auto earlier = paper.blockTexts.begin() + static_cast<std::ptrdiff_t>(i);
        if (std::find(paper.blockTexts.begin(), earlier, block) == earlier &&
            page.find(WithoutSpaces(block)) == std::string::npos)
            differs += "\n  the block \"" + block + "\" the print options tick is not on the paper";
    }
    if (separators.decimal != ".") {
        // A number with a decimal point that is no part of a longer dotted row (a date, a
        // version, a clause of the standard) nor of a word or a path.
        static const std::regex pointed(
            R"((^|[^\w.,/\\-])([-+]?\d+\.\d+(?:[eE][-+]?\d+)?)(?!\.\d|[\w/\\]))");
        // A heading's number stands first on a line before its words, where the heading is
        // written, in the running header or on the contents page: its points part its levels,
        // wherever else the page puts it.
        static const std::regex headingNumber(R"((^|[\n\f])(\d+(?:\.\d+)+)\.? +[^\d\s.,+-])");
        std::set<std::string> headingNumbers;
        for (auto it = std::sregex_iterator(pdfText.begin(), pdfText.end(), headingNumber);
             it != std::sregex_iterator(); ++it)
            headingNumbers.insert((*it)[2].str());
        const std::string rest = WithoutTexts(pdfText, textsWithPoints);
        for (auto it = std::sregex_iterator(rest.begin(), rest.end(), pointed);
             it != std::sregex_iterator(); ++it) {
            const std::smatch& match = *it;
            if (headingNumbers.contains(match[2].str())) continue;
            // The line it stands on.
            const auto at = static_cast<std::size_t>(match.position(2));
            const std::size_t begin = rest.find_last_of("\n\f", at);
            const std::size_t end = rest.find_first_of("\n\f", at);
            const std::size_t from = begin == std::string::npos ? 0 : begin + 1;
            differs += "\n  \"" + match[2].str() +
                       "\" on the paper is written with a decimal point, not in the user's "
                       "settings, in \"" +
                       rest.substr(from, end == std::string::npos ? end : end - from) + "\"";
            break;
        }
    }
    if (differs.empty()) return std::nullopt;
    return Violation{Invariant::PaperReadsAsDocument,
                     "the printout does not read as the document:" + differs};
}

}  // namespace user_actions
