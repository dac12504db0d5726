#pragma once

// A table of widgets with the rectangle each stands at in its parent and,
// where it matters, whether it shows; each row checked on its own. And a row
// of tabs of a fixed width standing side by side.

#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <vector>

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

// Tabs of one fixed width (in pixels) standing side by side from the left of
// their bar: the first at most start from its left end, each as wide as the
// first, a little narrower than width at most (a short bar squeezes them a
// few pixels), and each next one at most gap after the one before ends.
inline void ExpectFixedTabsSideBySide(const std::vector<const QWidget*>& tabs, int width, int gap, int start)
{
    ASSERT_FALSE(tabs.empty());
    EXPECT_GE(tabs.front()->x(), 0);
    EXPECT_LE(tabs.front()->x(), start);
    for (size_t i = 0; i < tabs.size(); ++i)
    {
        EXPECT_LE(tabs[i]->width(), width) << "tab " << i;
        EXPECT_GE(tabs[i]->width(), width * 9 / 10) << "tab " << i;
        EXPECT_LE(std::abs(tabs[i]->width() - tabs.front()->width()), 1) << "tab " << i;
        if (i == 0)
            continue;
        const int between = tabs[i]->x() - (tabs[i - 1]->x() + tabs[i - 1]->width());
        EXPECT_GE(between, 0) << "tab " << i;
        EXPECT_LE(between, gap) << "tab " << i;
    }
}
