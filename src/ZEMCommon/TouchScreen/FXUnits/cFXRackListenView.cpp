/*
 * Relays a unit's type change as EffectChanged with the unit's index, and looks up effect names in
 * the rack on request.
 */
#include "ZEMCommon/TouchScreen/FXUnits/cFXRackListenView.h"

#include "ZEMCommon/TouchScreen/FXUnits/cFXRack.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"

cFXRackListenView::cFXRackListenView(const cFXRack& rack, QObject* parent)
    : iListenFXRack(parent)
    , mRack(rack)
{
    for (UBYTE i = 0; i < cFXRack::cNumberOfUnits; ++i)
        connect(
            rack.GetFXUnit(i), &cFXUnit::EFXUnitTypeChanged, this, [this, i](cFXUnit*) { Q_EMIT EffectChanged(i); },
            Qt::DirectConnection);
}

QString cFXRackListenView::EffectName(UBYTE unit) const
{
    // Tested here first because GetFXUnit would trace an error for such an index.
    const cFXUnit* fx = unit < cFXRack::cNumberOfUnits ? mRack.GetFXUnit(unit) : nullptr;
    return fx ? fx->GetSFXUnitType().Name() : QString();
}
