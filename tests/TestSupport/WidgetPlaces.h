#pragma once

// A table of widgets with the rectangle each stands at in its parent and,
// where it matters, whether it shows; each row checked on its own.

#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include <initializer_list>

struct sWidgetPlace
{
    enum eShown
    {
        ANY,
        SHOWN,
        HIDDEN
    };
    const QWidget* mWidget;
    QRect mRect;
    const char* mWhat;
    eShown mShown = ANY;
};

inline void ExpectWidgetPlaces(std::initializer_list<sWidgetPlace> rows)
{
    for (const sWidgetPlace& row : rows)
    {
        ASSERT_NE(row.mWidget, nullptr) << row.mWhat;
        EXPECT_EQ(row.mWidget->geometry(), row.mRect) << row.mWhat;
        if (row.mShown != sWidgetPlace::ANY)
            EXPECT_EQ(row.mWidget->isHidden(), row.mShown == sWidgetPlace::HIDDEN) << row.mWhat;
    }
}
