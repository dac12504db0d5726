#pragma once

// One unit found by discovery: where its reply came from, its name and the
// find string that found it. The time to live is not part of its identity.

#include <QHostAddress>
#include <QMetaType>
#include <QString>

struct sUnit
{
    QHostAddress mAddress;
    QString mUnitName;
    QString mFindString;
    int mTimeToLive = 0;

    bool operator==(const sUnit& other) const
    {
        return mAddress == other.mAddress && mUnitName == other.mUnitName && mFindString == other.mFindString;
    }
    bool operator!=(const sUnit& other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(sUnit)
