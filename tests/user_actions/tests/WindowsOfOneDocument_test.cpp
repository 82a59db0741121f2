// The verdict of "two windows on one document show the same inputs" over what the windows show,
// without a window: only windows on one document showing one form are compared, and the places
// where the user may be typing are compared in none.
#include "tests/user_actions/WindowsOfOneDocument.h"

#include <gtest/gtest.h>

namespace user_actions {
namespace {

const int kDocument = 0;
const int kOtherDocument = 1;

WindowInputs Window(const void* document, std::string form, ShownInputs inputs,
                    std::vector<std::string> typing = {}) {
    return {"\"w\"", document, std::move(form), std::move(inputs), std::move(typing)};
}

TEST(WindowsOfOneDocument, OnlyTheSameFormOfOneDocumentIsComparedAndTypingIsLeftOut) {
    const ShownInputs stored = {{"field spanEdit", "3000"}, {"grid 1 cell 1,1", "2"}};
    const ShownInputs otherwise = {{"field spanEdit", "4000"}, {"grid 1 cell 1,1", "2"}};
    const ShownInputs fewerCells = {{"field spanEdit", "3000"}};
    const struct {
        const char* what;
        std::vector<WindowInputs> windows;
        const char* kind;  // nullptr: kept
    } cases[] = {
        {"one window", {Window(&kDocument, "1 \"A\"", stored)}, nullptr},
        {"the same inputs",
         {Window(&kDocument, "1 \"A\"", stored), Window(&kDocument, "1 \"A\"", stored)},
         nullptr},
        {"a field shown otherwise",
         {Window(&kDocument, "1 \"A\"", stored), Window(&kDocument, "1 \"A\"", otherwise)},
         "shown otherwise"},
        {"a cell only one window shows",
         {Window(&kDocument, "1 \"A\"", stored), Window(&kDocument, "1 \"A\"", fewerCells)},
         "shown in one only"},
        {"other forms",
         {Window(&kDocument, "1 \"A\"", stored), Window(&kDocument, "2 \"B\"", otherwise)},
         nullptr},
        {"other documents",
         {Window(&kDocument, "1 \"A\"", stored), Window(&kOtherDocument, "1 \"A\"", otherwise)},
         nullptr},
        {"no form shown",
         {Window(&kDocument, "", stored), Window(&kDocument, "", otherwise)},
         nullptr},
        {"the field typed into",
         {Window(&kDocument, "1 \"A\"", stored),
          Window(&kDocument, "1 \"A\"", otherwise, {"field spanEdit"})},
         nullptr},
        {"the grid typed into",
         {Window(&kDocument, "1 \"A\"", stored, {"grid 1 "}),
          Window(&kDocument, "1 \"A\"", fewerCells)},
         nullptr},
        {"a third window shown otherwise",
         {Window(&kDocument, "1 \"A\"", stored), Window(&kOtherDocument, "1 \"A\"", stored),
          Window(&kDocument, "1 \"A\"", otherwise)},
         "shown otherwise"},
    };
    for (const auto& c : cases) {
        const std::optional<Violation> v = WindowsOfOneDocumentAgree(c.windows);
        if (c.kind == nullptr) {
            EXPECT_FALSE(v.has_value()) << c.what << ": " << v->what;
            continue;
        }
        ASSERT_TRUE(v.has_value()) << c.what;
        EXPECT_EQ(v->invariant, Invariant::WindowsOfOneDocumentAgree) << c.what;
        EXPECT_EQ(v->kind, c.kind) << c.what << ": " << v->what;
    }
}

}  // namespace
}  // namespace user_actions
