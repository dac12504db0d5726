/*
 * Connects one knob of an IP controller to the mixer parameter its setting selects, by creating
 * and removing parameter links. FindTarget turns the setting into an object name and method, and
 * ConfigureFromSetting links that to the knob's own value and, where the knob has a screen, links
 * the channel's name, colour and meter to it. The same path serves both directions: remove is 0 to
 * make the links and 1 to take them away. NewSetting therefore runs it twice, once with the old
 * setting and once with the new.
 */
#include "ZEMCommon/IPControllers/cIPCtlrSoftContinuousController.h"

#include "DedodUri/Protocol/NameColourProtocol.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "ZEMCommon/IPControllers/iIPCtlrSoftKnobOwner.h"
#include "ZEMCommon/SoftControls/cSoftControlAssignmentHelpers.h"

#include <cstdio>

namespace IPCtlrSoftKnobTables
{
// The engine's name/colour manager of each channel type (names come first,
// one per channel, then the colours).
struct sNameColourManager
{
    eChannelStripType mType;
    NameColourProtocol::eManager mManager;
};

constexpr sNameColourManager cNameColourManagers[] = {
    {eChannelStripInput, NameColourProtocol::eInput},
    {eChannelStripMonoGroup, NameColourProtocol::eMonoGroup},
    {eChannelStripStereoGroup, NameColourProtocol::eStereoGroup},
    {eChannelStripMonoAux, NameColourProtocol::eMonoAux},
    {eChannelStripStereoAux, NameColourProtocol::eStereoAux},
    {eChannelStripMonoFXSend, NameColourProtocol::eMonoFXSend},
    {eChannelStripStereoFXSend, NameColourProtocol::eStereoFXSend},
    {eChannelStripMain, NameColourProtocol::eMain},
    {eChannelStripMonoMatrix, NameColourProtocol::eMonoMatrix},
    {eChannelStripStereoMatrix, NameColourProtocol::eStereoMatrix},
    {eChannelStripFXReturn, NameColourProtocol::eFXReturn},
    {eChannelStripDCA, NameColourProtocol::eDCA},
    {eChannelStripMonoWedge, NameColourProtocol::eMonitor},
    {eChannelStripStereoIEM, NameColourProtocol::eMonitor},
};

// Gives null for a type without an entry, and the caller then makes no name or colour link. Wedges
// and the IEM share the monitor manager, so the type alone does not tell them apart there.
const sNameColourManager* FindNameColourManager(eChannelStripType type)
{
    for (const sNameColourManager& entry : cNameColourManagers)
        if (entry.mType == type)
            return &entry;
    return nullptr;
}

// Groups, auxes, FX sends, main and matrices come and go with the mixer configuration.
bool IsMixerConfiguredType(eChannelStripType type)
{
    // The first test is a range, so it depends on the order of eChannelStripType: a type inserted
    // between mono group and main would count as configured too. The matrices lie outside that
    // range and are named one by one.
    return (type >= eChannelStripMonoGroup && type <= eChannelStripMain) || type == eChannelStripMonoMatrix ||
           type == eChannelStripStereoMatrix;
}
} // namespace IPCtlrSoftKnobTables

cIPCtlrSoftContinuousController::cIPCtlrSoftContinuousController(const cIPCtlrContinuousControllerSetting& setting,
                                                                 const char* managerName, UWORD valueMethod,
                                                                 const char* namePrefix, iIPCtlrSoftKnobOwner* owner,
                                                                 UBYTE model, UBYTE slotIndex, UBYTE knobIndex,
                                                                 const cSoftControlAssignmentHelpers* helpers)
    : mSetting(setting)
    , mValueMethod(valueMethod)
    , mOwner(owner)
    , mModel(model)
    , mSlotIndex(slotIndex)
    , mKnobIndex(knobIndex)
    , mHelpers(helpers)
{
    // Passing null to %s is undefined, hence the empty text instead. Both names are copied, cut to
    // fit if need be, and must be in place before ConfigureFromSetting uses them.
    std::snprintf(mManagerName, sizeof mManagerName, "%s", managerName ? managerName : "");
    std::snprintf(mNamePrefix, sizeof mNamePrefix, "%s", namePrefix ? namePrefix : "");
    // This calls back into the owner during construction, so the owner must already be able to
    // take a range and give its number of strips and its metering repeater name.
    ConfigureFromSetting(0);
}

cIPCtlrSoftContinuousController::~cIPCtlrSoftContinuousController() = default;

void cIPCtlrSoftContinuousController::GetLCDScreenManagerName(char* buffer, int size, const char* namePrefix,
                                                              int screen)
{
    std::snprintf(buffer, size_t(size), "%s LCD Screen Manager %02d", namePrefix, screen);
}

// Screens are numbered from 1 and knobs from 0: knob 0 uses the screen whose name ends in "01".
// The text must match the name the screen manager goes by, or the links miss it.
void cIPCtlrSoftContinuousController::OwnScreenName(char* buffer, int size) const
{
    GetLCDScreenManagerName(buffer, size, mNamePrefix, mKnobIndex + 1);
}

// Works out what the knob drives without linking anything. A return before mFound is set tells
// ConfigureFromSetting to leave everything alone, as happens without helpers, for a channel that
// fails ChannelExists, or for an unknown function. Sends use the first channel as the source and
// the second as the destination.
cIPCtlrSoftContinuousController::sKnobTarget cIPCtlrSoftContinuousController::FindTarget(UWORD meterParameter) const
{
    sKnobTarget target;
    if (!mHelpers)
        return target;
    const sChannelStripKey first = mSetting.GetFirstChannel();
    const sChannelStripKey second = mSetting.GetSecondChannel();
    const int function = mSetting.GetFunction();
    switch (function)
    {
    case eIPCtlrCCUnused:
        // An unused knob still gets a target, the 0 dB object, but neither the two-way flag nor a
        // name, colour or meter.
        mHelpers->GetZerodBNetObjectName(target.mObject, sizeof target.mObject);
        target.mMethod = cZerodBMethod;
        target.mFound = true;
        return target;
    case eIPCtlrCCInputLevel:
    case eIPCtlrCCMixLevel:
    case eIPCtlrCCDCALevel:
        if (!mHelpers->ChannelExists(first))
            return target;
        mHelpers->GetGainNetObjectName(target.mObject, sizeof target.mObject, first);
        target.mMethod = mHelpers->GetGainParameter(first);
        // Input levels ask for a meter regardless; mixes and DCAs only when the channel has a
        // meter parameter. LinkToMeteringPoint tests for 0 again, so an input without one gets no
        // link either.
        target.mMeter = function == eIPCtlrCCInputLevel || meterParameter != 0;
        break;
    case eIPCtlrCCAuxSendLevel:
    case eIPCtlrCCFXSendLevel:
    case eIPCtlrCCMatrixSendLevel:
        if (!mHelpers->ChannelExists(first))
            return target;
        mHelpers->GetSendGainNetObjectName(target.mObject, sizeof target.mObject, first, second);
        target.mMethod = mHelpers->GetSendGainParameter(first, second);
        target.mMeter = true;
        break;
    case eIPCtlrCCPan:
        if (!mHelpers->ChannelExists(first))
            return target;
        mHelpers->GetPanNetObjectName(target.mObject, sizeof target.mObject, first);
        target.mMethod = mHelpers->GetPanParameter(first);
        break;
    case eIPCtlrCCAuxSendPan:
    case eIPCtlrCCFXSendPan:
    case eIPCtlrCCMatrixSendPan:
        mHelpers->GetSendPanNetObjectName(target.mObject, sizeof target.mObject, first, second);
        target.mMethod = mHelpers->GetSendPanParameter(first, second);
        break;
    case eIPCtlrCCGain:
    {
        if (first.mType != eChannelStripInput)
            return target;
        char name[cNameSize];
        // Channel numbers count from 0 while the object names count from 1, so input 0 looks for
        // number 1.
        std::snprintf(name, sizeof name, AnalogueInputProtocol::cLocalNamePattern, first.mNumber + 1);
        mHelpers->GetEngineNetObjectName(target.mObject, sizeof target.mObject, name);
        target.mMethod = cAnalogueGainMethod;
        target.mBidirectional = true;
        target.mFound = true;
        return target;
    }
    default:
        return target;
    }
    // Levels, sends and pans: both ways, with the channel's name and colour.
    if (target.mMethod == 0)
        return target;
    // Method 0 stands for no parameter, so only a target with a real method gets this far and
    // counts as found.
    target.mBidirectional = true;
    target.mNameAndColour = true;
    target.mFound = true;
    return target;
}

void cIPCtlrSoftContinuousController::ConfigureFromSetting(UBYTE remove)
{
    const UWORD meterParameter = mHelpers ? mHelpers->GetMeterParameter(mSetting.GetFirstChannel()) : 0;
    const sKnobTarget target = FindTarget(meterParameter);
    if (!target.mFound)
        return;
    // In NewSetting this runs on both passes; the second comes last, so the new setting's range is
    // the one that stays when both targets are found.
    if (mOwner)
        mOwner->SetContinuousControllerRange(mKnobIndex, mSetting.GetRangeMinimum(), mSetting.GetRangeMaximum(),
                                             mSetting.GetFlag());
    if (target.mObject[0] && target.mMethod != 0)
        CreateAssignmentsUtility(target.mObject, target.mMethod, mManagerName, mValueMethod, target.mBidirectional,
                                 remove, 1);
    // Only strips have screens: a lower knob of a six-strip controller has no
    // screen of its own to show its channel or meter on.
    const bool hasScreen = mOwner && mKnobIndex < mOwner->GetNumberOfStrips();
    if (target.mNameAndColour && hasScreen)
        LinkToChannelNameColourManager(remove);
    if (target.mMeter && hasScreen)
        LinkToMeteringPoint(meterParameter, remove);
}

void cIPCtlrSoftContinuousController::NewSetting(const cIPCtlrContinuousControllerSetting& setting)
{
    // Removal works out the old target again from mSetting, so it has to run before the new
    // setting is stored. In the other order it would try to remove links never made and leave the
    // old ones in place.
    ConfigureFromSetting(1);
    mSetting = setting;
    ConfigureFromSetting(0);
    mDirty = false;
}

// Both channels count, because either end of a send can depend on the configuration. For an input
// feeding a mono aux, the second channel makes this true, and the first makes
// InputConfigurationDependent true as well.
bool cIPCtlrSoftContinuousController::MixerConfigurationDependent() const
{
    return IPCtlrSoftKnobTables::IsMixerConfiguredType(mSetting.GetFirstChannel().mType) ||
           IPCtlrSoftKnobTables::IsMixerConfiguredType(mSetting.GetSecondChannel().mType);
}

bool cIPCtlrSoftContinuousController::InputConfigurationDependent() const
{
    return mSetting.GetFirstChannel().mType == eChannelStripInput;
}

void cIPCtlrSoftContinuousController::LinkToChannelNameColourManager(UBYTE remove)
{
    if (!mHelpers)
        return;
    const sChannelStripKey channel = mSetting.GetFirstChannel();
    const IPCtlrSoftKnobTables::sNameColourManager* manager =
        IPCtlrSoftKnobTables::FindNameColourManager(channel.mType);
    if (!manager)
        return;
    char object[cNameSize];
    mHelpers->GetEngineNetObjectName(object, sizeof object, NameColourProtocol::Name(manager->mManager));
    char screen[cNameSize];
    OwnScreenName(screen, sizeof screen);
    // The stereo IEM is the second monitor, whatever its number.
    const bool iem = channel.mType == eChannelStripStereoIEM;
    const UWORD nameMethod = NameColourProtocol::NameMethod(iem ? 1 : channel.mNumber);
    const UWORD colourMethod = NameColourProtocol::ColourMethod(manager->mManager, iem ? 1 : channel.mNumber);
    // Both links are one-way, from the engine to the screen, so the screen follows the channel's
    // name and colour without writing back.
    CreateAssignmentsUtility(object, nameMethod, screen, cScreenNameMethod, false, remove, 1);
    CreateAssignmentsUtility(object, colourMethod, screen, cScreenColourMethod, false, remove, 1);
}

// The meter comes through the owner's repeater rather than straight from the engine. Without an
// owner, a repeater name or a meter parameter there is nothing to link, and the knob works on
// without a meter.
void cIPCtlrSoftContinuousController::LinkToMeteringPoint(UWORD meterParameter, UBYTE remove)
{
    if (!mOwner || meterParameter == 0)
        return;
    const char* repeater = mOwner->GetMeteringRepeaterName();
    if (!repeater || !repeater[0])
        return;
    char screen[cNameSize];
    OwnScreenName(screen, sizeof screen);
    CreateAssignmentsUtility(repeater, meterParameter, screen, cScreenMeterMethod, false, remove, 0);
}
