/*
 * Each list entry keeps its own copy of a unit's address, name and find string, and reports
 * selection changes to its owner through selectedChanged, even while it is being destroyed.
 */
#include "ZEMEditor/cQmlUnit.h"

#include "ZEMEditor/cRemoteConnectionManagerInterface.h"

cQmlUnit::cQmlUnit(const sUnit& unit, cRemoteConnectionManagerInterface* owner)
    : QObject(owner)
    , mAddress(unit.mAddress)
    , mName(unit.mUnitName)
    , mFindString(unit.mFindString)
    , mIsTarvex(unit.mFindString == QLatin1String(cTarvexFindString))
{
    if (owner)
        connect(this, &cQmlUnit::selectedChanged, owner, &cRemoteConnectionManagerInterface::SelectedUnitChanged);
}

cQmlUnit::~cQmlUnit()
{
    if (mSelected)
    {
        // Cleared before the signal: the owner's slot reads the flag back from the sender, which
        // at this point can still be cast to cQmlUnit.
        mSelected = false;
        Q_EMIT selectedChanged();
    }
}

QString cQmlUnit::ipAddress() const
{
    if (mAddress.isNull())
        return QString();
    return mAddress.toString().remove(QLatin1String("::ffff:"));
}

void cQmlUnit::SetSelected(bool selected)
{
    if (mSelected == selected)
        return;
    mSelected = selected;
    Q_EMIT selectedChanged();
}

bool cQmlUnit::IsUnit(const sUnit& unit) const
{
    return mAddress == unit.mAddress && mName == unit.mUnitName && mFindString == unit.mFindString;
}

bool UnitStringCompare(const sUnit& a, const sUnit& b)
{
    return a.mUnitName < b.mUnitName;
}
