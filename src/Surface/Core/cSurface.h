#pragma once

// The root of the control-surface side: it owns the surface's battery-backed
// store, its board managers and its identification, and is the switchboard
// through which the application hands the surface configuration changes,
// expander status changes and the connection state. It is not a network
// object. This system opens no board ("No Device"), so every build step runs.
//
// The logic layer that needs the engine (login, banks, channel map, soft
// keys, shows, scenes) is built by InitialEnquiryComplete through the part
// factory, which the subsystems that provide those parts fill in.
//
// Threads: built on the GUI thread before the message pump starts, deleted on
// the GUI thread under the dispatch lock; InitialEnquiryComplete and the
// configuration and expander notifications run on the message pump.

#include "KVNet/Core/KVTypes.h"

class cDravexStatusManager;
class cNonVolatileStorageManager;
class cSurfaceIdentification;
class cSurfacePartFactory;
class cUSBManager;
class cUserIdentification;
class iSurfaceApplication;
class iSurfacePart;

class cSurface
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

    // parts: what other subsystems provide; null builds the defaults (none).
    explicit cSurface(iSurfaceApplication* application, cSurfacePartFactory* parts = nullptr);
    ~cSurface();
    cSurface(const cSurface&) = delete;
    cSurface& operator=(const cSurface&) = delete;

    // Second build phase, once the engine has been enquired.
    void InitialEnquiryComplete();
    // Takes the dispatch lock itself.
    void CreateShowFileManager();
    void NewMixerConfiguration(bool showRecall, bool changed);
    void NewInputConfiguration();
    void DravexDeviceStatusChanging(cDravexStatusManager* manager, UBYTE device);
    void DravexDeviceStatusChanged(cDravexStatusManager* manager, UBYTE device);
    void SetSurfaceLock(bool locked);
    void LoadOfflineDravexDevice(UBYTE position);
    // Kicks the board managers.
    void TickEvent();

    cSurfaceIdentification* GetIdentification() const { return mIdentification; }
    cNonVolatileStorageManager* GetStorage() const { return mStorage; }
    // Null until the logic layer that provides it is built.
    cUserIdentification* GetUserIdentification() const { return mUserIdentification; }
    cUSBManager* GetBoardManager(eBoardManager board) const { return mBoardManagers[board]; }
    int GetUnitType() const { return mUnitType; }
    eHardwareFailure GetHardwareFailure() const { return mHardwareFailure; }
    bool IsSurfaceLocked() const { return mSurfaceLocked; }
    bool IsInitialEnquiryComplete() const { return mInitialEnquiryComplete; }

    // Which boards a unit type has: the middle board only on types 9 and 10,
    // the right one on every type but 11.
    static bool HasMotorFaderMidBoard(int unitType) { return unitType == 9 || unitType == 10; }
    static bool HasMotorFaderRightBoard(int unitType) { return unitType != 11; }

private:
    // The build steps; false when a board failed and the build stops.
    bool Build(cSurfacePartFactory& parts);
    bool OpenBoard(eBoardManager board, const char* devicePath, const char* version, eHardwareFailure failure);

    iSurfaceApplication* mApplication;
    cSurfacePartFactory* mParts;
    cSurfacePartFactory* mOwnedParts = nullptr;
    cNonVolatileStorageManager* mStorage = nullptr;
    eHardwareFailure mHardwareFailure = eNoFailure;
    int mUnitType = 0;
    cUSBManager* mBoardManagers[eNumberOfBoardManagers] = {};
    cSurfaceIdentification* mIdentification = nullptr;
    cUserIdentification* mUserIdentification = nullptr;
    iSurfacePart* mHardwareLayer = nullptr;
    iSurfacePart* mLogicLayer = nullptr;
    iSurfacePart* mShowFileManager = nullptr;
    UBYTE mTickCounter = 0;
    bool mSurfaceLocked = false;
    bool mInitialEnquiryComplete = false;
};
