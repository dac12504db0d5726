/*
 * Keeps a channel in step with the mixer and input configuration. The constructor and later syncs
 * go through SyncState, which derives the strip key from the fixed channel type and number, then
 * the stereo state and side, and from these the claimed patch points, names, FX flags, part and
 * preamp. Later steps read members set by earlier ones, so their order matters. The rest answers
 * from that state: texts and colours come from the name manager, sources from the claimed points,
 * and the right half of a pair often asks its left partner.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"

#include "DedodUri/Protocol/DCALevelsAndMutesProtocol.h"
#include "DedodUri/Protocol/FXReturnMixerProtocol.h"
#include "DedodUri/Protocol/FXSendMixerProtocol.h"
#include "DedodUri/Protocol/InputMixerProtocol.h"
#include "DedodUri/Protocol/MixMixerProtocol.h"
#include "DedodUri/Protocol/MonitorMixerProtocol.h"
#include "DedodUri/Protocol/VirtualSoundCheckProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "ZEMCommon/Audio/ChannelTypes.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QCoreApplication>
#include <QMetaMethod>

#include <iterator>

namespace
{
// The patch points a strip type claims: sources first, then the channel
// start, then the insert return. A stereo type's left half takes the left
// targets and source 2n, its right half the right targets and 2n + 1.
struct sChannelPoints
{
    // The key ClaimAudioParentage searches by; a type appears in one row only, as the search stops
    // at the first match.
    eChannelStripType mType;
    eAudioSourceType mOutput;
    eAudioSourceType mInsertSend;
    // A mono type repeats its left targets as its right ones. ClaimAudioParentage tells stereo
    // from mono by comparing the two starts, so a stereo row must give them different values.
    eAudioTargetType mStartLeft;
    eAudioTargetType mReturnLeft;
    eAudioTargetType mStartRight;
    eAudioTargetType mReturnRight;
    // Handed on with both targets when they are claimed; set for the stereo rows and clear for the
    // mono ones.
    bool mValidate;
};

// Holds only the types that fit this pattern. Inputs, FX sends, mains, FX returns and the monitor
// types have cases of their own in ClaimAudioParentage, and a type with neither ends in its error.
constexpr sChannelPoints cChannelPointsTable[] = {
    {eChannelStripMonoGroup, eAudioSourceMonoGroupOutput, eAudioSourceMonoGroupInsertSend,
     eAudioTargetMonoGroupExternalInput, eAudioTargetMonoGroupInsertReturn, eAudioTargetMonoGroupExternalInput,
     eAudioTargetMonoGroupInsertReturn, false},
    {eChannelStripStereoGroup, eAudioSourceStereoGroupOutput, eAudioSourceStereoGroupInsertSend,
     eAudioTargetStereoGroupExternalInputL, eAudioTargetStereoGroupInsertReturnL, eAudioTargetStereoGroupExternalInputR,
     eAudioTargetStereoGroupInsertReturnR, true},
    {eChannelStripMonoAux, eAudioSourceMonoAuxOutput, eAudioSourceMonoAuxInsertSend, eAudioTargetMonoAuxExternalInput,
     eAudioTargetMonoAuxInsertReturn, eAudioTargetMonoAuxExternalInput, eAudioTargetMonoAuxInsertReturn, false},
    {eChannelStripStereoAux, eAudioSourceStereoAuxOutput, eAudioSourceStereoAuxInsertSend,
     eAudioTargetStereoAuxExternalInputL, eAudioTargetStereoAuxInsertReturnL, eAudioTargetStereoAuxExternalInputR,
     eAudioTargetStereoAuxInsertReturnR, true},
    {eChannelStripMonoMatrix, eAudioSourceMonoMatrixOutput, eAudioSourceMonoMatrixInsertSend,
     eAudioTargetMonoMatrixExternalInput, eAudioTargetMonoMatrixInsertReturn, eAudioTargetMonoMatrixExternalInput,
     eAudioTargetMonoMatrixInsertReturn, false},
    {eChannelStripStereoMatrix, eAudioSourceStereoMatrixOutput, eAudioSourceStereoMatrixInsertSend,
     eAudioTargetStereoMatrixExternalInputL, eAudioTargetStereoMatrixInsertReturnL,
     eAudioTargetStereoMatrixExternalInputR, eAudioTargetStereoMatrixInsertReturnR, true},
};

// The three type texts by strip type: full, short, really short; the stereo
// input's own forms follow. Null: a type without texts.
struct sChannelTypeTexts
{
    const char* mText[3];
};
// Indexed by the strip type's numeric value, so the rows must stay in the order of the enum,
// including the one with no texts. An empty text is a valid answer, while a null one is reported
// as an error.
constexpr sChannelTypeTexts cChannelTypeTexts[] = {
    {{nullptr, "", ""}},
    {{QT_TRANSLATE_NOOP("cChannel", "Input"), QT_TRANSLATE_NOOP("cChannel", "Ip"),
      QT_TRANSLATE_NOOP("cChannel", "Ip")}},
    {{QT_TRANSLATE_NOOP("cChannel", "Mono Group"), QT_TRANSLATE_NOOP("cChannel", "Grp"),
      QT_TRANSLATE_NOOP("cChannel", "Grp")}},
    {{QT_TRANSLATE_NOOP("cChannel", "Stereo Group"), QT_TRANSLATE_NOOP("cChannel", "St Grp"),
      QT_TRANSLATE_NOOP("cChannel", "StGp")}},
    {{QT_TRANSLATE_NOOP("cChannel", "Mono Aux"), QT_TRANSLATE_NOOP("cChannel", "Aux"),
      QT_TRANSLATE_NOOP("cChannel", "Aux")}},
    {{QT_TRANSLATE_NOOP("cChannel", "Stereo Aux"), QT_TRANSLATE_NOOP("cChannel", "St Aux"),
      QT_TRANSLATE_NOOP("cChannel", "SAux")}},
    {{QT_TRANSLATE_NOOP("cChannel", "Mono FX"), QT_TRANSLATE_NOOP("cChannel", "FX"),
      QT_TRANSLATE_NOOP("cChannel", "FX")}},
    {{QT_TRANSLATE_NOOP("cChannel", "Stereo FX"), QT_TRANSLATE_NOOP("cChannel", "St FX"),
      QT_TRANSLATE_NOOP("cChannel", "StFX")}},
    {{QT_TRANSLATE_NOOP("cChannel", "Main"), QT_TRANSLATE_NOOP("cChannel", "Main"),
      QT_TRANSLATE_NOOP("cChannel", "Main")}},
    {{nullptr, nullptr, nullptr}},
    {{QT_TRANSLATE_NOOP("cChannel", "Mono Matrix"), QT_TRANSLATE_NOOP("cChannel", "Mtx"),
      QT_TRANSLATE_NOOP("cChannel", "Mtx")}},
    {{QT_TRANSLATE_NOOP("cChannel", "Stereo Matrix"), QT_TRANSLATE_NOOP("cChannel", "St Mtx"),
      QT_TRANSLATE_NOOP("cChannel", "SMtx")}},
    {{QT_TRANSLATE_NOOP("cChannel", "FX Return"), QT_TRANSLATE_NOOP("cChannel", "FXRet"),
      QT_TRANSLATE_NOOP("cChannel", "FXR")}},
    {{QT_TRANSLATE_NOOP("cChannel", "DCA"), QT_TRANSLATE_NOOP("cChannel", "DCA"),
      QT_TRANSLATE_NOOP("cChannel", "DCA")}},
    {{QT_TRANSLATE_NOOP("cChannel", "Mono Wedge"), QT_TRANSLATE_NOOP("cChannel", "PAFL"),
      QT_TRANSLATE_NOOP("cChannel", "PAFL")}},
    {{QT_TRANSLATE_NOOP("cChannel", "Stereo IEM"), QT_TRANSLATE_NOOP("cChannel", "PAFL"),
      QT_TRANSLATE_NOOP("cChannel", "PAFL")}},
    {{QT_TRANSLATE_NOOP("cChannel", "MIDI"), QT_TRANSLATE_NOOP("cChannel", "MIDI"),
      QT_TRANSLATE_NOOP("cChannel", "MIDI")}},
};
constexpr sChannelTypeTexts cStereoInputTexts = {{QT_TRANSLATE_NOOP("cChannel", "St Input"),
                                                  QT_TRANSLATE_NOOP("cChannel", "St Ip"),
                                                  QT_TRANSLATE_NOOP("cChannel", "SIp")}};

} // namespace

// The manager, the FX units and the range may each be null. The strip key, side and claimed points
// are not set here but by the first SyncState at the end.
cChannel::cChannel(eChannelType kind, UBYTE number, cAudioSendReceivePointManager* manager,
                   const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& input,
                   const sChannelServices& services)
    : cAudioReceivePointParent(AUDIO_POINT_PARENT_CHANNEL)
    , cAudioSendPointParent(AUDIO_POINT_PARENT_CHANNEL)
    , mChannelType(kind)
    , mChannelNumber(number)
    , mManager(manager)
    , mServices(services)
    , mMixOutputNumber(kind == CHANNEL_TYPE_MIX ? number : 255)
{
    if (kind == CHANNEL_TYPE_FX_RETURN && mServices.mFXUnits)
    {
        // Two returns share a unit: numbers 6 and 7 both give unit 3. As the channel number does
        // not change, connecting once is enough, unlike for an FX send, whose unit can move with
        // the configuration.
        const UBYTE unit = UBYTE(number / 2);
        mServices.mFXUnits->ConnectReturnShort(unit, this,
                                               [this](bool shortReturn) { IsShortFXReturnChangedSlot(shortReturn); });
        mShortFXReturn = mServices.mFXUnits->IsReturnShort(unit);
    }
    // Made here, under the dispatch lock, so that no sync needs that lock.
    if (kind == CHANNEL_TYPE_INPUT)
        CreateVirtualInputDriver();
    if (mManager)
        mManager->PerformConfigurationChange([&] { SyncState(mixer, input, true); });
    else
        SyncState(mixer, input, true);
}

// The switch driver is destroyed under the dispatch lock, as it was made. The name manager is told
// to stop under the current key, which is the one SyncState last listened with; mute groups never
// listened.
cChannel::~cChannel()
{
    disconnect(mFXSendConnection);
    if (mVirtualInputDriver)
    {
        cSyscallPollLocker dispatch;
        mVirtualInputDriver.reset();
    }
    if (Names() && IsValid() && !IsMuteGroup())
    {
        Names()->StopListeningToNameChanges(this, GetChannelStripKey());
        Names()->StopListeningToColourChanged(this, GetChannelStripKey());
    }
}

// May be null, so callers check it before use.
cUINameColourManager* cChannel::Names() const
{
    return mManager ? mManager->GetNameColourManager() : nullptr;
}

// ---------------------------------------------------------------------------
// Configuration

sChannelStripKey cChannel::KeyFor(const sMixerConfigurationSettings& mixer) const
{
    // Turns the fixed channel type and number into the strip the configuration gives them. A
    // default key means that the channel has no strip at present.
    switch (mChannelType)
    {
    case CHANNEL_TYPE_INPUT:
        return {eChannelStripInput, mChannelNumber};
    case CHANNEL_TYPE_MIX:
    {
        // What a mix number stands for depends on the configuration, so a mix channel can change
        // type, or lose its strip, from one sync to the next.
        const eChannelStripType type = mixer.GetChannelStripTypeFromMixNumber(mChannelNumber);
        const UBYTE number = mixer.GetChannelStripTypeNumberFromMixNumber(mChannelNumber);
        if (!mixer.DoesMixChannelExist(type, number))
            return {};
        return {type, number};
    }
    case CHANNEL_TYPE_FX_RETURN:
        // Both halves of a return share the strip number: channels 6 and 7 are FX return 3.
        return {eChannelStripFXReturn, UBYTE(mChannelNumber / 2)};
    case CHANNEL_TYPE_DCA:
    // Mute groups take a DCA key as well. That is why the name and colour methods test IsMuteGroup
    // first: the key alone would lead them to a DCA's entry.
    case CHANNEL_TYPE_MUTE_GROUP:
        return {eChannelStripDCA, mChannelNumber};
    case CHANNEL_TYPE_MONITOR:
        // Monitor 0 is the wedge, 1 and 2 are the two halves of the IEM, and higher numbers have
        // no strip.
        if (mChannelNumber == 0)
            return {eChannelStripMonoWedge, 0};
        if (mChannelNumber <= 2)
            return {eChannelStripStereoIEM, 0};
        return {};
    case CHANNEL_TYPE_MIDI:
        return {eChannelStripMIDI, mChannelNumber};
    case CHANNEL_TYPE_SPARE_6:
        KV_ERR("Unhandled Channel Type");
        return {};
    }
    return {};
}

// Reads mCST, so SyncState must have stored the new key before it calls this.
bool cChannel::StereoFor(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& input) const
{
    // Inputs pair by the input configuration, mains by the mixer's; every
    // other type is as wide as the table gives it.
    if (mCST == eChannelStripInput)
        return input.mPairIsStereo[(mChannelNumber / 2) % cNumberOfInputPairs] != 0;
    if (mCST == eChannelStripMain)
        return mixer.IsMixChannelStereo(mChannelNumber);
    return ChannelTypes::IsStereo(mCST);
}

UBYTE cChannel::ColourForSync() const
{
    // Mute groups have a fixed colour, so the constant 0 keeps NotifyTexts from ever seeing a
    // change for them.
    if (IsMuteGroup() || !Names())
        return 0;
    return UBYTE(Names()->GetLCDBacklightColour(GetChannelStripKey()));
}

void cChannel::SyncState(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& input, bool first)
{
    // The first sync is the constructor's: nobody hears the channel yet,
    // so the texts its notifications carry are not built.
    const bool heard = !first;
    // The old texts must be taken before the key changes, since both are looked up through it.
    const QString oldName = heard ? GetName() : QString();
    const UBYTE oldColour = heard ? ColourForSync() : 0;

    const sChannelStripKey key = KeyFor(mixer);
    UBYTE busNumber = 0;
    if (mChannelType == CHANNEL_TYPE_INPUT)
        mProcessing = true;
    else if (mChannelType == CHANNEL_TYPE_MIX)
    {
        // An FX send is a mix channel without processing, which denies it inserts and validations
        // through IsProcessingChannel.
        mProcessing = key.mType != eChannelStripMonoFXSend && key.mType != eChannelStripStereoFXSend;
        // Types outside this range of the enum keep bus number 0.
        if (key.mType >= eChannelStripMonoGroup && key.mType <= eChannelStripMain)
            busNumber = mixer.GetBusNumberForMix(key.mType, key.mNumber);
    }

    bool numberChanged = false;
    if (key != GetChannelStripKey())
    {
        // Compared before mCSTN is overwritten below.
        numberChanged = key.mNumber != mCSTN;
        const bool wasValid = IsValid();
        cUINameColourManager* names = IsMuteGroup() ? nullptr : Names();
        if (names && IsValid())
        {
            // Must run while GetChannelStripKey still gives the old key, otherwise the old
            // listener would stay registered.
            names->StopListeningToNameChanges(this, GetChannelStripKey());
            names->StopListeningToColourChanged(this, GetChannelStripKey());
        }
        DropCachedNames();
        mCST = key.mType;
        mCSTN = key.mNumber;
        emit ChannelStripKeyChanged();
        // IsValid now answers for the new key; a channel that has just lost its strip listens to
        // nothing.
        if (names && IsValid())
        {
            names->ListenToNameChanges(this, key);
            names->ListenToColourChanged(this, key);
        }
        if (wasValid != IsValid())
        {
            // Visibility follows validity; heard first, as a connection
            // made at construction would tell it.
            emit IsVisibleChanged(IsValid());
            emit IsValidChanged(IsValid());
        }
        if (heard)
        {
            emit ShortNameChanged(ShortName());
            emit reallyShortNameChanged(reallyShortName());
        }
    }

    // Follows the key change because a mix channel's mixer depends on whether it is now an FX
    // send.
    CreateMixerName();
    mBusNumber = busNumber;

    const bool stereo = StereoFor(mixer, input);
    const bool stereoChanged = stereo != mStereo;
    if (stereoChanged)
    {
        mStereo = stereo;
        // A mono channel counts as a left half. In a pair the even number is the left one, except
        // for the IEM, whose halves are monitors 1 and 2, so there the odd number is left.
        const bool leftHandSide =
            !stereo || (mCST == eChannelStripStereoIEM ? mChannelNumber % 2 == 1 : mChannelNumber % 2 == 0);
        if (leftHandSide != mLeftHandSide)
        {
            mLeftHandSide = leftHandSide;
            if (IsValid())
                emit IsVisibleChanged(isVisible());
        }
    }

    // Needs the new key and side, which choose the point types and numbers.
    ClaimAudioParentage();
    // The link request takes the dispatch lock: never under the task mutex.
    if (mChannelType == CHANNEL_TYPE_INPUT)
    {
        if (mManager)
            mManager->RunAfterOperation([this] { LinkVirtualInput(); });
        else
            LinkVirtualInput();
    }

    if (heard)
        NotifyTexts(oldName, oldColour, stereoChanged, numberChanged);

    // Run at every sync, as an FX send's unit shifts with the number of mono FX sends even when
    // its key stays the same.
    FollowFXUnit(mixer);

    // Emitted at every sync, whether or not the text differs.
    mPart = BuildPart(mixer);
    emit partChanged(mPart);
    // Comes last because it looks for the input source among the points claimed above.
    SetCurrentPreampProperties();
}

void cChannel::NotifyTexts(const QString& oldName, UBYTE oldColour, bool stereoChanged, bool numberChanged)
{
    // Announced even if the name text is the same. When the name differs too, NameChanged goes out
    // a second time below.
    if (stereoChanged)
    {
        emit StereoChanged(mStereo);
        emit NameChanged(GetName());
        emit LeftHandSideChanged(mLeftHandSide);
    }
    const QString name = GetName();
    if (name != oldName)
    {
        emit ChannelNameChanged(name, this);
        emit NameChanged(name);
    }
    const UBYTE colour = ColourForSync();
    if (colour != oldColour)
    {
        const QColor qColour = cProjectUIUtility::GetQColour(colour);
        emit ChannelColourChanged(eLCDBacklightColours(colour), qColour, this);
        emit ColourChanged(qColour);
    }
    // An input's number text changes with its width, from "5" to "5/6", though its strip number
    // stays the same.
    if (numberChanged || (mCST == eChannelStripInput && stereoChanged))
        emit ChannelNumberStringChanged(GetChannelNumberString());
}

void cChannel::ReleaseAllParentage()
{
    ReleaseAllReceivePoints();
    ReleaseAllSendPoints();
}

void cChannel::ClaimAudioParentage()
{
    const UBYTE n = mCSTN;
    const bool left = mLeftHandSide;
    auto source = [this](eAudioSourceType type, int number) { ClaimChildSource(type, UWORD(number), mManager, false); };
    auto target = [this](eAudioTargetType type, int number, bool validate) {
        ClaimChildTarget(type, UWORD(number), mManager, validate);
    };
    switch (mCST)
    {
    // These types own no patch points.
    case eChannelStripNone:
    case eChannelStripDCA:
    case eChannelStripMIDI:
        return;
    case eChannelStripInput:
        source(eAudioSourceDirectOutput, n);
        source(eAudioSourceInsertSend1, n);
        source(eAudioSourceInsertSend2, n);
        target(eAudioTargetInputChannelSource, n, true);
        target(eAudioTargetInputVirtualSource, n, true);
        target(eAudioTargetInputInsertReturnA, n, true);
        target(eAudioTargetInputInsertReturnB, n, true);
        return;
    case eChannelStripMonoFXSend:
    case eChannelStripStereoFXSend:
        // A unit has a single send source, so only the left half claims it; a right half claims
        // nothing.
        if (left)
            source(eAudioSourceFXSend, GetFXUnitNumber());
        return;
    case eChannelStripMain:
    {
        // Both halves of a main pair carry the left strip number, so the right one adds 1: a pair
        // at 4 claims 4 and 5. Both halves are claimed with validation, a mono main without.
        const int number = left ? n : n + 1;
        source(eAudioSourceMainOutput, number);
        source(eAudioSourceMainInsertSend, number);
        target(eAudioTargetMainExternalInput, number, left ? mStereo : true);
        target(eAudioTargetMainInsertReturn, number, left ? mStereo : true);
        return;
    }
    case eChannelStripFXReturn:
        // Return 3 claims source target 6 for its left half and 7 for its right.
        target(eAudioTargetFXReturnSource, left ? 2 * n : 2 * n + 1, false);
        return;
    case eChannelStripMonoWedge:
        source(eAudioSourceMonoWedgeOutput, n);
        return;
    case eChannelStripStereoIEM:
        source(eAudioSourceStereoIEMOutput, left ? 2 * n : 2 * n + 1);
        return;
    default:
        break;
    }
    for (const sChannelPoints& row : cChannelPointsTable)
    {
        if (row.mType != mCST)
            continue;
        // For stereo aux 3 the right half claims sources numbered 7, but targets numbered 3,
        // because the sides have separate target types and one shared source type.
        const bool stereo = row.mStartLeft != row.mStartRight;
        const int number = stereo ? 2 * n + (left ? 0 : 1) : n;
        source(row.mOutput, number);
        source(row.mInsertSend, number);
        target(left ? row.mStartLeft : row.mStartRight, n, row.mValidate);
        target(left ? row.mReturnLeft : row.mReturnRight, n, row.mValidate);
        return;
    }
    KV_ERR("Unhandled Channel Type %d", int(mCST));
}

// Stores the partner whatever the stereo state; GetPairedChannel is what hides it from a mono
// channel. Only a right half announces its texts again, since its number is taken from the
// partner.
void cChannel::SetPairedChannel(cChannel* partner)
{
    mPairedChannel = partner;
    if (mLeftHandSide)
        return;
    // Texts built only for someone who hears them (nobody, while the
    // manager pairs the channels it has just made).
    if (isSignalConnected(QMetaMethod::fromSignal(&cChannel::ChannelNumberStringChanged)))
        emit ChannelNumberStringChanged(GetChannelNumberString());
    if (isSignalConnected(QMetaMethod::fromSignal(&cChannel::ShortNameChanged)))
        emit ShortNameChanged(ShortName());
    if (isSignalConnected(QMetaMethod::fromSignal(&cChannel::reallyShortNameChanged)))
        emit reallyShortNameChanged(reallyShortName());
}

cChannel* cChannel::GetPairedChannel() const
{
    return mStereo ? mPairedChannel : nullptr;
}

void cChannel::CreateVirtualInputDriver()
{
    // The name counts from 1: channel 0 becomes "Channel 1 Virtual Input".
    const QByteArray name = QStringLiteral("Channel %1 Virtual Input").arg(int(mChannelNumber) + 1).toLocal8Bit();
    {
        // The lock covers only the making of the driver and is released before the connections are
        // made.
        cSyscallPollLocker dispatch;
        mVirtualInputDriver = std::make_unique<cQtSignalSlotSwitchDriver>(name.constData(), 50, true);
    }
    connect(mVirtualInputDriver.get(), &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this,
            &cChannel::virtualInputActiveChanged);
    // A moved range can change the answer of virtualInputActive, so that is announced again; with
    // no range object this trigger is absent.
    if (mServices.mRange)
        mServices.mRange->ConnectRangeChanged(this, [this] { emit virtualInputActiveChanged(); });
}

// The switch follows the intermediate of the left input of its pair; when
// that changes it leaves the old one first, so it is never linked to two.
void cChannel::LinkVirtualInput()
{
    if (!mVirtualInputDriver)
        return;
    // Counts from 1 and gives both halves the left input: inputs 4 and 5 as a pair both use 5,
    // while as mono channels they use 5 and 6.
    const int number = mLeftHandSide ? mChannelNumber + 1 : mChannelNumber;
    const std::string intermediate = UnitObjectName::Make(mServices.mEngine.mPrefix.c_str(),
                                                          VirtualSoundCheckProtocol::cIntermediatePattern, number);
    if (!mVirtualInputLink.empty() && mVirtualInputLink != intermediate)
        mVirtualInputDriver->Link(
            ParameterLink::AtMethod(mVirtualInputLink.c_str(), VirtualSoundCheckProtocol::cSwitch), 1, 0);
    // Remembered so that the next call can leave exactly this link. An empty name is stored too;
    // then nothing is linked and nothing has to be left later.
    mVirtualInputLink = intermediate;
    if (!intermediate.empty())
        mVirtualInputDriver->Link(ParameterLink::AtMethod(intermediate.c_str(), VirtualSoundCheckProtocol::cSwitch), 0,
                                  1);
}

// An FX send follows the short-send flag of its unit alone: the unit it
// followed before is let go first (it would otherwise still drive the flag,
// and a unit kept would be heard twice).
void cChannel::FollowFXUnit(const sMixerConfigurationSettings& mixer)
{
    disconnect(mFXSendConnection);
    mFXSendConnection = {};
    if (!IsFXSend() || !mServices.mFXUnits)
    {
        // A channel that is no FX send must not keep a flag from the time it was one.
        IsShortFXSendChangedSlot(false);
        return;
    }
    // Stereo sends follow the mono ones in the rack: with 2 mono sends, stereo send 1 is on unit
    // 3.
    const UBYTE unit = UBYTE(mCST == eChannelStripStereoFXSend ? mCSTN + mixer.mNumberOfMonoFXSends : mCSTN);
    mFXSendConnection = mServices.mFXUnits->ConnectSendShort(
        unit, this, [this](bool shortSend) { IsShortFXSendChangedSlot(shortSend); });
    // The connection reports only later announcements, so the present flag is read here.
    IsShortFXSendChangedSlot(mServices.mFXUnits->IsSendShort(unit));
}

// ---------------------------------------------------------------------------
// Names, colour and numbering

QString cChannel::GetName() const
{
    // Mute groups are named here and not by the name manager; the one at cFirstMuteGroup is number
    // 1.
    if (IsMuteGroup())
        return tr("Mute Group %1").arg(int(mChannelNumber) - (cFirstMuteGroup - 1));
    return Names() ? Names()->GetName(GetChannelStripKey()) : QString();
}

void cChannel::SetName(QString name)
{
    // Mute groups cannot be renamed: their key is a DCA's, so the call is ignored for them.
    if (!IsMuteGroup() && Names())
        Names()->SetName(GetChannelStripKey(), name);
}

void cChannel::ResetName()
{
    if (!IsMuteGroup() && Names())
        Names()->ResetName(GetChannelStripKey());
}

eLCDBacklightColours cChannel::GetColour() const
{
    return eLCDBacklightColours(ColourForSync());
}

void cChannel::SetColour(eLCDBacklightColours colour)
{
    if (!IsMuteGroup() && Names())
        Names()->SetColour(GetChannelStripKey(), colour);
}

QColor cChannel::GetQColour() const
{
    // The fixed colour exists only as a QColor; GetColour gives 0 for a mute group.
    if (IsMuteGroup())
        return QColor::fromRgba(cMuteGroupColour);
    return Names() ? Names()->GetQColor(GetChannelStripKey()) : cProjectUIUtility::GetQColour(0);
}

QString cChannel::TypeText(int column) const
{
    // The column must be 0 for the full text, 1 for the short or 2 for the really short one; it is
    // not checked. A type off the table or with a null text is logged and gives a null string.
    const int type = int(mCST);
    if (type < 0 || type >= int(std::size(cChannelTypeTexts)) || !cChannelTypeTexts[type].mText[column])
    {
        if (column == 2)
            KV_ERR("Unhandled Channel Type in GetReallyShortChannelTypeName %d", type);
        else
            KV_ERR("Unhandled Channel Type in GetChannelTypeName %d", type);
        return QString();
    }
    // Only inputs have separate stereo texts, because their strip type is the same for mono and
    // stereo. The other types have a stereo type of their own or one text for both.
    const char* text =
        mCST == eChannelStripInput && mStereo ? cStereoInputTexts.mText[column] : cChannelTypeTexts[type].mText[column];
    return *text ? tr(text) : QString(QLatin1String(""));
}

QString cChannel::GetChannelTypeName() const
{
    return TypeText(0);
}

QString cChannel::GetChannelTypeShortName() const
{
    return TypeText(1);
}

QString cChannel::GetReallyShortChannelTypeName() const
{
    return TypeText(2);
}

QString cChannel::GetChannelNumberString() const
{
    // The right half gives its partner's text, so both show the same number, or an empty one until
    // they are paired.
    if (!mLeftHandSide)
        return mPairedChannel ? mPairedChannel->GetChannelNumberString() : QString(QLatin1String(""));
    if (IsPAFL())
        return QString(QLatin1String(""));
    // These types number each half, so a pair shows both numbers: strip number 4 gives "5/6".
    // Other stereo types count pairs and show one number.
    if (mStereo && (mCST == eChannelStripInput || mCST == eChannelStripMain))
        return QCoreApplication::translate("cUIArgumentOrderTr", "%1/%2",
                                           "Stereo channel separator - %1:Left channel number, %2:Right channel number")
            .arg(int(mCSTN) + 1)
            .arg(int(mCSTN) + 2);
    return QString::number(int(mCSTN) + 1);
}

QString cChannel::ShortName() const
{
    // Mains and PAFL go without a number. Others join the two texts without spaces, so a stereo
    // input pair at 4 reads "StIp5/6" before translation.
    if (IsMain() || IsPAFL())
        return GetChannelTypeShortName();
    return GetChannelTypeShortName().remove(QLatin1Char(' ')) + GetChannelNumberString();
}

QString cChannel::reallyShortName() const
{
    if (IsMain() || IsPAFL())
        return GetReallyShortChannelTypeName();
    // Uses the left half's number alone, so the same pair reads "SIp5". A right half without a
    // partner gets no number.
    const cChannel* numbered = mLeftHandSide ? this : mPairedChannel;
    return GetReallyShortChannelTypeName() + (numbered ? QString::number(int(numbered->mCSTN) + 1) : QString());
}

QString cChannel::BuildPart(const sMixerConfigurationSettings& mixer) const
{
    // For all but the mains the part is just the side, "L" or "R", and a mono channel has none.
    const bool stereo = mStereo;
    const QString side = stereo ? QString(QLatin1String(mLeftHandSide ? "L" : "R")) : QString();
    if (!IsMain())
        return side;
    const int n = mCSTN;
    // Picks the label by strip number; a number beyond the list gives an empty part.
    auto pick = [n](std::initializer_list<const char*> parts) {
        return n < int(parts.size()) ? QString(QLatin1String(parts.begin()[n])) : QString();
    };
    switch (mixer.mMainMixMode)
    {
    case eMainMixLR:
        // With a stereo LR the pair is one strip number and the side tells the halves apart;
        // otherwise each main has its own number and label.
        if (mixer.mMainLRStereo)
            return side;
        return QString(QLatin1String(n == 0 ? "L" : "R"));
    case eMainMixLRMsum:
    case eMainMixLRM:
        // With a stereo LR, a main that is not stereo can only be the third one.
        if (mixer.mMainLRStereo)
            return stereo ? side : QStringLiteral("M");
        return pick({"L", "R", "M"});
    case eMainMixLCR:
        if (mixer.mMainLRStereo)
            return stereo ? side : QStringLiteral("C");
        return pick({"L", "R", "C"});
    case eMainMix51Surround:
        if (!mixer.mMainLRStereo)
            return pick({"L", "R", "C", "LFE", "sL", "sR"});
        // With LR in stereo the pairs sit at strip numbers 0 and 4, and their labels come from the
        // side. Between them 2 is "C" and 3 is "LFE"; the blanks only hold the places of 0 and 1.
        if (n == 0)
            return side;
        if (n == 4)
            return QString(QLatin1String(mLeftHandSide ? "sL" : "sR"));
        return pick({"", "", "C", "LFE"});
    default:
        return QString();
    }
}

void cChannel::CreateMixerName()
{
    const char* mixer = nullptr;
    switch (mChannelType)
    {
    case CHANNEL_TYPE_INPUT:
        mixer = InputMixerProtocol::cName;
        break;
    case CHANNEL_TYPE_MIX:
        mixer = IsFXSend() ? FXSendMixerProtocol::cName : MixMixerProtocol::cName;
        break;
    case CHANNEL_TYPE_FX_RETURN:
        mixer = FXReturnMixerProtocol::cName;
        break;
    case CHANNEL_TYPE_MONITOR:
        mixer = MonitorMixerProtocol::cName;
        break;
    case CHANNEL_TYPE_DCA:
    case CHANNEL_TYPE_MUTE_GROUP:
        mixer = DCALevelsAndMutesProtocol::cName;
        break;
    // MIDI channels have no mixer, so their mixer name ends up empty.
    case CHANNEL_TYPE_MIDI:
        break;
    case CHANNEL_TYPE_SPARE_6:
        KV_ERR("Unhandled Channel Type");
        break;
    }
    mMixerName = mixer ? UnitObjectName::Join(mServices.mEngine.mPrefix, mixer) : std::string();
}

UBYTE cChannel::GetMixSourceNumber() const
{
    // Finds the number of the channel's own half among the sources of its type. The right half of
    // stereo aux 3 gives 7. Stereo mains sit at 0 or 4, so their halves give 0 and 1 or 4 and 5.
    if (!mStereo)
        return mCSTN;
    const UBYTE right = mLeftHandSide ? 0 : 1;
    if (mCST == eChannelStripMain)
        return UBYTE((mCSTN == 0 ? 0 : 4) + right);
    return UBYTE(2 * mCSTN + right);
}

UBYTE cChannel::GetFXUnitNumber() const
{
    if (mCST == eChannelStripMonoFXSend)
        return mCSTN;
    if (mCST == eChannelStripStereoFXSend)
    {
        // The number of mono sends is needed to place a stereo one, and as no configuration is
        // passed in, it is fetched from the common source.
        sMixerConfigurationSettings mixer;
        cProjectUIUtility::GetConfigurationSource().GetMixerConfiguration(mixer);
        return UBYTE(mCSTN + mixer.mNumberOfMonoFXSends);
    }
    if (mChannelType == CHANNEL_TYPE_FX_RETURN)
        return UBYTE(mChannelNumber / 2);
    // Other types have no unit; 0 is returned after the error and cannot be told from the real
    // unit 0.
    KV_ERR("GetFXUnitNumber called on Invalid Channel Type, %d:%d", int(mCST), int(mCSTN));
    return 0;
}

bool cChannel::IsFXSend() const
{
    return mCST == eChannelStripMonoFXSend || mCST == eChannelStripStereoFXSend;
}

bool cChannel::IsProcessingChannel() const
{
    return mChannelType == CHANNEL_TYPE_INPUT || (mChannelType == CHANNEL_TYPE_MIX && mProcessing);
}

bool cChannel::HasInserts(eInsertPoint insert) const
{
    // Mixes have insert A alone, and only inputs have insert B.
    if (insert == INSERT_POINT_A)
        return IsProcessingChannel();
    if (insert == INSERT_POINT_B)
        return mChannelType == CHANNEL_TYPE_INPUT;
    return false;
}

bool cChannel::isHiddenFX() const
{
    // An FX send or return is hidden unless its unit has flagged it as short; other channels are
    // never hidden by this.
    return (IsFXSend() && !mShortFXSend) || (mChannelType == CHANNEL_TYPE_FX_RETURN && !mShortFXReturn);
}

void cChannel::IsShortFXSendChangedSlot(bool IsFXSendShort)
{
    // Repeated announcements stop here, so FollowFXUnit may call this at every sync without
    // causing signals.
    if (IsFXSendShort == mShortFXSend)
        return;
    // Stored before the signals, because isHiddenFX reads it.
    mShortFXSend = IsFXSendShort;
    emit IsShortFXSendChanged(IsFXSendShort);
    emit isHiddenFXChanged(isHiddenFX());
}

void cChannel::IsShortFXReturnChangedSlot(bool IsFXReturnShort)
{
    if (IsFXReturnShort == mShortFXReturn)
        return;
    mShortFXReturn = IsFXReturnShort;
    emit IsShortFXReturnChanged(IsFXReturnShort);
    emit isHiddenFXChanged(isHiddenFX());
}

QColor cChannel::getQColorWithAlpha(int alpha) const
{
    QColor colour = GetQColour();
    colour.setAlpha(alpha);
    return colour;
}

double cChannel::getContrastRatio(QColor lighter, QColor darker) const
{
    return cProjectUIUtility::GetContrastRatio(lighter, darker);
}

// ---------------------------------------------------------------------------
// Points

cAudioReceivePoint* cChannel::GetChannelStart() const
{
    for (cAudioReceivePoint* point : GetReceivePoints())
        if (ChannelPointKinds::IsChannelStart(point->GetTarget().mTargetType))
            return point;
    // Unlike GetInputSource, a missing start is logged here, and the manager's invalid target
    // takes its place.
    KV_ERR("no channel start found");
    return mManager ? mManager->GetInvalidTargetPoint() : nullptr;
}

cAudioSendPoint* cChannel::GetInputSource() const
{
    for (cAudioReceivePoint* point : GetReceivePoints())
        if (ChannelPointKinds::IsChannelStart(point->GetTarget().mTargetType))
            return point->GetSendPoint();
    // FX sends, among others, have no start point; they count as muted, without an error.
    return mManager ? mManager->GetMutedSourcePoint() : nullptr;
}

cAudioReceivePoint* cChannel::GetChannelVirtualStart() const
{
    if (mChannelType == CHANNEL_TYPE_INPUT)
        for (cAudioReceivePoint* point : GetReceivePoints())
            if (point->GetTarget().mTargetType == eAudioTargetInputVirtualSource)
                return point;
    // Channels that are not inputs end here without an error being logged.
    return mManager ? mManager->GetInvalidTargetPoint() : nullptr;
}

cAudioSendPoint* cChannel::GetVirtualInputSource() const
{
    cAudioReceivePoint* point = GetChannelVirtualStart();
    return point ? point->GetSendPoint() : nullptr;
}

bool cChannel::HasInputAssigned() const
{
    // Assigned means any source other than the manager's muted point, compared by address.
    return mManager && GetInputSource() != mManager->GetMutedSourcePoint();
}

bool cChannel::HasVirtualInputAssigned() const
{
    // The type test is needed because other channels get the invalid target, whose source says
    // nothing about them.
    return mManager && mChannelType == CHANNEL_TYPE_INPUT && GetVirtualInputSource() != mManager->GetMutedSourcePoint();
}

void cChannel::setVirtualInputActive(bool virtualInputActive)
{
    // Writes only a real change to the switch. Whether the virtual input then counts as active
    // also depends on its socket.
    if (mVirtualInputDriver && mVirtualInputDriver->GetValue() != virtualInputActive)
        mVirtualInputDriver->setValue(virtualInputActive);
}

void cChannel::ReceivePointUpdated()
{
    bool start = false;
    bool insertReturn = false;
    bool virtualSource = false;
    const cAudioReceivePointParent* self = this;
    for (cAudioReceivePoint* point : GetReceivePoints())
    {
        const eAudioTargetType type = point->GetTarget().mTargetType;
        // IsUpdated stands left of the || on purpose: the other way round, a flag already set
        // would skip the call for the remaining points, such as insert B after insert A.
        if (ChannelPointKinds::IsChannelStart(type))
            start = point->IsUpdated(self) || start;
        else if (ChannelPointKinds::IsInsertReturn(type))
            insertReturn = point->IsUpdated(self) || insertReturn;
        else if (ChannelPointKinds::IsVirtualStart(type))
            virtualSource = point->IsUpdated(self) || virtualSource;
    }
    // Refreshed before the signals, so that their receivers already see the new preamp.
    SetCurrentPreampProperties();
    emit ReceivePointUpdated(this);
    emit HasInputAssignedChanged(HasInputAssigned());
    // An input's virtual input follows what feeds it (heard first).
    if (mVirtualInputDriver)
        emit virtualInputActiveChanged();
    emit HasVirtualInputAssignedChanged(HasVirtualInputAssigned());
    if (start)
        emit ChannelStartReceivePointUpdated(this);
    if (insertReturn)
        emit InsertReturnReceivePointUpdated(this);
    if (virtualSource)
        emit VirtualSourceReceivePointUpdated(this);
}

void cChannel::SendPointUpdated()
{
    bool insertSend = false;
    const cAudioSendPointParent* self = this;
    // The same order of the || operands as for the receive points, so both insert sends are asked.
    for (cAudioSendPoint* point : GetSendPoints())
        if (ChannelPointKinds::IsInsertSend(point->GetSource().mSourceType))
            insertSend = point->IsUpdated(self) || insertSend;
    emit SendPointUpdated(this);
    if (insertSend)
        emit InsertSendPointUpdated(this);
}

void cChannel::NameChanged(sChannelStripKey key, QString name)
{
    // The key is not needed: the channel listens under its own key only. The cached text is passed
    // on as given.
    Q_UNUSED(key)
    emit ChannelNameChanged(name, this);
    emit NameChanged(name);
}

void cChannel::ColourChanged(sChannelStripKey key, eLCDBacklightColours colour)
{
    Q_UNUSED(key)
    const QColor qColour = cProjectUIUtility::GetQColour(colour);
    emit ChannelColourChanged(colour, qColour, this);
    emit ColourChanged(qColour);
}
