#pragma once

// What a channel's patching works with beyond its own points: the points an
// insert is set up with, the units an insert may hold (an FX unit or a
// dynamics unit owns the points it patches and unassigns itself first), and
// which of a channel's points play which part.

#include "ZEMCommon/TouchScreen/UIManagers/AudioPointTypes.h"

#include <QList>

// An insert: where the channel's insert sends go and what feeds its insert
// returns. Removing one passes the invalid target for both targets and the
// muted source for both sources.
struct sChannelInsertTargetAndSourcePoints
{
    cAudioReceivePoint* mSendTargetLeft = nullptr;
    cAudioReceivePoint* mSendTargetRight = nullptr;
    cAudioSendPoint* mReturnSourceLeft = nullptr;
    cAudioSendPoint* mReturnSourceRight = nullptr;
};

// A unit that can sit in an insert (FX unit or dynamics unit): the owner of
// the points a channel inserts it with implements it beside its point-owner
// base. The tasks free the unit's returns from the inserts it feeds now; a
// dynamics unit is reset once a channel has built its tasks.
class iChannelInsertUnit
{
public:
    virtual ~iChannelInsertUnit() = default;
    virtual QList<sASRPMTask> CreateUnassignInsertReturnTasks() = 0;
    virtual void ResetUnit() {}
};

// Which points of a channel play which part, by type.
namespace ChannelPointKinds
{
// Where the channel's signal starts: an input's or FX return's source, a
// mix's external input.
inline bool IsChannelStart(eAudioTargetType type)
{
    return type == eAudioTargetInputChannelSource || type == eAudioTargetFXReturnSource ||
           (type >= eAudioTargetMonoGroupExternalInput && type <= eAudioTargetStereoMatrixExternalInputR);
}
inline bool IsVirtualStart(eAudioTargetType type)
{
    return type == eAudioTargetInputVirtualSource;
}
// Insert A of an input and the one insert of a mix; insert B of an input.
inline bool IsInsertAReturn(eAudioTargetType type)
{
    return type == eAudioTargetInputInsertReturnA ||
           (type >= eAudioTargetMonoGroupInsertReturn && type <= eAudioTargetStereoMatrixInsertReturnR);
}
inline bool IsInsertBReturn(eAudioTargetType type)
{
    return type == eAudioTargetInputInsertReturnB;
}
inline bool IsInsertReturn(eAudioTargetType type)
{
    return IsInsertAReturn(type) || IsInsertBReturn(type);
}
inline bool IsInsertASend(eAudioSourceType type)
{
    return type == eAudioSourceInsertSend1 ||
           (type >= eAudioSourceMonoGroupInsertSend && type <= eAudioSourceStereoMatrixInsertSend);
}
inline bool IsInsertBSend(eAudioSourceType type)
{
    return type == eAudioSourceInsertSend2;
}
inline bool IsInsertSend(eAudioSourceType type)
{
    return IsInsertASend(type) || IsInsertBSend(type);
}
} // namespace ChannelPointKinds
