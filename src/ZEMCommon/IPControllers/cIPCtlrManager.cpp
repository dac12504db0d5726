/*
 * Keeps one controller slot linked to its remote unit and serves the slot's parameters to other
 * network objects. ActionTick is the clock: with linking on and a host name stored it starts
 * connection attempts, and replies to the sequence's requests go through ProcessEvent, which takes
 * the next state from FSM and runs the step that sends the next request. Type, version, name and
 * network settings are read in that order, and a version difference can branch into a firmware
 * transfer. InitialiseValues is the common way back to the start. Settings kept per layer can be
 * packed only after SetupLayers. Outgoing messages share mOutMessage, so it is filled and sent in
 * one go.
 */
#include "ZEMCommon/IPControllers/cIPCtlrManager.h"

#include "Common/Qt/cFileLocations.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cEventLogger.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cNetworkLayer.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Identification/cYKBoxIdentificationBase.h"
#include "KVNet/QT/cNetworkConnection.h"
#include "KVNet/QT/cTestDottedIPAddress.h"
#include "ZEMCommon/IPControllers/cIPCtlrKnobSettings.h"
#include "ZEMCommon/IPControllers/cIPCtlrLCDScreenManager.h"
#include "ZEMCommon/IPControllers/cIPCtlrLayerData.h"
#include "ZEMCommon/IPControllers/cIPCtlrSoftContinuousController.h"
#include "ZEMCommon/SoftControls/cSoftControlFactory.h"
#include "ZEMCommon/SoftSettings/cSoftSettingFactory.h"
#include "ZEMCommon/SoftSettings/cSoftSetting.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHostAddress>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace IPCtlrManagerDetail
{
// Ties a catalogue model to the text used in object names. The model is held by reference, so an
// entry must refer to an object that lives as long as the table.
struct sModelSizes
{
    const IPControllerProtocol::sModel& mModel;
    const char* mPrefix;
};

// Indexed directly by eIPControllerManagerType in Sizes, so the order of the entries must follow
// the values of the enumerators.
constexpr sModelSizes cModels[] = {
    {IPControllerProtocol::cLumbra, "Lumbra -"},
    {IPControllerProtocol::cFennix, "Fennix -"},
};

// The type is compared with the two known values before it is used as an index; another value
// gives null, which callers have to test before they touch the model.
const sModelSizes* Sizes(eIPControllerManagerType type)
{
    if (type == eIPControllerLumbra || type == eIPControllerFennix)
        return &cModels[type];
    return nullptr;
}

constexpr UWORD cBrightnessTable[cIPCtlrManagerBase::cMaxBrightnessLevel + 1] = {0, 256, 512, 768, 1024};
constexpr const char* cIdentityObjectName = "IP Controller Identity";
// The longest firmware-version text read from its file.
constexpr qint64 cMaxVersionFileSize = 4096;
} // namespace IPCtlrManagerDetail

using namespace IPCtlrManagerDetail;

// clang-format off
const cIPCtlrManagerBase::sFSMEntry cIPCtlrManagerBase::FSM[cNumberOfSequenceStates][2] = {
    /* 0 finding the identity object */ {{1, eActionStoreIdAndFindUnitType}, {0, eActionBecomeNotConnected}},
    /* 1 reading the unit type */       {{2, eActionStoreUnitTypeAndFindVersion}, {1, eActionNone}},
    /* 2 reading the version */         {{3, eActionStoreVersion}, {2, eActionNone}},
    /* 3 reading the unit name */       {{4, eActionStoreUnitNameAndFindNetworkSettings}, {3, eActionNone}},
    /* 4 reading network settings */    {{5, eActionStoreNetworkSettingsAndLink}, {4, eActionNone}},
    /* 5 linked */                      {{5, eActionError}, {5, eActionError}},
    /* 6 sending firmware */            {{6, eActionSendFirmwareData}, {5, eActionError}},
};
// clang-format on

cIPCtlrManagerBase::cIPCtlrManagerBase(const char* name, const char* ownerPrefix, eIPControllerManagerType type,
                                       UWORD slotIndex, cNonVolatileStorageManager& storage)
    : cNetObject(name, GetNumOfParameters(type), true, false)
    , mStorage(storage)
    , mType(type)
    , mSlotIndex(slotIndex)
{
    // Null for an unknown type. The counts then stay at their initial values and the dynamic
    // ranges are not set up, but storage is still taken below.
    const sModelSizes* sizes = Sizes(type);
    if (sizes)
    {
        mNumberOfSwitches = sizes->mModel.mSwitches;
        // The LED count comes from the switch count: one LED belongs to one switch, and both
        // settings ranges are split into layers by the same number.
        mNumberOfLEDs = sizes->mModel.mSwitches;
        mNumberOfKnobs = sizes->mModel.mKnobs;
        mNumberOfStrips = sizes->mModel.mStrips;
        mNumberOfMultiKnobSwitches = sizes->mModel.mMultiKnobSwitches;
        mLCDViewSwitchIndex = sizes->mModel.mLCDViewSwitch;
        // Slots count from 0 in code and from 1 in names: owner prefix "Desk", a Lumbra and slot
        // index 0 give "Desk Lumbra - 1". Without an owner prefix the text starts with a blank.
        std::snprintf(mNamePrefix, sizeof(mNamePrefix), "%s %s %d", ownerPrefix ? ownerPrefix : "", sizes->mPrefix,
                      slotIndex + 1);
    }
    else
    {
        KV_ERR("Unknown IP Type");
        KV_ERR("Unknown Manager Type");
    }
    TakeStorage();

    // The dynamic ranges follow the fixed parameters, as the catalogue lays them out.
    if (sizes)
    {
        // The first index and the count both come from the same model, so the ranges used to
        // dispatch and pack messages agree with the parameter total that GetNumOfParameters gave
        // the base class.
        const auto range = [sizes](sDynamicRange& target, IPControllerProtocol::eRange which) {
            target.mFirst = IPControllerProtocol::First(sizes->mModel, which);
            target.mCount = IPControllerProtocol::Count(sizes->mModel, which);
        };
        range(mSwitchStates, IPControllerProtocol::eSwitchStates);
        range(mLEDStates, IPControllerProtocol::eLEDStates);
        range(mSwitchSettings, IPControllerProtocol::eSwitchSettings);
        range(mLEDSettings, IPControllerProtocol::eLEDSettings);
        range(mMultiKnobSwitches, IPControllerProtocol::eMultiKnobSwitches);
        range(mKnobValues, IPControllerProtocol::eKnobValues);
        range(mKnobRanges, IPControllerProtocol::eKnobRanges);
        range(mKnobSettings, IPControllerProtocol::eKnobSettings);
    }

    // From here on the per-item vectors are as long as the counts taken from the model.
    // PackParameter indexes the LED colours and knob values by offset into their range without a
    // further check, so the vector sizes and the range counts must stay equal.
    mLEDColours.assign(mNumberOfLEDs, eRGBLEDOff);
    mKnobLastValues.assign(mNumberOfKnobs, 0);
    mSwitchControls.resize(mNumberOfSwitches);
    mLEDControls.resize(mNumberOfLEDs);
    mKnobs.resize(mNumberOfKnobs);
    mSwitchUsable.assign(mNumberOfSwitches, 0);
    mLEDUsable.assign(mNumberOfLEDs, 0);
    mKnobUsable.assign(mNumberOfKnobs, 0);
    mSwitchDirty.assign(mNumberOfSwitches, 0);
    mLEDDirty.assign(mNumberOfLEDs, 0);
    mKnobDirty.assign(mNumberOfKnobs, 0);
    // One screen manager for each strip, named with a strip number that starts at 1: strip 0 gets
    // number 1. It is handed this manager, so the screens must not outlive it.
    for (UWORD strip = 0; strip < mNumberOfStrips; ++strip)
    {
        char screenName[160];
        cIPCtlrSoftContinuousController::GetLCDScreenManagerName(screenName, sizeof(screenName), mNamePrefix,
                                                                 strip + 1);
        mScreens.push_back(std::make_unique<cIPCtlrLCDScreenManager>(screenName, this));
    }
}

cIPCtlrManagerBase::~cIPCtlrManagerBase()
{
    // Done first, while the members are still intact, because after the destructor body the
    // vectors, layers and screens that the message handlers use are gone.
    Unregister();
    ReleaseSoftControlTools();
    // A reachability test may still be pending when the slot goes away. With no test the pointer
    // is null and delete does nothing.
    delete mDottedTest;
}

// Called from the constructor's initialiser list, before the manager's own members exist, so it
// works from the type argument alone and must not read member counts.
UWORD cIPCtlrManagerBase::GetNumOfParameters(eIPControllerManagerType type)
{
    if (const sModelSizes* sizes = Sizes(type))
        return IPControllerProtocol::NumberOfParameters(sizes->mModel);
    KV_ERR("Unknown Manager Type");
    return 0;
}

void cIPCtlrManagerBase::TakeStorage()
{
    // The two sentinels are the first and the last piece requested and bracket the fields between
    // them. A new field belongs between them and needs a default in the branch below.
    mBBStartSentinel = static_cast<UWORD*>(mStorage.AllocateBBSRAM(sizeof(UWORD)));
    mBBNumberOfLayers = static_cast<UBYTE*>(mStorage.AllocateBBSRAM(1));
    mBBDefaultMixType = static_cast<UBYTE*>(mStorage.AllocateBBSRAM(1));
    mBBDefaultMixNumber = static_cast<UBYTE*>(mStorage.AllocateBBSRAM(1));
    mBBHostName = static_cast<char*>(mStorage.AllocateBBSRAM(cNameLength + 1));
    mBBBrightnessLevel = static_cast<UWORD*>(mStorage.AllocateBBSRAM(sizeof(UWORD)));
    mBBEndSentinel = static_cast<UWORD*>(mStorage.AllocateBBSRAM(sizeof(UWORD)));

    // A mismatch means the block does not hold this layout, so the sentinels and all fields are
    // set afresh: one layer, no default mix channel, an empty host name and the default
    // brightness. The empty name also keeps ActionTick from trying to connect.
    if (!mStorage.AreSentinelsCorrect(mBBStartSentinel, cStartSentinel, mBBEndSentinel, cEndSentinel,
                                      "IP Controller Manager"))
    {
        *mBBStartSentinel = cStartSentinel;
        *mBBEndSentinel = cEndSentinel;
        *mBBNumberOfLayers = 1;
        *mBBDefaultMixType = eChannelStripNone;
        *mBBDefaultMixNumber = 0;
        std::memset(mBBHostName, 0, cNameLength + 1);
        *mBBBrightnessLevel = cDefaultBrightnessLevel;
        mStatusChanged = true;
        return;
    }
    // A stored block is checked as a message would be: what cannot be is
    // replaced by its default, the rest is kept.
    mBBHostName[cNameLength] = '\0';
    // Valid counts run from 1 to cNumberOfLayers. A stored 0 would leave no layer to show and
    // becomes 1, as does a number above the limit; the host name and the mix channel are kept.
    if (*mBBNumberOfLayers < 1 || *mBBNumberOfLayers > cNumberOfLayers)
    {
        KV_ERR("%s - stored number of layers %d refused", GetName(), *mBBNumberOfLayers);
        *mBBNumberOfLayers = 1;
    }
    // The level is unsigned, so the upper limit is the only one to test.
    if (*mBBBrightnessLevel > cMaxBrightnessLevel)
    {
        KV_ERR("%s - stored brightness level %d refused", GetName(), *mBBBrightnessLevel);
        *mBBBrightnessLevel = cDefaultBrightnessLevel;
    }
}

void cIPCtlrManagerBase::SetupLayers(cSoftControlAssignmentHelpers* helpers, const cSoftSettingFactoryBase& factory)
{
    // Helpers and factory are kept as plain pointers and handed on to the layers, so the caller
    // has to keep both alive for as long as this manager.
    mHelpers = helpers;
    mSoftSettingFactory = &factory;
    // The layers are built from index 0 upwards and are all given the same storage manager. Before
    // this has run GetLayer answers null and the layer-backed parameters are not offered to new
    // objects.
    for (auto& layer : mLayers)
        layer = std::make_unique<cIPCtlrLayerData>(mNumberOfSwitches, mNumberOfLEDs, mNumberOfKnobs, mStorage, helpers,
                                                   factory, mLCDViewSwitchIndex);
}

const cIPCtlrLayerData* cIPCtlrManagerBase::GetLayer(int layer) const
{
    // Null stands both for a layer number out of range and for a layer that SetupLayers has not
    // built yet, so callers need one test for the two cases.
    return layer >= 0 && layer < cNumberOfLayers ? mLayers[layer].get() : nullptr;
}

sChannelStripKey cIPCtlrManagerBase::GetDefaultMixChannel() const
{
    return sChannelStripKey(static_cast<eChannelStripType>(*mBBDefaultMixType), *mBBDefaultMixNumber);
}

eRGBLEDColours cIPCtlrManagerBase::GetLEDState(UWORD index) const
{
    // An index past the last LED reads as off and not as an error.
    return index < mLEDColours.size() ? static_cast<eRGBLEDColours>(mLEDColours[index]) : eRGBLEDOff;
}

UWORD cIPCtlrManagerBase::BrightnessWord(UBYTE level)
{
    // The clamp keeps the index inside the table, which has one entry more than the highest level:
    // level 3 gives 768, and a level above the maximum gives the last entry.
    return cBrightnessTable[std::min<UBYTE>(level, cMaxBrightnessLevel)];
}

bool cIPCtlrManagerBase::IsStringADottedIPAddress(const char* text)
{
    // Requiring three dots turns away host names and shortened numeric forms before the address is
    // parsed. Callers use the answer to decide whether the slot is bound to a number or to a name.
    if (!text || std::count(text, text + std::strlen(text), '.') != 3)
        return false;
    QHostAddress address;
    return address.setAddress(QString::fromLatin1(text)) && address.protocol() == QAbstractSocket::IPv4Protocol;
}

bool cIPCtlrManagerBase::IsValidFirmwareVersion(const QString& text)
{
    static const QRegularExpression rule(QStringLiteral("^[0-9]{1,5}(\\.[0-9]{1,5}){0,3}$"));
    return rule.match(text).hasMatch();
}

int cIPCtlrManagerBase::CompareFirmwareVersions(const QString& a, const QString& b)
{
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    // Groups are compared as numbers from the left, and a missing group counts as 0. "1.10" is
    // newer than "1.9" because 10 > 9, where a text comparison would say the opposite. The result
    // is -1, 0 or 1 for a older, equal or newer than b.
    for (int i = 0; i < std::max(left.size(), right.size()); ++i)
    {
        const int l = i < left.size() ? left[i].toInt() : 0;
        const int r = i < right.size() ? right[i].toInt() : 0;
        if (l != r)
            return l < r ? -1 : 1;
    }
    return 0;
}

// ---- messages ----

void cIPCtlrManagerBase::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case PARAMETER_BASE + eParamLCDView:
        if (!RequirePayload(message, 1, "LCD view"))
            return;
        LCDViewSwitchPressed(message);
        InformOtherObjects(message);
        return;
    case PARAMETER_BASE + eParamBrightnessSwitch:
        if (RequirePayload(message, 1, "Brightness switch"))
            BrightnessSwitchPressed(message.GetDataBufferUBYTE(0) != 0);
        return;
    case PARAMETER_BASE + eParamHostName:
        HostNameMessage(message);
        return;
    case PARAMETER_BASE + eParamConnectionState:
        // While this slot does its own linking it is the source of its connection state, and a
        // message from outside must not overwrite it. A slot that does not link mirrors what it is
        // told, and the error state below works the same way.
        if (mLocalDeviceLinking || !RequirePayload(message, 1, "Connection state"))
            return;
        // Checked before the cast so that a byte above eIPConnected cannot become a connection
        // state.
        if (message.GetDataBufferUBYTE(0) > eIPConnected)
        {
            KV_ERR("%s - connection state %d refused", GetName(), message.GetDataBufferUBYTE(0));
            return;
        }
        mConnectionState = static_cast<eIPConnectionState>(message.GetDataBufferUBYTE(0));
        mStatusChanged = true;
        InformOtherObjects(message);
        return;
    case PARAMETER_BASE + eParamErrorState:
        if (mLocalDeviceLinking || !RequirePayload(message, 1, "Error state"))
            return;
        mErrorState = message.GetDataBufferUBYTE(0) != 0;
        mStatusChanged = true;
        InformOtherObjects(message);
        return;
    case PARAMETER_BASE + eParamUnitName:
    {
        // A unit name can rename the controller and become the slot's host
        // name, so it is taken from the same senders as the host name.
        if (!MayChangeUnitSettings(message, "unit name"))
            return;
        if (!message.HasStringAt(0))
        {
            KV_ERR("%s - unit name without a terminated text refused", GetName());
            return;
        }
        char name[cNameLength + 1] = {};
        ReadText(message, name, cNameLength);
        // A linking slot passes the name on to the unit, and SetUnitName informs the others
        // itself. A slot that does not link only keeps its copy and passes the message along.
        if (mLocalDeviceLinking)
        {
            SetUnitName(name);
            return;
        }
        StoreText(mUnitName, cNameLength, name);
        mStatusChanged = true;
        InformOtherObjects(message);
        return;
    }
    case PARAMETER_BASE + eParamNetworkSettings:
    {
        if (!MayChangeUnitSettings(message, "network settings"))
            return;
        // The record is 13 bytes: the DHCP flag, then address, mask and gateway of four bytes
        // each. The values stay in locals until Complete has accepted the message, so a short
        // record changes nothing.
        cKVNetReader reader(message);
        const bool dhcp = reader.Byte() != 0;
        const ULONG address = reader.Long();
        const ULONG mask = reader.Long();
        const ULONG gateway = reader.Long();
        if (!reader.Complete("Network settings"))
            return;
        if (mLocalDeviceLinking)
        {
            SetNetworkSettings(dhcp, address, mask, gateway);
            return;
        }
        mDHCP = dhcp;
        mIPAddress = address;
        mMask = mask;
        mGateway = gateway;
        InformOtherObjects(message);
        return;
    }
    case PARAMETER_BASE + eParamNumberOfLayers:
        if (!RequirePayload(message, 1, "Number of layers"))
            return;
        SetNumberOfLayers(message.GetDataBufferUBYTE(0));
        InformOtherObjects(message);
        return;
    case PARAMETER_BASE + eParamDefaultMixChannel:
    {
        if (!RequirePayload(message, 2, "Default mix channel"))
            return;
        cKVNetReader in(message);
        // Read into a local first because the order in which function arguments are evaluated is
        // not fixed; with two reads in one call the type and the number could change places.
        const UBYTE type = in.Byte();
        SetDefaultMixChannel(type, in.Byte());
        InformOtherObjects(message);
        return;
    }
    case PARAMETER_BASE + eParamCurrentLayer:
        if (RequirePayload(message, 1, "Current layer"))
            LayerChanged(message);
        return;
    case M_REPLY_OK:
    case M_REPLY_FAIL:
        // State 5 is the resting state after the sequence, so a reply arriving now answers some
        // other request and belongs to the base class. In the other states it must come from the
        // expected sender before it may move the sequence.
        if (mSequenceState == 5)
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        if (!ReplyIsFromExpectedSender(message))
            return;
        ProcessEvent(message.mMethod == M_REPLY_OK ? eEventReplyOK : eEventReplyFail, message);
        return;
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallFiltered)
            SetStatus(message);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateCurrentStore(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        SetTrackingChanges(message);
        return;
    default:
        break;
    }
    // Numbers beyond the fixed parameters are offered to the model's dynamic ranges first. What
    // they do not take, and the methods not listed above, goes to the base class.
    if (message.mMethod >= PARAMETER_BASE + eNumberOfFixedParameters && DynamicRangeMessage(message))
        return;
    cNetObject::EntrypointMessage(message);
}

void cIPCtlrManagerBase::HostNameMessage(cKVNetMessage& message)
{
    // The slot's controller is chosen here or by the unit we are linked to;
    // nobody else may point it at another host.
    if (!MayChangeUnitSettings(message, "host name"))
        return;
    if (!message.HasStringAt(0))
    {
        KV_ERR("%s - host name without a terminated text refused", GetName());
        return;
    }
    char name[cNameLength + 1] = {};
    ReadText(message, name, cNameLength);
    // Sending the name already stored does not break a running link; it is still passed on to the
    // other objects below.
    if (std::strcmp(name, mBBHostName) != 0)
    {
        StoreText(mBBHostName, cNameLength, name);
        mStatusChanged = true;
        if (mLocalDeviceLinking)
        {
            // The restart has to go first: it needs the connected state and the unit's connection
            // and handle, which InitialiseValues clears. The new name is then picked up by the
            // next attempt.
            RestartUnit();
            InitialiseValues();
        }
    }
    InformOtherObjects(message);
}

bool cIPCtlrManagerBase::MayChangeUnitSettings(const cKVNetMessage& message, const char* what) const
{
    return cYKBoxIdentificationBase::MayChangeSettings(message, GetName(), std::string(what) + " change");
}

bool cIPCtlrManagerBase::ReplyIsFromExpectedSender(const cKVNetMessage& message) const
{
    // The find request goes to the local router, so in state 0 the reply must come from it; the
    // unit's connection and handle are still unknown then. From state 1 on both must match what
    // StoreId noted, which drops late replies from an earlier unit.
    if (mSequenceState == 0)
    {
        if (message.mSource == KVNet::cRouterHandle)
            return true;
    }
    else if (message.mConnectionId == mUnitConnectionId && message.mSource == mUnitHandle)
    {
        return true;
    }
    KV_ERR("%s - reply %d from connection %d handle %d dropped in sequence state %d", GetName(), message.mMethod,
           message.mConnectionId, message.mSource, mSequenceState);
    return false;
}

void cIPCtlrManagerBase::ProcessEvent(eEventType event, cKVNetMessage& message)
{
    if (mSequenceState >= cNumberOfSequenceStates)
    {
        KV_ERR("Invalid sequence state %d", mSequenceState);
        return;
    }
    // Column 0 is the OK reply, column 1 the failure. A failure in states 1 to 4 keeps the state
    // and sends nothing, which leaves the way on to the timers in ActionTick.
    const sFSMEntry entry = FSM[mSequenceState][event == eEventReplyOK ? 0 : 1];
    // Set before the action runs, because an action may overrule it. An OK in state 1 moves to 2,
    // but StoreUnitType puts 1 back when the payload is unusable, and StoreVersion replaces 3 by 5
    // or 6.
    mSequenceState = entry.mNextState;
    // An accepted reply, good or bad, restarts the count of silent ticks.
    mTicksWithoutAnswer = 0;
    switch (entry.mAction)
    {
    case eActionNone:
        break;
    case eActionStoreIdAndFindUnitType:
        StoreId(message);
        break;
    case eActionBecomeNotConnected:
        SetConnectionStateAndInform(eIPNotConnected);
        break;
    case eActionStoreUnitTypeAndFindVersion:
        StoreUnitType(message);
        break;
    case eActionStoreVersion:
        StoreVersion(message);
        break;
    case eActionStoreUnitNameAndFindNetworkSettings:
        ReadText(message, mUnitName, cNameLength);
        mStatusChanged = true;
        InformParameter(eParamUnitName);
        FindNetworkSettings();
        break;
    case eActionStoreNetworkSettingsAndLink:
        StoreNetworkSettings(message);
        break;
    case eActionSendFirmwareData:
        SendFirmwareData();
        break;
    case eActionError:
        KV_ERR("ACTION_ERROR");
        // A failed update must not leave the file open and the slot stuck
        // in the updating state: start over after the retry countdown.
        if (mFirmwareOpen)
            InitialiseValues();
        break;
    default:
        KV_ERR("Unhandled eActionType - , %d", entry.mAction);
        break;
    }
}

void cIPCtlrManagerBase::StoreId(cKVNetMessage& message)
{
    if (!RequirePayload(message, 2, "Identity handle"))
    {
        // ProcessEvent has already moved on to 1. Back in state 0 the slot waits for the next
        // attempt, which sends the find request again.
        mSequenceState = 0;
        return;
    }
    // The connection is taken from the reply itself and the handle from its payload. Together they
    // address the requests that follow and identify their replies, so both must be stored before
    // the type is asked for.
    mUnitConnectionId = message.mConnectionId;
    mUnitHandle = message.GetDataBufferUWORD(0);
    FindUnitType();
}

void cIPCtlrManagerBase::FindUnitType()
{
    SendToUnit(eUnitReadType);
}

void cIPCtlrManagerBase::StoreUnitType(cKVNetMessage& message)
{
    if (!RequirePayload(message, 1, "Unit type"))
    {
        mSequenceState = 1;
        return;
    }
    mUnitType = message.GetDataBufferUBYTE(0);
    // The unit must match the kind this slot was created for: 1 and 3 go with Lumbra, 2 and 4 with
    // Fennix. A Fennix slot that finds a unit of type 3 is refused.
    const bool accepted = mType == eIPControllerLumbra   ? (mUnitType == 1 || mUnitType == 3)
                          : mType == eIPControllerFennix ? (mUnitType == 2 || mUnitType == 4)
                                                         : false;
    if (!accepted)
    {
        // The error flag is what holds the slot here: ActionTick makes no new attempt while it is
        // set, so an unsuitable unit is not asked again and again.
        SetErrorStateAndInform(true);
        ReportExplicitError("Invalid IP Controller");
        return;
    }
    FindVersion();
}

void cIPCtlrManagerBase::FindVersion()
{
    SendToUnit(eUnitReadVersion);
}

void cIPCtlrManagerBase::StoreVersion(cKVNetMessage& message)
{
    ReadText(message, mVersion, cVersionLength);
    // Types 1 and 2 go straight to the name; the comparison with a firmware file below concerns
    // types 3 and 4.
    if (mUnitType == 1 || mUnitType == 2)
    {
        FindUnitName();
        return;
    }
    QString versionPath;
    if (mUnitType == 3)
        versionPath = cFileLocations::LumbraFirmwareVersionPath();
    else if (mUnitType == 4)
        versionPath = cFileLocations::FennixFirmwareVersionPath();
    else
    {
        KV_ERR("Invalid unit type for checking firmware version");
        return;
    }
    QFile versionFile(versionPath);
    if (!versionFile.open(QIODevice::ReadOnly))
    {
        KV_ERR("Could not open Firmware Version file %s. Connection will not be completed.", qPrintable(versionPath));
        SetErrorStateAndInform(true);
        // ProcessEvent left the state at 3, where ActionTick counts silent ticks and would start
        // over, clearing the error just reported. State 5 is outside that count, so the error
        // stands until something resets the slot.
        mSequenceState = 5;
        return;
    }
    QByteArray bytes = versionFile.read(cMaxVersionFileSize);
    versionFile.close();
    // Text after a zero byte is cut off, and simplified() then removes line ends and surrounding
    // blanks, so a file holding "1.2.5" and a newline compares equal to the unit's "1.2.5".
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    const QString fileVersion = QString::fromLatin1(bytes).simplified();
    const QString unitVersion = QString::fromLatin1(mVersion);
    const bool wellFormed = IsValidFirmwareVersion(fileVersion) && IsValidFirmwareVersion(unitVersion);
    // The same text, or the same version written otherwise ("1.2.5.0" and
    // "1.2.5"): the unit is current.
    if (fileVersion == unitVersion || (wellFormed && CompareFirmwareVersions(fileVersion, unitVersion) == 0))
    {
        // Set before the name is asked for, because SetUnitName, SetNetworkSettings and
        // RestartUnit send to the unit only in the connected state.
        SetConnectionStateAndInform(eIPConnected);
        FindUnitName();
        return;
    }

    // Only a well-formed, newer firmware goes on the unit by itself; an
    // older one waits for the user's consent.
    char text[96];
    // Reached only when the texts differ. Identical texts counted as current above even if neither
    // is a proper version, so a refusal here means that newer and older cannot be told apart.
    if (!wellFormed)
    {
        KV_ERR("%s - firmware version \"%s\" or unit version \"%s\" is not a version: no update", GetName(),
               qPrintable(fileVersion), mVersion);
        std::snprintf(text, sizeof(text), "IP Controller firmware version not valid - %s", qPrintable(fileVersion));
        ReportExplicitError(text);
        SetErrorStateAndInform(true);
        mSequenceState = 5;
        return;
    }
    // With 1.2.0 in the file and 1.3.0 on the unit the comparison gives -1 and the sequence stops
    // here. ConfirmOlderFirmwareUpdate sets the flag and starts over, and the second pass gets
    // beyond this point.
    if (CompareFirmwareVersions(fileVersion, unitVersion) < 0 && !mOlderFirmwareConfirmed)
    {
        KV_ERR("%s - firmware %s is older than the unit's %s: waiting for confirmation", GetName(),
               qPrintable(fileVersion), mVersion);
        std::snprintf(text, sizeof(text), "IP Controller firmware %s is older than %s - confirm to update",
                      qPrintable(fileVersion), mVersion);
        ReportExplicitError(text);
        SetErrorStateAndInform(true);
        mSequenceState = 5;
        return;
    }
    // The consent is used up by this one update; a later downgrade has to be confirmed again.
    mOlderFirmwareConfirmed = false;
    std::snprintf(text, sizeof(text), "Updating IP Controller Firmware to - %s", qPrintable(fileVersion));
    cEventLogger::Report(EventLogger::eEvent, text);
    if (!OpenFirmwareBinaryFile())
    {
        KV_ERR("Could not open Firmware Binary file. Connection will not be completed.");
        return;
    }
    // In this state the retry in ActionTick is out of play, since it looks for not connected or
    // connecting. A transfer is guarded by the stall count instead.
    SetConnectionStateAndInform(eIPUpdatingFirmware);
    SendFirmwareHeader();
    // The unit expects the header in any case; no block goes unless the file
    // is the one its digest names.
    if (!FirmwareDigestMatches())
    {
        KV_ERR("%s - firmware file does not match its digest: update refused", GetName());
        ReportExplicitError("IP Controller firmware refused - digest missing or wrong");
        CloseFirmware();
        // Back to connecting so that the slot no longer shows an update, with the error flag set
        // right after it to hold off further attempts. State 5 leaves the unit's reply to the
        // header to the base class, so it cannot set off a block.
        SetConnectionStateAndInform(eIPConnecting);
        SetErrorStateAndInform(true);
        mSequenceState = 5;
        return;
    }
    // The header is already on its way, and its OK reply, handled in state 6, sends the first
    // block. From then on the reply to one block sends the next.
    mSequenceState = 6;
}

bool cIPCtlrManagerBase::OpenFirmwareBinaryFile()
{
    // StoreVersion lets only types 3 and 4 come this far, so whatever is not 3 is 4.
    const QString path = mUnitType == 3 ? cFileLocations::LumbraFirmwarePath() : cFileLocations::FennixFirmwarePath();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Tested before reading, so an oversized file is not loaded. A file of exactly the maximum
    // size is accepted.
    if (file.size() > cMaxFirmwareSize)
    {
        KV_ERR("Firmware file %s of %lld bytes is too large", qPrintable(path), static_cast<long long>(file.size()));
        return false;
    }
    // Read once: what was checked is what is sent.
    mFirmware = file.readAll();
    mFirmwareOpen = true;
    mFirmwarePosition = 0;
    mTicksWithoutAnswer = 0;
    return true;
}

bool cIPCtlrManagerBase::FirmwareDigestMatches() const
{
    const QString path =
        (mUnitType == 3 ? cFileLocations::LumbraFirmwarePath() : cFileLocations::FennixFirmwarePath()) +
        QStringLiteral(".sha256");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        KV_ERR("Firmware digest file %s missing", qPrintable(path));
        return false;
    }
    // The first word of the file is the digest, so a file name may follow it. Reading stops at 512
    // bytes, ample for the 64 hex digits of a SHA-256.
    const QList<QByteArray> words = file.read(512).simplified().split(' ');
    const QByteArray expected = words.isEmpty() ? QByteArray() : words.first().toLower();
    // The hash is taken over the bytes held in memory, the same ones SendFirmwareData cuts into
    // blocks. The expected digits were lowered because toHex writes lower case; an empty digest
    // file fails on the size.
    const QByteArray actual = QCryptographicHash::hash(mFirmware, QCryptographicHash::Sha256).toHex();
    return expected.size() == actual.size() && expected == actual;
}

void cIPCtlrManagerBase::SendFirmwareHeader()
{
    // The checksum is the plain sum of the file's bytes. The cast matters where char is signed: a
    // byte of 0xFF would otherwise take 1 away instead of adding 255.
    ULONG checksum = 0;
    for (const char byte : mFirmware)
        checksum += static_cast<UBYTE>(byte);
    UBYTE header[8];
    const ULONG size = static_cast<ULONG>(mFirmware.size());
    // Both numbers go out with the high byte first, checksum in bytes 0 to 3 and size in 4 to 7. A
    // size of 0x00012345 is sent as 00 01 23 45.
    for (int i = 0; i < 4; ++i)
    {
        header[i] = static_cast<UBYTE>(checksum >> (24 - 8 * i));
        header[4 + i] = static_cast<UBYTE>(size >> (24 - 8 * i));
    }
    SendToUnit(eUnitFirmwareHeader, header, sizeof(header));
}

void cIPCtlrManagerBase::SendFirmwareData()
{
    // An OK reply can still arrive in state 6 after the file has been closed; there is nothing
    // left to send then.
    if (!mFirmwareOpen)
        return;
    // A file of two and a half blocks takes three messages: two full ones and a half. The reply to
    // the third finds 0 remaining and ends the transfer, so the end is reached only once the unit
    // has acknowledged the last block.
    const int remaining = mFirmware.size() - mFirmwarePosition;
    if (remaining <= 0)
    {
        CloseFirmware();
        if (mLocalDeviceLinking)
        {
            RestartUnit();
            InitialiseValues();
        }
        return;
    }
    const UWORD length = static_cast<UWORD>(std::min<int>(cFirmwareBlockSize, remaining));
    SendToUnit(eUnitFirmwareData, reinterpret_cast<const UBYTE*>(mFirmware.constData()) + mFirmwarePosition, length);
    mFirmwarePosition += length;
    mTicksWithoutAnswer = 0;
}

// Ends a transfer whether it finished, failed or was refused, and is harmless when none is open.
// The position and the stall count go back to 0 with it, so nothing carries over to the next file.
void cIPCtlrManagerBase::CloseFirmware()
{
    mFirmwareOpen = false;
    mFirmware.clear();
    mFirmwarePosition = 0;
    mTicksWithoutAnswer = 0;
}

void cIPCtlrManagerBase::FindUnitName()
{
    SendToUnit(eUnitReadName);
}

void cIPCtlrManagerBase::FindNetworkSettings()
{
    SendToUnit(eUnitReadNetworkSettings);
}

void cIPCtlrManagerBase::StoreNetworkSettings(cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const bool dhcp = reader.Byte() != 0;
    const ULONG address = reader.Long();
    const ULONG mask = reader.Long();
    const ULONG gateway = reader.Long();
    if (!reader.Complete("Unit network settings"))
    {
        // Stays on the step that is still unanswered. If no usable reply follows, the silent-tick
        // count in ActionTick starts the sequence over.
        mSequenceState = 4;
        return;
    }
    SetAndInformNetworkSettings(dhcp, address, mask, gateway);
    CreateAssignments(false);
}

// ---- connection ----

void cIPCtlrManagerBase::ActionTick()
{
    // The increment stands behind the open test, so ticks count only during a transfer. Sending a
    // block and receiving a reply set the count back to 0, which makes this a limit on one silence
    // and not on the whole update.
    if (mFirmwareOpen && ++mTicksWithoutAnswer >= cFirmwareStallTicks)
    {
        KV_ERR("%s - firmware update stopped answering: abandoned", GetName());
        ReportExplicitError("IP Controller firmware update stopped answering");
        InitialiseValues();
    }
    // After a version match the slot is connected and the retry below no
    // longer starts the sequence over: a unit that does not answer its name
    // or network-settings request is given up after as long, and tried again.
    if (mLocalDeviceLinking && (mSequenceState == 3 || mSequenceState == 4) && ++mTicksWithoutAnswer >= cRetryTicks)
    {
        KV_ERR("%s - no answer to the %s request: starting over", GetName(),
               mSequenceState == 3 ? "unit name" : "network settings");
        InitialiseValues();
    }
    if (mLocalDeviceLinking && (mConnectionState == eIPNotConnected || mConnectionState == eIPConnecting) &&
        mBBHostName[0] != '\0')
    {
        // The countdown spaces the attempts. From 3 it takes three ticks to reach 0, and the
        // fourth tick makes the attempt. After a reset the first attempt waits as long. These
        // ticks return before ControlTick.
        if (mRetryCountdown > 0)
        {
            --mRetryCountdown;
            return;
        }
        // An error needs someone to act: until InitialiseValues clears the flag, no attempt is
        // made and the countdown stays at 0.
        if (mErrorState)
            return;
        if (mConnectionState != eIPConnecting)
            SetConnectionStateAndInform(eIPConnecting);
        AttemptToConnectToUnit();
        mRetryCountdown = cRetryTicks;
        return;
    }
    // Reached when the retry above does not apply: the slot is connected or updating, does not
    // link, or has no host name.
    ControlTick();
}

void cIPCtlrManagerBase::AttemptToConnectToUnit()
{
    // Every attempt starts the sequence over, so an answer to an earlier
    // attempt's request is never taken for a later step.
    mSequenceState = 0;
    mUnitConnectionId = KVNet::cNoConnection;
    mUnitHandle = KVNet::cNoHandle;
    // A host name goes to the router at once. A numeric address is first tested for reachability,
    // and the find request waits for the result.
    if (!IsStringADottedIPAddress(mBBHostName))
    {
        SendFindRequest();
        return;
    }
    // The test runs across several attempts: the first one starts it and returns, a later one
    // collects the result. An attempt in between finds it unfinished and leaves it alone.
    if (!mDottedTest)
    {
        const cNetworkConnection* transport = cNetworkConnection::Published();
        mDottedTest = new cTestDottedIPAddress(mBBHostName, nullptr,
                                               transport ? transport->GetKVNetPort() : KVNetTransport::cTCPPort);
        return;
    }
    if (!mDottedTest->IsDone())
        return;
    const bool reachable = mDottedTest->IsReachable();
    // The test is used once, whatever its result. If the address was not reachable, the null
    // pointer makes the next attempt start a new test.
    delete mDottedTest;
    mDottedTest = nullptr;
    if (reachable)
        SendFindRequest();
}

bool cIPCtlrManagerBase::IsReachabilityTestFinished() const
{
    return mDottedTest && mDottedTest->IsDone();
}

void cIPCtlrManagerBase::ConnectToUnit()
{
    SendFindRequest();
}

void cIPCtlrManagerBase::SendFindRequest()
{
    // The path is the host name, a slash and the identity object's name, so host "stage" gives
    // "stage/IP Controller Identity". The 64 extra bytes hold the slash, the 22 characters of that
    // name and the terminator.
    char path[cNameLength + 64];
    std::snprintf(path, sizeof(path), "%s/%s", mBBHostName, cIdentityObjectName);
    mOutMessage.mConnectionId = KVNet::cLocalConnection;
    mOutMessage.mDestination = KVNet::cRouterHandle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = M_REG_FIND_OBJECT;
    mOutMessage.SetLength(static_cast<UWORD>(std::strlen(path) + 1));
    mOutMessage.SetDataBufferString(0, path);
    SyscallSendMessage(mOutMessage);
}

void cIPCtlrManagerBase::SendToUnit(UWORD method, const UBYTE* payload, UWORD length)
{
    // Addressed with the connection and handle from StoreId, so it may be called only after the
    // identity object has been found and before InitialiseValues forgets them.
    mOutMessage.mConnectionId = mUnitConnectionId;
    mOutMessage.mDestination = mUnitHandle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = method;
    mOutMessage.SetLength(length);
    // Requests without a payload have length 0 and may pass a null pointer, which must not reach
    // memcpy.
    if (length > 0)
        std::memcpy(mOutMessage.Data(), payload, length);
    SyscallSendMessage(mOutMessage);
}

void cIPCtlrManagerBase::RestartUnit()
{
    // Without a connected unit nothing is sent, so callers need not test first. They must call it
    // before InitialiseValues, though, which ends the connected state.
    if (mConnectionState == eIPConnected)
        SendToUnit(eUnitRestart);
}

void cIPCtlrManagerBase::Disconnect()
{
    if (!mLocalDeviceLinking)
        return;
    RestartUnit();
    InitialiseValues();
}

// The single way back to the start, used after a lost connection, a stalled or failed step, a new
// host name and a switch of linking. The stored host name is kept so that the slot can try again,
// and so is a consent to older firmware, because ConfirmOlderFirmwareUpdate gives it just before
// coming here.
void cIPCtlrManagerBase::InitialiseValues()
{
    if (mConnectionState != eIPNotConnected)
        SetConnectionStateAndInform(eIPNotConnected);
    // A full countdown before the next attempt, which gives a unit that was just told to restart
    // some time.
    mRetryCountdown = cRetryTicks;
    mUnitConnectionId = KVNet::cNoConnection;
    mUnitHandle = KVNet::cNoHandle;
    // In state 0 only the router's reply is accepted, so late replies from the unit just left are
    // dropped.
    mSequenceState = 0;
    CloseFirmware();
    mUnitName[0] = '\0';
    mStatusChanged = true;
    InformParameter(eParamUnitName);
    mVersion[0] = '\0';
    // Clearing the flag lets ActionTick try again. The test avoids a needless message, since
    // SetErrorStateAndInform informs even when nothing changes.
    if (mErrorState)
        SetErrorStateAndInform(false);
    SetAndInformNetworkSettings(false, 0, 0, 0);
    mUnitType = 0;
}

void cIPCtlrManagerBase::SetLocalDeviceLinking(bool on)
{
    // Asking for the mode already in force must not tear down a working link.
    if (on == mLocalDeviceLinking)
        return;
    if (on)
    {
        InitialiseValues();
        mLocalDeviceLinking = true;
        return;
    }
    // Switching off tells a connected unit to restart before the values that address it are
    // cleared.
    RestartUnit();
    InitialiseValues();
    mLocalDeviceLinking = false;
}

void cIPCtlrManagerBase::ConnectionTerminated(UWORD connectionId)
{
    cNetObject::ConnectionTerminated(connectionId);
    // The unit's own connection is gone, so the link starts over. Connections to other objects
    // must leave the slot untouched.
    if (connectionId == mUnitConnectionId)
    {
        InitialiseValues();
        return;
    }
    // Before the find request is answered the unit's connection is not known, so the lost one is
    // matched by its host name. NetworkGetHostNameFromConnId may give no name, hence the null
    // test.
    if (mConnectionState == eIPConnecting && mSequenceState == 0)
    {
        const char* host = NetworkGetHostNameFromConnId(connectionId);
        if (host && std::strcmp(host, mBBHostName) == 0)
            InitialiseValues();
    }
}

void cIPCtlrManagerBase::SetTargetHostName(const char* name)
{
    // StoreText clears the destination first, so the argument must not point into the stored host
    // name itself.
    StoreText(mBBHostName, cNameLength, name);
    mStatusChanged = true;
    if (mLocalDeviceLinking)
    {
        RestartUnit();
        InitialiseValues();
    }
    InformParameter(eParamHostName);
}

void cIPCtlrManagerBase::SetUnitName(const char* name)
{
    // Stored and announced first, also because the text sent below is mUnitName, already cut to
    // cNameLength.
    SetAndInformUnitName(name);
    if (mLocalDeviceLinking)
    {
        if (mConnectionState != eIPConnected)
        {
            KV_TRACE("SetUnitName with Invalid ConnectionId");
            return;
        }
        // Sent while the link still stands; both branches below give it up. The length includes
        // the terminator.
        SendToUnit(eUnitSetName, reinterpret_cast<const UBYTE*>(mUnitName),
                   static_cast<UWORD>(std::strlen(mUnitName) + 1));
    }
    // A slot bound to a name has to follow the rename or it would look for a host that no longer
    // exists. A slot bound to a number keeps its address and only reconnects.
    if (!IsStringADottedIPAddress(mBBHostName))
    {
        // A copy of its own, because SetTargetHostName clears mUnitName through InitialiseValues
        // when the slot links.
        char name[cNameLength + 1];
        StoreText(name, cNameLength, mUnitName);
        SetTargetHostName(name);
    }
    else
    {
        Disconnect();
    }
}

void cIPCtlrManagerBase::SetNetworkSettings(bool dhcp, ULONG address, ULONG mask, ULONG gateway)
{
    SetAndInformNetworkSettings(dhcp, address, mask, gateway);
    if (mLocalDeviceLinking)
    {
        if (mConnectionState != eIPConnected)
        {
            KV_TRACE("SetNetworkSettings with Invalid ConnectionId");
            return;
        }
        // The same 13-byte layout that PackParameter and the readers use, with the high byte
        // first: a mask of 0xFFFFFF00 is written as FF FF FF 00 in bytes 5 to 8.
        UBYTE record[cNetworkSettingsLength];
        record[0] = dhcp ? 1 : 0;
        for (int i = 0; i < 4; ++i)
        {
            record[1 + i] = static_cast<UBYTE>(address >> (24 - 8 * i));
            record[5 + i] = static_cast<UBYTE>(mask >> (24 - 8 * i));
            record[9 + i] = static_cast<UBYTE>(gateway >> (24 - 8 * i));
        }
        SendToUnit(eUnitSetNetworkSettings, record, sizeof(record));
    }
    // The mirror image of SetUnitName: here a slot bound to a number must follow the unit to its
    // new address, while a slot bound to a name keeps it and only reconnects.
    if (IsStringADottedIPAddress(mBBHostName))
    {
        char dotted[cNameLength + 1];
        std::snprintf(dotted, sizeof(dotted), "%u.%u.%u.%u", unsigned(address >> 24), unsigned((address >> 16) & 0xFF),
                      unsigned((address >> 8) & 0xFF), unsigned(address & 0xFF));
        SetTargetHostName(dotted);
    }
    else
    {
        Disconnect();
    }
}

void cIPCtlrManagerBase::SetAndInformUnitName(const char* name)
{
    StoreText(mUnitName, cNameLength, name);
    mStatusChanged = true;
    InformParameter(eParamUnitName);
}

void cIPCtlrManagerBase::SetAndInformNetworkSettings(bool dhcp, ULONG address, ULONG mask, ULONG gateway)
{
    mDHCP = dhcp;
    mIPAddress = address;
    mMask = mask;
    mGateway = gateway;
    InformParameter(eParamNetworkSettings);
}

void cIPCtlrManagerBase::SetAndInformIPConnectionState(eIPConnectionState state)
{
    mConnectionState = state;
    mStatusChanged = true;
    InformParameter(eParamConnectionState);
}

void cIPCtlrManagerBase::SetAndInformErrorState(bool error)
{
    mErrorState = error;
    mStatusChanged = true;
    InformParameter(eParamErrorState);
}

void cIPCtlrManagerBase::SetConnectionStateAndInform(eIPConnectionState state)
{
    // Informs only on a change, so repeated calls cost the network nothing.
    // SetAndInformIPConnectionState below it sends in any case.
    if (mConnectionState != state)
        SetAndInformIPConnectionState(state);
}

void cIPCtlrManagerBase::SetErrorStateAndInform(bool error)
{
    SetAndInformErrorState(error);
}

void cIPCtlrManagerBase::ConfirmOlderFirmwareUpdate()
{
    mOlderFirmwareConfirmed = true;
    // Starting over clears the error that holds the slot, and the sequence then comes back to the
    // version comparison with the consent given. Without an error or linking the consent simply
    // waits.
    if (mErrorState && mLocalDeviceLinking)
        InitialiseValues();
}

void cIPCtlrManagerBase::ReportExplicitError(const char* text)
{
    cEventLogger::Report(EventLogger::eExplicitError, text);
}

void cIPCtlrManagerBase::StoreText(char* destination, int maximum, const char* text)
{
    // The destination needs maximum + 1 bytes. Clearing them all first guarantees the terminator,
    // which strncpy does not write for a long text: with a maximum of 4, "stage" is stored as
    // "stag". A null text gives an empty one.
    std::memset(destination, 0, maximum + 1);
    if (text)
        std::strncpy(destination, text, maximum);
}

void cIPCtlrManagerBase::ReadText(const cKVNetMessage& message, char* destination, int maximum)
{
    std::memset(destination, 0, maximum + 1);
    const UBYTE* data = message.Data();
    // Copying ends at the maximum, at the end of the message or at a zero byte, whichever comes
    // first, so a payload without a terminator is read no further than its length. An empty
    // message gives an empty text.
    for (int i = 0; i < maximum && i < message.mLength && data && data[i] != 0; ++i)
        destination[i] = static_cast<char>(data[i]);
}

// ---- parameters ----

void cIPCtlrManagerBase::PackParameter(UWORD parameter)
{
    // Fills only the length and data of mOutMessage; the callers add the addressing afterwards.
    // They set the length to 0 beforehand, so a parameter not handled here, or one whose layer
    // does not exist, goes out without a payload.
    switch (parameter)
    {
    case eParamBrightness:
        mOutMessage.SetLength(2);
        mOutMessage.SetDataBufferUWORD(0, BrightnessWord(GetBrightnessLevel()));
        return;
    case eParamHostName:
        mOutMessage.SetLength(static_cast<UWORD>(std::strlen(mBBHostName) + 1));
        mOutMessage.SetDataBufferString(0, mBBHostName);
        return;
    case eParamConnectionState:
        mOutMessage.SetLength(1);
        mOutMessage.SetDataBufferUBYTE(0, static_cast<UBYTE>(mConnectionState));
        return;
    case eParamErrorState:
        mOutMessage.SetLength(1);
        mOutMessage.SetDataBufferUBYTE(0, mErrorState ? 1 : 0);
        return;
    case eParamUnitName:
        mOutMessage.SetLength(static_cast<UWORD>(std::strlen(mUnitName) + 1));
        mOutMessage.SetDataBufferString(0, mUnitName);
        return;
    case eParamNetworkSettings:
        mOutMessage.SetLength(cNetworkSettingsLength);
        mOutMessage.SetDataBufferUBYTE(0, mDHCP ? 1 : 0);
        mOutMessage.SetDataBufferULONG(1, mIPAddress);
        mOutMessage.SetDataBufferULONG(5, mMask);
        mOutMessage.SetDataBufferULONG(9, mGateway);
        return;
    case eParamNumberOfLayers:
        mOutMessage.SetLength(1);
        mOutMessage.SetDataBufferUBYTE(0, *mBBNumberOfLayers);
        return;
    case eParamDefaultMixChannel:
        mOutMessage.SetLength(2);
        mOutMessage.SetDataBufferUBYTE(0, *mBBDefaultMixType);
        mOutMessage.SetDataBufferUBYTE(1, *mBBDefaultMixNumber);
        return;
    case eParamCurrentLayer:
        mOutMessage.SetLength(1);
        mOutMessage.SetDataBufferUBYTE(0, mCurrentLayer);
        return;
    default:
        break;
    }
    if (mLEDStates.Contains(parameter))
    {
        mOutMessage.SetLength(1);
        mOutMessage.SetDataBufferUBYTE(0, mLEDColours[parameter - mLEDStates.mFirst]);
    }
    else if (mKnobValues.Contains(parameter))
    {
        mOutMessage.SetLength(2);
        mOutMessage.SetDataBufferUWORD(0, mKnobLastValues[parameter - mKnobValues.mFirst]);
    }
    else if (mSwitchSettings.Contains(parameter) || mLEDSettings.Contains(parameter))
    {
        const bool isSwitch = mSwitchSettings.Contains(parameter);
        // The settings of all layers lie one after the other in a single range. With 20 switches
        // in a layer, offset 45 is layer 45 / 20 = 2 and switch 45 % 20 = 5.
        const UWORD index = parameter - (isSwitch ? mSwitchSettings.mFirst : mLEDSettings.mFirst);
        const UWORD perLayer = isSwitch ? mNumberOfSwitches : mNumberOfLEDs;
        const cIPCtlrLayerData* layer = GetLayer(index / perLayer);
        if (!layer)
            return;
        const cSoftSetting* setting =
            isSwitch ? layer->GetSoftSwitchSetting(index % perLayer) : layer->GetSoftLEDSetting(index % perLayer);
        setting->SetLengthAndPackMessage(mOutMessage);
    }
    else if (mKnobRanges.Contains(parameter))
    {
        const UBYTE knob = static_cast<UBYTE>(parameter - mKnobRanges.mFirst);
        // Ranges describe the current layer only, unlike the settings, which cover all layers.
        // They have to be sent again when the layer changes.
        const cIPCtlrLayerData* layer = GetLayer(mCurrentLayer);
        if (!layer)
            return;
        // A knob whose channels are not shown now reports the range of the invalid setting, while
        // the stored setting itself stays as it is and is still what the settings range sends.
        const cIPCtlrContinuousControllerSetting* setting = layer->IsContinuousControllerSettingValid(knob)
                                                                ? layer->GetContinuousControllerSetting(knob)
                                                                : layer->GetInvalidContinuousControllerSetting();
        mOutMessage.SetLength(5);
        mOutMessage.SetDataBufferUWORD(0, setting->GetRangeMinimum());
        mOutMessage.SetDataBufferUWORD(2, setting->GetRangeMaximum());
        mOutMessage.SetDataBufferUBYTE(4, setting->GetFlag() ? 1 : 0);
    }
    else if (mKnobSettings.Contains(parameter))
    {
        const UWORD index = parameter - mKnobSettings.mFirst;
        // Laid out like the switch settings: the quotient is the layer, the remainder the knob.
        const cIPCtlrLayerData* layer = GetLayer(index / mNumberOfKnobs);
        if (!layer)
            return;
        layer->GetContinuousControllerSetting(static_cast<UBYTE>(index % mNumberOfKnobs))
            ->SetLengthAndPackMessage(mOutMessage);
    }
}

void cIPCtlrManagerBase::InformParameter(UWORD parameter)
{
    // Clears what the last message left in the shared buffer, since PackParameter does not set a
    // length for every parameter.
    mOutMessage.SetLength(0);
    PackParameter(parameter);
    // No single receiver is named; InformOtherObjects is given the message to pass on. The method
    // is the parameter's own number, as in an incoming change.
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = static_cast<UWORD>(PARAMETER_BASE + parameter);
    InformOtherObjects(mOutMessage);
}

void cIPCtlrManagerBase::SendParameter(UWORD parameter, UWORD connectionId, UWORD handle, UWORD method)
{
    mOutMessage.SetLength(0);
    PackParameter(parameter);
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = handle;
    mOutMessage.mSource = GetHandle();
    // The receiver chooses the method under which it wants the value, which need not be the
    // parameter's own number as it is in InformParameter.
    mOutMessage.mMethod = method;
    SyscallSendMessage(mOutMessage);
}

void cIPCtlrManagerBase::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    // For a method below PARAMETER_BASE the subtraction wraps to a large number, so both tests
    // below check the method itself before they trust the index.
    const UWORD parameter = static_cast<UWORD>(sourceMethod - PARAMETER_BASE);
    const bool fixed =
        sourceMethod >= PARAMETER_BASE && parameter >= eParamBrightness && parameter < eNumberOfFixedParameters;
    const bool dynamic =
        sourceMethod >= PARAMETER_BASE && (mLEDStates.Contains(parameter) || mKnobValues.Contains(parameter) ||
                                           ((mSwitchSettings.Contains(parameter) || mLEDSettings.Contains(parameter) ||
                                             mKnobRanges.Contains(parameter) || mKnobSettings.Contains(parameter)) &&
                                            mLayers[0]));
    // Parameters without a packed form here, such as the switch states, are left to the base
    // class, and so are the layer-backed ones while no layers exist.
    if (!fixed && !dynamic)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendParameter(parameter, connectionId, handle, destinationMethod);
}
