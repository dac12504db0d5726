#pragma once

// One entry of the connection screen's unit list: a Tarvex or a surface that
// discovery found, or the custom entry that stands for an address typed by
// hand. Selecting an entry tells the owning facade, which keeps at most one
// entry selected. GUI thread only.

#include "KVNet/Protocol/UnitFindStrings.h"
#include "KVNet/QT/sUnit.h"

#include <QHostAddress>
#include <QObject>
#include <QString>

class cRemoteConnectionManagerInterface;

class cQmlUnit : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString ipAddress READ ipAddress CONSTANT)
    Q_PROPERTY(QString findString READ findString CONSTANT)
    Q_PROPERTY(bool tarvex READ tarvex CONSTANT)
    Q_PROPERTY(bool selected READ selected WRITE SetSelected NOTIFY selectedChanged)

public:
    // The find strings of the two kinds of unit the list shows.
    static constexpr const char* cTarvexFindString = UnitFind::cDedodUri;
    static constexpr const char* cSurfaceFindString = UnitFind::cSurface;

    cQmlUnit(const sUnit& unit, cRemoteConnectionManagerInterface* owner);
    // A selected entry is deselected first, so the owner's selection stays right.
    ~cQmlUnit() override;

    QString name() const { return mName; }
    // An IPv4 address mapped into IPv6 shows as plain IPv4.
    QString ipAddress() const;
    QString findString() const { return mFindString; }
    bool tarvex() const { return mIsTarvex; }
    bool selected() const { return mSelected; }
    void SetSelected(bool selected);

    // Same address, name and find string.
    bool IsUnit(const sUnit& unit) const;

Q_SIGNALS:
    void selectedChanged();

private:
    QHostAddress mAddress;
    QString mName;
    QString mFindString;
    bool mSelected = false;
    bool mIsTarvex = false;
};

// The order of the unit list: by name, comparing UTF-16 code units.
bool UnitStringCompare(const sUnit& a, const sUnit& b);
