// Checks the form tests of the timber programs share: a combo box's text field holds each of its
// items whole (none is shown cut off).
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace treprogtest {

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
