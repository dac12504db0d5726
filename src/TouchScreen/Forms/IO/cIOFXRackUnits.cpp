/*
 * Presents the FX rack through the interface the grids use, passing each call on to the unit found
 * by RackUnit.
 */
#include "TouchScreen/Forms/IO/cIOFXRackUnits.h"

#include "ZEMCommon/TouchScreen/FXUnits/cFXRack.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"

#include <utility>

namespace
{
cFXUnit* RackUnit(const cFXRack& rack, int unit)
{
    // The range is checked before the narrowing cast, which would turn 256 into unit 0.
    return unit >= 0 && unit < cFXRack::cNumberOfUnits ? rack.GetFXUnit(UBYTE(unit)) : nullptr;
}
} // namespace

cIOFXRackUnits::cIOFXRackUnits(const cFXRack& rack)
    : mRack(rack)
{
}

QObject* cIOFXRackUnits::Unit(int unit) const
{
    return RackUnit(mRack, unit);
}

QString cIOFXRackUnits::EffectName(int unit) const
{
    const cFXUnit* fx = RackUnit(mRack, unit);
    return fx ? fx->GetSFXUnitType().Name() : QString();
}

QMetaObject::Connection cIOFXRackUnits::ConnectEffectChanged(int unit, QObject* context,
                                                             std::function<void()> slot) const
{
    cFXUnit* fx = RackUnit(mRack, unit);
    if (!fx || !context)
        return QMetaObject::Connection();
    // With context as receiver, the connection also ends when context is destroyed.
    return QObject::connect(fx, &cFXUnit::EFXUnitTypeChanged, context, [slot = std::move(slot)](cFXUnit*) { slot(); });
}
