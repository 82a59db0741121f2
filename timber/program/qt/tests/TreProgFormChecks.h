// Checks the form tests of the timber programs share: a combo box's text field holds each of its
// items whole (none is shown cut off); and the readers of a form's controls by the object names
// their templates give them.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>
#include <string>
#include <vector>

#include "framework/ui/qt/tests/FormDriving.h"

namespace treprogtest {

using formdriving::Control;

// The items of the combo box of the name, in order; none (and a failed test) without such a
// combo box.
inline std::vector<std::string> ComboTexts(QWidget* view, const char* name) {
    std::vector<std::string> texts;
    auto* combo = Control<QComboBox>(view, name);
    for (int i = 0; combo != nullptr && i < combo->count(); ++i)
        texts.push_back(combo->itemText(i).toStdString());
    return texts;
}

// The text of the label of the name; "(none)" (and a failed test) without such a label.
inline std::string LabelText(QWidget* view, const char* name) {
    auto* label = Control<QLabel>(view, name);
    return label != nullptr ? label->text().toStdString() : std::string("(none)");
}

inline testing::AssertionResult ShowsEveryItemWhole(const QComboBox* combo) {
    if (combo == nullptr) return testing::AssertionFailure() << "no combo box";
    if (combo->count() == 0) return testing::AssertionFailure() << "the combo box has no items";
    QStyleOptionComboBox option;
    option.initFrom(combo);
    const int field =
        combo->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
            .width();
    for (int i = 0; i < combo->count(); ++i) {
        const int needed = combo->fontMetrics().horizontalAdvance(combo->itemText(i));
        if (needed > field)
            return testing::AssertionFailure()
                   << '"' << combo->itemText(i).toStdString() << "\" needs " << needed
                   << " pixels, the field has " << field;
    }
    return testing::AssertionSuccess();
}

}  // namespace treprogtest
