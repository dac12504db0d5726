#pragma once

// The small recall-filter records of the engine and the surface: FX units,
// FX sends, DCAs, patching and the other engine settings, sockets, IP
// controllers, dynamics processors, and the surface's own records.

#include "ZEMCommon/Scenes/sInputSceneSafeRecallFilter.h"

// One FX unit: its program and parameters, and the EQ of its return.
struct sFXSceneSafeRecallFilter
{
    bool mUnit = false;
    bool mFXPEQ = false;

    VANTOR_SCENE_SAFE_RECORD_OPERATIONS(sFXSceneSafeRecallFilter)
};
VANTOR_SCENE_SAFE_RECORD_SIZE(sFXSceneSafeRecallFilter, 2);

// One FX send master.
struct sFXSendSceneSafeRecallFilter
{
    bool mGain = false;
    bool mMute = false;
    bool mIEMWedge = false;
    bool mDCA[cSceneSafeNumberOfDCAs] = {};
    bool mMuteGroup[cSceneSafeNumberOfMuteGroups] = {};
    bool mNameColour = false;
    bool mSendSourceSelect = false;

    VANTOR_SCENE_SAFE_RECORD_OPERATIONS(sFXSendSceneSafeRecallFilter)
    bool GetDCAOrMuteGroup(int index) const { return SceneSafeFlags::Membership(mDCA, mMuteGroup, index); }
};
VANTOR_SCENE_SAFE_RECORD_SIZE(sFXSendSceneSafeRecallFilter, 37);

// One DCA (or, in the engine's entries 24..31, one mute group).
struct sDCASceneSafeRecallFilter
{
    bool mGain = false; // the level and the force to 0 dB
    bool mMute = false;
    bool mNameColour = false;

    VANTOR_SCENE_SAFE_RECORD_OPERATIONS(sDCASceneSafeRecallFilter)
};
VANTOR_SCENE_SAFE_RECORD_SIZE(sDCASceneSafeRecallFilter, 3);

// What the channel mapper is told; always the first four flags of the other record.
struct sChannelMapperSceneSafeRecallFilter
{
    bool mInputPatchbay = false;
    bool mInsertPatchbay = false;
    bool mOutputPatchbay = false;
    bool mVirtualSoundcheck = false;

    VANTOR_SCENE_SAFE_RECORD_OPERATIONS(sChannelMapperSceneSafeRecallFilter)
};
VANTOR_SCENE_SAFE_RECORD_SIZE(sChannelMapperSceneSafeRecallFilter, 4);

// The engine settings that belong to no channel.
struct sDedodUriOtherSceneSafeRecallFilter
{
    static constexpr int cNumberOfIOPorts = 3;

    bool mInputPatchbay = false;
    bool mInsertPatchbay = false;
    bool mOutputPatchbay = false;
    bool mVirtualSoundcheck = false;
    bool mIOPort[cNumberOfIOPorts] = {};
    bool mOutputPolarity = false;
    bool mTalkbackHPF = false;
    bool mGanging = false;
    bool mQOStereo = false;
    bool mGlobalDirectOutputSource = false;
    bool mFXGlobalTap = false;
    bool mExoOutputSampleRate = false;

    VANTOR_SCENE_SAFE_RECORD_OPERATIONS(sDedodUriOtherSceneSafeRecallFilter)

    sChannelMapperSceneSafeRecallFilter GetChannelMapperFilter() const
    {
        sChannelMapperSceneSafeRecallFilter filter;
        filter.mInputPatchbay = mInputPatchbay;
        filter.mInsertPatchbay = mInsertPatchbay;
        filter.mOutputPatchbay = mOutputPatchbay;
        filter.mVirtualSoundcheck = mVirtualSoundcheck;
        return filter;
    }
};
VANTOR_SCENE_SAFE_RECORD_SIZE(sDedodUriOtherSceneSafeRecallFilter, 14);

// The preamp of one input socket.
struct sIOSceneSafeRecallFilter
{
    bool mSafe = false;

    VANTOR_SCENE_SAFE_RECORD_OPERATIONS(sIOSceneSafeRecallFilter)
};
VANTOR_SCENE_SAFE_RECORD_SIZE(sIOSceneSafeRecallFilter, 1);

// One flag per IP remote controller: 0..15 the first model's, 16..31 the second's.
struct sIPControllersSceneSafeRecallFilter
{
    static constexpr int cNumberOfControllers = 32;

    bool mController[cNumberOfControllers] = {};

    VANTOR_SCENE_SAFE_RECORD_OPERATIONS(sIPControllersSceneSafeRecallFilter)
};
VANTOR_SCENE_SAFE_RECORD_SIZE(sIPControllersSceneSafeRecallFilter, 32);

// One flag per insertable dynamics processor.
struct sDynamicsProcessorsSceneSafeRecallFilter
{
    static constexpr int cNumberOfProcessors = 64;

    bool mProcessor[cNumberOfProcessors] = {};

    VANTOR_SCENE_SAFE_RECORD_OPERATIONS(sDynamicsProcessorsSceneSafeRecallFilter)
};
VANTOR_SCENE_SAFE_RECORD_SIZE(sDynamicsProcessorsSceneSafeRecallFilter, 64);

// The surface's settings that belong to no strip.
struct sSurfaceOtherSceneSafeRecallFilters
{
    static constexpr int cNumberOfIOPorts = 2;
    static constexpr int cNumberOfBanks = 3;

    bool mIOPort[cNumberOfIOPorts] = {};
    // Left, middle and right fader bank; one bank uses the first only, two
    // banks the first and the last.
    bool mStripAssigns[cNumberOfBanks] = {};
    bool mSurfaceIllumination = false;
    bool mOutputPolarity = false;
    bool mExoOutputSampleRate = false;

    VANTOR_SCENE_SAFE_RECORD_OPERATIONS(sSurfaceOtherSceneSafeRecallFilters)
};
VANTOR_SCENE_SAFE_RECORD_SIZE(sSurfaceOtherSceneSafeRecallFilters, 8);

// One soft key's function assignment.
struct sSoftkeySceneSafeRecallFilters
{
    bool mSafe = false;

    VANTOR_SCENE_SAFE_RECORD_OPERATIONS(sSoftkeySceneSafeRecallFilters)
};
VANTOR_SCENE_SAFE_RECORD_SIZE(sSoftkeySceneSafeRecallFilters, 1);

// One MIDI strip.
struct sMIDIStripSceneSafeRecallFilters
{
    bool mMIDI = false;
    bool mNameColour = false;

    VANTOR_SCENE_SAFE_RECORD_OPERATIONS(sMIDIStripSceneSafeRecallFilters)
};
VANTOR_SCENE_SAFE_RECORD_SIZE(sMIDIStripSceneSafeRecallFilters, 2);

// The soft rotaries' east pages 1..3 of the processing and the settings screens.
struct sSoftRotarySceneSafeRecallFilters
{
    static constexpr int cNumberOfPages = 3;

    bool mProcessingPage[cNumberOfPages] = {};
    bool mSettingsPage[cNumberOfPages] = {};

    VANTOR_SCENE_SAFE_RECORD_OPERATIONS(sSoftRotarySceneSafeRecallFilters)
};
VANTOR_SCENE_SAFE_RECORD_SIZE(sSoftRotarySceneSafeRecallFilters, 6);
