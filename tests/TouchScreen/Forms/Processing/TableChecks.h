#pragma once

// A form's tables read off its own widgets: a list's entries, and the value
// ranges of its drivers.

#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "TestSupport/DriverNamed.h"

#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>

// The entries one by one in list order; the list is left on its first entry.
inline void ExpectListEntries(cListSelectionWidget* list, std::initializer_list<const char*> entries)
{
    ASSERT_EQ(list->Count(), int(entries.size())) << list->objectName().toStdString();
    int index = 0;
    for (const char* entry : entries)
    {
        list->SetCurrentIndex(index);
        EXPECT_EQ(list->GetSelectedItemText(), QString::fromUtf8(entry)) << index;
        ++index;
    }
    list->SetCurrentIndex(0);
}

// Each named driver under root takes its range, in words.
struct sDriverRange
{
    const char* mDriver;
    UWORD mLower, mUpper;
};
inline void ExpectDriverRanges(const QObject* root, std::initializer_list<sDriverRange> ranges)
{
    for (const sDriverRange& range : ranges)
        ExpectDriverRange(root, range.mDriver, range.mLower, range.mUpper);
}
