#pragma once

// How the surface root gets the drivers and managers that other subsystems
// provide. The root calls one hook per object, at that object's place in its
// build order, owns what it gets back and deletes it at teardown; a hook that
// gives null leaves the object absent and the root carries on without it.
// The defaults build nothing: each hook is where the subsystem that provides
// the object fills it in. The exceptions are the objects of this library,
// which the defaults build on their own, without the driver that will later
// build them.
//
// Each hook returns a narrow interface: exactly the calls the root makes on
// that object, every one doing nothing by default. Objects the root only owns
// are plain iSurfacePart. Earlier objects are handed to later hooks as the
// interfaces the root holds them by; a hook that needs more of one casts it
// back to the type it created.

#include "KVNet/Core/KVTypes.h"

#include <string>

class cDravexStatusManager;
class cNonVolatileStorageManager;
class cSurface;
class cSurfaceHardwareDiscoveryBase;
class cSurfaceSceneSafesOrRecallFilter;
class cUSBManager;
class cZEMSceneStorageManager;
class cZEMSurfaceSceneManager;
class iSceneControllerPreferences;
class iSurfaceEngineView;
struct sInputConfigurationSettings;
struct sIPControllersSceneSafeRecallFilter;
struct sSoftkeySceneSafeRecallFilters;
struct sSoftRotarySceneSafeRecallFilters;

// Something the surface root owns and deletes at teardown.
class iSurfacePart
{
public:
    virtual ~iSurfacePart() = default;
};

// The surface model of the processing board.
class iSurfaceHardwareDiscoveryPart : public iSurfacePart
{
public:
    virtual int GetUnitType() const = 0;
    virtual bool IsKeltSurface() const { return GetUnitType() >= 11 && GetUnitType() <= 13; }
};

// A panel driver that follows the surface lock (switches and LEDs, rotaries,
// motor faders).
class iSurfaceLockablePart : public iSurfacePart
{
public:
    virtual void SetSurfaceLock(bool locked) {}
};

class iSurfaceDisplayPart : public iSurfacePart
{
public:
    virtual void InitaliseDisplay() {}
};

class iSurfaceHSLinkStatusPart : public iSurfacePart
{
public:
    virtual void SetMaskByte(UBYTE mask) {}
};

class iSurfaceOptionCardSlotPart : public iSurfacePart
{
public:
    virtual UBYTE GetMaskByte() const { return 0; }
    virtual void SetRecallFilter(UBYTE slot, bool safe) {}
    virtual void CreateNetObjects(cNonVolatileStorageManager& storage) {}
    // The status object of the card in a slot; empty without one.
    virtual std::string GetStatusObjectName(int slot) const { return {}; }
    // The id of the card in I/O port slot 0 or 1; 0 while unknown.
    virtual UBYTE GetCardID(UBYTE slot) const { return 0; }
};

// The channel-map driver with the surface channel map it builds.
class iSurfaceChannelMapPart : public iSurfacePart
{
public:
    virtual void SetHardwareOffline(bool offline) {}
    virtual void DravexDeviceStatusChanged() {}
    // The recall filter of "Surface Output Socket Polarity", which the map builds.
    virtual void SetOutputPolarityRecallFilter(bool safe) {}
};

class iSurfaceMicPrePart : public iSurfacePart
{
public:
    virtual void SetRecallFilter(UBYTE socket, bool safe) {}
    virtual void SetHardwareOffline(bool offline) {}
};

// The expander link driver "Surface Dravex NetObject".
class iSurfaceDravexDriverPart : public iSurfacePart
{
public:
    virtual void SetDeviceManager(iSurfacePart* deviceManager) {}
    virtual void Initialised() {}
};

class iSurfaceDravexDeviceManagerPart : public iSurfacePart
{
public:
    virtual void LoadOfflineDravexDevice(UBYTE position) {}
};

// An expander input or output driver: one recall-filter flag per socket.
class iSurfaceDravexSocketsPart : public iSurfacePart
{
public:
    virtual void SetRecallFilter(UBYTE socket, bool safe) {}
};

class iSurfaceDravexAnalogueInputPart : public iSurfaceDravexSocketsPart
{
public:
    virtual void SetHardwareOffline(bool offline) {}
    virtual void DravexDeviceStatusChanged() {}
};

class iSurfaceLEDBrightnessPart : public iSurfacePart
{
public:
    virtual void SetRecallFilter(bool safe) {}
};

// "MIDI Strip Name Colour Manager".
class iSurfaceNameColourPart : public iSurfacePart
{
public:
    virtual void ResetUpdateFilters() {}
    virtual void SetSceneUpdateFilter(UBYTE channel, bool update) {}
    virtual void SetChannelRecallFilter(UBYTE channel, bool safe) {}
};

class iSurfaceSoftRotaryPart : public iSurfacePart
{
public:
    virtual void SetRecallFilter(const sSoftRotarySceneSafeRecallFilters& filter) {}
};

// The bank switcher's surface channels.
class iSurfaceChannelsPart
{
public:
    virtual ~iSurfaceChannelsPart() = default;
    virtual void RotaryFunctionChange() {}
    virtual void DravexDeviceStatusChanging(bool ownLink) {}
    virtual void DravexDeviceStatusChanged(bool ownLink) {}
};

// "Bank Switcher Manager".
class iSurfaceBankSwitcherPart : public iSurfacePart
{
public:
    virtual void InitialEnquiryComplete(iSurfacePart* channelMapperDiscovery) {}
    virtual void NewMixerConfiguration(bool showRecall) {}
    virtual void ShowRecalling() {}
    virtual void NewInputConfiguration() {}
    virtual void SetRecallFilters(cSurfaceSceneSafesOrRecallFilter& filter) {}
    virtual void CancelFlipFaderGEQ() {}
    // Owned by the bank switcher manager; null without them.
    virtual iSurfaceChannelsPart* GetSurfaceChannels() { return nullptr; }
};

// "Channel Mapper Discovery".
class iSurfaceChannelMapperDiscoveryPart : public iSurfacePart
{
public:
    virtual void SetChannelSelector(iSurfacePart* channelSelector) {}
    virtual void NewMixerConfiguration() {}
    virtual void NewInputStereoConfiguration() {}
};

// "Control Surface Channel Selector Lite".
class iSurfaceChannelSelectorPart : public iSurfacePart
{
public:
    virtual void NewMixerConfiguration() {}
    virtual void NewInputStereoConfiguration() {}
    virtual void NewInputPreAmpOption(UBYTE input) {}
    virtual void NewUserPermissions() {}
    virtual void DravexDeviceStatusChanging(bool ownLink) {}
    virtual void DravexDeviceStatusChanged(bool ownLink) {}
};

// The surface soft-key manager.
class iSurfaceSoftKeyPart : public iSurfacePart
{
public:
    virtual void MixerConfigurationChanged(bool showRecall) {}
    virtual void InputConfigurationChanged() {}
    // The 26 soft keys' flags.
    virtual void SetRecallFilter(const sSoftkeySceneSafeRecallFilters* softkeys) {}
};

class iSurfaceCopyPastePart : public iSurfacePart
{
public:
    virtual void NewMixerConfiguration() {}
    virtual void NewInputConfiguration() {}
};

class iSurfaceMixAssignmentsCopyPastePart : public iSurfacePart
{
public:
    virtual void SetInputConfigurationSettings(const sInputConfigurationSettings* settings) {}
};

// "Preferences Manager": what the scene controller reads of it.
class iSurfacePreferencesPart : public iSurfacePart
{
public:
    virtual const iSceneControllerPreferences* GetSceneControllerPreferences() const { return nullptr; }
};

// "Surface IP Ctlr Manager Holder".
class iSurfaceIPCtlrHolderPart : public iSurfacePart
{
public:
    virtual void MixerConfigurationChanged(bool showRecall) {}
    virtual void InputConfigurationChanged() {}
    virtual void SetRecallFilter(const sIPControllersSceneSafeRecallFilter& filter) {}
};

// "Show File Manager".
class iSurfaceShowFilePart : public iSurfacePart
{
public:
    virtual void NewMixerConfiguration(bool showRecall) {}
    virtual void NewInputConfiguration() {}
};

class cSurfacePartFactory
{
public:
    cSurfacePartFactory() = default;
    virtual ~cSurfacePartFactory() = default;
    cSurfacePartFactory(const cSurfacePartFactory&) = delete;
    cSurfacePartFactory& operator=(const cSurfacePartFactory&) = delete;

    // The surface's unit type when no hardware discovery tells it: the
    // offline system's chosen surface model.
    virtual int GetUnitType();

    // The engine's object-name prefix, as the root holds it when its second
    // phase begins ("" before).
    void SetEnginePrefix(const std::string& prefix) { mEnginePrefix = prefix; }
    const std::string& GetEnginePrefix() const { return mEnginePrefix; }
    // The engine the root works with, as the root holds it when its second
    // phase begins (null before, or without one).
    void SetEngineView(const iSurfaceEngineView* engine) { mEngineView = engine; }
    const iSurfaceEngineView* GetEngineView() const { return mEngineView; }

    // First build phase, in build order.
    // Builds the model from "Setup/ConsoleID" (cSurfaceHardwareDiscovery).
    virtual iSurfaceHardwareDiscoveryPart* CreateHardwareDiscovery(cUSBManager& processingBoard);
    // Builds the surface's MAC address values (cSurfaceKeyBoardPartDefaults.cpp).
    virtual iSurfacePart* CreateMacAddressManager(cUSBManager& audioBoard);
    virtual iSurfaceHSLinkStatusPart* CreateHSLinkStatusDriver(cUSBManager& audioBoard);
    // configuration: the eleven slot-manager bytes.
    // Builds the slot manager and its discovery object (cSurfaceCardPartDefaults.cpp).
    virtual iSurfaceOptionCardSlotPart* CreateOptionCardSlotManager(cUSBManager& audioBoard, const UBYTE* configuration,
                                                                    const char* name);
    // The channel map builds "Surface Output Socket Polarity", the AES
    // sample-rate driver "Surface AES Sample Rate", the mic-preamp driver the
    // eight "Surface Analogue Input" objects and "Surface SRC Bypass", the
    // digital-input driver the two "Surface Digital Input" objects
    // (cSurfaceClockPartDefaults.cpp, cSurfaceBoardPartDefaults.cpp).
    virtual iSurfaceChannelMapPart* CreateChannelMapDriver(cUSBManager& audioBoard, cNonVolatileStorageManager& storage,
                                                           cDravexStatusManager* surfaceStatus);
    virtual iSurfacePart* CreateAESSampleRateDriver(cUSBManager& audioBoard, cNonVolatileStorageManager& storage);
    virtual iSurfaceMicPrePart* CreateMicPreDriver(cUSBManager& audioBoard, cNonVolatileStorageManager& storage,
                                                   iSurfaceChannelMapPart* channelMap);
    virtual iSurfacePart* CreateDigitalInputDriver(iSurfaceMicPrePart* micPre, cNonVolatileStorageManager& storage);
    // Builds the PSU monitor with "Surface PSU Status".
    virtual iSurfacePart* CreatePSUStatusMonitor(cUSBManager& audioBoard);
    virtual iSurfaceDravexDriverPart* CreateDravexDriver(cUSBManager& audioBoard, const char* name,
                                                         cNonVolatileStorageManager& storage,
                                                         iSurfacePart* macAddressManager, UBYTE port, bool first,
                                                         bool second);
    virtual iSurfaceDravexDeviceManagerPart* CreateDravexDeviceManager(iSurfaceDravexDriverPart* driver);
    // The expander I/O on the link driver's port (cSurfaceCardPartDefaults.cpp);
    // the preamp trims go to the channel map when it is the surface's mapper.
    virtual iSurfaceDravexAnalogueInputPart* CreateDravexAnalogueInputDriver(iSurfaceDravexDriverPart* link,
                                                                             cNonVolatileStorageManager& storage,
                                                                             iSurfaceChannelMapPart* channelMap);
    virtual iSurfaceDravexSocketsPart* CreateDravexDigitalInputDriver(iSurfaceDravexDriverPart* link,
                                                                      cNonVolatileStorageManager& storage);
    virtual iSurfaceDravexSocketsPart* CreateDravexDigitalOutputDriver(iSurfaceDravexDriverPart* link,
                                                                       cNonVolatileStorageManager& storage);
    // bank: 0 left, 1 middle, 2 right.
    // Builds the bank's motor-fader board driver where the model has that
    // board (cSurfaceFaderPartDefaults.cpp).
    virtual iSurfaceLockablePart* CreateMotorFaderDriver(iSurfaceHardwareDiscoveryPart* discovery, cUSBManager& board,
                                                         cNonVolatileStorageManager& storage, UBYTE bank);
    // Builds the key/LED board's driver with every panel key, LED and meter
    // (cSurfaceKeyBoardPartDefaults.cpp).
    virtual iSurfaceLockablePart* CreateSwitchLEDDriver(iSurfaceHardwareDiscoveryPart* discovery,
                                                        cUSBManager& processingBoard, bool keltSurface);
    // Builds "Talkback Settings" on the switch/LED driver.
    virtual iSurfacePart* CreateTalkbackSettings(iSurfaceLockablePart* switchLEDDriver,
                                                 cNonVolatileStorageManager& storage);
    // Builds the rotary board's driver with every encoder of the model
    // (cSurfaceRotaryPartDefaults.cpp).
    virtual iSurfaceLockablePart* CreateRotaryDriver(iSurfaceHardwareDiscoveryPart* discovery,
                                                     cUSBManager& processingBoard,
                                                     iSurfaceLockablePart* switchLEDDriver);
    // Builds the strip-display board driver for four strips, its board
    // address byte given (cSurfaceDisplayPartDefaults.cpp).
    virtual iSurfaceDisplayPart* CreateDisplayDriver(cUSBManager& processingBoard, UBYTE address);
    // Builds the LED brightness driver with "LED Brightness"
    // (cSurfaceKeyBoardPartDefaults.cpp).
    virtual iSurfaceLEDBrightnessPart* CreateLEDBrightnessDriver(cUSBManager& processingBoard,
                                                                 cNonVolatileStorageManager& storage);
    virtual iSurfaceNameColourPart* CreateNameColourManager(cNonVolatileStorageManager& storage) { return nullptr; }
    // Builds "Scene Import Manager" (cSurfaceShowPartDefaults.cpp).
    virtual iSurfacePart* CreateSceneImportManager(cZEMSceneStorageManager* importStore);
    // sceneManager: whose scene-update scope the soft rotaries follow; null
    // while the surface has none. Builds "Soft Rotaries Control Manager".
    virtual iSurfaceSoftRotaryPart* CreateSoftRotaryManager(cNonVolatileStorageManager& storage,
                                                            cZEMSurfaceSceneManager* sceneManager);
    // Builds "Surface MIDI Manager", without a MIDI strip matcher until the
    // surface's MIDI strips provide one.
    virtual iSurfacePart* CreateSurfaceMIDIManager();
    // Builds the built-in high-capacity link port, its status object named name.
    virtual iSurfacePart* CreateGigaVOQDriver(cUSBManager& audioBoard, UBYTE slot, iSurfacePart* macAddressManager,
                                              const char* name);
    // Builds the USB-key audio driver with its "Surface USB Audio Manager"
    // (cSurfaceUSBAudioPartDefaults.cpp).
    virtual iSurfacePart* CreateUSBAudioDriver(cUSBManager& audioBoard);
    virtual iSurfacePart* CreateHomeKeyManager();
    // Build "Surface Screen State Echo" and "External Screen Settings".
    virtual iSurfacePart* CreateScreenStateEcho();
    virtual iSurfacePart* CreateExternalScreen(cSurface* root);

    // Second build phase, in build order.
    // Builds "Bank Switcher Manager" with its banks laid out by the
    // discovery's model, on the engine of GetEngineView()
    // (cSurfaceBankPartDefaults.cpp).
    virtual iSurfaceBankSwitcherPart* CreateBankSwitcherManager(iSurfaceHardwareDiscoveryPart* discovery,
                                                                iSurfaceLockablePart* switchLEDDriver,
                                                                iSurfaceDisplayPart* const* displays, int displayCount,
                                                                cDravexStatusManager* surfaceStatus,
                                                                cDravexStatusManager* dedoduriStatus,
                                                                cNonVolatileStorageManager& storage);
    // Builds "Channel Mapper Discovery", telling the bank switcher manager
    // of its patch changes (cSurfaceBankPartDefaults.cpp).
    virtual iSurfaceChannelMapperDiscoveryPart* CreateChannelMapperDiscovery(cDravexStatusManager* surfaceStatus,
                                                                             cDravexStatusManager* dedoduriStatus,
                                                                             iSurfaceBankSwitcherPart* bankSwitcher);
    // Builds "PreAmp Option Discovery" (cSurfaceBankPartDefaults.cpp).
    virtual iSurfacePart* CreatePreAmpOptionDiscovery(const char* enginePrefix, cSurface* root);
    // Builds "Surface Switch Manager".
    virtual iSurfacePart* CreateSwitchManager();
    // Builds "Control Surface Channel Selector Lite" (cSurfaceBankPartDefaults.cpp).
    virtual iSurfaceChannelSelectorPart* CreateChannelSelectorLite(iSurfaceLockablePart* switchLEDDriver,
                                                                   iSurfaceLockablePart* rotaryDriver,
                                                                   iSurfaceChannelMapperDiscoveryPart* mapperDiscovery,
                                                                   iSurfacePart* preAmpOptionDiscovery,
                                                                   cDravexStatusManager* surfaceStatus,
                                                                   iSurfaceOptionCardSlotPart* optionCardSlots);
    // The clock drivers build "Surface Clock Source Sync" (with "Surface PLL
    // Locked") and "Surface Word Clock Out Sync", following the engine of
    // GetEnginePrefix().
    virtual iSurfacePart* CreateClockSourceDriver(cUSBManager& audioBoard);
    virtual iSurfacePart* CreateWordClockOutDriver(cUSBManager& audioBoard);
    // Builds the BNC direction object named name on the board's pin.
    virtual iSurfacePart* CreateWordClockBNCController(cUSBManager& audioBoard, const char* name, UBYTE pin,
                                                       cNonVolatileStorageManager& storage);
    // The root builds its own soft-key manager ("Surface Soft Controls") when
    // this gives null, as it does by default.
    virtual iSurfaceSoftKeyPart* CreateSoftKeyManager(cNonVolatileStorageManager& storage,
                                                      cZEMSurfaceSceneManager* sceneManager)
    {
        return nullptr;
    }
    // The copy/paste/reset helpers are one instance for the program: set here
    // and deleted through DeleteCopyPasteResetHelpers at teardown. The
    // defaults build "Copy Paste Reset Manager", "Mix Assignments Copy Paste
    // Reset Manager" and "Copy Paste Reset Switch Interpreter"; they reach
    // the strips when the bank switcher manager offers them.
    virtual void SetCopyPasteResetHelpers(iSurfaceChannelMapperDiscoveryPart* mapperDiscovery,
                                          cDravexStatusManager* surfaceStatus, cDravexStatusManager* dedoduriStatus);
    virtual void DeleteCopyPasteResetHelpers();
    virtual iSurfaceCopyPastePart* CreateCopyPasteResetManager();
    virtual iSurfaceMixAssignmentsCopyPastePart* CreateMixAssignmentsCopyPasteResetManager(
        iSurfaceBankSwitcherPart* bankSwitcher, const sInputConfigurationSettings& inputConfiguration);
    virtual iSurfacePart* CreateCopyPasteResetSwitchInterpreter();
    // Builds "Fader Calibration Manager" on the root's motor-fader drivers.
    virtual iSurfacePart* CreateFaderCalibrationManager(cSurface* root);
    // Builds "Custom Metering Manager Name" on the custom meter layout files.
    virtual iSurfacePart* CreateCustomMeteringManager();
    // Builds "Preferences Manager" on the preferences file.
    virtual iSurfacePreferencesPart* CreatePreferencesManager();
    // Builds "Library File Manager" on the library files.
    virtual iSurfacePart* CreateLibraryFileManager();
    // Builds "Quick Name Manager" on the quick-name file.
    virtual iSurfacePart* CreateQuickNameManager();
    // screen: 0 processing, 1 settings.
    // Builds the south-screen layout manager (cSurfaceShowPartDefaults.cpp).
    virtual iSurfacePart* CreateSouthConfigManager(const char* name, UBYTE screen);
    // Builds "Surface IP Ctlr Manager Holder" (cSurfaceIPCtlrPartDefaults.cpp).
    virtual iSurfaceIPCtlrHolderPart* CreateIPCtlrHolder(cNonVolatileStorageManager& storage);

    // When the surface application state becomes connected.
    // Builds "Show File Manager" (cSurfaceShowPartDefaults.cpp).
    virtual iSurfaceShowFilePart* CreateShowFileManager(cSurface* root);

protected:
    // The surface model a board driver is laid out from: the discovery when
    // it is one, else a model of the discovery's unit type (without a
    // discovery, of GetUnitType()) set up in own.
    const cSurfaceHardwareDiscoveryBase& SurfaceModelOf(iSurfaceHardwareDiscoveryPart* discovery,
                                                        cSurfaceHardwareDiscoveryBase& own);

private:
    std::string mEnginePrefix;
    const iSurfaceEngineView* mEngineView = nullptr;
};
