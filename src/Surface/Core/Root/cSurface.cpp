/*
 * Builds the surface's objects in two phases, passes events on to them and takes them down again.
 * The constructor opens the USB boards and makes the drivers and scene objects, stopping at the
 * first board that fails and noting it in mHardwareFailure. InitialEnquiryComplete later adds the
 * logic layer, which needs those drivers and the engine's name prefix. Many parts come from the
 * factory and may be null, so the event methods test a part before calling it. TearDown copes with
 * a build that stopped halfway and deletes drivers before the boards they work on.
 */
#include "Surface/Core/Root/cSurface.h"

#include "Common/Qt/cFileLocations.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "DedodUri/Protocol/OptionCardProtocol.h"
#include "KVNet/Core/cDravexStatusManagerParent.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Protocol/UnitFindStrings.h"
#include "KVNet/QT/cFindMe.h"
#include "Surface/Core/Root/cSurfaceIdentification.h"
#include "Surface/Core/Root/cSurfaceRootPartFactory.h"
#include "Surface/Core/Root/cSurfaceSoftControlManager.h"
#include "Surface/Core/Root/cSurfaceUserIdentification.h"
#include "Surface/Core/Root/iSurfaceApplication.h"
#include "Surface/Core/Root/iSurfaceEngineView.h"
#include "Surface/Core/Scenes/cSceneManagerIntermediate.h"
#include "Surface/Core/Scenes/cSceneSelectNetObject.h"
#include "Surface/Core/Scenes/cSurfaceSceneSafeManager.h"
#include "Surface/Core/Scenes/cZEMSurfaceSceneManager.h"
#include "ZEMCommon/Scenes/cSceneStorage.h"
#include "ZEMCommon/Scenes/cSurfaceSceneSafesOrRecallFilter.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/cDravexStatusManager.h"

#include <QCoreApplication>
#include <QThread>

#include <cstddef>
#include <iterator>

namespace SurfaceRootBuild
{
struct sBoard
{
    const char* mDevicePath;
    const char* mVersion;
};
// Device and expected version of each board manager, in eBoardManager order.
constexpr sBoard cBoards[cSurface::eNumberOfBoardManagers] = {
    {"/dev/kv_processing", "Version 2.6"},  {"/dev/kv_dig_audio", "Version 2.8"},
    {"/dev/kv_motor_left", "Version 2.1"},  {"/dev/kv_motor_mid", "Version 2.1"},
    {"/dev/kv_motor_right", "Version 2.1"},
};
// A pin of the digital-audio board that is low while the surface is being
// built or torn down.
constexpr UBYTE cDigitalAudioReadyPin = 21;
// The display drivers are re-initialised every this many board kicks.
constexpr UBYTE cDisplayRefreshTicks = 50;

// The display boards of each unit type, in display-array order.
struct sDisplayLayout
{
    int mUnitType;
    // Only the first mCount addresses are used: unit type 10 fills all nine, while type 11 uses
    // three and leaves the rest zero.
    int mCount;
    UBYTE mAddresses[9];
};
// Unit types 8 to 13 have one row each. BuildPanelDrivers makes no display drivers for a type
// without a row.
constexpr sDisplayLayout cDisplayLayouts[] = {
    {8, 5, {3, 4, 5, 6, 7}}, {9, 7, {3, 4, 5, 11, 12, 6, 7}}, {10, 9, {3, 4, 5, 11, 12, 15, 6, 7, 14}},
    {11, 3, {3, 4, 5}},      {12, 5, {3, 4, 5, 6, 7}},        {13, 6, {3, 4, 5, 6, 7, 14}},
};

// The option-card slot manager of the surface's two slots.
constexpr UBYTE cOptionCardSlotConfiguration[] = {2, 3, 18, 22, 17, 8, 1, 33, 0, 0, 15};
constexpr const char* cOptionCardSlotManagerName = OptionCardProtocol::cSurfaceDiscoveryName;
constexpr char cSurfaceStatusName[] = "Surface Dravex Status Manager";
constexpr char cDedoduriStatusName[] = "Surface Dedoduri Dravex Status Manager";
constexpr char cDravexDriverName[] = "Surface Dravex NetObject";
constexpr UBYTE cDravexPort = 12;
constexpr char cGigaVOQName[] = "Surface GigaVOQ Status";
constexpr UBYTE cGigaVOQSlot = 10;
constexpr char cWordClockBNCName[] = "Surface Word Clock BNC controller";
constexpr UBYTE cWordClockBNCPin = 3;
constexpr char cSceneSafeManagerName[] = "Surface Scene Safe Manager";
// This name and the next belong to objects on the engine's side, so they are used through
// EngineName, which puts the engine's prefix in front.
constexpr char cEngineDravexDriverName[] = "Dedoduri Dravex NetObject";
constexpr char cEngineProfileManagerName[] = "User Profile Manager";
constexpr int cNumberOfExpanderOutputs = 16;

template<typename T>
void DeleteAndClear(T*& object)
{
    // Deleting null does nothing, so a part that was never made needs no test. The pointer is
    // taken by reference, so the member itself becomes null and a second pass finds nothing to
    // delete.
    delete object;
    object = nullptr;
}
} // namespace SurfaceRootBuild

cSurface::cSurface(iSurfaceApplication* application, cSurfaceRootPartFactory* parts, const iSurfaceEngineView* engine)
    : mApplication(application)
    , mParts(parts)
    , mEngine(engine)
{
    // The surface must be made on the application's thread; the check passes when there is no
    // QCoreApplication at all.
    Q_ASSERT(!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread());
    // A factory given by the caller stays the caller's. Only one made here is also kept in
    // mOwnedParts, which the destructor deletes.
    if (!mParts)
        mParts = mOwnedParts = new cSurfaceRootPartFactory;
    if (mEngine)
        mEnginePrefix = mEngine->GetEnginePrefix();
    // The result is not needed here: a failed board stays recorded in mHardwareFailure, which
    // later keeps InitialEnquiryComplete from building the second phase.
    Build();
}

bool cSurface::OpenBoard(eBoardManager board, const char* devicePath, const char* version, eHardwareFailure failure)
{
    // The manager stays in its slot even when opening fails, so TearDown deletes it like the
    // others. A non-null slot therefore does not mean a working board.
    mBoardManagers[board] = new cUSBManager(devicePath, version);
    if (!mBoardManagers[board]->HasFailed())
        return true;
    mHardwareFailure = failure;
    return false;
}

// Runs the first phase and returns false as soon as a board the unit needs fails to open. Whatever
// was made up to then stays in its member for TearDown.
bool cSurface::Build()
{
    using namespace SurfaceRootBuild;
    // Storage comes before the boards because many of the drivers made below are handed a
    // reference to it.
    mStorage = new cNonVolatileStorageManager(cFileLocations::SurfaceSRAMFilePath(), cStorageSize, false, true);

    const sBoard& processing = cBoards[eProcessingBoard];
    const bool processingOpened =
        OpenBoard(eProcessingBoard, processing.mDevicePath, processing.mVersion, eProcessingBoardFailure);
    if (processingOpened)
    {
        mHardwareDiscovery = mParts->Boards().CreateHardwareDiscovery(*mBoardManagers[eProcessingBoard]);
        // The unit type decides which fader boards are opened and which displays are made, so it
        // must be known before those steps. Without a discovery object the factory supplies it.
        mUnitType = mHardwareDiscovery ? mHardwareDiscovery->GetUnitType() : mParts->Boards().GetUnitType();
    }

    // Made before the early return, so the identification exists even when the processing board
    // did not open; mUnitType has then not been read from the hardware.
    mIdentification = new cSurfaceIdentification(mApplication, mUnitType);
    if (!processingOpened)
        return false;
    mIdentification->SetProcessingBoardVersion(mBoardManagers[eProcessingBoard]->GetStatusText());

    const sBoard& audio = cBoards[eDigitalAudioBoard];
    if (!OpenBoard(eDigitalAudioBoard, audio.mDevicePath, audio.mVersion, eDigitalAudioBoardFailure))
        return false;
    // The pin stays low until the end of BuildScenesAndSettings. A build that stops at a fader
    // board never gets there and leaves it low.
    mBoardManagers[eDigitalAudioBoard]->USBSetPortPin(cDigitalAudioReadyPin, false);
    mIdentification->SetDigitalAudioBoardVersion(mBoardManagers[eDigitalAudioBoard]->GetStatusText());

    BuildDigitalAudioBoardObjects();
    // A failed fader board ends the build here: the panel drivers, the scene objects and the Home
    // key manager are then not made.
    if (!OpenMotorFaderBoards())
        return false;
    BuildPanelDrivers();
    BuildScenesAndSettings();
    return true;
}

// Makes the parts that work through the digital-audio board. The order follows what each one is
// handed: the MAC address manager comes before the Dravex driver, and the surface status before
// the channel map driver, which in turn comes before the two analogue input drivers.
bool cSurface::BuildDigitalAudioBoardObjects()
{
    using namespace SurfaceRootBuild;
    cUSBManager& audio = *mBoardManagers[eDigitalAudioBoard];
    mMacAddressManager = mParts->Cards().CreateMacAddressManager(audio);
    mHSLinkStatusDriver = mParts->Boards().CreateHSLinkStatusDriver(audio);
    mOptionCardSlots =
        mParts->Cards().CreateOptionCardSlotManager(audio, cOptionCardSlotConfiguration, cOptionCardSlotManagerName);
    // The link status driver takes its mask from the slot manager, so this needs both parts and
    // must follow the creation of both.
    if (mHSLinkStatusDriver && mOptionCardSlots)
        mHSLinkStatusDriver->SetMaskByte(mOptionCardSlots->GetMaskByte());
    // The cast gives null when the application is null or does not implement the status manager's
    // parent interface.
    mSurfaceStatus =
        new cDravexStatusManager(dynamic_cast<cDravexStatusManagerParent*>(mApplication), cSurfaceStatusName);
    mChannelMapDriver = mParts->Clocks().CreateChannelMapDriver(audio, *mStorage, mSurfaceStatus);
    mAESSampleRateDriver = mParts->Clocks().CreateAESSampleRateDriver(audio, *mStorage);
    mMicPreDriver = mParts->Boards().CreateMicPreDriver(audio, *mStorage, mChannelMapDriver);
    mDigitalInputDriver = mParts->Boards().CreateDigitalInputDriver(mMicPreDriver, *mStorage);
    mPSUStatusMonitor = mParts->Boards().CreatePSUStatusMonitor(audio);
    mDravexDriver = mParts->Cards().CreateDravexDriver(audio, cDravexDriverName, *mStorage, mMacAddressManager,
                                                       cDravexPort, true, false);
    mDravexDeviceManager = mParts->Cards().CreateDravexDeviceManager(mDravexDriver);
    // The driver and its device manager refer to each other. The manager is made with the driver,
    // and the driver is told of the manager afterwards.
    if (mDravexDriver)
        mDravexDriver->SetDeviceManager(mDravexDeviceManager);
    mDravexAnalogueInputDriver =
        mParts->Cards().CreateDravexAnalogueInputDriver(mDravexDriver, *mStorage, mChannelMapDriver);
    mDravexDigitalInputDriver = mParts->Cards().CreateDravexDigitalInputDriver(mDravexDriver, *mStorage);
    mDravexDigitalOutputDriver = mParts->Cards().CreateDravexDigitalOutputDriver(mDravexDriver, *mStorage);
    // Called only once the device manager is set and the three input and output drivers have been
    // made on this driver.
    if (mDravexDriver)
        mDravexDriver->Initialised();
    mSurfaceStatus->CreateAssignments(cDravexDriverName);
    // Only the object is made here. Its assignments need the engine's prefix, so they wait for
    // BuildLogicLayer.
    mDedoduriStatus =
        new cDravexStatusManager(dynamic_cast<cDravexStatusManagerParent*>(mApplication), cDedoduriStatusName);
    return true;
}

// Opens the left board on every unit, and the mid and right ones only where the unit type has
// them. The first failure ends the sequence, so mHardwareFailure names that board.
bool cSurface::OpenMotorFaderBoards()
{
    using namespace SurfaceRootBuild;
    const sBoard& left = cBoards[eMotorFaderLeft];
    if (!OpenBoard(eMotorFaderLeft, left.mDevicePath, left.mVersion, eMotorFaderLeftFailure))
        return false;
    mIdentification->SetMotorFaderLeftVersion(mBoardManagers[eMotorFaderLeft]->GetStatusText());

    // On a unit without a mid board the slot stays null and this does not count as a failure;
    // later loops over the boards skip it.
    if (HasMotorFaderMidBoard(mUnitType))
    {
        const sBoard& mid = cBoards[eMotorFaderMid];
        if (!OpenBoard(eMotorFaderMid, mid.mDevicePath, mid.mVersion, eMotorFaderMidFailure))
            return false;
        mIdentification->SetMotorFaderMidVersion(mBoardManagers[eMotorFaderMid]->GetStatusText());
    }
    if (HasMotorFaderRightBoard(mUnitType))
    {
        // An unknown unit type is reported, yet the right board is still tried, without the
        // version text from the table.
        const bool known = mUnitType >= 8 && mUnitType <= 13;
        if (!known)
            KV_ERR("Invalid Unit Type");
        const sBoard& right = cBoards[eMotorFaderRight];
        if (!OpenBoard(eMotorFaderRight, right.mDevicePath, known ? right.mVersion : "", eMotorFaderRightFailure))
            return false;
        mIdentification->SetMotorFaderRightVersion(mBoardManagers[eMotorFaderRight]->GetStatusText());
    }
    return true;
}

void cSurface::BuildPanelDrivers()
{
    using namespace SurfaceRootBuild;
    // The position in this array is the bank number: left 0, mid 1, right 2. On a unit without a
    // mid board, bank 1 stays empty and the right board is still bank 2.
    const eBoardManager faderBoards[] = {eMotorFaderLeft, eMotorFaderMid, eMotorFaderRight};
    for (UBYTE bank = 0; bank < std::size(faderBoards); ++bank)
    {
        if (cUSBManager* board = mBoardManagers[faderBoards[bank]])
            mMotorFaderDrivers[bank] =
                mParts->Faders().CreateMotorFaderDriver(mHardwareDiscovery, *board, *mStorage, bank);
    }

    cUSBManager& processing = *mBoardManagers[eProcessingBoard];
    // The switch and LED driver comes first because the talkback settings and the rotary driver
    // are both handed it.
    mSwitchLEDDriver = mParts->Keys().CreateSwitchLEDDriver(mHardwareDiscovery, processing, IsKeltSurface());
    mTalkbackSettings = mParts->USBAudio().CreateTalkbackSettings(mSwitchLEDDriver, *mStorage);
    mRotaryDriver = mParts->Rotaries().CreateRotaryDriver(mHardwareDiscovery, processing, mSwitchLEDDriver);

    const sDisplayLayout* layout = nullptr;
    for (const sDisplayLayout& candidate : cDisplayLayouts)
    {
        if (candidate.mUnitType == mUnitType)
            layout = &candidate;
    }
    if (!layout)
        KV_ERR("Invalid unit type");
    else
    {
        // Drivers are added in table order, and that order is what the bank switcher manager later
        // receives. Unit type 9, for example, gets seven, at addresses 3, 4, 5, 11, 12, 6 and 7.
        for (int display = 0; display < layout->mCount; ++display)
            mDisplays.push_back(mParts->Displays().CreateDisplayDriver(processing, layout->mAddresses[display]));
    }
    mLEDBrightnessDriver = mParts->Keys().CreateLEDBrightnessDriver(processing, *mStorage);
}

// Completes the first phase. Each scene store is made before the manager that works on it, and the
// scene manager before the soft rotary manager, which is handed it.
void cSurface::BuildScenesAndSettings()
{
    using namespace SurfaceRootBuild;
    cUSBManager& audio = *mBoardManagers[eDigitalAudioBoard];
    mSceneStore = new cZEMSceneStorageManager(cZEMSceneStorageManager::eSurfaceSceneStorage);
    mSceneManager = new cZEMSurfaceSceneManager(this, mSceneStore);
    mSceneSafeManager = new cSurfaceSceneSafeManager(cSceneSafeManagerName, *mStorage);
    BuildNameColourManager();
    mImportSceneStore = new cZEMSceneStorageManager(cZEMSceneStorageManager::eImportSceneStorage);
    mSceneImportManager = mParts->Shows().CreateSceneImportManager(mImportSceneStore);
    mSoftRotaryManager = mParts->Rotaries().CreateSoftRotaryManager(*mStorage, mSceneManager);
    mSurfaceMIDIManager = mParts->MIDI().CreateSurfaceMIDIManager();
    mGigaVOQDriver = mParts->Cards().CreateGigaVOQDriver(audio, cGigaVOQSlot, mMacAddressManager, cGigaVOQName);
    mUSBAudioDriver = mParts->USBAudio().CreateUSBAudioDriver(audio);

    CreateAssignments();

    mHomeKeyManager = mParts->Keys().CreateHomeKeyManager();
    mScreenStateEcho = mParts->Displays().CreateScreenStateEcho();
    // Ends the low period begun in Build, now that the first-phase drivers, the assignments and
    // the Home key manager are in place.
    audio.USBSetPortPin(cDigitalAudioReadyPin, true);
    mExternalScreen = mParts->Displays().CreateExternalScreen(this);
}

void cSurface::BuildNameColourManager()
{
    // Storage is handed out from a moving cursor. The strip names and colours belong in a fixed
    // region, so the cursor is moved there for this one part and its old position is kept.
    const std::size_t cursor = mStorage->GetAllocationCursor();
    mStorage->SetAllocationCursor(cMIDIStripNamesRegion);
    mNameColourManager = mParts->MIDI().CreateNameColourManager(*mStorage);
    // Without this, the parts made afterwards would take their storage behind the strip names. If
    // the cursor stood at 1000 before the call, it stands at 1000 again.
    mStorage->SetAllocationCursor(cursor);
}

cSurface::~cSurface()
{
    TearDown();
    // The factory goes after TearDown, which may still call it to delete the copy and paste
    // helpers.
    SurfaceRootBuild::DeleteAndClear(mOwnedParts);
}

// Deletes the parts of both phases in a fixed order. It also serves a build that stopped early,
// since members never filled are null. Before moving a line, check which other parts were handed
// that object when it was made.
void cSurface::TearDown()
{
    using SurfaceRootBuild::DeleteAndClear;
    // The pin is lowered first, while the board manager that drives it still exists.
    if (mBoardManagers[eDigitalAudioBoard])
        mBoardManagers[eDigitalAudioBoard]->USBSetPortPin(SurfaceRootBuild::cDigitalAudioReadyPin, false);
    DeleteAndClear(mScreenStateEcho);
    DeleteAndClear(mHomeKeyManager);
    DeleteAndClear(mFindMe);
    DeleteAndClear(mUSBAudioDriver);
    DeleteAndClear(mWordClockBNCController);
    DeleteAndClear(mClockSourceDriver);
    DeleteAndClear(mWordClockOutDriver);
    DeleteAndClear(mAESSampleRateDriver);
    DeleteAndClear(mSurfaceMIDIManager);
    DeleteAndClear(mSceneSafeManager);
    DeleteAndClear(mSceneManager);
    DeleteAndClear(mSceneStore);
    // The import manager works on its store: it goes first.
    DeleteAndClear(mSceneImportManager);
    DeleteAndClear(mImportSceneStore);
    // The three input and output drivers and the device manager were made on the Dravex driver, so
    // they go before it.
    DeleteAndClear(mDravexDigitalOutputDriver);
    DeleteAndClear(mDravexDigitalInputDriver);
    DeleteAndClear(mDravexAnalogueInputDriver);
    DeleteAndClear(mDravexDeviceManager);
    DeleteAndClear(mDravexDriver);
    DeleteAndClear(mSurfaceStatus);
    DeleteAndClear(mDedoduriStatus);
    DeleteAndClear(mCustomMeteringManager);
    DeleteAndClear(mLibraryFileManager);
    DeleteAndClear(mPreferencesManager);
    DeleteAndClear(mSouthSettingsConfigManager);
    DeleteAndClear(mSouthProcessingConfigManager);
    DeleteAndClear(mQuickNameManager);
    DeleteAndClear(mSceneController);
    DeleteAndClear(mShowFileManager);
    DeleteAndClear(mChannelMapperDiscovery);
    // The reference makes the loop clear the array entries themselves; a plain pointer copy would
    // leave them dangling.
    for (iSurfaceLockablePart*& driver : mMotorFaderDrivers)
        DeleteAndClear(driver);
    DeleteAndClear(mHardwareDiscovery);
    DeleteAndClear(mIdentification);
    DeleteAndClear(mChannelSelector);
    DeleteAndClear(mPreAmpOptionDiscovery);
    DeleteAndClear(mBankSwitcherManager);
    // The rotary driver and the talkback settings were handed the switch and LED driver, so both
    // go before it.
    DeleteAndClear(mRotaryDriver);
    DeleteAndClear(mTalkbackSettings);
    DeleteAndClear(mSwitchLEDDriver);
    DeleteAndClear(mChannelMapDriver);
    for (iSurfaceDisplayPart*& display : mDisplays)
        DeleteAndClear(display);
    mDisplays.clear();
    DeleteAndClear(mLEDBrightnessDriver);
    // The parts made on the processing board are gone by now: discovery, rotaries, switches and
    // LEDs, displays and LED brightness.
    DeleteAndClear(mBoardManagers[eProcessingBoard]);
    DeleteAndClear(mMicPreDriver);
    DeleteAndClear(mOptionCardSlots);
    DeleteAndClear(mHSLinkStatusDriver);
    DeleteAndClear(mMacAddressManager);
    DeleteAndClear(mGigaVOQDriver);
    DeleteAndClear(mDigitalInputDriver);
    DeleteAndClear(mPSUStatusMonitor);
    // The last of the drivers made on the digital-audio board was deleted just above, so its
    // manager can go now.
    DeleteAndClear(mBoardManagers[eDigitalAudioBoard]);
    DeleteAndClear(mUserIdentification);
    DeleteAndClear(mBoardManagers[eMotorFaderLeft]);
    DeleteAndClear(mBoardManagers[eMotorFaderMid]);
    DeleteAndClear(mBoardManagers[eMotorFaderRight]);
    DeleteAndClear(mNameColourManager);
    DeleteAndClear(mFaderCalibrationManager);
    DeleteAndClear(mSoftRotaryManager);
    DeleteAndClear(mSoftKeyManager);
    DeleteAndClear(mIPCtlrHolder);
    DeleteAndClear(mSceneSelect);
    DeleteAndClear(mCopyPasteResetManager);
    DeleteAndClear(mMixAssignmentsCopyPasteManager);
    DeleteAndClear(mCopyPasteResetSwitchInterpreter);
    // The helpers belong to the factory and exist only if BuildLogicLayer set them. They go after
    // the copy and paste managers that were made once they were in place.
    if (mCopyPasteResetHelpersSet)
        mParts->CopyPaste().DeleteCopyPasteResetHelpers();
    mCopyPasteResetHelpersSet = false;
    DeleteAndClear(mSwitchManager);
    DeleteAndClear(mExternalScreen);
    // Storage goes last because parts throughout the list above were given a reference or pointer
    // to it.
    DeleteAndClear(mStorage);
}

std::string cSurface::EngineName(const char* objectName) const
{
    // The result is a temporary string. A c_str() taken from it inside a call lasts only until
    // that whole statement ends.
    return mEnginePrefix + objectName;
}

void cSurface::ReadEngineConfiguration(bool mixer, bool input)
{
    // Without an engine, both stored configurations keep the values they had.
    if (!mEngine)
        return;
    if (mixer)
        mEngine->GetEngineMixerConfiguration(mMixerConfiguration);
    if (input)
        mEngine->GetEngineInputConfiguration(mInputConfiguration);
}

void cSurface::InitialEnquiryComplete()
{
    // The second phase needs a complete first phase, and runs once.
    if (mHardwareFailure != eNoFailure || mInitialEnquiryComplete)
        return;
    // Set before the build starts, so another call returns at once, even one that arrives while
    // the logic layer is being built.
    mInitialEnquiryComplete = true;
    // Read again because the names and links made in BuildLogicLayer contain the prefix, and the
    // value from the constructor may be out of date.
    if (mEngine)
        mEnginePrefix = mEngine->GetEnginePrefix();
    BuildLogicLayer();
}

// Makes the parts that depend on the engine, using the drivers of the first phase. Order matters
// throughout: user identification comes before the scene controller, the configurations before the
// managers that take them, and the bank switcher before the channel mapper and selector.
void cSurface::BuildLogicLayer()
{
    using namespace SurfaceRootBuild;
    mUserIdentification = new cSurfaceUserIdentification(this, mStorage, EngineName(cEngineProfileManagerName).c_str());
    mUserIdentification->Init();

    ReadEngineConfiguration(true, true);
    mDedoduriStatus->CreateAssignments(EngineName(cEngineDravexDriverName).c_str());

    // The displays are passed as a plain array. mDisplays was filled in BuildPanelDrivers and is
    // not resized before TearDown, so the pointer remains valid until then.
    mBankSwitcherManager = mParts->Banks().CreateBankSwitcherManager(
        mHardwareDiscovery, mSwitchLEDDriver, mDisplays.data(), static_cast<int>(mDisplays.size()), mSurfaceStatus,
        mDedoduriStatus, *mStorage, mEngine);
    mChannelMapperDiscovery =
        mParts->Banks().CreateChannelMapperDiscovery(mSurfaceStatus, mDedoduriStatus, mBankSwitcherManager, mEngine);
    // The mapper was made with the bank switcher manager, so the manager can learn of the mapper
    // only now.
    if (mBankSwitcherManager)
        mBankSwitcherManager->InitialEnquiryComplete(mChannelMapperDiscovery);

    mPreAmpOptionDiscovery = mParts->Banks().CreatePreAmpOptionDiscovery(mEnginePrefix.c_str(), this);
    mSwitchManager = mParts->Keys().CreateSwitchManager();
    mChannelSelector =
        mParts->Banks().CreateChannelSelectorLite(mSwitchLEDDriver, mRotaryDriver, mChannelMapperDiscovery,
                                                  mPreAmpOptionDiscovery, mSurfaceStatus, mOptionCardSlots, mEngine);
    // The same two-step link: the selector is made with the mapper, then the mapper is told of the
    // selector.
    if (mChannelMapperDiscovery)
        mChannelMapperDiscovery->SetChannelSelector(mChannelSelector);

    cUSBManager& audio = *mBoardManagers[eDigitalAudioBoard];
    mClockSourceDriver = mParts->Clocks().CreateClockSourceDriver(audio, mEnginePrefix.c_str());
    mWordClockOutDriver = mParts->Clocks().CreateWordClockOutDriver(audio, mEnginePrefix.c_str());
    mWordClockBNCController =
        mParts->Clocks().CreateWordClockBNCController(audio, cWordClockBNCName, cWordClockBNCPin, *mStorage);

    CreateBankSwitcherAssignments();
    CreateMeteringAssignments();
    CreateDedodUriAssignments();

    mSceneSelect = new cSceneSelectNetObject();
    mSoftKeyManager = mParts->Keys().CreateSoftKeyManager(*mStorage, mSceneManager);
    // A factory may leave the soft keys to the surface. The manager made here then covers the
    // compact number of keys on a Kelt surface and the full number on others.
    if (!mSoftKeyManager)
    {
        using tSoftKeys = cSurfaceSoftControlManager;
        const UBYTE keys = IsKeltSurface() ? tSoftKeys::cNumberOfCompactSoftKeys : tSoftKeys::cNumberOfSoftKeys;
        mSoftKeyManager = new cSurfaceSoftControlManager(*mStorage, mSceneManager->UpdateFilter(), keys, mEngine);
    }
    // The helpers must be set before the copy and paste managers below are made. The flag set
    // afterwards tells TearDown that there is something to delete.
    mParts->CopyPaste().SetCopyPasteResetHelpers(mChannelMapperDiscovery, mSurfaceStatus, mDedoduriStatus,
                                                 mEnginePrefix.c_str(), mEngine);
    mCopyPasteResetHelpersSet = true;
    mCopyPasteResetManager = mParts->CopyPaste().CreateCopyPasteResetManager();
    mMixAssignmentsCopyPasteManager =
        mParts->CopyPaste().CreateMixAssignmentsCopyPasteResetManager(mBankSwitcherManager, mInputConfiguration);
    mCopyPasteResetSwitchInterpreter = mParts->CopyPaste().CreateCopyPasteResetSwitchInterpreter();

    mFaderCalibrationManager = mParts->Faders().CreateFaderCalibrationManager(this);
    mCustomMeteringManager = mParts->UserFiles().CreateCustomMeteringManager();
    mPreferencesManager = mParts->UserFiles().CreatePreferencesManager();
    mLibraryFileManager = mParts->UserFiles().CreateLibraryFileManager();
    mQuickNameManager = mParts->UserFiles().CreateQuickNameManager();
    mSouthProcessingConfigManager = mParts->Shows().CreateSouthConfigManager("South Processing Config Manager", 0);
    mSouthSettingsConfigManager = mParts->Shows().CreateSouthConfigManager("South Settings Config Manager", 1);

    // The preferences manager is optional; without it the scene controller is given null
    // preferences.
    const iSceneControllerPreferences* preferences =
        mPreferencesManager ? mPreferencesManager->GetSceneControllerPreferences() : nullptr;
    mSceneController = new cSceneManagerIntermediate(mStorage, mUserIdentification, preferences, mEnginePrefix.c_str());
    mIPCtlrHolder = mParts->IPControllers().CreateIPCtlrHolder(*mStorage);

    if (mOptionCardSlots)
        mOptionCardSlots->CreateNetObjects(*mStorage);
    // Checked last, when the parts above have taken their storage. A cursor exactly at the
    // region's start still fits; one byte further would overlap it.
    if (mStorage->GetAllocationCursor() > cMeteringRepeaterRegion)
        KV_ERR("The surface's stored settings reach into the metering repeater's and MIDI strip names' regions");
}

void cSurface::CreateShowFileManager()
{
    // The lock is held until the function returns, so it covers both the null test and the
    // creation. A repeated call keeps the existing manager.
    cSyscallPollLocker lock;
    if (!mShowFileManager)
        mShowFileManager = mParts->Shows().CreateShowFileManager(this);
}

void cSurface::NewMixerConfiguration(bool showRecall, bool changed)
{
    // With changed set, the parts below are told in turn. With only showRecall set, just the bank
    // switcher and the show file manager hear of it; with neither, the show file manager alone
    // does.
    if (changed)
    {
        if (mChannelMapperDiscovery)
            mChannelMapperDiscovery->NewMixerConfiguration();
        if (mBankSwitcherManager)
            mBankSwitcherManager->NewMixerConfiguration(showRecall);
        if (mChannelSelector)
            mChannelSelector->NewMixerConfiguration();
        if (mSoftKeyManager)
            mSoftKeyManager->MixerConfigurationChanged(showRecall);
        if (mCopyPasteResetManager)
            mCopyPasteResetManager->NewMixerConfiguration();
        if (mIPCtlrHolder)
            mIPCtlrHolder->MixerConfigurationChanged(showRecall);
        // The mono main meter follows the main mix mode: the old links go
        // before the new configuration is taken.
        LinkMonoMeter(255);
        // Only the mixer part is read again; the stored input configuration is left alone.
        ReadEngineConfiguration(true, false);
        LinkMonoMeter(0);
    }
    else if (showRecall && mBankSwitcherManager)
        mBankSwitcherManager->ShowRecalling();
    if (mShowFileManager)
        mShowFileManager->NewMixerConfiguration(showRecall);
}

void cSurface::NewInputConfiguration()
{
    if (mBankSwitcherManager)
        mBankSwitcherManager->NewInputConfiguration();
    if (mChannelMapperDiscovery)
        mChannelMapperDiscovery->NewInputStereoConfiguration();
    if (mChannelSelector)
        mChannelSelector->NewInputStereoConfiguration();
    // The stored copy must be refreshed before the mix assignments manager below is given its
    // address, or that manager would find the old input settings there.
    ReadEngineConfiguration(false, true);
    if (mSoftKeyManager)
        mSoftKeyManager->InputConfigurationChanged();
    if (mCopyPasteResetManager)
        mCopyPasteResetManager->NewInputConfiguration();
    if (mMixAssignmentsCopyPasteManager)
        mMixAssignmentsCopyPasteManager->SetInputConfigurationSettings(&mInputConfiguration);
    if (mIPCtlrHolder)
        mIPCtlrHolder->InputConfigurationChanged();
    if (mShowFileManager)
        mShowFileManager->NewInputConfiguration();
}

void cSurface::NewInputPreAmpOption(UBYTE input)
{
    if (mChannelSelector)
        mChannelSelector->NewInputPreAmpOption(input);
}

void cSurface::DravexDeviceStatusChanging(cDravexStatusManager* manager, UBYTE)
{
    // The status manager that calls tells which link is meant: the surface's own or the engine's.
    // The null test keeps a null manager from matching an mSurfaceStatus that is itself null.
    const bool ownLink = manager && manager == mSurfaceStatus;
    if (mChannelSelector)
        mChannelSelector->DravexDeviceStatusChanging(ownLink);
    if (iSurfaceChannelsPart* channels = mBankSwitcherManager ? mBankSwitcherManager->GetSurfaceChannels() : nullptr)
        channels->DravexDeviceStatusChanging(ownLink);
}

void cSurface::DravexDeviceStatusChanged(cDravexStatusManager* manager, UBYTE)
{
    const bool ownLink = manager && manager == mSurfaceStatus;
    if (mChannelSelector)
        mChannelSelector->DravexDeviceStatusChanged(ownLink);
    if (iSurfaceChannelsPart* channels = mBankSwitcherManager ? mBankSwitcherManager->GetSurfaceChannels() : nullptr)
        channels->DravexDeviceStatusChanged(ownLink);
    // A change on the engine's link ends here, because the two drivers below work on the surface's
    // own Dravex link.
    if (!ownLink)
        return;
    if (mChannelMapDriver)
        mChannelMapDriver->DravexDeviceStatusChanged();
    if (mDravexAnalogueInputDriver)
        mDravexAnalogueInputDriver->DravexDeviceStatusChanged();
}

void cSurface::UserChanged()
{
    if (mBankSwitcherManager)
    {
        if (iSurfaceChannelsPart* channels = mBankSwitcherManager->GetSurfaceChannels())
            channels->RotaryFunctionChange();
        // A missing user identification counts as having no permission, so the graphic EQ on the
        // faders is cancelled in that case too.
        if (!mUserIdentification || !mUserIdentification->GetCurrentUserPermission(eUserPermissionMixGEQ))
            mBankSwitcherManager->CancelFlipFaderGEQ();
    }
    if (mChannelSelector)
        mChannelSelector->NewUserPermissions();
}

void cSurface::SetSurfaceLock(bool locked)
{
    mSurfaceLocked = locked;
    if (mSwitchLEDDriver)
        mSwitchLEDDriver->SetSurfaceLock(locked);
    if (mRotaryDriver)
        mRotaryDriver->SetSurfaceLock(locked);
    // Banks without a board have no driver, so the entry is tested before use.
    for (iSurfaceLockablePart* driver : mMotorFaderDrivers)
    {
        if (driver)
            driver->SetSurfaceLock(locked);
    }
}

void cSurface::LoadOfflineDravexDevice(UBYTE position)
{
    if (mDravexDeviceManager)
        mDravexDeviceManager->LoadOfflineDravexDevice(position);
}

void cSurface::CreateFindMe()
{
    const QString unitName = QString::fromLatin1(mIdentification ? mIdentification->GetUnitName() : "");
    // A repeated call replaces the object, and the new one carries the unit name as it is now.
    SurfaceRootBuild::DeleteAndClear(mFindMe);
    mFindMe = new cFindMe(QString::fromLatin1(UnitFind::cSurface), unitName, nullptr);
}

void cSurface::TickEvent()
{
    for (cUSBManager* board : mBoardManagers)
    {
        if (board)
            board->KickerTick();
    }
    // Counts from 0 to 49: the first 49 calls raise the counter and return, and the 50th finds 49
    // + 1 not below 50, resets it and goes on to the displays. The boards above are kicked on
    // every call.
    if (mTickCounter + 1 < SurfaceRootBuild::cDisplayRefreshTicks)
    {
        ++mTickCounter;
        return;
    }
    mTickCounter = 0;
    for (iSurfaceDisplayPart* display : mDisplays)
    {
        if (display)
            display->InitaliseDisplay();
    }
}

// Merges the global safes with the given filter and hands each part its share of the result. Parts
// that do not exist are skipped without affecting the others.
void cSurface::SetRecallFilters(cSurfaceSceneSafesOrRecallFilter& filter)
{
    using Filter = cSurfaceSceneSafesOrRecallFilter;
    // The global safes always protect, whatever the scene's own filter says.
    Filter combined;
    if (mSceneSafeManager)
        combined = mSceneSafeManager->GetSurfaceSafes();
    // An item is protected when either side marks it. A socket safe globally but not in the scene
    // stays safe, and so does one that only the scene marks.
    combined.Or(filter);

    if (mBankSwitcherManager)
        mBankSwitcherManager->SetRecallFilters(combined);
    if (mNameColourManager)
    {
        for (UBYTE strip = 0; strip < Filter::cNumberOfMIDIStrips; ++strip)
            mNameColourManager->SetChannelRecallFilter(strip, combined.mMIDIStrips[strip].mNameColour);
    }
    if (mLEDBrightnessDriver)
        mLEDBrightnessDriver->SetRecallFilter(combined.mOther.mSurfaceIllumination);
    if (mSoftRotaryManager)
        mSoftRotaryManager->SetRecallFilter(combined.mSoftRotaries);
    if (mSoftKeyManager)
        mSoftKeyManager->SetRecallFilter(combined.mSoftkeys);
    if (mMicPreDriver)
    {
        for (UBYTE socket = 0; socket < Filter::cNumberOfOwnSockets; ++socket)
            mMicPreDriver->SetRecallFilter(socket, combined.mOwnSockets[socket].mSafe);
    }
    // The two drivers share one set of socket flags, and the loop calls both, so neither is
    // updated unless both exist.
    if (mDravexAnalogueInputDriver && mDravexDigitalInputDriver)
    {
        for (UBYTE socket = 0; socket < Filter::cNumberOfExpanderSockets; ++socket)
        {
            const bool safe = combined.mExpanderSockets[socket].mSafe;
            mDravexAnalogueInputDriver->SetRecallFilter(socket, safe);
            // Digital inputs are numbered by socket pair and follow the even socket: sockets 0, 2
            // and 4 set inputs 0, 1 and 2. The flag of socket 5 reaches only the analogue driver.
            if (socket % 2 == 0)
                mDravexDigitalInputDriver->SetRecallFilter(socket / 2, safe);
        }
    }
    if (mOptionCardSlots)
    {
        for (UBYTE slot = 0; slot < sSurfaceOtherSceneSafeRecallFilters::cNumberOfIOPorts; ++slot)
            mOptionCardSlots->SetRecallFilter(slot, combined.mOther.mIOPort[slot]);
    }
    if (mChannelMapDriver)
        mChannelMapDriver->SetOutputPolarityRecallFilter(combined.mOther.mOutputPolarity);
    if (mDravexDigitalOutputDriver)
    {
        // One flag covers the sample rate of all 16 outputs, so each output gets the same value.
        for (UBYTE output = 0; output < SurfaceRootBuild::cNumberOfExpanderOutputs; ++output)
            mDravexDigitalOutputDriver->SetRecallFilter(output, combined.mOther.mExoOutputSampleRate);
    }
    if (mIPCtlrHolder)
        mIPCtlrHolder->SetRecallFilter(combined.mIPControllers);
}

void cSurface::SetUpdateFilters(cSurfaceSceneSafesOrRecallFilter& filter)
{
    if (!mNameColourManager)
        return;
    // Earlier filters are cleared before the strips are set one by one. Unlike in
    // SetRecallFilters, the global safes are not merged in here.
    mNameColourManager->ResetUpdateFilters();
    for (UBYTE strip = 0; strip < cNumberOfMIDIStrips; ++strip)
        mNameColourManager->SetSceneUpdateFilter(strip, filter.mMIDIStrips[strip].mNameColour);
}

void cSurface::SetScenePreviewMode(bool preview)
{
    // Takes the digital-audio board and the three drivers below offline for a preview, and back
    // online when preview is false. The processing and fader boards are not touched.
    if (mBoardManagers[eDigitalAudioBoard])
        mBoardManagers[eDigitalAudioBoard]->SetHardwareOffline(preview);
    if (mChannelMapDriver)
        mChannelMapDriver->SetHardwareOffline(preview);
    if (mMicPreDriver)
        mMicPreDriver->SetHardwareOffline(preview);
    if (mDravexAnalogueInputDriver)
        mDravexAnalogueInputDriver->SetHardwareOffline(preview);
}

std::string cSurface::GetOptionCardStatusObjectName(int slot) const
{
    return mOptionCardSlots ? mOptionCardSlots->GetStatusObjectName(slot) : std::string();
}

std::vector<iSurfaceLockablePart*> cSurface::GetMotorFaderUSBDrivers() const
{
    // Empty banks are left out, so a position here is not a bank number: with no mid board, the
    // right driver is at position 1 although its bank is 2.
    std::vector<iSurfaceLockablePart*> drivers;
    for (iSurfaceLockablePart* driver : mMotorFaderDrivers)
    {
        if (driver)
            drivers.push_back(driver);
    }
    return drivers;
}

cUserIdentification* cSurface::GetUserIdentification() const
{
    // Null until the second phase has begun, and for good when a board failed to open.
    return mUserIdentification;
}

bool cSurface::IsKeltSurface() const
{
    // The discovery object decides when there is one. Otherwise the unit type does: 12 counts as a
    // Kelt surface, 10 does not.
    if (mHardwareDiscovery)
        return mHardwareDiscovery->IsKeltSurface();
    return mUnitType >= 11 && mUnitType <= 13;
}
