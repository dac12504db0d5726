#pragma once

// The patching model's shared words: the kinds of owner a patch point may
// have, the texts a point carries and where they are built, and the task
// record of every patch change.

#include "ZEMCommon/Audio/sAudioSource.h"
#include "ZEMCommon/Audio/sAudioTarget.h"

#include <QString>

class cAudioReceivePoint;
class cAudioSendPoint;

enum eAudioPointParent : SLONG
{
    AUDIO_POINT_PARENT_NONE = 0,
    AUDIO_POINT_PARENT_CHANNEL = 1,
    AUDIO_POINT_PARENT_FX_UNIT = 2,
    AUDIO_POINT_PARENT_SOCKET = 3,
    AUDIO_POINT_PARENT_PAFL_OBJECT = 4,
    AUDIO_POINT_PARENT_DYNAMICS_UNIT = 5,
};

// The three texts of a point for the user interface.
struct sAudioPointTexts
{
    QString mDescription;
    QString mShortDescription;
    QString mParentBasedName;
};

// Words the points' texts in place of their own builders (a test's
// stand-in); without it each point words its own.
class iAudioPointTexts
{
public:
    virtual ~iAudioPointTexts() = default;
    virtual sAudioPointTexts Texts(const cAudioSendPoint& point) const = 0;
    virtual sAudioPointTexts Texts(const cAudioReceivePoint& point) const = 0;
};

// One patch change.
struct sASRPMTask
{
    enum eKind : SLONG
    {
        TASK_SET_TARGET_TO_HAVE_SOURCE = 0,
        TASK_UNASSIGN_RECEIVE_POINT = 1,
        TASK_UNASSIGN_SEND_POINT = 2,
    };
    eKind mKind = TASK_SET_TARGET_TO_HAVE_SOURCE;
    cAudioReceivePoint* mReceivePoint = nullptr;
    cAudioSendPoint* mSendPoint = nullptr;
};
