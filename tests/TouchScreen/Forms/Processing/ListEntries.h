#pragma once

// A list-selection widget's entries, read off the widget one by one in list
// order; the list is left on its first entry.

#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"

#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>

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
