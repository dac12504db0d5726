/*
 * Builds the control surface in stages and takes it down in reverse. The constructor opens the
 * store, the boards, the identification and the hardware layer, and stops at the first board that
 * fails, leaving the reason in mHardwareFailure. InitialEnquiryComplete later adds the user
 * identification and the logic layer, but only after a full first stage, while the show file
 * manager comes on a call of its own. Since a layer may be missing at any time, the notifications
 * test each pointer before they pass anything on.
 */
#include "Surface/Core/cSurface.h"

#include "Common/Qt/cFileLocations.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "Surface/Core/cSurfaceIdentification.h"
#include "Surface/Core/cSurfacePartFactory.h"
#include "ZEMCommon/Services/cUserIdentification.h"

#include <QCoreApplication>
#include <QThread>

namespace
{
struct sSurfaceBoard
{
    const char* mDevicePath;
    const char* mVersion;
};
// Device and expected version of each board manager, in eBoardManager order.
constexpr sSurfaceBoard cSurfaceBoards[cSurface::eNumberOfBoardManagers] = {
    {"/dev/kv_processing", "Version 2.6"},  {"/dev/kv_dig_audio", "Version 2.8"},
    {"/dev/kv_motor_left", "Version 2.1"},  {"/dev/kv_motor_mid", "Version 2.1"},
    {"/dev/kv_motor_right", "Version 2.1"},
};
// A pin of the digital-audio board that is low while the surface is being
// built or torn down.
constexpr UBYTE cSurfaceDigitalAudioReadyPin = 21;
// The display drivers are re-initialised every this many board kicks.
constexpr UBYTE cSurfaceDisplayRefreshTicks = 50;

// Takes the pointer by reference so that the member itself becomes null, and the getters return
// null while the remaining layers are destroyed. Deleting null does nothing, so a build that
// stopped early needs no special case.
template<typename T>
void SurfaceDeleteAndClear(T*& object)
{
    delete object;
    object = nullptr;
}
}

cSurface::cSurface(iSurfaceApplication* application, cSurfacePartFactory* parts)
    : mApplication(application)
    , mParts(parts)
{
    // Without an application object there is no GUI thread to compare with, and the check passes.
    Q_ASSERT(!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread());
    // mOwnedParts marks a factory made here, which the destructor deletes. One handed in stays the
    // caller's and must outlive this object's later build calls, which still use it.
    if (!mParts)
        mParts = mOwnedParts = new cSurfacePartFactory;
    // The result is dropped: a stopped build still leaves a usable object, and GetHardwareFailure
    // tells why it stopped.
    Build(*mParts);
}

bool cSurface::OpenBoard(eBoardManager board, const char* devicePath, const char* version, eHardwareFailure failure)
{
    // Stored before the test, so a failed board manager is also kicked by TickEvent and deleted by
    // the destructor.
    mBoardManagers[board] = new cUSBManager(devicePath, version);
    if (!mBoardManagers[board]->HasFailed())
        return true;
    mHardwareFailure = failure;
    return false;
}

bool cSurface::Build(cSurfacePartFactory& parts)
{
    mStorage = new cNonVolatileStorageManager(cFileLocations::SurfaceSRAMFilePath(), cStorageSize, false, true);

    const sSurfaceBoard& processing = cSurfaceBoards[eProcessingBoard];
    const bool processingOpened =
        OpenBoard(eProcessingBoard, processing.mDevicePath, processing.mVersion, eProcessingBoardFailure);
    // The unit type is asked for only once the processing board is open; otherwise it stays 0.
    mUnitType = processingOpened ? parts.GetUnitType() : 0;

    // Built before the early return, so GetIdentification has an object even when the processing
    // board failed.
    mIdentification = new cSurfaceIdentification(mApplication, mUnitType);
    if (!processingOpened)
        return false;
    mIdentification->SetProcessingBoardVersion(mBoardManagers[eProcessingBoard]->GetStatusText());

    const sSurfaceBoard& audio = cSurfaceBoards[eDigitalAudioBoard];
    if (!OpenBoard(eDigitalAudioBoard, audio.mDevicePath, audio.mVersion, eDigitalAudioBoardFailure))
        return false;
    // Low from here until the hardware layer stands; a board failure in between returns with the
    // pin still low.
    mBoardManagers[eDigitalAudioBoard]->USBSetPortPin(cSurfaceDigitalAudioReadyPin, false);
    mIdentification->SetDigitalAudioBoardVersion(mBoardManagers[eDigitalAudioBoard]->GetStatusText());

    const sSurfaceBoard& left = cSurfaceBoards[eMotorFaderLeft];
    if (!OpenBoard(eMotorFaderLeft, left.mDevicePath, left.mVersion, eMotorFaderLeftFailure))
        return false;
    mIdentification->SetMotorFaderLeftVersion(mBoardManagers[eMotorFaderLeft]->GetStatusText());

    // The type decides how many boards are opened: type 9 has all five, type 8 leaves out the
    // middle one, and type 11 stops at three.
    if (HasMotorFaderMidBoard(mUnitType))
    {
        const sSurfaceBoard& mid = cSurfaceBoards[eMotorFaderMid];
        if (!OpenBoard(eMotorFaderMid, mid.mDevicePath, mid.mVersion, eMotorFaderMidFailure))
            return false;
        mIdentification->SetMotorFaderMidVersion(mBoardManagers[eMotorFaderMid]->GetStatusText());
    }
    if (HasMotorFaderRightBoard(mUnitType))
    {
        // HasMotorFaderRightBoard accepts every type but 11, so unknown types get here as well.
        // Type 14, for example, is reported, yet its right board is still opened and the build
        // goes on.
        const bool known = mUnitType >= 8 && mUnitType <= 13;
        if (!known)
            KV_ERR("Invalid Unit Type");
        const sSurfaceBoard& right = cSurfaceBoards[eMotorFaderRight];
        if (!OpenBoard(eMotorFaderRight, right.mDevicePath, known ? right.mVersion : "", eMotorFaderRightFailure))
            return false;
        mIdentification->SetMotorFaderRightVersion(mBoardManagers[eMotorFaderRight]->GetStatusText());
    }

    // The layer receives this object while its constructor is still running: boards, store and
    // identification can be reached, but the user identification and the logic layer are still
    // null.
    mHardwareLayer = parts.CreateHardwareLayer(this, *mStorage);
    mBoardManagers[eDigitalAudioBoard]->USBSetPortPin(cSurfaceDigitalAudioReadyPin, true);
    return true;
}

cSurface::~cSurface()
{
    // Null when the processing board failed, as the build then ended before this board. The pin
    // has to drop while its manager still exists.
    if (mBoardManagers[eDigitalAudioBoard])
        mBoardManagers[eDigitalAudioBoard]->USBSetPortPin(cSurfaceDigitalAudioReadyPin, false);
    // Later layers first: each goes while what it was built on still exists.
    SurfaceDeleteAndClear(mShowFileManager);
    SurfaceDeleteAndClear(mLogicLayer);
    SurfaceDeleteAndClear(mUserIdentification);
    SurfaceDeleteAndClear(mHardwareLayer);
    SurfaceDeleteAndClear(mIdentification);
    // Boards go only after the hardware layer that was built on them.
    for (cUSBManager*& board : mBoardManagers)
        SurfaceDeleteAndClear(board);
    // The layers were given a reference to the store, so it must outlive them all.
    SurfaceDeleteAndClear(mStorage);
    SurfaceDeleteAndClear(mOwnedParts);
}

void cSurface::InitialEnquiryComplete()
{
    // The second phase needs a complete first phase, and runs once.
    if (mHardwareFailure != eNoFailure || mInitialEnquiryComplete)
        return;
    // Set before anything is built, so a nested call from the parts below returns at once.
    mInitialEnquiryComplete = true;
    mUserIdentification = mParts->CreateUserIdentification(this, *mStorage);
    // Init runs with the member already set and before the logic layer exists. The factory may
    // provide no such object.
    if (mUserIdentification)
        mUserIdentification->Init();
    mLogicLayer = mParts->CreateLogicLayer(this, *mStorage);
}

void cSurface::CreateShowFileManager()
{
    // Held over both the test and the creation, so two callers can't each build a manager.
    cSyscallPollLocker lock;
    if (!mShowFileManager)
        mShowFileManager = mParts->CreateShowFileManager(this);
}

void cSurface::NewMixerConfiguration(bool showRecall, bool changed)
{
    // The logic layer hears of the change before the show file manager does.
    if (mLogicLayer)
        mLogicLayer->NewMixerConfiguration(showRecall, changed);
    if (mShowFileManager)
        mShowFileManager->NewMixerConfiguration(showRecall, changed);
}

void cSurface::NewInputConfiguration()
{
    if (mLogicLayer)
        mLogicLayer->NewInputConfiguration();
    if (mShowFileManager)
        mShowFileManager->NewInputConfiguration();
}

void cSurface::DravexDeviceStatusChanging(cDravexStatusManager*, UBYTE) {}

void cSurface::DravexDeviceStatusChanged(cDravexStatusManager*, UBYTE) {}

void cSurface::SetSurfaceLock(bool locked)
{
    // Remembered even without a hardware layer, so IsSurfaceLocked is right after a stopped build
    // too.
    mSurfaceLocked = locked;
    if (mHardwareLayer)
        mHardwareLayer->SetSurfaceLock(locked);
}

void cSurface::LoadOfflineDravexDevice(UBYTE position)
{
    if (mHardwareLayer)
        mHardwareLayer->LoadOfflineDravexDevice(position);
}

void cSurface::TickEvent()
{
    for (cUSBManager* board : mBoardManagers)
    {
        // Boards that the unit type lacks, or that a stopped build never reached, are null.
        if (board)
            board->KickerTick();
    }
    if (++mTickCounter >= cSurfaceDisplayRefreshTicks)
        mTickCounter = 0;
}
