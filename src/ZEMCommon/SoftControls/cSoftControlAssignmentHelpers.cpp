/*
 * Translates a channel strip key into the engine object name and method number that a soft control
 * links to, using its own copies of the mixer and input configurations. The lookups share one
 * pattern: check that the channel exists, pick a base number by type, then add an offset for the
 * channel. An empty name or method 0 means there is nothing to link. It also follows the short FX
 * flags sent by the channel mapper, which decide whether FX channels count as hidden, and tells
 * its listeners when one changes. The configuration must be updated here before keys are looked up
 * under it.
 */
#include "cSoftControlAssignmentHelpers.h"

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Protocol/DCALevelsAndMutesProtocol.h"
#include "DedodUri/Protocol/FXReturnMixerProtocol.h"
#include "DedodUri/Protocol/FXSendMixerProtocol.h"
#include "DedodUri/Protocol/FXUnitProtocol.h"
#include "DedodUri/Protocol/InputMixerProtocol.h"
#include "DedodUri/Protocol/MixMixerProtocol.h"
#include "DedodUri/Protocol/MonitorMixerProtocol.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace SoftControlAssignmentHelpersDetail
{
// Copies text into a held field of cTextSize bytes, cut to fit.
void CopyText(char* field, const char* text)
{
    // A null text becomes an empty field, and snprintf always ends the field with a zero.
    std::snprintf(field, cSoftControlAssignmentHelpers::cTextSize, "%s", text ? text : "");
}

bool IsMatrixType(eChannelStripType type)
{
    return type == eChannelStripMonoMatrix || type == eChannelStripStereoMatrix;
}

// The channels of the mix mixer: groups, auxes, mains and matrices.
bool IsMixBusType(eChannelStripType type)
{
    // The range test relies on the enum order from mono group to stereo aux. FX sends lie outside
    // this set because they live on an object of their own.
    return (type >= eChannelStripMonoGroup && type <= eChannelStripStereoAux) || type == eChannelStripMain ||
           IsMatrixType(type);
}

// The types whose channels the mixer configuration counts (mains aside).
bool IsConfiguredMixType(eChannelStripType type)
{
    // Unlike IsMixBusType this takes in the FX sends and leaves out the mains, which ChannelExists
    // checks by a separate call.
    return (type >= eChannelStripMonoGroup && type <= eChannelStripStereoFXSend) || IsMatrixType(type);
}

bool IsAuxOrFXSendType(eChannelStripType type)
{
    return type >= eChannelStripMonoAux && type <= eChannelStripStereoFXSend;
}

bool IsMonitorType(eChannelStripType type)
{
    return type == eChannelStripMonoWedge || type == eChannelStripStereoIEM;
}
} // namespace SoftControlAssignmentHelpersDetail

namespace SoftHelpersDetail = SoftControlAssignmentHelpersDetail;

cSoftControlAssignmentHelpers::cSoftControlAssignmentHelpers(const char* name, const char* enginePrefix,
                                                             const char* meteringName, const char* midiManagerName,
                                                             const char* sceneManagerName,
                                                             const sMixerConfigurationSettings& mixerConfiguration,
                                                             const sInputConfigurationSettings& inputConfiguration)
    : cNetObject(name, cNumberOfParameters, false, false)
    , mMixerConfiguration(mixerConfiguration)
    , mInputConfiguration(inputConfiguration)
{
    // The prefix must be in place before CreateAssignments below, which builds the mapper's name
    // from it.
    SoftHelpersDetail::CopyText(mEnginePrefix, enginePrefix);
    SoftHelpersDetail::CopyText(mMeteringName, meteringName);
    SoftHelpersDetail::CopyText(mMIDIManagerName, midiManagerName);
    SoftHelpersDetail::CopyText(mSceneManagerName, sceneManagerName);
    // Until the mapper reports otherwise the flags are true, so no FX channel is hidden by them.
    std::fill(std::begin(mShortReturn), std::end(mShortReturn), true);
    std::fill(std::begin(mShortSend), std::end(mShortSend), true);
    AssignDefaultMixChannel();
    CreateAssignments();
}

cSoftControlAssignmentHelpers::~cSoftControlAssignmentHelpers()
{
    Unregister();
}

// Links the mapper's flags one way into this object, one return and one send flag per FX unit. The
// method of unit i is the base plus i on both sides, which EntrypointMessage relies on to get the
// unit back.
void cSoftControlAssignmentHelpers::CreateAssignments()
{
    char mapper[cNameBufferSize];
    GetEngineNetObjectName(mapper, sizeof mapper, ChannelMapperProtocol::cName);
    for (UWORD i = 0; i < cNumberOfFXUnits; ++i)
    {
        CreateAssignmentsUtility(mapper, UWORD(cMapperShortReturnMethod + i), GetName(), UWORD(cShortReturnMethod + i),
                                 false, 0, 1);
        CreateAssignmentsUtility(mapper, UWORD(cMapperShortSendMethod + i), GetName(), UWORD(cShortSendMethod + i),
                                 false, 0, 1);
    }
}

void cSoftControlAssignmentHelpers::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    const bool shortReturn = method >= cShortReturnMethod && method < cShortReturnMethod + cNumberOfFXUnits;
    const bool shortSend = method >= cShortSendMethod && method < cShortSendMethod + cNumberOfFXUnits;
    // Methods outside the two flag ranges belong to the network object, which handles them
    // instead.
    if (!shortReturn && !shortSend)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.mLength < 1)
    {
        KV_ERR("Short FX flag message 0x%X without payload", method);
        return;
    }
    const bool value = UBYTEToBool(message.GetDataBufferUBYTE(0));
    // The distance from the base is the FX unit, so it is below cNumberOfFXUnits here.
    if (shortReturn)
        OnFXShortReturn(UBYTE(method - cShortReturnMethod), value);
    else
        OnFXShortSend(UBYTE(method - cShortSendMethod), value);
}

void cSoftControlAssignmentHelpers::MixerConfigurationChanged(const sMixerConfigurationSettings& configuration)
{
    mMixerConfiguration = configuration;
    // Must follow the copy above, since the default key depends on the new number of main mixes.
    AssignDefaultMixChannel();
}

void cSoftControlAssignmentHelpers::InputConfigurationChanged(const sInputConfigurationSettings& configuration)
{
    mInputConfiguration = configuration;
}

void cSoftControlAssignmentHelpers::AssignDefaultMixChannel()
{
    // Main 0 is the default mix; a configuration without mains gets a key of type none.
    if (mMixerConfiguration.GetNumberOfMainMixChannels() > 0)
        mDefaultMixKey = sChannelStripKey(eChannelStripMain, 0);
    else
        mDefaultMixKey = sChannelStripKey(eChannelStripNone, 0);
}

void cSoftControlAssignmentHelpers::AddShortFXListener(cSCKVShortFXListener* listener)
{
    // A listener is kept once however often it is added, so it is told once per change and one
    // removal is enough. The pointers are not owned: a listener must be removed before it is
    // destroyed.
    if (listener && std::find(mListeners.begin(), mListeners.end(), listener) == mListeners.end())
        mListeners.push_back(listener);
}

void cSoftControlAssignmentHelpers::RemoveShortFXListener(cSCKVShortFXListener* listener)
{
    // Removing a listener that is not in the list changes nothing.
    mListeners.erase(std::remove(mListeners.begin(), mListeners.end(), listener), mListeners.end());
}

void cSoftControlAssignmentHelpers::OnFXShortReturn(UBYTE fxUnit, bool value)
{
    ChangeShortFlag(mShortReturn, fxUnit, value, true);
}

void cSoftControlAssignmentHelpers::OnFXShortSend(UBYTE fxUnit, bool value)
{
    ChangeShortFlag(mShortSend, fxUnit, value, false);
}

// Serves both flag arrays; returns tells which of the two listener calls to make and must match
// the array passed in.
void cSoftControlAssignmentHelpers::ChangeShortFlag(bool* flags, UBYTE fxUnit, bool value, bool returns)
{
    if (fxUnit >= cNumberOfFXUnits)
    {
        KV_ERR("FXUnit %d is not valid", fxUnit);
        return;
    }
    // Repeated values stop here, so listeners hear of real changes only.
    if (flags[fxUnit] == value)
        return;
    // Stored before the listeners are called, so that one asking GetShortFXReturn or
    // GetShortFXSend gets the new value.
    flags[fxUnit] = value;
    // A listener may remove itself while it is told.
    const std::vector<cSCKVShortFXListener*> listeners = mListeners;
    for (cSCKVShortFXListener* listener : listeners)
    {
        // Looks in the live list, because a listener called earlier in this loop may have removed
        // this one, whose pointer may then be stale. A listener added during the loop is not in
        // the copy and is first told at the next change.
        if (std::find(mListeners.begin(), mListeners.end(), listener) == mListeners.end())
            continue;
        if (returns)
            listener->ShortFXReturnChanged();
        else
            listener->ShortFXSendChanged();
    }
}

bool cSoftControlAssignmentHelpers::GetShortFXReturn(UBYTE fxUnit) const
{
    // A unit out of range answers false, whereas ChannelIsNotHidden treats a channel beyond the
    // flags as shown.
    return fxUnit < cNumberOfFXUnits && mShortReturn[fxUnit];
}

bool cSoftControlAssignmentHelpers::GetShortFXSend(UBYTE fxUnit) const
{
    return fxUnit < cNumberOfFXUnits && mShortSend[fxUnit];
}

bool cSoftControlAssignmentHelpers::ChannelExists(sChannelStripKey key) const
{
    switch (key.mType)
    {
    case eChannelStripInput:
        // The right-hand input of a stereo pair does not exist as a channel: with pair 2 stereo,
        // input 5 is adjusted to 4 and fails the comparison, while input 4 passes. Callers holding
        // a raw setting key should adjust it first.
        return key.mNumber < cNumberOfInputs && AdjustInputNumber(key.mNumber) == key.mNumber;
    case eChannelStripMain:
        return mMixerConfiguration.IsMainChannelStripNumberValid(key.mNumber);
    case eChannelStripFXReturn:
        return key.mNumber < cNumberOfFXReturns;
    case eChannelStripDCA:
        return key.mNumber < cNumberOfDCAs;
    case eChannelStripMonoWedge:
    case eChannelStripStereoIEM:
        return key.mNumber < cNumberOfMonitors;
    default:
        // The type is tested first, so the configuration is asked only about groups, auxes, FX
        // sends and matrices; type none ends up false.
        return SoftHelpersDetail::IsConfiguredMixType(key.mType) && mMixerConfiguration.DoesMixChannelExist(key);
    }
}

bool cSoftControlAssignmentHelpers::ChannelIsNotHidden(sChannelStripKey key) const
{
    if (!ChannelExists(key))
        return false;
    switch (key.mType)
    {
    case eChannelStripMonoFXSend:
        return key.mNumber >= cNumberOfFXUnits || mShortSend[key.mNumber];
    case eChannelStripStereoFXSend:
    {
        // Stereo sends use the flags after those of the mono sends: with 4 mono sends, stereo send
        // 1 looks at flag 5.
        const int flag = key.mNumber + mMixerConfiguration.mNumberOfMonoFXSends;
        return flag >= cNumberOfFXUnits || mShortSend[flag];
    }
    case eChannelStripFXReturn:
        // FX returns 16 to 31 have no short-return flag.
        return key.mNumber >= cNumberOfFXUnits || mShortReturn[key.mNumber];
    default:
        return true;
    }
}

bool cSoftControlAssignmentHelpers::IsMixChannel(eChannelStripType type)
{
    // The range up to main includes the FX sends, so they count as mix channels here although
    // IsMixBusType leaves them out.
    return (type >= eChannelStripMonoGroup && type <= eChannelStripMain) || SoftHelpersDetail::IsMatrixType(type) ||
           SoftHelpersDetail::IsMonitorType(type);
}

bool cSoftControlAssignmentHelpers::MixChannelExists(sChannelStripKey key) const
{
    return IsMixChannel(key.mType) && ChannelExists(key);
}

sChannelStripKey cSoftControlAssignmentHelpers::AdjustChannelStripKey(sChannelStripKey key) const
{
    // Only inputs change; keys of other types come back as they were.
    if (key.mType == eChannelStripInput)
        key.mNumber = AdjustInputNumber(key.mNumber);
    return key;
}

UBYTE cSoftControlAssignmentHelpers::AdjustInputNumber(UBYTE number) const
{
    // Numbers count from 0, so the odd one of a pair is the right-hand input: 7 becomes 6 when
    // pair 3 is stereo. The range test comes first because it also keeps the index into
    // mPairIsStereo in bounds.
    if (number < cNumberOfInputs && (number & 1) && mInputConfiguration.mPairIsStereo[number / 2])
        return UBYTE(number - 1);
    return number;
}

UBYTE cSoftControlAssignmentHelpers::GetMixChannelNumber(sChannelStripKey key) const
{
    // Groups, auxes, FX sends and mains answer with their bus number, matrices with their mix
    // channel number. GetChannelNumber2 differs on the first set, so the two are not
    // interchangeable.
    if (key.mType >= eChannelStripMonoGroup && key.mType <= eChannelStripMain)
        return mMixerConfiguration.GetBusNumberForMix(key);
    if (SoftHelpersDetail::IsMatrixType(key.mType))
        return mMixerConfiguration.GetNumberOfMixChannel(key);
    if (key.mType == eChannelStripFXReturn)
        return UBYTE(key.mNumber * 2);
    return key.mNumber;
}

UBYTE cSoftControlAssignmentHelpers::GetChannelNumber2(sChannelStripKey key) const
{
    // Groups, auxes and mains give their mix channel number here, not the bus number. FX sends are
    // left out and fall through to their plain key number.
    if ((key.mType >= eChannelStripMonoGroup && key.mType <= eChannelStripStereoAux) ||
        key.mType == eChannelStripMain || SoftHelpersDetail::IsMatrixType(key.mType))
        return mMixerConfiguration.GetNumberOfMixChannel(key);
    if (key.mType == eChannelStripFXReturn)
        return UBYTE(key.mNumber * 2);
    return key.mNumber;
}

bool cSoftControlAssignmentHelpers::MixSelectActiveForChannel(sChannelStripKey ownKey,
                                                              sChannelStripKey selectedMixKey) const
{
    if (ownKey.mType == eChannelStripMain && selectedMixKey.mType == eChannelStripMain)
    {
        // Outside LRM mode the mains act as one, so any selected main matches any main strip.
        if (mMixerConfiguration.mMainMixMode != eMainMixLRM)
            return true;
        // In LRM mode main 2 stands alone, while 0 and 1 go together: selecting main 0 is active
        // for strips 0 and 1 but not for 2.
        if (selectedMixKey.mNumber == 2)
            return ownKey.mNumber == 2;
        return ownKey.mNumber == 0 || ownKey.mNumber == 1;
    }
    return ownKey == selectedMixKey;
}

// Gives the channel's place within a block of parameters. A failure also answers 0, which is a
// valid offset for a first channel, so callers check ChannelExists beforehand.
UWORD cSoftControlAssignmentHelpers::GetChannelParameterOffset(sChannelStripKey key) const
{
    switch (key.mType)
    {
    case eChannelStripInput:
        return AdjustInputNumber(key.mNumber);
    case eChannelStripMonoFXSend:
        return key.mNumber;
    case eChannelStripStereoFXSend:
        // Stereo sends follow the mono ones: with 4 mono sends, stereo send 2 has offset 6.
        return UWORD(key.mNumber + mMixerConfiguration.mNumberOfMonoFXSends);
    case eChannelStripFXReturn:
        return UWORD(key.mNumber * 2);
    case eChannelStripDCA:
        return key.mNumber;
    case eChannelStripMonoWedge:
    case eChannelStripStereoIEM:
        return 0;
    default:
        break;
    }
    if (!SoftHelpersDetail::IsMixBusType(key.mType))
    {
        KV_ERR("Unsupported channel type");
        return 0;
    }
    // A channel that does not exist is turned into cNoMix without asking for its number, so both
    // failures end in the one test below and cNoMix is not used as an offset.
    const UBYTE mix =
        ChannelExists(key) ? mMixerConfiguration.GetNumberOfMixChannel(key) : sMixerConfigurationSettings::cNoMix;
    if (mix == sMixerConfigurationSettings::cNoMix)
    {
        KV_ERR("Channel is not in current mixer config");
        return 0;
    }
    return mix;
}

// Null means that the channel has no object at present; WriteName turns that into an empty name.
const char* cSoftControlAssignmentHelpers::ObjectNameOf(sChannelStripKey key) const
{
    if (!ChannelExists(key))
        return nullptr;
    switch (key.mType)
    {
    case eChannelStripInput:
        return InputMixerProtocol::cName;
    case eChannelStripMonoFXSend:
    case eChannelStripStereoFXSend:
        return FXSendMixerProtocol::cName;
    case eChannelStripFXReturn:
        return FXReturnMixerProtocol::cName;
    case eChannelStripDCA:
        return DCALevelsAndMutesProtocol::cName;
    case eChannelStripMonoWedge:
    case eChannelStripStereoIEM:
        return MonitorMixerProtocol::cName;
    default:
        return SoftHelpersDetail::IsMixBusType(key.mType) ? MixMixerProtocol::cName : nullptr;
    }
}

void cSoftControlAssignmentHelpers::WriteName(char* buffer, std::size_t size, const char* name) const
{
    if (!buffer || size == 0)
        return;
    // The buffer is emptied, without even the prefix, because a name made of the prefix alone
    // would look like a real link target.
    if (!name)
        buffer[0] = 0;
    else
        std::snprintf(buffer, size, "%s%s", mEnginePrefix, name);
}

void cSoftControlAssignmentHelpers::GetEngineNetObjectName(char* buffer, std::size_t size, const char* name) const
{
    // A null name becomes empty text, so here the caller gets the bare prefix, unlike the lookups
    // by channel key.
    WriteName(buffer, size, name ? name : "");
}

void cSoftControlAssignmentHelpers::GetNetObjectName(char* buffer, std::size_t size, sChannelStripKey key) const
{
    WriteName(buffer, size, ObjectNameOf(key));
}

void cSoftControlAssignmentHelpers::GetMuteNetObjectName(char* buffer, std::size_t size, sChannelStripKey key) const
{
    // Mute, PAFL, gain and pan of a channel share one object, so these four names are equal and
    // only the method number tells the parameters apart.
    GetNetObjectName(buffer, size, key);
}

void cSoftControlAssignmentHelpers::GetPAFLNetObjectName(char* buffer, std::size_t size, sChannelStripKey key) const
{
    GetNetObjectName(buffer, size, key);
}

void cSoftControlAssignmentHelpers::GetGainNetObjectName(char* buffer, std::size_t size, sChannelStripKey key) const
{
    GetNetObjectName(buffer, size, key);
}

void cSoftControlAssignmentHelpers::GetPanNetObjectName(char* buffer, std::size_t size, sChannelStripKey key) const
{
    GetNetObjectName(buffer, size, key);
}

void cSoftControlAssignmentHelpers::GetSendGainNetObjectName(char* buffer, std::size_t size, sChannelStripKey source,
                                                             sChannelStripKey destination) const
{
    // A send belongs to the source's object; the destination only decides whether the send is
    // valid, and it is told apart by the method number.
    WriteName(buffer, size, IsSendGainConfigurationValid(source, destination) ? ObjectNameOf(source) : nullptr);
}

void cSoftControlAssignmentHelpers::GetSendPanNetObjectName(char* buffer, std::size_t size, sChannelStripKey source,
                                                            sChannelStripKey destination) const
{
    GetSendGainNetObjectName(buffer, size, source, destination);
}

void cSoftControlAssignmentHelpers::GetTalkbackAssignNetObjectName(char* buffer, std::size_t size,
                                                                   sChannelStripKey key) const
{
    // Talkback assignment is held by the channel mapper, not by the channel's own mixer object.
    WriteName(buffer, size, IsValidTalkbackAssignChannel(key) ? ChannelMapperProtocol::cName : nullptr);
}

void cSoftControlAssignmentHelpers::GetFXUnitNetObjectName(char* buffer, std::size_t size, UBYTE unit) const
{
    // An invalid unit returns before the buffer is written, so the caller's buffer keeps what it
    // held.
    if (unit >= cNumberOfFXUnits)
    {
        KV_ERR("FXUnit %d is not valid", unit);
        return;
    }
    // Units count from 0 here but from 1 in the manager's name: unit 0 asks for manager 1.
    WriteName(buffer, size, FXUnitProtocol::ManagerName(unit + 1).c_str());
}

void cSoftControlAssignmentHelpers::GetZerodBNetObjectName(char* buffer, std::size_t size) const
{
    WriteName(buffer, size, "Zero dB Mic-Pre");
}

// Adds the channel's offset to a base chosen by type and kind; 0 means no such parameter. Input 5
// outside a stereo pair has its mute at 12672 + 5 = 12677, and FX return 3 has its pan at 6272 + 6
// = 6278.
UWORD cSoftControlAssignmentHelpers::GetChannelParameter(sChannelStripKey key, eChannelParameterKind kind) const
{
    if (!ChannelExists(key))
    {
        // Only a mute request for a mix channel is traced; the other kinds and types answer 0
        // quietly.
        if (kind == eMuteParameter && SoftHelpersDetail::IsMixBusType(key.mType))
            KV_ERR("Channel is not in current mixer config");
        return 0;
    }
    // Mute, gain and pan bases by type; 0 where the object has no such parameter.
    UWORD bases[3] = {0, 0, 0};
    bool withOffset = true;
    switch (key.mType)
    {
    case eChannelStripInput:
        bases[0] = 12672, bases[1] = 12288, bases[2] = 12800;
        break;
    case eChannelStripMonoFXSend:
    case eChannelStripStereoFXSend:
        bases[0] = 4112, bases[1] = 4096;
        break;
    case eChannelStripFXReturn:
        bases[0] = 6240, bases[1] = 6144, bases[2] = 6272;
        break;
    case eChannelStripDCA:
        bases[0] = 4128, bases[1] = 4096;
        break;
    case eChannelStripMonoWedge:
        bases[0] = 4097, bases[1] = 4096;
        // The monitor types have one fixed parameter of each kind, whatever the key's number.
        withOffset = false;
        break;
    case eChannelStripStereoIEM:
        bases[0] = 4099, bases[1] = 4098;
        withOffset = false;
        break;
    default:
        if (!SoftHelpersDetail::IsMixBusType(key.mType))
            return 0;
        bases[0] = 8256, bases[1] = 8192, bases[2] = 8448;
        break;
    }
    const UWORD base = bases[kind];
    // Tested before the offset is added, since otherwise a missing parameter, such as the pan of
    // FX send 3, would give the meaningless method 3 instead of 0.
    if (base == 0)
        return 0;
    return withOffset ? UWORD(base + GetChannelParameterOffset(key)) : base;
}

UWORD cSoftControlAssignmentHelpers::GetMuteParameter(sChannelStripKey key) const
{
    return GetChannelParameter(key, eMuteParameter);
}

UWORD cSoftControlAssignmentHelpers::GetGainParameter(sChannelStripKey key) const
{
    return GetChannelParameter(key, eGainParameter);
}

UWORD cSoftControlAssignmentHelpers::GetPanParameter(sChannelStripKey key) const
{
    return GetChannelParameter(key, ePanParameter);
}

UWORD cSoftControlAssignmentHelpers::GetPAFLParameter(sChannelStripKey key, UBYTE pafl) const
{
    // Checked first because the offset alone cannot report a missing channel.
    if (!ChannelExists(key))
        return 0;
    UWORD base = 0;
    switch (key.mType)
    {
    case eChannelStripInput:
        base = 13568;
        break;
    case eChannelStripMonoFXSend:
    case eChannelStripStereoFXSend:
        base = 4128;
        break;
    case eChannelStripFXReturn:
        base = 6464;
        break;
    case eChannelStripDCA:
        base = 4160;
        break;
    case eChannelStripMonoWedge:
    case eChannelStripStereoIEM:
        KV_ERR("Cannot PAFL a monitor channel");
        return 0;
    default:
        if (!SoftHelpersDetail::IsMixBusType(key.mType))
            return 0;
        base = 41600;
        break;
    }
    // A channel's PAFL parameters lie side by side, and the offset skips whole channels: DCA 2 on
    // PAFL 1 is 4160 + 1 + 2 * cPAFLParametersPerChannel. A pafl at or above that constant would
    // land in the next channel's parameters.
    return UWORD(base + pafl + GetChannelParameterOffset(key) * cPAFLParametersPerChannel);
}

// Sends go to auxes and FX sends from inputs, groups and FX returns, and to matrices from groups,
// auxes and mains. A pairing outside these is traced when both channels exist; a channel missing
// from the configuration gives a quiet false.
bool cSoftControlAssignmentHelpers::IsSendGainConfigurationValid(sChannelStripKey source,
                                                                 sChannelStripKey destination) const
{
    if (!ChannelExists(source))
        return false;
    const eChannelStripType to = destination.mType;
    const eChannelStripType from = source.mType;
    switch (to)
    {
    case eChannelStripInput:
    case eChannelStripMain:
    case eChannelStripFXReturn:
    case eChannelStripDCA:
        // Traced only for a destination that exists, so a setting left over from another
        // configuration does not fill the trace.
        if (ChannelExists(destination))
            KV_ERR("Cannot send to channel type %d", to);
        return false;
    default:
        if (!(SoftHelpersDetail::IsConfiguredMixType(to) || SoftHelpersDetail::IsMonitorType(to)) ||
            !ChannelExists(destination))
            return false;
        break;
    }
    if (SoftHelpersDetail::IsAuxOrFXSendType(to))
    {
        if (from == eChannelStripInput || from == eChannelStripMonoGroup || from == eChannelStripStereoGroup ||
            from == eChannelStripFXReturn)
            return true;
        KV_ERR("Cannot send channel type %d to Aux/FX Send channel", from);
        return false;
    }
    if (SoftHelpersDetail::IsMatrixType(to))
    {
        if ((from >= eChannelStripMonoGroup && from <= eChannelStripStereoAux) || from == eChannelStripMain)
            return true;
        KV_ERR("Cannot send channel type %d to Matrix channel", from);
        return false;
    }
    // Reached by groups and monitors, which exist as channels but take no sends here.
    KV_ERR("Cannot send to channel type %d", to);
    return false;
}

UWORD cSoftControlAssignmentHelpers::GetSendParameter(sChannelStripKey source, sChannelStripKey destination,
                                                      bool pan) const
{
    // From here on both channels exist and their types go together, which the arithmetic below
    // depends on.
    if (!IsSendGainConfigurationValid(source, destination))
        return 0;
    // Mix numbers between two mix channels (a send of a valid configuration
    // has its source's and destination's).
    const auto mixToMix = [this, source, destination](UWORD base) {
        // One row of 64 destinations per source: from mix 2 to matrix mix 30 the gain is 33408 + 2
        // * 64 + 30 = 33566.
        return UWORD(base + mMixerConfiguration.GetNumberOfMixChannel(source) * 64 +
                     mMixerConfiguration.GetNumberOfMixChannel(destination));
    };
    if (SoftHelpersDetail::IsMatrixType(destination.mType))
        return mixToMix(pan ? 37504 : 33408);
    if (SoftHelpersDetail::IsAuxOrFXSendType(destination.mType))
    {
        // Inputs and FX returns address the destination by its bus number, while groups use mix
        // channel numbers on both sides through mixToMix.
        const UWORD bus = mMixerConfiguration.GetBusNumberForMix(destination);
        switch (source.mType)
        {
        case eChannelStripMonoGroup:
        case eChannelStripStereoGroup:
            return mixToMix(pan ? 21120 : 17024);
        case eChannelStripFXReturn:
            // A return takes two rows of 64, in line with its doubled number elsewhere: return 3
            // to bus 5 has its gain at 12928 + 384 + 5 = 13317.
            return UWORD((pan ? 14976 : 12928) + source.mNumber * 128 + bus);
        case eChannelStripInput:
            // Input 10 to bus 5 has its gain at 39424 + 640 + 5 = 40069.
            return UWORD((pan ? 47616 : 39424) + AdjustInputNumber(source.mNumber) * 64 + bus);
        default:
            break;
        }
    }
    if (pan)
        KV_ERR("Invalid send pan parameter request");
    else
        KV_ERR("Invalid send gain parameter request");
    // A source type newly allowed in IsSendGainConfigurationValid needs a case above too, or it
    // ends here with 0.
    return 0;
}

UWORD cSoftControlAssignmentHelpers::GetSendGainParameter(sChannelStripKey source, sChannelStripKey destination) const
{
    return GetSendParameter(source, destination, false);
}

UWORD cSoftControlAssignmentHelpers::GetSendPanParameter(sChannelStripKey source, sChannelStripKey destination) const
{
    return GetSendParameter(source, destination, true);
}

bool cSoftControlAssignmentHelpers::IsValidTalkbackAssignChannel(sChannelStripKey key) const
{
    // FX sends are left out of the range, so they have no talkback assignment; nor do inputs, FX
    // returns and DCAs.
    const bool talkbackType = (key.mType >= eChannelStripMonoGroup && key.mType <= eChannelStripStereoAux) ||
                              key.mType == eChannelStripMain || SoftHelpersDetail::IsMatrixType(key.mType) ||
                              SoftHelpersDetail::IsMonitorType(key.mType);
    return talkbackType && ChannelExists(key);
}

UWORD cSoftControlAssignmentHelpers::GetTalkbackAssignParameter(sChannelStripKey key) const
{
    if (!IsValidTalkbackAssignChannel(key))
        return 0;
    // Mix channel 3 gives 4258 + 3 = 4261.
    return UWORD(4258 + mMixerConfiguration.GetNumberOfMixChannel(key));
}

// Only mix channels are checked for existence, and an input is not adjusted, so the right-hand
// input of a stereo pair keeps a meter of its own. Types without a meter here, such as DCAs, give
// 0.
UWORD cSoftControlAssignmentHelpers::GetMeterParameter(sChannelStripKey key) const
{
    switch (key.mType)
    {
    case eChannelStripInput:
        return UWORD(4614 + key.mNumber);
    case eChannelStripMonoFXSend:
    case eChannelStripStereoFXSend:
    {
        const int n =
            key.mNumber + (key.mType == eChannelStripStereoFXSend ? mMixerConfiguration.mNumberOfMonoFXSends : 0);
        // Sends are metered in pairs, 16 numbers per pair, with the odd one 3 after the even one:
        // n = 4 gives 5960 and n = 5 gives 5963. Stereo sends are counted after the mono ones.
        return UWORD(5928 + (n & ~1) * 8 + ((n & 1) ? 3 : 0));
    }
    case eChannelStripFXReturn:
        // Returns use the same spacing of 16 per pair, starting 8 after the sends, with the odd
        // one 2 after the even one: return 4 gives 5968 and return 5 gives 5970.
        return UWORD(5936 + (key.mNumber & ~1) * 8 + ((key.mNumber & 1) ? 2 : 0));
    case eChannelStripMonoWedge:
        return 5832;
    case eChannelStripStereoIEM:
        return 5830;
    default:
        if (SoftHelpersDetail::IsMixBusType(key.mType) && ChannelExists(key))
            return UWORD(5574 + mMixerConfiguration.GetNumberOfMixChannel(key));
        return 0;
    }
}
