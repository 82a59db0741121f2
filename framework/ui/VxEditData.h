// What may be typed into a data-aware edit or grid column, and how its text becomes a value:
// the edit type (1 text, 2 int, 3 long, 4 float, 5 double, 6 date, 7 time), a character mask,
// and the limits, taken from the bound record column's column information or else from limits
// of its own. Numbers are parsed and formatted with the regional settings; a value out of range
// may lead the user to the change-limits dialog of the column.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/data/VxColInfo.h"
#include "framework/ui/VxMinMaxData.h"
#include "platform/object.h"

class CVxRecord;

class CVxEditData : public CObject {
public:
    // The numeric type of a printf format (2 int, 3 long, 4 float, 5 double), 0 for none: the
    // first conversion ("%%" is a literal percent sign) with its length modifiers.
    static int FormatType(std::string_view format);
    // The format when it holds exactly one conversion of the type (int and long, float and double
    // alike), else the type's plain format.
    static std::string CheckedFormat(std::string_view format, int type);

    std::uint8_t m_type = VXEDIT_TEXT;
    std::uint8_t m_mask = 7;  // 1 digits, 2 letters, 4 other printable characters

    // Own limits of the type when there are none yet (the edit type becomes that type).
    void EnsureLimits(int type);
    void SetFormat(std::string_view format);
    void SetIntMin(std::int32_t v);
    void SetIntMax(std::int32_t v);
    void SetFloatMin(float v);
    void SetFloatMax(float v);
    // Takes the edit type from the bound cell's column (a link is entered as the 1-based position
    // of its target: int from 1 up).
    void SetFromCell(CVxRecord* record, int column);
    const CVxColInfo* GetColInfo() const { return m_pColInfo; }
    CVxMinMaxData* GetLimits() const { return m_limits.get(); }

    bool HasMin() const;
    bool HasMax() const;
    double GetMin() const;
    double GetMax() const;
    bool IsInRange(double value) const;
    // The value as shown in the edit (regional separators, no grouping).
    std::string Format(double value) const;
    // Reads the text as a value of the edit type; false after showing the conversion message.
    // Dates and times are never read (false, no message). A number the user gives is read with
    // the regional decimal separator and with the other of "," and "." alike (ReadableNumber).
    bool Parse(const std::string& text, double& value) const;
    // The same without a message: the parse result code (VXPARSE_...), -1 for an edit type that
    // is not a number.
    int ParseCode(const std::string& text, double& value) const;
    // The conversion message of a text that gave the code: the text and the type word, then the
    // code's text on a line of its own.
    std::string ConversionMessage(const std::string& text, int code) const;
    // The limits of the field as a sentence: both, or the one it has.
    std::string LimitsText() const;
    // For a value IsInRange refused: tells the limits, and with a record column offers to change
    // them. Answers 0 when the value is accepted after all, 1 when it stays invalid.
    int CheckRange(double value, CVxRecord* record, int column) const;
    // A number as the user typed or pasted it, with the other of "," and "." written as the
    // regional decimal separator: input has no thousands separator, so "2,5" and "2.5" can only
    // mean one number, whichever the region writes. The text as it is when the regional
    // separator is switched off.
    static std::string ReadableNumber(std::string_view text);
    // The change-limits dialog for the cell: 1 when it ended with OK.
    static int ChangeLimits(CVxRecord* record, int column);
    // The dialog itself comes with the user interface; it is installed here.
    static void SetChangeLimitsDialog(std::function<bool(CVxRecord*, int)> dialog);
    static bool IsChangeLimitsOpen();

    // What typing may put into a field, one character (a code point) at a time: the same rule
    // for every edit, editable combo, spin box's edit and grid cell. A number field takes every
    // character into its text, for a number is read whole when the field is left (ReadText):
    // a key filter that dropped a character it did not like would join what is left into
    // another number ("3;2" into 32) without a word. Text goes by the mask; dates and times,
    // shown only, take nothing.
    bool IsKeyAllowed(char32_t ch) const;
    // A text field's mask: a control character passes when any bit is set, a digit with bit 0,
    // a letter with bit 1, any other character with bit 2.
    bool IsCharAllowed(char32_t ch) const;

    // What became of a number field's text read whole.
    enum class TextVerdict {
        valid,       // a number within the limits (or accepted after the limits were changed)
        notANumber,  // refused with the conversion message
        outOfRange,  // a number the limits refused, after their message
    };
    // Reads the text of a number field as it is left, whole, by the parse a paste uses: a text
    // that does not parse (an int field given a decimal too) gets the conversion message (27137
    // with its reason), a number out of range the limits message (CheckRange, with the offer to
    // change the limits of the record column). The field shows the stored value again after a
    // refusal; what it does then is the field's own. Texts, dates and times are not numbers:
    // valid, with no message.
    TextVerdict ReadText(const std::string& text, double& value, CVxRecord* record,
                         int column) const;

private:
    std::string CurrentFormat() const;
    // Whether the bound column holds a result (computed, not given by the user).
    bool ShowsResult() const { return m_pColInfo != nullptr && m_pColInfo->m_statusMask != 0; }

    const CVxColInfo* m_pColInfo = nullptr;
    std::unique_ptr<CVxMinMaxData> m_limits;
};

// UTF-8 to code points and back, for the key filters.
std::u32string ToCodePoints(std::string_view utf8);
