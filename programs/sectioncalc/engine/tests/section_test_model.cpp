/*
 * Looks up texts by string id in the calls the scripted message box recorded, and collects the
 * texts of a decoded printer file for searching.
 */
#include "programs/sectioncalc/engine/tests/section_test_model.h"

#include <algorithm>
#include <variant>

#include "framework/output/VxPrintFileDecoder.h"
#include "platform/strings.h"

// Calls are matched by their whole text, not by id, so two ids with the same string in the table
// are counted together.
int CountShown(const CScriptedMessageBox& box, unsigned id) {
    int n = 0;
    for (const auto& call : box.Calls())
        if (call.text == LoadString(id)) ++n;
    return n;
}

int SectionTest::Shown(unsigned id) const {
    return CountShown(box, id);
}

unsigned SectionTest::IconOf(unsigned id) const {
    unsigned icon = 0;
    // The mask keeps the icon bits of the box type and drops the buttons: 0x34 gives 0x30. A later
    // match overwrites an earlier one, and 0 means no match or no icon.
    for (const auto& call : box.Calls())
        if (call.text == LoadString(id)) icon = call.type & 0xF0;
    return icon;
}

std::vector<std::string> SectionTest::ShownTexts() const {
    std::vector<std::string> texts;
    for (const auto& call : box.Calls()) texts.push_back(call.text);
    return texts;
}

std::vector<std::string> PrintedTexts(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::string> texts;
    for (const CVxPrintFileRecord& r : CVxPrintFileDecoder::Decode(bytes).records)
        for (const VxPrintField& f : r.fields)
            if (const auto* s = std::get_if<std::string>(&f)) texts.push_back(*s);
    return texts;
}

bool HasText(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}
