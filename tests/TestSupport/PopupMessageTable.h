#pragma once

// A table of popup messages, each checked for its title, the lines of its
// text and its buttons' labels from left to right.

#include "TestSupport/PopupTexts.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>

struct sPopupMessageRow
{
    const cPopupMessage* mPopup;
    const char* mTitle;
    QStringList mLines;
    QStringList mButtons;
};

inline void ExpectPopupMessages(std::initializer_list<sPopupMessageRow> rows)
{
    for (const sPopupMessageRow& row : rows)
    {
        SCOPED_TRACE(row.mTitle);
        ASSERT_NE(row.mPopup, nullptr);
        EXPECT_EQ(PopupTexts::Title(row.mPopup).toStdString(), row.mTitle);
        EXPECT_EQ(PopupTexts::Lines(row.mPopup), row.mLines);
        EXPECT_EQ(PopupTexts::ButtonLabels(row.mPopup), row.mButtons);
    }
}
