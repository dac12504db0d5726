#pragma once

// What the I/O patch grids read and change: the channels, the sockets, the
// listen buses and the FX rack of the patching model, and the point manager
// that performs their tasks. The grids and their rows reach the model only
// through this record, which the screen hands them.
//
// Threads: GUI thread.

#include <QMetaObject>
#include <QString>

#include <functional>

class cAudioSendReceivePointManager;
class cChannelManager;
class cPAFLManager;
class cSocketManager;
class QObject;

// The kind of one patch grid.
enum ePatchingMatrixType : int
{
    ePatchingMatrixInputs = 0,
    ePatchingMatrixOutputs = 1,
    ePatchingMatrixTieLines = 2,
    ePatchingMatrixVirtualSoundCheck = 3,
};

// The row groupings (row tabs) of the grids.
enum ePatchScreenGroupings : int
{
    ePatchGroupingInputChannels = 0,
    ePatchGroupingMixExtIn = 1,
    ePatchGroupingPAFLExtIn = 2,
    ePatchGroupingNone = 3,
    ePatchGroupingMixOut = 4,
    ePatchGroupingRackFX = 5,
    ePatchGroupingPAFLOut = 6,
    ePatchGroupingInputDirectOut = 7,
    ePatchGroupingSocketSource = 8,
    ePatchGroupingHidden = 9,
};

// The FX rack as the grids see it: units 0..Count()-1, each with two
// outputs, the name of its effect and an announcement when the effect
// changes. The rack itself lives above the grids.
class iIOFXUnits
{
public:
    static constexpr int cNumberOfUnits = 16;
    virtual ~iIOFXUnits() = default;
    // The object a unit's rows stand for; may be null.
    virtual QObject* Unit(int unit) const = 0;
    virtual QString EffectName(int unit) const = 0;
    // Calls slot, in context's thread, whenever the unit's effect changes;
    // the connection is the caller's to break.
    virtual QMetaObject::Connection ConnectEffectChanged(int unit, QObject* context,
                                                         std::function<void()> slot) const = 0;
};

struct sIOPatchModel
{
    cAudioSendReceivePointManager* mPoints = nullptr;
    cChannelManager* mChannels = nullptr;
    cSocketManager* mSockets = nullptr;
    // May be null: no listen-bus rows.
    cPAFLManager* mPAFL = nullptr;
    // May be null: no FX unit rows.
    const iIOFXUnits* mFXUnits = nullptr;
};
