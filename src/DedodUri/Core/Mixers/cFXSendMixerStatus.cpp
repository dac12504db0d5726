#include "DedodUri/Core/Mixers/cFXSendMixer.h"

#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Scenes/CrossFadeTime.h"
#include "ZEMCommon/Scenes/SceneSafeRecallFilters.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"

#include <algorithm>
#include <vector>

// ---------------------------------------------------------------------------
// Cross-fade

void cFXSendMixer::ActionTick()
{
    if (!IsRampStepDue(mRamping, mTickCountdown))
        return;
    bool moved = false;
    for (UBYTE send = 0; send < cNumberOfFXSends; ++send)
    {
        sGainXFade& gain = mAttributes[send].mGain;
        if (!gain.IsRamping())
            continue;
        gain.RampGain();
        WriteSendWord(send);
        WritePAFLOnAFLBuses(send);
        moved = true;
    }
    // The step after the last movement ends the ramp.
    mRamping = moved;
}

// ---------------------------------------------------------------------------
// Tracking

void cFXSendMixer::SetTrackingChanges(bool on)
{
    mTracking = on;
    std::fill(mChanges.get(), mChanges.get() + cNumberOfFXSends, sFXSendSceneSafeRecallFilter());
}

bool cFXSendMixer::GetDirty() const
{
    return std::any_of(mChanges.get(), mChanges.get() + cNumberOfFXSends,
                       [](const sFXSendSceneSafeRecallFilter& change) { return change.AreAnyFiltersSet(); });
}

const sFXSendSceneSafeRecallFilter& cFXSendMixer::GuardRecord(bool scratch, UBYTE send) const
{
    if (!scratch)
        return mRecallFilter.mFXSends[send];
    return mTracking ? mChanges[send] : mUpdateFilter.mFXSends[send];
}

// ---------------------------------------------------------------------------
// Status record

void cFXSendMixer::GetStatus(const sFXSendAttributes* attributes, const cKVNetMessage& request)
{
    PrepareReply(request, cStatusLength);
    cKVNetWriter writer(mOutMessage);
    writer.Byte(cStatusVersion);
    for (int send = 0; send < cNumberOfFXSends; ++send)
    {
        const sFXSendAttributes& a = attributes[send];
        writer.SignedWord(a.mGain.mCurrent);
        writer.Byte(BoolToUBYTE(a.mMute));
        writer.Byte(BoolToUBYTE(a.mWedge));
        writer.Byte(BoolToUBYTE(a.mIEM));
        for (int dca = 0; dca < cNumberOfDCAs; ++dca)
            writer.Byte(BoolToUBYTE(a.mDCAAssign[dca]));
    }
    SyscallSendMessage(mOutMessage);
}

// Live, a level recalled with a cross-fade time is only targeted (ActionTick
// moves it) while its subscribers hear the target at once. The whole record
// is checked before any send takes a value from it.
int cFXSendMixer::SetStatus(sFXSendAttributes* attributes, const cKVNetMessage& message, bool scratch,
                            bool ignoreFilter, int offset)
{
    cKVNetReader reader(message);
    reader.Skip(offset);
    const UBYTE version = reader.Byte();
    if (!reader.Complete("FX send status"))
        return 0;
    if (version != cStatusVersion)
    {
        KV_ERR("Mismatched version numbers");
        return 0;
    }
    reader.Require(cStatusLength - 1);
    if (!reader.Complete("FX send status"))
        return 0;

    // Only a live recall fades; a scene update's copy takes the values at once.
    const bool live = !scratch;
    const bool fade = live && gCrossFadeTimeInFrames != 0;
    for (int i = 0; i < cNumberOfFXSends; ++i)
    {
        const UBYTE send = UBYTE(i);
        const UBYTE* flags = SceneSafeFlags::Bytes(GuardRecord(scratch, send));
        const auto applies = [&](int flag) { return ignoreFilter || flags[flag] == 0; };
        sFXSendAttributes& a = attributes[send];

        // A word below off (only -32768) is off.
        const GAIN gain = std::max(GAIN(reader.SignedWord()), GAIN_OFF);
        const bool mute = UBYTEToBool(reader.Byte(), GetName(), "mute");
        const bool wedge = UBYTEToBool(reader.Byte(), GetName(), "wedge");
        const bool iem = UBYTEToBool(reader.Byte(), GetName(), "IEM");
        bool assign[cNumberOfDCAs];
        for (bool& on : assign)
            on = UBYTEToBool(reader.Byte(), GetName(), "DCA assign");

        if (applies(cGainFlag) && a.mGain.mTarget != gain)
        {
            if (fade)
            {
                a.mGain.mTarget = gain;
                a.mGain.CalculateFrameDelta();
                mRamping = true;
            }
            else
            {
                a.mGain.Set(gain);
            }
            if (live)
                InformSubscribersUWORD(UWORD(cGainMethodBase + send), GainToUWORD(gain));
        }
        // Applies one switch; true when it changed.
        const auto take = [&](int flag, bool& field, bool value, UWORD method) {
            if (!applies(flag) || field == value)
                return false;
            field = value;
            if (live)
                InformSubscribersUBYTE(method, BoolToUBYTE(value));
            return true;
        };
        take(cMuteFlag, a.mMute, mute, UWORD(cMuteMethodBase + send));
        take(cWedgeIEMFlag, a.mWedge, wedge, UWORD(cWedgeMethodBase + send));
        take(cWedgeIEMFlag, a.mIEM, iem, UWORD(cIEMMethodBase + send));
        for (int d = 0; d < cNumberOfDCAs; ++d)
            if (take(cFirstDCAFlag + d, a.mDCAAssign[d], assign[d],
                     UWORD(cDCAAssignMethodBase + d * cNumberOfFXSends + send)) &&
                live)
                InformMutedByDCA(send);
        if (live)
            WriteSendWords(send);
    }
    return offset + cStatusLength;
}

// ---------------------------------------------------------------------------
// Scene updates

bool cFXSendMixer::RefusedForNoChange(const cKVNetMessage& message)
{
    if (!mTracking || GetDirty())
        return false;
    ReplyFail(message);
    return true;
}

// The sender gives a scene's record and gets back what the scene should now
// hold: its values, except where the live value is kept. A record that cannot
// be read is refused rather than answered with the live values.
void cFXSendMixer::UpdateAbsoluteStatus(const cKVNetMessage& message)
{
    if (RefusedForNoChange(message))
        return;
    std::vector<sFXSendAttributes> copy(mAttributes, mAttributes + cNumberOfFXSends);
    if (SetStatus(copy.data(), message, true, false, 0) == 0)
    {
        ReplyFail(message);
        return;
    }
    GetStatus(copy.data(), message);
}

// Two records back to back, the reference A and the scene B: the scene's
// values, with the kept levels moved by the scene's change from its reference.
void cFXSendMixer::UpdateRelativeStatus(const cKVNetMessage& message)
{
    if (RefusedForNoChange(message))
        return;
    std::vector<sFXSendAttributes> reference(cNumberOfFXSends);
    std::vector<sFXSendAttributes> scene(cNumberOfFXSends);
    for (int send = 0; send < cNumberOfFXSends; ++send)
    {
        reference[send].Reset();
        scene[send].Reset();
    }
    const int sceneOffset = SetStatus(reference.data(), message, true, true, 0);
    if (sceneOffset == 0 || SetStatus(scene.data(), message, true, true, sceneOffset) == 0)
    {
        KV_ERR("FX send relative scene update refused: the two status records cannot be read");
        ReplyFail(message);
        return;
    }
    std::vector<sFXSendAttributes> copy(mAttributes, mAttributes + cNumberOfFXSends);
    SetStatus(copy.data(), message, true, false, sceneOffset);
    for (int i = 0; i < cNumberOfFXSends; ++i)
    {
        const UBYTE send = UBYTE(i);
        if (SceneSafeFlags::Bytes(GuardRecord(true, send))[cGainFlag])
            copy[send].mGain.Set(AddRelativeSceneGain(reference[send].mGain.mCurrent, scene[send].mGain.mCurrent,
                                                      mAttributes[send].mGain.mCurrent));
    }
    GetStatus(copy.data(), message);
}
