#pragma once

// The FX rack as the listen manager reads it: the effect name of each unit,
// and EffectChanged when a unit's effect type changes (told on the thread
// the unit's program changes on, the message pump).

#include "ZEMCommon/TouchScreen/UIManagers/Listen/cUIListenManager.h"

class cFXRack;

class cFXRackListenView final : public iListenFXRack
{
    Q_OBJECT
public:
    // The rack is borrowed and outlives the view.
    explicit cFXRackListenView(const cFXRack& rack, QObject* parent = nullptr);

    // Empty for a unit outside the rack.
    QString EffectName(UBYTE unit) const override;

private:
    const cFXRack& mRack;
};
