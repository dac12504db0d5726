/*
 * Works out the level of one direct output from its own trim, the input channel's fader and mute,
 * and the follow settings, and passes it to the driver along with the tap point. Fader and mute
 * arrive as messages over assignments from the input mixer, which are made anew when the channel's
 * stereo state changes. Only the trim is kept in storage and in status records. The driver is set
 * to off at the start, and UpdateDriverTrim writes nothing until a P_FOLLOW_MUTE message has set
 * mEnabled.
 */
#include "DedodUri/Core/Channels/cDirectOutput.h"

#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Channels/cDirectOutputDriver.h"
#include "DedodUri/Core/Engine/cYKIdentification.h"
#include "DedodUri/Core/Mixers/cInputMixer.h"
#include "DedodUri/Protocol/InputMixerProtocol.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"

cDirectOutput::cDirectOutput(const char* name, cDirectOutputDriver* driver, UBYTE input,
                             cNonVolatileStorageManager& storage, const iMixerConfigurationSource* configuration)
    : cBlockAudioObject(name, cNumberOfParameters)
    , mDriver(driver)
    , mConfiguration(configuration)
    , mInput(input)
{
    // Needed before CreateAssignments, which picks the source channel by it.
    mStereo = ReadStereo();
    AllocateStorage(storage);
    // The trim is set before the sentinels are written, so a stop in between leaves them unmatched
    // and the next start sets the trim again.
    if (!storage.AreSentinelsCorrect(mSentinel1, cFirstSentinel, mSentinel2, cSecondSentinel, GetName()))
    {
        *mTrim = 0;
        mChanged = true;
        InformTrim();
        *mSentinel1 = cFirstSentinel;
        *mSentinel2 = cSecondSentinel;
    }
    UpdateDriverSource();
    CreateAssignments(false);
    // Silent until the global settings have been received.
    mDriver->SetTrim(GAIN_OFF);
    mSafe = false;
    mTrackingChanges = false;
    // Cleared last, because setting a default trim above has marked a change.
    mChanged = false;
}

cDirectOutput::~cDirectOutput()
{
    Unregister();
}

void cDirectOutput::AllocateStorage(cNonVolatileStorageManager& storage)
{
    mSentinel1 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mTrim = static_cast<SWORD*>(storage.AllocateBBSRAM(sizeof(SWORD)));
    mSentinel2 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
}

bool cDirectOutput::ReadStereo() const
{
    // The source given to the constructor goes before the global one; with neither, the input
    // counts as mono.
    const iMixerConfigurationSource* source = mConfiguration ? mConfiguration : gYKIdentification;
    return source && source->GetInputStereoConfiguration().IsInputStereo(mInput);
}

UBYTE cDirectOutput::SourceChannel() const
{
    // Clearing the lowest bit gives the left member of a pair: in stereo, inputs 6 and 7 both
    // follow channel 6, while a mono input 7 follows channel 7.
    return mStereo ? UBYTE(mInput & ~1u) : mInput;
}

void cDirectOutput::CreateAssignments(bool remove)
{
    const UBYTE channel = SourceChannel();
    const UBYTE removeFlag = remove ? 1 : 0;
    // The final 1 asks for an initial send, so the output starts from the mixer's present fader
    // and mute.
    CreateAssignmentsUtility(InputMixerProtocol::cName, ParameterFamily::Method(InputMixerProtocol::eMainGain, channel),
                             GetName(), C_CHANNEL_FADER, false, removeFlag, 1);
    CreateAssignmentsUtility(InputMixerProtocol::cName, ParameterFamily::Method(InputMixerProtocol::eMute, channel),
                             GetName(), C_CHANNEL_MUTE, false, removeFlag, 1);
}

void cDirectOutput::NewInputStereoConfiguration()
{
    const bool stereo = ReadStereo();
    if (stereo == mStereo)
        return;
    // The old links must be removed while mStereo still has its old value, since SourceChannel
    // depends on it. When input 7 leaves stereo, the links from channel 6 go first and those from
    // channel 7 follow; with mStereo changed earlier, the links from channel 6 would stay.
    CreateAssignments(true);
    mStereo = stereo;
    CreateAssignments(false);
}

// ---------------------------------------------------------------------------
// Level

SWORD cDirectOutput::OutputLevel() const
{
    if (mFollowMute && mChannelMuted)
        return GAIN_OFF;
    if (!mFollowFader)
        return *mTrim;
    // Off is tested apart from the sum, because off plus a raised fader would come out above off.
    if (*mTrim == GAIN_OFF || mFaderLevel == GAIN_OFF)
        return GAIN_OFF;
    // Added in 32 bits: a trim of -1536 (-6 dB) and a fader of -1024 (-4 dB) give -2560 (-10 dB).
    const SLONG sum = SLONG(*mTrim) + mFaderLevel;
    if (sum < GAIN_OFF)
        return GAIN_OFF;
    // A trim and fader both far up must not wrap round to a low level.
    return sum > 0x7FFF ? SWORD(0x7FFF) : SWORD(sum);
}

void cDirectOutput::UpdateDriverTrim()
{
    // Changes made before this is set are kept in their members and take effect with the first
    // write.
    if (mEnabled)
        mDriver->SetTrim(OutputLevel());
}

void cDirectOutput::UpdateDriverSource()
{
    mDriver->SetSource(static_cast<eInputChannelSourcePoint>(mTapPoint));
}

void cDirectOutput::CompensatePreampGain(SWORD gain)
{
    // The first preamp gain after start-up is only the reference.
    if (mFirstPreampGain)
        mFirstPreampGain = false;
    else if (mCompensation)
    {
        // The trim moves against the preamp: a gain going from 10240 to 11520 (+5 dB) takes a trim
        // of 0 to -1280. The sum is 32 bits wide so that it can be limited before it is narrowed.
        SLONG trim = SLONG(*mTrim) + (SLONG(mLastPreampGain) - gain);
        if (trim < cLowestCompensatedTrim)
            trim = cLowestCompensatedTrim;
        if (trim > cHighestCompensatedTrim)
            trim = cHighestCompensatedTrim;
        *mTrim = SWORD(trim);
        InformTrim();
        UpdateDriverTrim();
    }
    // Noted even with compensation off, so that switching it on later does not make up for earlier
    // preamp changes.
    mLastPreampGain = gain;
}

// ---------------------------------------------------------------------------
// Defaults

void cDirectOutput::LoadDefaults()
{
    mChanged = true;
    *mTrim = 0;
    UpdateDriverTrim();
    InformTrim();
}

void cDirectOutput::Reset()
{
    mSafe = false;
    LoadDefaults();
}

void cDirectOutput::InformTrim()
{
    // The word travels high byte first: 0x1234 goes out as 0x12, 0x34.
    const UWORD word = GainToUWORD(*mTrim);
    const UBYTE payload[2] = {UBYTE(word >> 8), UBYTE(word)};
    InformOwn(P_TRIM, payload, 2);
}

// ---------------------------------------------------------------------------
// Messages

bool cDirectOutput::HandleParameter(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    switch (message.mMethod)
    {
    case C_CHANNEL_FADER:
    case C_PREAMP_GAIN:
    case P_TRIM:
    {
        const UWORD word = reader.Word();
        if (!reader.Complete(GetName()))
            return true;
        const SWORD gain = UWORDToGain(word);
        // Fader and preamp gain are only inputs to the level; a received trim is the output's own
        // value, so it alone is marked as a change and passed on.
        if (message.mMethod == C_CHANNEL_FADER)
        {
            mFaderLevel = gain;
            if (mFollowFader)
                UpdateDriverTrim();
        }
        else if (message.mMethod == C_PREAMP_GAIN)
            CompensatePreampGain(gain);
        else
        {
            *mTrim = gain;
            mChanged = true;
            UpdateDriverTrim();
            InformOtherObjects(message);
        }
        return true;
    }
    case P_TAP_POINT:
    {
        const UBYTE point = reader.Byte();
        if (!reader.Complete(GetName()))
            return true;
        // Points the processor does not know are kept and told; it traces them.
        mTapPoint = point;
        UpdateDriverSource();
        InformOtherObjects(message);
        return true;
    }
    case C_CHANNEL_MUTE:
    case P_FOLLOW_FADER:
    case P_FOLLOW_MUTE:
    case P_COMPENSATION:
    {
        const UBYTE byte = reader.Byte();
        if (!reader.Complete(GetName()))
            return true;
        const bool on = UBYTEToBool(byte);
        if (message.mMethod == C_CHANNEL_MUTE)
        {
            // Remembered even when not followed, so that a later P_FOLLOW_MUTE acts on the
            // channel's present mute at once.
            mChannelMuted = on;
            if (mFollowMute)
                UpdateDriverTrim();
        }
        else if (message.mMethod == P_FOLLOW_FADER)
        {
            mFollowFader = on;
            // Written for both on and off, since either can change the level; the fader level was
            // kept up to date meanwhile.
            UpdateDriverTrim();
        }
        else if (message.mMethod == P_FOLLOW_MUTE)
        {
            // The global settings have arrived: from now on the level is written.
            mFollowMute = on;
            // Must be set before the call below, which would otherwise write nothing. A
            // follow-mute value of off enables the output as well.
            mEnabled = true;
            UpdateDriverTrim();
        }
        else
            mCompensation = on;
        return true;
    }
    default:
        return false;
    }
}

void cDirectOutput::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    // Two bytes hold the longest answer, the trim word; the writer's offset gives the length
    // really used, 1 or 2.
    UBYTE payload[2];
    cKVNetWriter writer(payload, sizeof payload);
    switch (sourceMethod)
    {
    case P_TAP_POINT:
        writer.Byte(mTapPoint);
        break;
    case P_TRIM:
        writer.Word(GainToUWORD(*mTrim));
        break;
    case P_FOLLOW_FADER:
        writer.Byte(BoolToUBYTE(mFollowFader));
        break;
    case P_FOLLOW_MUTE:
        writer.Byte(BoolToUBYTE(mFollowMute));
        break;
    case P_COMPENSATION:
        writer.Byte(BoolToUBYTE(mCompensation));
        break;
    default:
        cBlockAudioObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AnswerNewObject(connectionId, handle, destinationMethod, payload, static_cast<UWORD>(writer.Offset()));
}

void cDirectOutput::WriteStatus(cKVNetWriter& writer) const
{
    writer.Byte(cStatusVersion);
    writer.SignedWord(*mTrim);
}

void cDirectOutput::SetStatus(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UBYTE version = reader.Byte();
    if (!reader.Complete(GetName()))
        return;
    if (version != cStatusVersion)
    {
        KV_ERR("%s - Direct output version mismatch: %d", GetName(), version);
        return;
    }
    const SWORD trim = reader.SignedWord();
    if (!reader.Complete(GetName()))
        return;
    // An equal trim is neither written nor told. A new one is stored and told even before the
    // output is enabled, when UpdateDriverTrim holds back the write.
    if (trim != *mTrim)
    {
        *mTrim = trim;
        UpdateDriverTrim();
        InformTrim();
    }
    // Marks any accepted record, including one that left the trim as it was.
    mChanged = true;
}
