#pragma once

// Stand-ins for the parts other subsystems give the surface root: every hook
// builds a recording part, and the creations, the root's calls on them and
// their deletions go to one log in the order they happen. Also an engine view
// the test sets, and a fixture with a temporary data root.

#include "Surface/Core/Root/cSurface.h"
#include "Surface/Core/Root/cSurfaceRootPartFactory.h"
#include "Surface/Core/Root/iSurfaceEngineView.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "ZEMCommon/Scenes/SceneSafeRecallFilters.h"
#include "ZEMCommon/Scenes/cSurfaceSceneSafesOrRecallFilter.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using tSurfaceLog = std::vector<std::string>;

// The log entries that start with prefix, in order.
inline tSurfaceLog SurfaceLogStartingWith(const tSurfaceLog& log, const std::string& prefix)
{
    // The log's form makes prefixes useful: "+" picks the builds, "~" the deletions, and a part's
    // name with a space its calls.
    tSurfaceLog matching;
    for (const std::string& entry : log)
    {
        // compare stops at the end of an entry shorter than the prefix, so such an entry does not
        // match and raises no error. An empty prefix matches every entry.
        if (entry.compare(0, prefix.size(), prefix) == 0)
            matching.push_back(entry);
    }
    return matching;
}

// The base of every recording part: logs "+name" when built and "~name" when deleted.
template<typename tInterface>
class cRecordingPart : public tInterface
{
public:
    // The log is held by reference and must outlive the part, since the destructor still writes to
    // it.
    cRecordingPart(tSurfaceLog& log, std::string name)
        : mLog(log)
        , mName(std::move(name))
    {
        // Reads mName and not name, which has just been moved from. This runs before a derived
        // part's own members and constructor body, so "+name" precedes anything the derived
        // constructor logs.
        mLog.push_back("+" + mName);
    }
    // Runs after the derived part's members are gone and also when the part is deleted through its
    // interface pointer, so the entry appears whichever way the owner deletes it.
    ~cRecordingPart() override { mLog.push_back("~" + mName); }

protected:
    // Gives entries such as "rotary SetSurfaceLock 1": name, call and values with single spaces
    // between. It is const so that const methods can log too; the log itself is reached through a
    // reference and stays writable.
    void Log(const std::string& call) const { mLog.push_back(mName + " " + call); }
    // Flags and UBYTE values arrive here as int, so true is written as 1 and a byte as a decimal
    // number, not as a character.
    void Log(const std::string& call, int value) const { Log(call + " " + std::to_string(value)); }
    void Log(const std::string& call, int first, int second) const
    {
        // For example, socket 5 with the safe flag set on the mic pre part reads "mic pre
        // SetRecallFilter 5 1".
        Log(call + " " + std::to_string(first) + " " + std::to_string(second));
    }

    tSurfaceLog& mLog;
    std::string mName;
};

class cRecordingHardwareDiscovery : public cRecordingPart<iSurfaceHardwareDiscoveryPart>
{
public:
    cRecordingHardwareDiscovery(tSurfaceLog& log, int unitType)
        : cRecordingPart(log, "hardware discovery")
        , mUnitType(unitType)
    {
    }
    // Leaves no log entry, so the root may ask for the unit type any number of times without
    // changing the expected log.
    int GetUnitType() const override { return mUnitType; }

private:
    int mUnitType;
};

// Serves the motor faders, the switch LEDs and the rotary alike; only the name given by the
// factory tells them apart in the log.
class cRecordingLockable : public cRecordingPart<iSurfaceLockablePart>
{
public:
    using cRecordingPart::cRecordingPart;
    void SetSurfaceLock(bool locked) override { Log("SetSurfaceLock", locked); }
};

class cRecordingDisplay : public cRecordingPart<iSurfaceDisplayPart>
{
public:
    using cRecordingPart::cRecordingPart;
    void InitaliseDisplay() override { Log("InitaliseDisplay"); }
};

class cRecordingHSLinkStatus : public cRecordingPart<iSurfaceHSLinkStatusPart>
{
public:
    using cRecordingPart::cRecordingPart;
    // The mask is logged in decimal: 0x24 appears as 36.
    void SetMaskByte(UBYTE mask) override { Log("SetMaskByte", mask); }
};

class cRecordingOptionCardSlots : public cRecordingPart<iSurfaceOptionCardSlotPart>
{
public:
    using cRecordingPart::cRecordingPart;
    // A fixed value that a test can look for wherever the mask is passed on. Reading it is not
    // logged.
    UBYTE GetMaskByte() const override { return 0x24; }
    void SetRecallFilter(UBYTE slot, bool safe) override { Log("SetRecallFilter", slot, safe); }
    // The storage is not touched; only the fact and the moment of the call are recorded.
    void CreateNetObjects(cNonVolatileStorageManager&) override { Log("CreateNetObjects"); }
};

class cRecordingChannelMap : public cRecordingPart<iSurfaceChannelMapPart>
{
public:
    using cRecordingPart::cRecordingPart;
    void SetHardwareOffline(bool offline) override { Log("SetHardwareOffline", offline); }
    void DravexDeviceStatusChanged() override { Log("DravexDeviceStatusChanged"); }
    void SetOutputPolarityRecallFilter(bool safe) override { Log("SetOutputPolarityRecallFilter", safe); }
};

class cRecordingMicPre : public cRecordingPart<iSurfaceMicPrePart>
{
public:
    using cRecordingPart::cRecordingPart;
    void SetRecallFilter(UBYTE socket, bool safe) override { Log("SetRecallFilter", socket, safe); }
    void SetHardwareOffline(bool offline) override { Log("SetHardwareOffline", offline); }
};

class cRecordingDravexDriver : public cRecordingPart<iSurfaceDravexDriverPart>
{
public:
    using cRecordingPart::cRecordingPart;
    // Logs 1 for a manager and 0 for null. The address itself would differ from run to run and
    // could not be compared.
    void SetDeviceManager(iSurfacePart* manager) override { Log("SetDeviceManager", manager != nullptr); }
    void Initialised() override { Log("Initialised"); }
};

class cRecordingDravexDeviceManager : public cRecordingPart<iSurfaceDravexDeviceManagerPart>
{
public:
    using cRecordingPart::cRecordingPart;
    void LoadOfflineDravexDevice(UBYTE position) override { Log("LoadOfflineDravexDevice", position); }
};

class cRecordingDravexSockets : public cRecordingPart<iSurfaceDravexSocketsPart>
{
public:
    using cRecordingPart::cRecordingPart;
    void SetRecallFilter(UBYTE socket, bool safe) override { Log("SetRecallFilter", socket, safe); }
};

class cRecordingDravexAnalogueInput : public cRecordingPart<iSurfaceDravexAnalogueInputPart>
{
public:
    using cRecordingPart::cRecordingPart;
    void SetRecallFilter(UBYTE socket, bool safe) override { Log("SetRecallFilter", socket, safe); }
    void SetHardwareOffline(bool offline) override { Log("SetHardwareOffline", offline); }
    void DravexDeviceStatusChanged() override { Log("DravexDeviceStatusChanged"); }
};

class cRecordingLEDBrightness : public cRecordingPart<iSurfaceLEDBrightnessPart>
{
public:
    using cRecordingPart::cRecordingPart;
    void SetRecallFilter(bool safe) override { Log("SetRecallFilter", safe); }
};

class cRecordingNameColour : public cRecordingPart<iSurfaceNameColourPart>
{
public:
    using cRecordingPart::cRecordingPart;
    void ResetUpdateFilters() override { Log("ResetUpdateFilters"); }
    void SetSceneUpdateFilter(UBYTE channel, bool update) override { Log("SetSceneUpdateFilter", channel, update); }
    void SetChannelRecallFilter(UBYTE channel, bool safe) override { Log("SetChannelRecallFilter", channel, safe); }
};

class cRecordingSoftRotary : public cRecordingPart<iSurfaceSoftRotaryPart>
{
public:
    using cRecordingPart::cRecordingPart;
    // The filter becomes one string of digits, the processing pages first and then the settings
    // pages, each from page 0 up. Its length is twice cNumberOfPages, so a digit's position tells
    // which page it stands for.
    void SetRecallFilter(const sSoftRotarySceneSafeRecallFilters& filter) override
    {
        std::string flags;
        for (int page = 0; page < sSoftRotarySceneSafeRecallFilters::cNumberOfPages; ++page)
            flags += filter.mProcessingPage[page] ? '1' : '0';
        for (int page = 0; page < sSoftRotarySceneSafeRecallFilters::cNumberOfPages; ++page)
            flags += filter.mSettingsPage[page] ? '1' : '0';
        Log("SetRecallFilter " + flags);
    }
};

// Not built on cRecordingPart, because it is a member of the bank switcher and not a part made by
// a hook. It therefore logs calls but no "+" or "~" entry, and it writes its name into each entry
// itself.
class cRecordingSurfaceChannels : public iSurfaceChannelsPart
{
public:
    explicit cRecordingSurfaceChannels(tSurfaceLog& log)
        : mLog(log)
    {
    }
    void RotaryFunctionChange() override { mLog.push_back("surface channels RotaryFunctionChange"); }
    // Changing and Changed are separate entries, so a test can check what the root does between
    // the two.
    void DravexDeviceStatusChanging(bool own) override
    {
        mLog.push_back("surface channels DravexDeviceStatusChanging " + std::to_string(own));
    }
    void DravexDeviceStatusChanged(bool own) override
    {
        mLog.push_back("surface channels DravexDeviceStatusChanged " + std::to_string(own));
    }

private:
    tSurfaceLog& mLog;
};

class cRecordingBankSwitcher : public cRecordingPart<iSurfaceBankSwitcherPart>
{
public:
    // Takes the number of displays only to log it. The entry "bank switcher displays 3" for three
    // displays comes straight after "+bank switcher", since the base has logged by then.
    cRecordingBankSwitcher(tSurfaceLog& log, int displays)
        : cRecordingPart(log, "bank switcher")
        , mChannels(log)
    {
        Log("displays", displays);
    }
    // Shows whether the root passed a mapper, as 1 or 0, and not which one.
    void InitialEnquiryComplete(iSurfacePart* mapper) override { Log("InitialEnquiryComplete", mapper != nullptr); }
    void NewMixerConfiguration(bool showRecall) override { Log("NewMixerConfiguration", showRecall); }
    void ShowRecalling() override { Log("ShowRecalling"); }
    void NewInputConfiguration() override { Log("NewInputConfiguration"); }
    // The filter's content is not recorded here, only that the call came.
    void SetRecallFilters(cSurfaceSceneSafesOrRecallFilter&) override { Log("SetRecallFilters"); }
    void CancelFlipFaderGEQ() override { Log("CancelFlipFaderGEQ"); }
    // The pointer leads to a member, so the caller must not delete it, and it is valid only as
    // long as the bank switcher lives.
    iSurfaceChannelsPart* GetSurfaceChannels() override { return &mChannels; }

private:
    cRecordingSurfaceChannels mChannels;
};

class cRecordingMapperDiscovery : public cRecordingPart<iSurfaceChannelMapperDiscoveryPart>
{
public:
    using cRecordingPart::cRecordingPart;
    // Passing null is logged as 0, so setting the selector and taking it away again are distinct
    // entries.
    void SetChannelSelector(iSurfacePart* selector) override { Log("SetChannelSelector", selector != nullptr); }
    void NewMixerConfiguration() override { Log("NewMixerConfiguration"); }
    void NewInputStereoConfiguration() override { Log("NewInputStereoConfiguration"); }
};

class cRecordingChannelSelector : public cRecordingPart<iSurfaceChannelSelectorPart>
{
public:
    using cRecordingPart::cRecordingPart;
    void NewMixerConfiguration() override { Log("NewMixerConfiguration"); }
    void NewInputStereoConfiguration() override { Log("NewInputStereoConfiguration"); }
    void NewInputPreAmpOption(UBYTE input) override { Log("NewInputPreAmpOption", input); }
    void NewUserPermissions() override { Log("NewUserPermissions"); }
    void DravexDeviceStatusChanging(bool own) override { Log("DravexDeviceStatusChanging", own); }
    void DravexDeviceStatusChanged(bool own) override { Log("DravexDeviceStatusChanged", own); }
};

class cRecordingSoftKeys : public cRecordingPart<iSurfaceSoftKeyPart>
{
public:
    using cRecordingPart::cRecordingPart;
    void MixerConfigurationChanged(bool showRecall) override { Log("MixerConfigurationChanged", showRecall); }
    void InputConfigurationChanged() override { Log("InputConfigurationChanged"); }
    // The pointer must lead to an array of at least cNumberOfSoftkeys entries: the loop reads that
    // many without a check. The log gets one digit per key, key 0 first, with 1 for safe.
    void SetRecallFilter(const sSoftkeySceneSafeRecallFilters* softkeys) override
    {
        std::string flags;
        for (int key = 0; key < cSurfaceSceneSafesOrRecallFilter::cNumberOfSoftkeys; ++key)
            flags += softkeys[key].mSafe ? '1' : '0';
        Log("SetRecallFilter " + flags);
    }
};

class cRecordingCopyPaste : public cRecordingPart<iSurfaceCopyPastePart>
{
public:
    using cRecordingPart::cRecordingPart;
    void NewMixerConfiguration() override { Log("NewMixerConfiguration"); }
    void NewInputConfiguration() override { Log("NewInputConfiguration"); }
};

class cRecordingMixAssignments : public cRecordingPart<iSurfaceMixAssignmentsCopyPastePart>
{
public:
    using cRecordingPart::cRecordingPart;
    // Only tells settings from null; the values behind the pointer are not read.
    void SetInputConfigurationSettings(const sInputConfigurationSettings* settings) override
    {
        Log("SetInputConfigurationSettings", settings != nullptr);
    }
};

class cRecordingIPCtlrHolder : public cRecordingPart<iSurfaceIPCtlrHolderPart>
{
public:
    using cRecordingPart::cRecordingPart;
    void MixerConfigurationChanged(bool showRecall) override { Log("MixerConfigurationChanged", showRecall); }
    void InputConfigurationChanged() override { Log("InputConfigurationChanged"); }
    void SetRecallFilter(const sIPControllersSceneSafeRecallFilter& filter) override
    {
        // Records how many controllers are flagged, not which ones: two flags set anywhere give
        // "ip holder SetRecallFilter 2".
        Log("SetRecallFilter",
            static_cast<int>(std::count(std::begin(filter.mController), std::end(filter.mController), true)));
    }
};

class cRecordingShowFile : public cRecordingPart<iSurfaceShowFilePart>
{
public:
    using cRecordingPart::cRecordingPart;
    void NewMixerConfiguration(bool showRecall) override { Log("NewMixerConfiguration", showRecall); }
    void NewInputConfiguration() override { Log("NewInputConfiguration"); }
};

using cRecordingPlainPart = cRecordingPart<iSurfacePart>;
using cRecordingPreferences = cRecordingPart<iSurfacePreferencesPart>;

// Every hook builds its recording part; the log shows the build order. A
// factory with itself installed as the provider of every role.
class cRecordingSurfaceParts : public cSurfaceRootPartFactory,
                               public iSurfaceBoardParts,
                               public iSurfaceCardParts,
                               public iSurfaceClockParts,
                               public iSurfaceKeyParts,
                               public iSurfaceFaderParts,
                               public iSurfaceRotaryParts,
                               public iSurfaceDisplayParts,
                               public iSurfaceMIDIParts,
                               public iSurfaceUSBAudioParts,
                               public iSurfaceShowParts,
                               public iSurfaceBankParts,
                               public iSurfaceCopyPasteParts,
                               public iSurfaceUserFileParts,
                               public iSurfaceIPCtlrParts
{
public:
    explicit cRecordingSurfaceParts(int unitType)
        : mUnitType(unitType)
    {
        // Done in the constructor, so a new factory can be handed to cSurface at once with its
        // roles in place.
        Install(this);
    }

    // The factory and the hardware discovery part it builds report the same unit type, as both
    // take it from mUnitType.
    int GetUnitType() override { return mUnitType; }
    // As in the other Create hooks, the part is allocated with new and handed over: the factory
    // keeps no pointer to it and does not delete it.
    iSurfaceHardwareDiscoveryPart* CreateHardwareDiscovery(cUSBManager&) override
    {
        return new cRecordingHardwareDiscovery(mLog, mUnitType);
    }
    iSurfacePart* CreateMacAddressManager(cUSBManager&) override { return Plain("mac reader"); }
    iSurfaceHSLinkStatusPart* CreateHSLinkStatusDriver(cUSBManager&) override
    {
        return new cRecordingHSLinkStatus(mLog, "hs link");
    }
    iSurfaceOptionCardSlotPart* CreateOptionCardSlotManager(cUSBManager&, const UBYTE* configuration,
                                                            const char* name) override
    {
        // Copies exactly 11 bytes, so the caller's array must hold at least that many. The copy
        // stays readable when the array is gone, and a second call replaces it.
        mOptionCardConfiguration.assign(configuration, configuration + 11);
        return new cRecordingOptionCardSlots(mLog, std::string("option slots ") + name);
    }
    iSurfaceChannelMapPart* CreateChannelMapDriver(cUSBManager&, cNonVolatileStorageManager&,
                                                   cDravexStatusManager* status) override
    {
        // Keeps the status manager the root passed in, so that a test can get at it. The factory
        // does not own it.
        mSurfaceStatus = status;
        return new cRecordingChannelMap(mLog, "channel map");
    }
    iSurfacePart* CreateAESSampleRateDriver(cUSBManager&, cNonVolatileStorageManager&) override
    {
        return Plain("aes sample rate");
    }
    iSurfaceMicPrePart* CreateMicPreDriver(cUSBManager&, cNonVolatileStorageManager&, iSurfaceChannelMapPart*) override
    {
        return new cRecordingMicPre(mLog, "mic pre");
    }
    iSurfacePart* CreateDigitalInputDriver(iSurfaceMicPrePart*, cNonVolatileStorageManager&) override
    {
        return Plain("digital input");
    }
    iSurfacePart* CreatePSUStatusMonitor(cUSBManager&) override { return Plain("psu monitor"); }
    iSurfaceDravexDriverPart* CreateDravexDriver(cUSBManager&, const char* name, cNonVolatileStorageManager&,
                                                 iSurfacePart*, UBYTE port, bool first, bool second) override
    {
        // The port and the two flags are written without spaces between them: port 2 with first
        // true and second false ends the name in " 210".
        return new cRecordingDravexDriver(mLog, std::string(name) + " " + std::to_string(port) + std::to_string(first) +
                                                    std::to_string(second));
    }
    iSurfaceDravexDeviceManagerPart* CreateDravexDeviceManager(iSurfaceDravexDriverPart*) override
    {
        return new cRecordingDravexDeviceManager(mLog, "dravex device manager");
    }
    iSurfaceDravexAnalogueInputPart* CreateDravexAnalogueInputDriver(iSurfaceDravexDriverPart*,
                                                                     cNonVolatileStorageManager&,
                                                                     iSurfaceChannelMapPart*) override
    {
        return new cRecordingDravexAnalogueInput(mLog, "dravex analogue in");
    }
    iSurfaceDravexSocketsPart* CreateDravexDigitalInputDriver(iSurfaceDravexDriverPart*,
                                                              cNonVolatileStorageManager&) override
    {
        return new cRecordingDravexSockets(mLog, "dravex digital in");
    }
    iSurfaceDravexSocketsPart* CreateDravexDigitalOutputDriver(iSurfaceDravexDriverPart*,
                                                               cNonVolatileStorageManager&) override
    {
        return new cRecordingDravexSockets(mLog, "dravex digital out");
    }
    iSurfaceLockablePart* CreateMotorFaderDriver(iSurfaceHardwareDiscoveryPart*, cUSBManager& board,
                                                 cNonVolatileStorageManager&, UBYTE bank) override
    {
        // The bank is part of the name, so the drivers of several banks stay distinct in their
        // build, call and deletion entries.
        return new cRecordingLockable(mLog, "motor fader " + std::to_string(bank));
    }
    iSurfaceLockablePart* CreateSwitchLEDDriver(iSurfaceHardwareDiscoveryPart*, cUSBManager&, bool kelt) override
    {
        // The flag ends the name as a digit: "switch led 1" when kelt is true, "switch led 0"
        // otherwise.
        return new cRecordingLockable(mLog, "switch led " + std::to_string(kelt));
    }
    iSurfacePart* CreateTalkbackSettings(iSurfaceLockablePart*, cNonVolatileStorageManager&) override
    {
        return Plain("talkback");
    }
    iSurfaceLockablePart* CreateRotaryDriver(iSurfaceHardwareDiscoveryPart*, cUSBManager&,
                                             iSurfaceLockablePart*) override
    {
        return new cRecordingLockable(mLog, "rotary");
    }
    iSurfaceDisplayPart* CreateDisplayDriver(cUSBManager&, UBYTE address) override
    {
        // The address is written in decimal, so address 0x10 gives "display 16".
        return new cRecordingDisplay(mLog, "display " + std::to_string(address));
    }
    iSurfaceLEDBrightnessPart* CreateLEDBrightnessDriver(cUSBManager&, cNonVolatileStorageManager&) override
    {
        return new cRecordingLEDBrightness(mLog, "led brightness");
    }
    iSurfaceNameColourPart* CreateNameColourManager(cNonVolatileStorageManager&) override
    {
        return new cRecordingNameColour(mLog, "name colour");
    }
    iSurfacePart* CreateSceneImportManager(cZEMSceneStorageManager* store) override
    {
        // The name shows whether the root had a scene store to pass at this point. A test can thus
        // catch a part built before its store exists.
        return Plain(store ? "scene import" : "scene import without store");
    }
    iSurfaceSoftRotaryPart* CreateSoftRotaryManager(cNonVolatileStorageManager&,
                                                    cZEMSurfaceSceneManager* sceneManager) override
    {
        // Same scheme as the scene import. The name chosen here also heads the later call entries
        // and the deletion entry, so a search for "soft rotary SetRecallFilter" finds nothing when
        // no scene manager was passed.
        return new cRecordingSoftRotary(mLog, sceneManager ? "soft rotary" : "soft rotary without scenes");
    }
    iSurfacePart* CreateSurfaceMIDIManager() override { return Plain("surface midi"); }
    iSurfacePart* CreateGigaVOQDriver(cUSBManager&, UBYTE slot, iSurfacePart*, const char* name) override
    {
        // The slot follows the name, so drivers built with one name for several slots can be told
        // apart.
        return Plain(std::string(name) + " " + std::to_string(slot));
    }
    iSurfacePart* CreateUSBAudioDriver(cUSBManager&) override { return Plain("usb audio"); }
    iSurfacePart* CreateHomeKeyManager() override { return Plain("home key"); }
    iSurfacePart* CreateScreenStateEcho() override { return Plain("screen echo"); }
    iSurfacePart* CreateExternalScreen(cSurface*) override { return Plain("external screen"); }

    iSurfaceBankSwitcherPart* CreateBankSwitcherManager(iSurfaceHardwareDiscoveryPart*, iSurfaceLockablePart*,
                                                        iSurfaceDisplayPart* const*, int displayCount,
                                                        cDravexStatusManager*, cDravexStatusManager*,
                                                        cNonVolatileStorageManager&, const iSurfaceEngineView*) override
    {
        // Only the count is used; the array of displays is not read.
        return new cRecordingBankSwitcher(mLog, displayCount);
    }
    iSurfaceChannelMapperDiscoveryPart* CreateChannelMapperDiscovery(cDravexStatusManager*, cDravexStatusManager*,
                                                                     iSurfaceBankSwitcherPart*,
                                                                     const iSurfaceEngineView*) override
    {
        return new cRecordingMapperDiscovery(mLog, "mapper discovery");
    }
    iSurfacePart* CreatePreAmpOptionDiscovery(const char* prefix, cSurface*) override
    {
        // The prefix comes from the root, so the entry shows which engine or surface prefix each
        // discovery was built with.
        return Plain(std::string("preamp option ") + prefix);
    }
    iSurfacePart* CreateSwitchManager() override { return Plain("switch manager"); }
    iSurfaceChannelSelectorPart* CreateChannelSelectorLite(iSurfaceLockablePart*, iSurfaceLockablePart*,
                                                           iSurfaceChannelMapperDiscoveryPart*, iSurfacePart*,
                                                           cDravexStatusManager*, iSurfaceOptionCardSlotPart*,
                                                           const iSurfaceEngineView*) override
    {
        return new cRecordingChannelSelector(mLog, "channel selector");
    }
    iSurfacePart* CreateClockSourceDriver(cUSBManager&, const char*) override { return Plain("clock source"); }
    iSurfacePart* CreateWordClockOutDriver(cUSBManager&, const char*) override { return Plain("word clock out"); }
    iSurfacePart* CreateWordClockBNCController(cUSBManager&, const char* name, UBYTE pin,
                                               cNonVolatileStorageManager&) override
    {
        // Name and pin together make the entry, so a controller built on another pin shows as a
        // different part.
        return Plain(std::string(name) + " " + std::to_string(pin));
    }
    iSurfaceSoftKeyPart* CreateSoftKeyManager(cNonVolatileStorageManager&, cZEMSurfaceSceneManager*) override
    {
        // Unlike the soft rotary, this name is the same with or without a scene manager.
        return new cRecordingSoftKeys(mLog, "soft keys");
    }
    void SetCopyPasteResetHelpers(iSurfaceChannelMapperDiscoveryPart*, cDravexStatusManager*, cDravexStatusManager*,
                                  const char*, const iSurfaceEngineView*) override
    {
        // No part object stands behind the helpers, so the entry is written by hand in the "+"
        // form. Together with the "~" entry of the delete hook it lines up with real parts when a
        // test filters builds and deletions.
        mLog.push_back("+copy paste helpers");
    }
    // Nothing is freed here; the entry marks where in the teardown the root gives the helpers up.
    void DeleteCopyPasteResetHelpers() override { mLog.push_back("~copy paste helpers"); }
    iSurfaceCopyPastePart* CreateCopyPasteResetManager() override
    {
        return new cRecordingCopyPaste(mLog, "copy paste");
    }
    iSurfaceMixAssignmentsCopyPastePart* CreateMixAssignmentsCopyPasteResetManager(
        iSurfaceBankSwitcherPart*, const sInputConfigurationSettings&) override
    {
        return new cRecordingMixAssignments(mLog, "mix assignments");
    }
    iSurfacePart* CreateCopyPasteResetSwitchInterpreter() override { return Plain("switch interpreter"); }
    iSurfacePart* CreateFaderCalibrationManager(cSurface*) override { return Plain("fader calibration"); }
    iSurfacePart* CreateCustomMeteringManager() override { return Plain("custom metering"); }
    iSurfacePreferencesPart* CreatePreferencesManager() override
    {
        // The preferences part is the plain recording base over its interface, so it shows up in
        // the log by its construction and deletion alone.
        return new cRecordingPreferences(mLog, "preferences");
    }
    iSurfacePart* CreateLibraryFileManager() override { return Plain("library"); }
    iSurfacePart* CreateQuickNameManager() override { return Plain("quick name"); }
    iSurfacePart* CreateSouthConfigManager(const char* name, UBYTE screen) override
    {
        // The screen number ends the name and keeps managers of the same name for different
        // screens apart.
        return Plain(std::string(name) + " " + std::to_string(screen));
    }
    iSurfaceIPCtlrHolderPart* CreateIPCtlrHolder(cNonVolatileStorageManager&) override
    {
        return new cRecordingIPCtlrHolder(mLog, "ip holder");
    }
    iSurfaceShowFilePart* CreateShowFileManager(cSurface*) override
    {
        return new cRecordingShowFile(mLog, "show file");
    }

    // Parts hold references to this vector, so it must stay in place while any of them lives. A
    // test may clear it between phases to look at the later entries alone, as clearing leaves the
    // references valid.
    tSurfaceLog mLog;
    // Empty until the root asks for an option card slot manager.
    std::vector<UBYTE> mOptionCardConfiguration;
    // Null until the root asks for the channel map driver, so a test must build the surface before
    // using it.
    cDravexStatusManager* mSurfaceStatus = nullptr;

private:
    // For roles where the test needs no calls recorded: the part logs its construction and
    // deletion under the given name, and the caller takes it over.
    iSurfacePart* Plain(const std::string& name) { return new cRecordingPlainPart(mLog, name); }

    int mUnitType;
};

// An engine of the test's choosing.
class cTestEngineView : public iSurfaceEngineView
{
public:
    std::string GetEnginePrefix() const override { return mPrefix; }
    // Copies the test's settings out and reports success in every case, so a root using this view
    // is never told that the engine has no mixer configuration.
    bool GetEngineMixerConfiguration(sMixerConfigurationSettings& settings) const override
    {
        settings = mMixerConfiguration;
        return true;
    }
    // Answers the same way as the mixer query: a copy of the field and true.
    bool GetEngineInputConfiguration(sInputConfigurationSettings& settings) const override
    {
        settings = mInputConfiguration;
        return true;
    }
    int GetChannelSelectorInstanceNumber() const override { return mSelectorInstance; }

    // The fields are read anew at each query, so a value changed after the surface is built counts
    // from the next query on. What the constructor of cSurface reads must be set before Build.
    std::string mPrefix;
    int mSelectorInstance = 0;
    sMixerConfigurationSettings mMixerConfiguration;
    sInputConfigurationSettings mInputConfiguration;
};

// A router, a system builder and a temporary data root for each test; a
// surface root of a unit type built with recording parts.
class cSurfaceRootFixture : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        // A failed assertion in SetUp keeps the test body from running, so no surface is built
        // without a usable data root.
        ASSERT_TRUE(mRoot.IsValid());
    }
    void TearDown() override
    {
        // The order matters: parts deleted with the surface still write to the log inside mParts,
        // so the factory goes second and the router last.
        mSurface.reset();
        mParts.reset();
        cRouterFixture::TearDown();
    }

    // Builds the first phase, and the second when asked.
    cSurface& Build(int unitType, bool secondPhase = true)
    {
        // A second Build must drop the old surface before the next line replaces the factory, or
        // its parts would write their deletions to a log that is gone.
        mSurface.reset();
        // A new factory brings an empty log, so entries of an earlier Build do not carry over, and
        // a reference got from Log() before this point is no longer valid.
        mParts.reset(new cRecordingSurfaceParts(unitType));
        // The surface gets plain pointers to the factory and the engine view, which stay owned by
        // the fixture.
        mSurface.reset(new cSurface(nullptr, mParts.get(), &mEngine));
        // With secondPhase false the surface stays as its constructor left it. A test can then
        // check the first phase alone and call InitialEnquiryComplete itself.
        if (secondPhase)
            mSurface->InitialEnquiryComplete();
        // The reference holds until the next Build or TearDown.
        return *mSurface;
    }
    // Needs a Build first, as mParts is null before it. To look at deletions, a test can reset
    // mSurface alone: the log belongs to mParts and stays readable.
    tSurfaceLog& Log() { return mParts->mLog; }

    cTemporaryDataRoot mRoot;
    cTestEngineView mEngine;
    std::unique_ptr<cRecordingSurfaceParts> mParts;
    // Declared after the parts and the engine, so by member order too it is destroyed before the
    // things it points to.
    std::unique_ptr<cSurface> mSurface;
};
