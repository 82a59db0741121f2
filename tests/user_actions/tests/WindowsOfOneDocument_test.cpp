// The verdict of "two windows on one document show the same inputs" over what the windows show,
// without a window: only windows on one document showing one form are compared (the same item,
// its own form in each pane), and the places where the user may be typing are compared in none.
#include "tests/user_actions/WindowsOfOneDocument.h"

#include <gtest/gtest.h>

namespace user_actions {
namespace {

const int kDocument = 0;
const int kOtherDocument = 1;

WindowInputs Window(const void* document, std::string form, ShownInputs inputs,
                    std::vector<std::string> typing = {}) {
    WindowInputs window;
    window.window = "\"w\"";
    window.document = document;
    window.form = std::move(form);
    window.inputs = std::move(inputs);
    window.typing = std::move(typing);
    return window;
}

// A window whose pane shows `paneView` while its item names `itemView`.
WindowInputs Showing(WindowInputs window, std::string paneView, std::string itemView) {
    window.paneView = std::move(paneView);
    window.itemView = std::move(itemView);
    return window;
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
        {"the item's own form in both",
         {Showing(Window(&kDocument, "2 \"B\"", stored), "CMatView", "CMatView"),
          Showing(Window(&kDocument, "2 \"B\"", otherwise), "CMatView", "CMatView")},
         "shown otherwise"},
        {"an item of no form of its own, its pane kept from another item in one window",
         {Showing(Window(&kDocument, "1 \"A\"", {}), "CVxEmptyView", ""),
          Showing(Window(&kDocument, "1 \"A\"", stored), "CMatView", "")},
         nullptr},
        {"an item of no form of its own, both panes kept from other items",
         {Showing(Window(&kDocument, "1 \"A\"", stored), "CMatView", ""),
          Showing(Window(&kDocument, "1 \"A\"", otherwise), "CMatView", "")},
         nullptr},
        {"a pane showing a group the tree has no item for",
         {Showing(Window(&kDocument, "2 \"B\"", stored), "CMatView", "CMatView"),
          Showing(Window(&kDocument, "2 \"B\"", fewerCells), "CDetailView", "CMatView")},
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
