#pragma once

// The root of the control-surface side: it owns every driver and network
// object of the surface and is the switchboard through which the application
// hands the surface configuration changes, expander status changes and the
// connection state. It is not a network object. This system opens no board
// ("No Device"), so every build step runs.
//
// Two build phases: the constructor builds the hardware layer, the scenes and
// the surface's own settings objects; InitialEnquiryComplete builds the logic
// layer that needs the engine (login, banks, channel map, soft keys, user
// files, the scene controller). Every persistent object takes its regions of
// the battery-backed store at its place in that order, so the order is also
// the layout of the store's file and must not change. What other subsystems
// provide comes from the part factory, one hook per object.
//
// Threads: built on the GUI thread before the message pump starts, deleted on
// the GUI thread under the dispatch lock; InitialEnquiryComplete and the
// configuration, expander, scene and login notifications run on the message
// pump under the dispatch lock. The root has no lock of its own.

#include "KVNet/Core/KVTypes.h"
#include "Surface/Core/Root/iSurfaceSceneRoot.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <string>
#include <vector>

class cDravexStatusManager;
class cFindMe;
class cNonVolatileStorageManager;
class cSceneManagerIntermediate;
class cSceneSelectNetObject;
class cSurfaceIdentification;
class cSurfaceRootPartFactory;
class cSurfaceSceneSafeManager;
class cSurfaceUserIdentification;
class cUSBManager;
class cUserIdentification;
class cZEMSceneStorageManager;
class cZEMSurfaceSceneManager;
class iSurfaceApplication;
class iSurfaceBankSwitcherPart;
class iSurfaceChannelMapPart;
class iSurfaceChannelMapperDiscoveryPart;
class iSurfaceChannelSelectorPart;
class iSurfaceCopyPastePart;
class iSurfaceDisplayPart;
class iSurfaceDravexAnalogueInputPart;
class iSurfaceDravexDeviceManagerPart;
class iSurfaceDravexDriverPart;
class iSurfaceDravexSocketsPart;
class iSurfaceEngineView;
class iSurfaceHardwareDiscoveryPart;
class iSurfaceHSLinkStatusPart;
class iSurfaceIPCtlrHolderPart;
class iSurfaceLEDBrightnessPart;
class iSurfaceLockablePart;
class iSurfaceMicPrePart;
class iSurfaceMixAssignmentsCopyPastePart;
class iSurfaceNameColourPart;
class iSurfaceOptionCardSlotPart;
class iSurfacePart;
class iSurfacePreferencesPart;
class iSurfaceShowFilePart;
class iSurfaceSoftKeyPart;
class iSurfaceSoftRotaryPart;

class cSurface : public iSurfaceSceneRoot
{
public:
    // Why the first build phase stopped; eNoFailure when it ran to the end.
    enum eHardwareFailure : UBYTE
    {
        eNoFailure = 0,
        eMotorFaderLeftFailure = 2,
        eMotorFaderMidFailure = 3,
        eMotorFaderRightFailure = 4,
        eProcessingBoardFailure = 5,
        eDigitalAudioBoardFailure = 6,
    };
    enum eBoardManager
    {
        eProcessingBoard,
        eDigitalAudioBoard,
        eMotorFaderLeft,
        eMotorFaderMid,
        eMotorFaderRight,
        eNumberOfBoardManagers
    };

    static constexpr ULONG cStorageSize = 524288;
    // The MIDI strips' names and colours came after the rest of the layout was
    // fixed: they keep a region of their own at the end of the storage, so that
    // every block laid out before them stays where it was.
    static constexpr ULONG cMIDIStripNamesRegionSize = 1024;
    static constexpr ULONG cMIDIStripNamesRegion = cStorageSize - cMIDIStripNamesRegionSize;
    // The application's metering repeater keeps its ballistics settings in
    // the surface's storage, built after the surface: a region of its own
    // just before the MIDI strip names'.
    static constexpr ULONG cMeteringRepeaterRegionSize = 64;
    static constexpr ULONG cMeteringRepeaterRegion = cMIDIStripNamesRegion - cMeteringRepeaterRegionSize;
    static constexpr int cNumberOfMIDIStrips = 32;

    // parts: what other subsystems provide (null: the defaults, none);
    // engine: the engine's name prefix and configurations (null: empty).
    explicit cSurface(iSurfaceApplication* application, cSurfaceRootPartFactory* parts = nullptr,
                      const iSurfaceEngineView* engine = nullptr);
    ~cSurface() override;
    cSurface(const cSurface&) = delete;
    cSurface& operator=(const cSurface&) = delete;

    // Second build phase, once the engine has been enquired; runs once, and
    // only on a complete first phase.
    void InitialEnquiryComplete();
    // Takes the dispatch lock itself.
    void CreateShowFileManager();
    // changed: the configuration was valid and differs from the one before.
    void NewMixerConfiguration(bool showRecall, bool changed);
    void NewInputConfiguration();
    void NewInputPreAmpOption(UBYTE input);
    void DravexDeviceStatusChanging(cDravexStatusManager* manager, UBYTE device);
    void DravexDeviceStatusChanged(cDravexStatusManager* manager, UBYTE device);
    // After a login: the controls follow the new user's permissions.
    void UserChanged();
    void SetSurfaceLock(bool locked);
    void LoadOfflineDravexDevice(UBYTE position);
    // Kicks the board managers; every 50th call re-initialises the displays.
    void TickEvent();
    // The discovery responder under the identification's unit name; nothing
    // calls it, so the surface does not answer discovery.
    void CreateFindMe();
    // The surface's own screens are the program's windows: nothing to do.
    void SpawnTouchScreen() {}
    void SpawnExternalTouchScreenApp(bool) {}
    void CloseAllExternalScreenAppInstances() {}

    // iSurfaceSceneRoot
    void SetRecallFilters(cSurfaceSceneSafesOrRecallFilter& filter) override;
    void SetUpdateFilters(cSurfaceSceneSafesOrRecallFilter& filter) override;
    void SetScenePreviewMode(bool preview) override;
    std::string GetOptionCardStatusObjectName(int slot) const override;

    // The control links the root queues on the system builder.
    void CreateAssignments();
    void CreateBankSwitcherAssignments();
    void CreateMeteringAssignments();
    // 0 adds the mono main meter links of the cached configuration, 255
    // removes them.
    void LinkMonoMeter(UBYTE remove);
    void CreateDedodUriAssignments();
    void CreatePreAmpAssignments();
    void CreatePEQAssignments();
    void CreateParametricEQBandAssignemnts(const char* child1, const char* child2, const char* gainRotary, UBYTE band);
    UWORD GetMonoMeterParamPoint() const;
    UWORD GetMonoMeterPeakParamPoint() const;

    // Left; middle on unit types 9 and 10; right on every type but 11.
    std::vector<iSurfaceLockablePart*> GetMotorFaderUSBDrivers() const;
    iSurfaceHardwareDiscoveryPart* GetSurfaceHardwareDiscovery() const { return mHardwareDiscovery; }
    cSurfaceIdentification* GetIdentification() const { return mIdentification; }
    cNonVolatileStorageManager* GetStorage() const { return mStorage; }
    // Null until the second phase built it.
    cUserIdentification* GetUserIdentification() const;
    cUSBManager* GetBoardManager(eBoardManager board) const { return mBoardManagers[board]; }
    const std::vector<iSurfaceDisplayPart*>& GetDisplayDrivers() const { return mDisplays; }
    cZEMSurfaceSceneManager* GetSceneManager() const { return mSceneManager; }
    cSurfaceSceneSafeManager* GetSceneSafeManager() const { return mSceneSafeManager; }
    cSceneManagerIntermediate* GetSceneController() const { return mSceneController; }
    // Null until the second phase built them.
    iSurfaceBankSwitcherPart* GetBankSwitcherManager() const { return mBankSwitcherManager; }
    iSurfaceChannelMapperDiscoveryPart* GetChannelMapperDiscovery() const { return mChannelMapperDiscovery; }
    iSurfaceChannelSelectorPart* GetChannelSelector() const { return mChannelSelector; }
    iSurfaceLockablePart* GetSwitchLEDDriver() const { return mSwitchLEDDriver; }
    iSurfaceLockablePart* GetRotaryDriver() const { return mRotaryDriver; }
    int GetUnitType() const { return mUnitType; }
    bool IsKeltSurface() const;
    eHardwareFailure GetHardwareFailure() const { return mHardwareFailure; }
    bool IsSurfaceLocked() const { return mSurfaceLocked; }
    bool IsInitialEnquiryComplete() const { return mInitialEnquiryComplete; }
    const std::string& GetEnginePrefix() const { return mEnginePrefix; }
    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }

    // Which boards a unit type has: the middle board only on types 9 and 10,
    // the right one on every type but 11.
    static bool HasMotorFaderMidBoard(int unitType) { return unitType == 9 || unitType == 10; }
    static bool HasMotorFaderRightBoard(int unitType) { return unitType != 11; }

private:
    // The first phase's steps; false when a board failed and the build stops.
    bool Build();
    bool BuildDigitalAudioBoardObjects();
    bool OpenMotorFaderBoards();
    void BuildPanelDrivers();
    void BuildScenesAndSettings();
    // Builds the MIDI strips' name and colour manager in its own region of the storage.
    void BuildNameColourManager();
    void BuildLogicLayer();
    bool OpenBoard(eBoardManager board, const char* devicePath, const char* version, eHardwareFailure failure);
    void ReadEngineConfiguration(bool mixer, bool input);
    std::string EngineName(const char* objectName) const;
    void TearDown();

    iSurfaceApplication* mApplication;
    cSurfaceRootPartFactory* mParts;
    cSurfaceRootPartFactory* mOwnedParts = nullptr;
    const iSurfaceEngineView* mEngine;
    std::string mEnginePrefix;
    cNonVolatileStorageManager* mStorage = nullptr;
    eHardwareFailure mHardwareFailure = eNoFailure;
    int mUnitType = 0;
    cUSBManager* mBoardManagers[eNumberOfBoardManagers] = {};
    iSurfaceHardwareDiscoveryPart* mHardwareDiscovery = nullptr;
    cSurfaceIdentification* mIdentification = nullptr;
    cFindMe* mFindMe = nullptr;

    // On the digital-audio board.
    iSurfacePart* mMacAddressManager = nullptr;
    iSurfaceHSLinkStatusPart* mHSLinkStatusDriver = nullptr;
    iSurfaceOptionCardSlotPart* mOptionCardSlots = nullptr;
    cDravexStatusManager* mSurfaceStatus = nullptr;
    iSurfaceChannelMapPart* mChannelMapDriver = nullptr;
    iSurfacePart* mAESSampleRateDriver = nullptr;
    iSurfaceMicPrePart* mMicPreDriver = nullptr;
    iSurfacePart* mDigitalInputDriver = nullptr;
    iSurfacePart* mPSUStatusMonitor = nullptr;
    iSurfaceDravexDriverPart* mDravexDriver = nullptr;
    iSurfaceDravexDeviceManagerPart* mDravexDeviceManager = nullptr;
    iSurfaceDravexAnalogueInputPart* mDravexAnalogueInputDriver = nullptr;
    iSurfaceDravexSocketsPart* mDravexDigitalInputDriver = nullptr;
    iSurfaceDravexSocketsPart* mDravexDigitalOutputDriver = nullptr;
    cDravexStatusManager* mDedoduriStatus = nullptr;

    // The panel.
    iSurfaceLockablePart* mMotorFaderDrivers[3] = {};
    iSurfaceLockablePart* mSwitchLEDDriver = nullptr;
    iSurfacePart* mTalkbackSettings = nullptr;
    iSurfaceLockablePart* mRotaryDriver = nullptr;
    std::vector<iSurfaceDisplayPart*> mDisplays;
    iSurfaceLEDBrightnessPart* mLEDBrightnessDriver = nullptr;

    // Scenes and the surface's settings objects.
    cZEMSceneStorageManager* mSceneStore = nullptr;
    cZEMSurfaceSceneManager* mSceneManager = nullptr;
    cSurfaceSceneSafeManager* mSceneSafeManager = nullptr;
    iSurfaceNameColourPart* mNameColourManager = nullptr;
    cZEMSceneStorageManager* mImportSceneStore = nullptr;
    iSurfacePart* mSceneImportManager = nullptr;
    iSurfaceSoftRotaryPart* mSoftRotaryManager = nullptr;
    iSurfacePart* mSurfaceMIDIManager = nullptr;
    iSurfacePart* mGigaVOQDriver = nullptr;
    iSurfacePart* mUSBAudioDriver = nullptr;
    iSurfacePart* mHomeKeyManager = nullptr;
    iSurfacePart* mScreenStateEcho = nullptr;
    iSurfacePart* mExternalScreen = nullptr;

    // The second phase.
    cSurfaceUserIdentification* mUserIdentification = nullptr;
    iSurfaceBankSwitcherPart* mBankSwitcherManager = nullptr;
    iSurfaceChannelMapperDiscoveryPart* mChannelMapperDiscovery = nullptr;
    iSurfacePart* mPreAmpOptionDiscovery = nullptr;
    iSurfacePart* mSwitchManager = nullptr;
    iSurfaceChannelSelectorPart* mChannelSelector = nullptr;
    iSurfacePart* mClockSourceDriver = nullptr;
    iSurfacePart* mWordClockOutDriver = nullptr;
    iSurfacePart* mWordClockBNCController = nullptr;
    cSceneSelectNetObject* mSceneSelect = nullptr;
    iSurfaceSoftKeyPart* mSoftKeyManager = nullptr;
    bool mCopyPasteResetHelpersSet = false;
    iSurfaceCopyPastePart* mCopyPasteResetManager = nullptr;
    iSurfaceMixAssignmentsCopyPastePart* mMixAssignmentsCopyPasteManager = nullptr;
    iSurfacePart* mCopyPasteResetSwitchInterpreter = nullptr;
    iSurfacePart* mFaderCalibrationManager = nullptr;
    iSurfacePart* mCustomMeteringManager = nullptr;
    iSurfacePreferencesPart* mPreferencesManager = nullptr;
    iSurfacePart* mLibraryFileManager = nullptr;
    iSurfacePart* mQuickNameManager = nullptr;
    iSurfacePart* mSouthProcessingConfigManager = nullptr;
    iSurfacePart* mSouthSettingsConfigManager = nullptr;
    cSceneManagerIntermediate* mSceneController = nullptr;
    iSurfaceIPCtlrHolderPart* mIPCtlrHolder = nullptr;
    iSurfaceShowFilePart* mShowFileManager = nullptr;

    sMixerConfigurationSettings mMixerConfiguration;
    sInputConfigurationSettings mInputConfiguration;
    UBYTE mTickCounter = 0;
    bool mSurfaceLocked = false;
    bool mInitialEnquiryComplete = false;
};
