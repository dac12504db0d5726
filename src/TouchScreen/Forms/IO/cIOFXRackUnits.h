#pragma once

// The touch screen's FX rack as the patch grids see it: unit n is the rack's
// "FX Unit n+1", its effect name the name of the unit's type, and a change
// of the unit's type is told to the rows.
//
// Threads: built and read on the GUI thread. A unit's type changes on the
// message pump; the rows are told in their own thread (queued there).

#include "TouchScreen/Forms/IO/IOPatchModel.h"

class cFXRack;

class cIOFXRackUnits final : public iIOFXUnits
{
public:
    // The rack is borrowed and outlives this object and the rows made on it.
    explicit cIOFXRackUnits(const cFXRack& rack);

    // Null (and an empty name, no connection) for a unit outside the rack.
    QObject* Unit(int unit) const override;
    QString EffectName(int unit) const override;
    QMetaObject::Connection ConnectEffectChanged(int unit, QObject* context, std::function<void()> slot) const override;

private:
    const cFXRack& mRack;
};
