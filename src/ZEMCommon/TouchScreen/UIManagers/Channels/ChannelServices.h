#pragma once

// What a channel reaches beyond the patch and the names: the engine it
// names objects of, the FX units whose short send and return flags it
// mirrors, and the virtual sound-check range. Each may be missing (no FX
// rack or range object yet): the channel then keeps its flags clear.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"

#include <QMetaObject>

#include <functional>

class QObject;

// The FX rack as channels see it: unit 0..15's flags and their announcements.
class iChannelFXUnits
{
public:
    virtual ~iChannelFXUnits() = default;
    virtual bool IsSendShort(UBYTE unit) const = 0;
    virtual bool IsReturnShort(UBYTE unit) const = 0;
    // Calls slot, in context's thread, whenever the unit announces its flag;
    // the connection is the caller's to break.
    virtual QMetaObject::Connection ConnectSendShort(UBYTE unit, QObject* context,
                                                     std::function<void(bool)> slot) const = 0;
    virtual QMetaObject::Connection ConnectReturnShort(UBYTE unit, QObject* context,
                                                       std::function<void(bool)> slot) const = 0;
};

// The range of inputs that play back the virtual sound check.
class iVirtualSoundCheckRange
{
public:
    virtual ~iVirtualSoundCheckRange() = default;
    virtual bool InRange(int input) const = 0;
    // Calls slot, in context's thread, whenever either end moves.
    virtual QMetaObject::Connection ConnectRangeChanged(QObject* context, std::function<void()> slot) const = 0;
};

struct sChannelServices
{
    // The engine's name prefix and connection.
    sUnitAddress mEngine;
    const iChannelFXUnits* mFXUnits = nullptr;
    const iVirtualSoundCheckRange* mRange = nullptr;
};
