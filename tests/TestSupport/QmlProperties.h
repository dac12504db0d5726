#pragma once

// A class's QML property table read off its meta-object: each property's
// type, whether QML may write it, its notify signal and whether it is
// constant.

#include <QMetaObject>
#include <QMetaProperty>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

struct sQmlPropertyRow
{
    const char* mName;
    const char* mType;
    bool mWritable;
    const char* mNotify; // the signal's signature; null: none
    bool mConstant = false;
};

inline void ExpectQmlProperties(const QMetaObject& meta, std::initializer_list<sQmlPropertyRow> rows)
{
    for (const sQmlPropertyRow& row : rows)
    {
        SCOPED_TRACE(row.mName);
        const int index = meta.indexOfProperty(row.mName);
        ASSERT_GE(index, 0) << meta.className() << " has no property " << row.mName;
        const QMetaProperty property = meta.property(index);
        EXPECT_STREQ(property.typeName(), row.mType);
        EXPECT_EQ(property.isWritable(), row.mWritable);
        EXPECT_EQ(property.isConstant(), row.mConstant);
        const std::string notify =
            property.hasNotifySignal() ? property.notifySignal().methodSignature().toStdString() : std::string();
        EXPECT_EQ(notify, row.mNotify != nullptr ? row.mNotify : "");
    }
}
