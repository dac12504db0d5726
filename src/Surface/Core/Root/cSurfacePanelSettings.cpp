/*
 * Holds four network objects for the panel: LED brightness, fader calibration, power supply state
 * and the switch manager. Each checks an incoming message's method and length, then stores the
 * value or acts on it, tells its subscribers, and leaves unknown methods to the base class. Except
 * for fader calibration, they send a newly linked object the current value on request. Brightness
 * is the one whose values live in battery-backed storage; it turns six settings into ten driver
 * levels after every change.
 */
#include "Surface/Core/Root/cSurfacePanelSettings.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Protocol/SurfacePanelProtocol.h"

#include <algorithm>

namespace SPP = SurfacePanelProtocol;

namespace SurfacePanelSettings
{
// In the order of the settings, which is also that of the parameters from P_LEDS on. Used only
// when the guard words in storage are wrong.
constexpr UWORD cBrightnessDefaults[cLEDBrightnessNetObject::cNumberOfSettings] = {512, 20, 512, 512, 512, 512};

// The panel switch object linked to each switch manager parameter, and
// whether the manager's changes go back to it.
struct sSwitchLink
{
    const char* mObjectName;
    bool mBothWays;
};
// The order matters: entry n belongs to parameter cFirstParameter + n and to switch type n + 1. A
// switch moved in this table would be reported as another one.
constexpr sSwitchLink cSwitchLinks[cSurfaceSwitchManager::cNumberOfParameters] = {
    {SPP::cSetupSwitch, true},           {SPP::cListenSwitch, true}, {SPP::cCopySwitch, false},
    {SPP::cPasteSwitch, false},          {SPP::cResetSwitch, true},  {SPP::cSafesSwitch, false},
    {SPP::cFreezeInLayersSwitch, false},
};
constexpr UWORD cSwitchObjectParameter = SPP::P_SWITCH_VALUE;
} // namespace SurfacePanelSettings

// ---------------------------------------------------------------------------
// LED brightness

cLEDBrightnessNetObject::cLEDBrightnessNetObject(cNonVolatileStorageManager& storage, iLEDBrightnessDriver* driver,
                                                 const char* name)
    : cNetObject(name, cNumberOfSettings, false, false)
    , mDriver(driver)
{
    // Must come first: SetBrightnessArray reads through the pointers set here.
    AllocateStorage(storage);
    SetBrightnessArray();
}

cLEDBrightnessNetObject::~cLEDBrightnessNetObject()
{
    Unregister();
}

// Places one word per setting between two guard words. Wrong guards mean the contents are not this
// object's, so the defaults are written, and the guards only after them, so that good guards stand
// for a complete set of settings.
void cLEDBrightnessNetObject::AllocateStorage(cNonVolatileStorageManager& storage)
{
    mFirstGuardWord = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    for (UWORD*& setting : mSettings)
        setting = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mSecondGuardWord = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mFirstGuardWord, cFirstGuard, mSecondGuardWord, cSecondGuard, GetName()))
    {
        for (int index = 0; index < cNumberOfSettings; ++index)
            *mSettings[index] = SurfacePanelSettings::cBrightnessDefaults[index];
        *mFirstGuardWord = cFirstGuard;
        *mSecondGuardWord = cSecondGuard;
    }
}

// Spreads six settings over ten driver groups, some sharing one setting. The two strip levels run
// backwards: 1024 minus the setting, so a larger setting gives a smaller level. With strip 512 and
// balance 512, first is -512 and second 0, so level 5 becomes 1024 - 0 = 1024 and level 6 becomes
// 1024 - 512 = 512.
void cLEDBrightnessNetObject::ComputeLevels(const UWORD* settings, SWORD* levels)
{
    const SWORD leds = SWORD(settings[0]);
    const SWORD backlights = SWORD(settings[1]);
    const SWORD stripLCDs = SWORD(settings[2]);
    const SWORD touchScreen = SWORD(settings[3]);
    const SWORD strip = SWORD(settings[4]);
    const SWORD balance = SWORD(settings[5]);
    // Below the middle the balance dims one side of the strip, above it the other.
    const SWORD first = balance < 1024 ? SWORD(balance - 1024) : SWORD(0);
    const SWORD second = balance >= 1024 ? SWORD(balance - 1025) : SWORD(0);
    levels[0] = leds;
    levels[1] = stripLCDs;
    levels[2] = leds;
    levels[3] = leds;
    levels[4] = backlights;
    // The balance can take away more than the strip setting holds; stopping at 0 keeps the level
    // from rising above 1024.
    levels[5] = SWORD(1024 - std::max<SWORD>(0, SWORD(strip + first)));
    levels[6] = SWORD(1024 - std::max<SWORD>(0, SWORD(strip - second)));
    levels[7] = 0;
    levels[8] = touchScreen;
    levels[9] = touchScreen;
}

// Recomputes all levels from storage and sends every group, changed or not, so it can also be
// called just to refresh the panel. Without a driver the levels are still kept in mLevels.
void cLEDBrightnessNetObject::SetBrightnessArray()
{
    UWORD settings[cNumberOfSettings];
    for (int index = 0; index < cNumberOfSettings; ++index)
        settings[index] = *mSettings[index];
    ComputeLevels(settings, mLevels);
    if (!mDriver)
        return;
    for (int group = 0; group < cNumberOfLevels; ++group)
        mDriver->SetGenBrightness(UBYTE(group), mLevels[group]);
}

void cLEDBrightnessNetObject::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    // With the recall filter set, the message's values are ignored and the stored ones are sent to
    // the driver again.
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallFilter)
            SetStatus(message);
        else
            SetBrightnessArray();
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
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
    if (message.mMethod >= P_LEDS && message.mMethod <= P_LED_STRIP_BALANCE)
        SetSetting(message);
    else
        cNetObject::EntrypointMessage(message);
}

// EntrypointMessage has checked the method range, so the index stays within the six settings. The
// message is checked for its two bytes before anything is stored.
void cLEDBrightnessNetObject::SetSetting(const cKVNetMessage& message)
{
    if (message.mLength < 2)
    {
        KV_ERR("%s: parameter %d needs 2 bytes, got %d - ignored", GetName(), int(message.mMethod),
               int(message.mLength));
        return;
    }
    *mSettings[message.mMethod - P_LEDS] = message.GetDataBufferUWORD(0);
    // Set even if the new value equals the old one; UpdateCurrentStore uses it to decide on its
    // reply.
    mChanged = true;
    SetBrightnessArray();
    InformOtherObjects(message);
}

// A version byte and then the six words in parameter order, the layout that SetStatus reads back.
void cLEDBrightnessNetObject::GetStatus(const cKVNetMessage& request)
{
    PrepareReply(request, cStatusLength);
    cKVNetWriter out(mOutMessage);
    out.Byte(cStatusVersion);
    for (int index = 0; index < cNumberOfSettings; ++index)
        out.Word(*mSettings[index]);
    SyscallSendMessage(mOutMessage);
}

void cLEDBrightnessNetObject::SetStatus(const cKVNetMessage& message)
{
    cKVNetReader in(message);
    // The length is tested before the byte is read, so an empty message never reaches the reader
    // and is logged as a version mismatch. A status that is too short is refused as a whole, so
    // settings are never half taken.
    if (message.mLength < 1 || in.Byte() != cStatusVersion)
        KV_ERR("%s: Version mismatch", GetName());
    else if (message.mLength < cStatusLength)
        KV_ERR("%s: a status of %d bytes, not %d - ignored", GetName(), int(message.mLength), int(cStatusLength));
    else
    {
        for (int index = 0; index < cNumberOfSettings; ++index)
        {
            // The word must be read even if it is then skipped, or the next settings would be
            // taken from the wrong place. Subscribers hear only of values that differ.
            const UWORD value = in.Word();
            if (value == *mSettings[index])
                continue;
            *mSettings[index] = value;
            InformSubscribersUWORD(UWORD(P_LEDS + index), value);
        }
        mChanged = true;
    }
    // The panel is brought back in line even when nothing was taken.
    SetBrightnessArray();
}

void cLEDBrightnessNetObject::SetTrackingChanges(const cKVNetMessage& message)
{
    if (message.mLength < 1)
    {
        KV_ERR("%s: tracking request without its byte - ignored", GetName());
        return;
    }
    // Clearing the change flag makes this request the starting point: only later changes count for
    // UpdateCurrentStore.
    mTracking = message.GetDataBufferUBYTE(0) != 0;
    mChanged = false;
}

// While tracking is on, a fail reply means nothing has changed since tracking was last set.
// Otherwise the full status is sent. Sending it does not clear the change flag; only a new
// tracking request does.
void cLEDBrightnessNetObject::UpdateCurrentStore(const cKVNetMessage& request)
{
    if (mTracking && !mChanged)
        ReplyFail(request);
    else
        GetStatus(request);
}

void cLEDBrightnessNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    if (sourceMethod < P_LEDS || sourceMethod > P_LED_STRIP_BALANCE)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendUWORD(connectionId, handle, destinationMethod, *mSettings[sourceMethod - P_LEDS]);
}

// ---------------------------------------------------------------------------
// Fader calibration

cFaderCalibrationManager::cFaderCalibrationManager(tDriverList drivers, const char* name)
    : cNetObject(name, cNumberOfParameters, false, false)
    , mDrivers(std::move(drivers))
{
}

cFaderCalibrationManager::~cFaderCalibrationManager()
{
    Unregister();
}

void cFaderCalibrationManager::EntrypointMessage(cKVNetMessage& message)
{
    // The calibration methods are taken as one unbroken range from P_ENTER to P_CALIBRATE.
    if (message.mMethod < P_ENTER || message.mMethod > P_CALIBRATE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Only this method carries a byte, so only it needs the length check, and it must pass before
    // the point is read below.
    if (message.mMethod == P_CALIBRATE && message.mLength < 1)
    {
        KV_ERR("%s: calibration point missing - ignored", GetName());
        return;
    }
    // The list is asked for anew with each message, so drivers that come or go are followed.
    // Without a list function it is empty, and null entries are skipped in the loop.
    const std::vector<iFaderCalibrationDriver*> drivers =
        mDrivers ? mDrivers() : std::vector<iFaderCalibrationDriver*>();
    const UBYTE point = message.mMethod == P_CALIBRATE ? message.GetDataBufferUBYTE(0) : UBYTE(0);
    for (iFaderCalibrationDriver* driver : drivers)
    {
        if (!driver)
            continue;
        switch (message.mMethod)
        {
        case P_ENTER:
            driver->EnterFaderCalibration();
            break;
        case P_CANCEL:
            driver->CancelFaderCalibration();
            break;
        case P_EXIT:
            driver->ExitFaderCalibration();
            break;
        default:
            driver->Calibrate(eFaderCalibrationPoint(point));
            break;
        }
    }
    // Sent once after the loop, not once per driver, when every driver has been given the point.
    if (message.mMethod == P_CALIBRATE)
        InformSubscribersUBYTE(P_POINT_CALIBRATED, point);
}

// ---------------------------------------------------------------------------
// PSU status

cSurfacePSUStatusMonitorNetObject::cSurfacePSUStatusMonitorNetObject(const iSurfacePSUMonitor* monitor,
                                                                     const char* name)
    : cNetObject(name, cNumberOfParameters, true, false)
{
    // Reads the state once at the start; later changes arrive as messages. A null monitor leaves
    // the fields at their initial values.
    if (monitor)
    {
        mPowerGood[0] = monitor->GetPSU1PowerGood();
        mPowerGood[1] = monitor->GetPSU2PowerGood();
    }
}

cSurfacePSUStatusMonitorNetObject::~cSurfacePSUStatusMonitorNetObject()
{
    Unregister();
}

void cSurfacePSUStatusMonitorNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != P_PSU1_POWER_GOOD && message.mMethod != P_PSU2_POWER_GOOD)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.mLength < 1)
    {
        KV_ERR("%s: power-good state missing on %d - ignored", GetName(), int(message.mMethod));
        return;
    }
    const bool good = message.GetDataBufferUBYTE(0) != 0;
    // The index relies on the two parameter numbers being consecutive: the first supply gives 0,
    // the second 1.
    mPowerGood[message.mMethod - P_PSU1_POWER_GOOD] = good;
    InformSubscribersUBYTE(message.mMethod, good ? 1 : 0);
}

void cSurfacePSUStatusMonitorNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                        UWORD sourceMethod)
{
    if (sourceMethod != P_PSU1_POWER_GOOD && sourceMethod != P_PSU2_POWER_GOOD)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // Subscribers are told of each report, so this is needed only for an object linked after the
    // last one.
    SendUBYTE(connectionId, handle, destinationMethod, mPowerGood[sourceMethod - P_PSU1_POWER_GOOD] ? 1 : 0);
}

// ---------------------------------------------------------------------------
// Switch manager

cSurfaceSwitchManager::cSurfaceSwitchManager(const char* name)
    : cNetObject(name, cNumberOfParameters, false, false)
{
    CreateStaticAssignments();
}

cSurfaceSwitchManager::~cSurfaceSwitchManager()
{
    Unregister();
}

// Ties each panel switch object's value to the parameter with the same place in the table, so that
// a press arrives in EntrypointMessage as that parameter.
void cSurfaceSwitchManager::CreateStaticAssignments()
{
    using namespace SurfacePanelSettings;
    for (UWORD index = 0; index < cNumberOfParameters; ++index)
    {
        const sSwitchLink& link = cSwitchLinks[index];
        CreateAssignmentsUtility(link.mObjectName, cSwitchObjectParameter, GetName(), UWORD(cFirstParameter + index),
                                 link.mBothWays, 0, 0);
    }
}

// Empties the list and tells subscribers 0 for each switch in it. Types count from 1 while
// parameters count from cFirstParameter, hence the - 1: type 3 is reported on cFirstParameter + 2.
void cSurfaceSwitchManager::ReleaseCurrentSwitches()
{
    while (!mActiveSwitches.empty())
    {
        const UBYTE type = mActiveSwitches.back();
        // Removed before subscribers are told, so a call to IsPressed made in response already
        // finds the switch released. It also lets the loop go on past an unknown type.
        mActiveSwitches.pop_back();
        if (type < eSetupSwitch || type > eFreezeInLayersSwitch)
        {
            KV_ERR("Unhandled enum %d", int(type));
            continue;
        }
        InformSubscribersUBYTE(UWORD(cFirstParameter + type - 1), 0);
    }
}

void cSurfaceSwitchManager::EntrypointMessage(cKVNetMessage& message)
{
    // Comes before all checks, so any message releases what was held, and a press replaces the one
    // before. If Setup is held and Copy is pressed, Setup's subscribers get 0 first, and then Copy
    // is recorded and passed on.
    ReleaseCurrentSwitches();
    if (message.mMethod < cFirstParameter || message.mMethod >= cFirstParameter + cNumberOfParameters)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.mLength < 1)
    {
        KV_ERR("%s: switch state missing on %d - ignored", GetName(), int(message.mMethod));
        return;
    }
    // A release needs nothing more: the call above has already cleared the list and informed the
    // subscribers.
    if (message.GetDataBufferUBYTE(0) == 0)
        return;
    mActiveSwitches.push_back(UBYTE(message.mMethod - cFirstParameter + 1));
    InformOtherObjects(message);
}

// The list holds types as bytes, so the type is converted before the search.
bool cSurfaceSwitchManager::IsPressed(eSurfaceSwitchType type) const
{
    return std::find(mActiveSwitches.begin(), mActiveSwitches.end(), UBYTE(type)) != mActiveSwitches.end();
}

// With nothing held, any switch is allowed. Otherwise only Safes and Freeze in Layers are, and
// only while Reset is the single switch held.
bool cSurfaceSwitchManager::SwitchIsAllowedWithCurrenlyPressedSwitches(eSurfaceSwitchType type) const
{
    if (mActiveSwitches.empty())
        return true;
    const bool resetAlone = mActiveSwitches.size() == 1 && mActiveSwitches.front() == eResetSwitch;
    return resetAlone && (type == eSafesSwitch || type == eFreezeInLayersSwitch);
}

void cSurfaceSwitchManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    if (sourceMethod < cFirstParameter || sourceMethod >= cFirstParameter + cNumberOfParameters)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // Adds the 1 that turns a parameter's place into a switch type, the reverse of the step in
    // ReleaseCurrentSwitches.
    const bool pressed = IsPressed(eSurfaceSwitchType(sourceMethod - cFirstParameter + 1));
    SendUBYTE(connectionId, handle, destinationMethod, pressed ? 1 : 0);
}
