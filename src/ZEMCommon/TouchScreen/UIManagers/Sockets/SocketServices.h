#pragma once

// What a socket reaches beyond itself, handed to every socket by the socket
// manager: the point manager, the units' name prefixes, the current user's
// permissions, the virtual sound check's range, and the channel model.
//
// The channel model is reached through one narrow seam (iSocketChannels):
// the socket needs a channel only to find it behind a point's owner, to read
// its input source and to name it for the virtual sound check.

#include "ZEMCommon/Services/eUserPermissions.h"

#include <QObject>
#include <QString>

#include <functional>
#include <string>

class cAudioReceivePointParent;
class cAudioSendPoint;
class cAudioSendPointParent;
class cAudioSendReceivePointManager;
class cChannel;
class cFXUnit;

// The channel model as the sockets see it: the owner behind a point as a
// channel or FX unit (null when it is none), a channel's input source and
// its names.
class iSocketChannels
{
public:
    virtual ~iSocketChannels() = default;
    virtual cChannel* ChannelOf(cAudioReceivePointParent* owner) const = 0;
    virtual cChannel* ChannelOf(cAudioSendPointParent* owner) const = 0;
    virtual cFXUnit* FXUnitOf(cAudioReceivePointParent* owner) const = 0;
    virtual cFXUnit* FXUnitOf(cAudioSendPointParent* owner) const = 0;
    virtual cAudioSendPoint* InputSourceOf(cChannel* channel) const = 0;
    virtual bool IsStereo(cChannel* channel) const = 0;
    virtual QString ChannelTypeName(cChannel* channel) const = 0;
    virtual QString ChannelNumberString(cChannel* channel) const = 0;
};

// The virtual sound check's range of active inputs, by socket index.
class cVirtualSoundCheckRange : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool inRange(int socketIndex) const = 0;

signals:
    void rangeChanged();
};

struct sSocketServices
{
    cAudioSendReceivePointManager* mPoints = nullptr;
    std::string mDedodUriPrefix;
    std::string mSurfacePrefix;
    // Whether the current user has a permission; unset: every permission.
    std::function<bool(eUserPermissions)> mPermitted;
    // May be null: no virtual input is active.
    cVirtualSoundCheckRange* mRange = nullptr;
    // May be null: no point's owner is a channel or FX unit.
    const iSocketChannels* mChannels = nullptr;
};
