/*
 * Hands the engine root fake parts and keeps what the root passes in. One cYKBoxRecordingFactory
 * implements the three provider interfaces and installs itself in its own cYKBoxPartFactory. The
 * fakes it creates carry a cYKBoxPartLife member, which does their logging, and several keep a
 * history of the calls they receive. A test sets the public fields before the root is built,
 * because the Create methods read them at the moment of the call. The factory has to outlive the
 * parts, since they refer to its log even in their destructors.
 */
#pragma once

// Stand-ins for every part the engine root gets from its part providers. Each
// logs its construction and destruction in one shared log, together with the
// root's own objects that are registered at that moment, so a test reads the
// build and teardown order of both from one list. The engine provider can
// also make the bus or the DSP build step fail.

#include "DedodUri/Core/Engine/cYKBoxPartFactory.h"
#include "DedodUri/Core/Engine/ciMX6GPIO.h"
#include "DedodUri/Core/Engine/iYKBoxAudioCore.h"
#include "DedodUri/Core/Engine/iYKBoxExpanderStatus.h"
#include "DedodUri/Core/Engine/iYKBoxHardwareDiscovery.h"
#include "DedodUri/Core/Engine/iYKBoxMacAddressManager.h"
#include "DedodUri/Core/Engine/iYKBoxSceneManager.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "TestSupport/cProbeObject.h"

#include <QThread>

#include <memory>
#include <string>
#include <vector>

// Objects the root builds itself, shown in the log as letters when registered.
struct sYKBoxOwnObject
{
    // Appended to a log entry when an object of this name is registered.
    char mLetter;
    const char* mName;
};
// The letters appear in this table's order, whatever order the objects registered in.
constexpr sYKBoxOwnObject cYKBoxOwnObjects[] = {
    {'I', "YK Box Identification"},
    {'T', "Date Time Manager"},
    {'D', "DSP Diagnostic Manager"},
    {'C', "Audio Clock Source"},
};

// One log of the parts' lives, each entry with the root's own objects that
// exist at that moment.
class cYKBoxPartLog
{
public:
    // Writes the text, a space and the letters. With the identification and the date time manager
    // registered, "+gigavoq" becomes "+gigavoq IT"; with none registered the entry still ends in
    // the space.
    void Add(const std::string& what)
    {
        std::string entry = what + " ";
        for (const sYKBoxOwnObject& own : cYKBoxOwnObjects)
            if (gRegistryRouter->LookupHandle(own.mName) != KVNet::cNoHandle)
                entry += own.mLetter;
        mEntries.push_back(entry);
    }
    std::vector<std::string> mEntries;
};

// Logs its owner's construction and destruction.
class cYKBoxPartLife
{
public:
    // The name is kept as a copy because the destructor needs it again.
    cYKBoxPartLife(cYKBoxPartLog& log, std::string name)
        : mLog(log)
        , mName(std::move(name))
    {
        mLog.Add("+" + mName);
    }
    ~cYKBoxPartLife() { mLog.Add("-" + mName); }

private:
    // A reference, so the log must still exist when the part is deleted.
    cYKBoxPartLog& mLog;
    std::string mName;
};

// A part with no behaviour beyond its log entries and, if wanted, a registered probe object.
class cYKBoxLoggedPart : public iYKBoxPart
{
public:
    // objectName: registers a probe under that name while the part lives.
    cYKBoxLoggedPart(cYKBoxPartLog& log, const char* name, const char* objectName = nullptr, UWORD parameters = 0)
        : mLife(log, name)
        , mObject(objectName ? new cProbeObject(objectName, parameters) : nullptr)
    {
    }
    // Declared before the probe, so the "+" entry is written before the probe registers and the
    // "-" entry after it has gone.
    cYKBoxPartLife mLife;
    std::unique_ptr<cProbeObject> mObject;
};

class cYKBoxFakeHardwareDiscovery : public iYKBoxHardwareDiscovery
{
public:
    // The type is fixed here; changing the factory's field later does not reach an existing fake.
    cYKBoxFakeHardwareDiscovery(cYKBoxPartLog& log, UBYTE type)
        : mLife(log, "hardware discovery")
        , mType(type)
    {
    }
    UBYTE GetHardwareType() const override { return mType; }
    cYKBoxPartLife mLife;
    UBYTE mType;
};

class cYKBoxFakeMacAddresses : public iYKBoxMacAddressManager
{
public:
    explicit cYKBoxFakeMacAddresses(cYKBoxPartLog& log)
        : mLife(log, "mac addresses")
    {
    }
    // A constant, so a test can recognise it wherever the address is passed on.
    unsigned long long GetGigaVOQMacAddress() const override { return 0x0012345678ABull; }
    cYKBoxPartLife mLife;
};

class cYKBoxFakeSceneManager : public iYKBoxSceneManager
{
public:
    explicit cYKBoxFakeSceneManager(cYKBoxPartLog& log)
        : mLife(log, "scene manager")
    {
    }
    cDedodUriSceneSafesOrRecallFilter* GetUpdateFilter() override
    {
        // Gives a distinct address to compare and no real filter behind it. The fake audio core's
        // filter setters ignore their argument, so nothing here reads through it.
        return reinterpret_cast<cDedodUriSceneSafesOrRecallFilter*>(&mFilterStandIn);
    }
    // Keeps one flag per call, in call order, so a test can check both how often and how it was
    // called.
    void NewMixerConfiguration(bool skip) override { mRescans.push_back(skip); }
    cYKBoxPartLife mLife;
    int mFilterStandIn = 0;
    std::vector<bool> mRescans;
};

class cYKBoxFakeExpanderStatus : public iYKBoxExpanderStatus
{
public:
    explicit cYKBoxFakeExpanderStatus(cYKBoxPartLog& log)
        : mLife(log, "expander status")
    {
    }
    // Stored as a string, so the name stays readable after the caller's buffer is gone.
    void CreateAssignments(const char* expanderObject) override { mLinkedTo.push_back(expanderObject); }
    cYKBoxPartLife mLife;
    std::vector<std::string> mLinkedTo;
};

class cYKBoxFakeAudioCore : public iYKBoxAudioCore
{
public:
    explicit cYKBoxFakeAudioCore(cYKBoxPartLog& log)
        : mLife(log, "audio core")
        , mLog(log)
    {
    }
    void SetRecallFilters(cDedodUriSceneSafesOrRecallFilter&) override {}
    void SetUpdateFilters(cDedodUriSceneSafesOrRecallFilter&) override {}
    void SetHardwareOffline(bool offline) override { mOffline.push_back(offline); }
    // Logged like a part's birth, so the log shows which parts existed before this step.
    void CreateNetObjects(cNonVolatileStorageManager&) override { mLog.Add("net objects"); }
    void NewMixerConfiguration(const sMixerConfigurationSettings&) override {}
    void NewInputStereoConfiguration(const sInputConfigurationSettings&) override {}
    void LoadOfflineDravexDevice(UBYTE) override {}

    cYKBoxPartLife mLife;
    cYKBoxPartLog& mLog;
    // Filled in by CreateAudioCore just after construction.
    sYKBoxAudioCoreArguments mArguments;
    std::vector<bool> mOffline;
};

// A real QThread, so the root can start and stop it as usual while its life is logged.
class cYKBoxLoggedThread : public QThread
{
public:
    explicit cYKBoxLoggedThread(cYKBoxPartLog& log)
        : mLife(log, "tcp midi thread")
    {
    }
    // The state has to be read in this body, before the QThread base is destroyed. Qt does not
    // allow a running thread object to be deleted, so true here means it was not stopped first.
    ~cYKBoxLoggedThread() override { mWasRunningAtDeletion = isRunning(); }
    cYKBoxPartLife mLife;
    // Static, so it can be read after the object has gone. It also carries over from one test to
    // the next until another thread object is deleted.
    static inline bool mWasRunningAtDeletion = false;
};

// Builds a logged stand-in for every part, and can make a build step fail.
class cYKBoxRecordingFactory : public iYKBoxEngineParts, public iYKBoxSceneParts, public iYKBoxHardwareParts
{
public:
    // By the time this body runs all the members exist, so the factory may be given this object.
    cYKBoxRecordingFactory() { mFactory.Install(this); }

    // The factory with these parts in place of every subsystem's defaults.
    cYKBoxPartFactory* Factory() { return &mFactory; }

    // The reader is the real class with two bytes preset, and it leaves no entry in the log.
    ciMX6GPIO* CreatePinReader() override
    {
        ciMX6GPIO* reader = new ciMX6GPIO;
        reader->mBytes[ciMX6GPIO::cClearStoredDataByte] = mClearStoredData;
        reader->mBytes[ciMX6GPIO::cResetUserProfilesByte] = mResetUserProfiles;
        return reader;
    }
    // As with the other Create methods, the new object is handed over and the factory never
    // deletes it.
    iYKBoxHardwareDiscovery* CreateHardwareDiscovery(cUSBManager*) override
    {
        return new cYKBoxFakeHardwareDiscovery(mLog, mHardwareType);
    }
    iYKBoxMacAddressManager* CreateMacAddressManager(cUSBManager*) override { return new cYKBoxFakeMacAddresses(mLog); }
    iYKBoxPart* CreatePSUStatusMonitorDriver(cUSBManager*) override
    {
        return new cYKBoxLoggedPart(mLog, "psu monitor");
    }
    iYKBoxPart* CreateGigaVOQDriver(cUSBManager*, UBYTE slot, unsigned long long mac, const char* name) override
    {
        // The values go in the order number, MAC address, name.
        mGigaVOQ = {slot, mac, name};
        return new cYKBoxLoggedPart(mLog, "gigavoq");
    }
    iYKBoxPart* CreateEmbeddedPatchRecall() override { return new cYKBoxLoggedPart(mLog, "embedded patch recall"); }
    iYKBoxPart* CreateSceneStorage(UBYTE location) override
    {
        mSceneStorageLocation = location;
        mSceneStorage = new cYKBoxLoggedPart(mLog, "scene storage");
        return mSceneStorage;
    }
    iYKBoxSceneManager* CreateSceneManager(const char* name, cYKBox* root, iYKBoxPart* storage) override
    {
        // Keeping the storage pointer lets a test compare it with mSceneStorage.
        mSceneManagerArguments = {name, root, storage};
        mSceneManager = new cYKBoxFakeSceneManager(mLog);
        return mSceneManager;
    }
    iYKBoxExpanderStatus* CreateExpanderStatusManager(cDravexStatusManagerParent* parent, const char* name) override
    {
        mExpanderStatusName = name;
        mExpanderStatus = new cYKBoxFakeExpanderStatus(mLog);
        return mExpanderStatus;
    }
    iYKBoxAudioCore* CreateAudioCore(const sYKBoxAudioCoreArguments& arguments) override
    {
        mAudioCore = new cYKBoxFakeAudioCore(mLog);
        mAudioCore->mArguments = arguments;
        return mAudioCore;
    }
    iYKBoxPart* CreateMIDIManager(const char* name, iYKBoxAudioCore* audioCore, cNonVolatileStorageManager&) override
    {
        mMIDIManagerAudioCore = audioCore;
        // The probe registers under the name the caller chose, with 2 parameters, so links to that
        // name find an object.
        mMIDIManager = new cYKBoxLoggedPart(mLog, "midi manager", name, 2);
        return mMIDIManager;
    }
    iYKBoxPart* CreateMMCMediator() override
    {
        // This name is fixed here, because the call brings none; the probe has 8 parameters.
        mMMCMediator = new cYKBoxLoggedPart(mLog, "mmc mediator", "MIDI MMC Mediator", 8);
        return mMMCMediator;
    }
    QThread* CreateTCPMidiServerThread() override
    {
        mThread = new cYKBoxLoggedThread(mLog);
        return mThread;
    }
    iYKBoxPart* CreateWordClockOutSelectorDriver(cUSBManager*, cNonVolatileStorageManager&) override
    {
        return new cYKBoxLoggedPart(mLog, "word clock out");
    }
    iYKBoxPart* CreateWordClockBNCController(cUSBManager*, const char* name, UBYTE pin,
                                             cNonVolatileStorageManager&) override
    {
        // This call has no MAC address, so the shared struct's field is set to 0.
        mBNC = {pin, 0, name};
        return new cYKBoxLoggedPart(mLog, "bnc controller");
    }
    iYKBoxPart* CreateUserProfileManager(bool resetProfiles) override
    {
        mUserProfilesReset = resetProfiles;
        return new cYKBoxLoggedPart(mLog, "user profiles");
    }
    iYKBoxPart* CreateLastShowRecalledManager() override { return new cYKBoxLoggedPart(mLog, "last show"); }

    // A forced failure answers without asking the real check; otherwise the default's verdict
    // stands.
    bool HasBusFailed(const cUSBManager& bus) override { return mBusFails || iYKBoxEngineParts::HasBusFailed(bus); }
    ULONG GetDSPErrorCode(const cDSPManager& dsp) override
    {
        // Zero means not forced, so the default's own error code comes through.
        return mDSPError ? mDSPError : iYKBoxEngineParts::GetDSPErrorCode(dsp);
    }

    struct sNamedArguments
    {
        UBYTE mNumber;
        unsigned long long mMac;
        std::string mName;
    };
    struct sSceneManagerArguments
    {
        std::string mName;
        cYKBox* mRoot;
        iYKBoxPart* mStorage;
    };

    cYKBoxPartFactory mFactory;
    cYKBoxPartLog mLog;
    UBYTE mClearStoredData = 0;
    UBYTE mResetUserProfiles = 0;
    UBYTE mHardwareType = 0;
    bool mBusFails = false;
    ULONG mDSPError = 0;

    sNamedArguments mGigaVOQ{};
    sNamedArguments mBNC{};
    UBYTE mSceneStorageLocation = 0;
    sSceneManagerArguments mSceneManagerArguments{};
    std::string mExpanderStatusName;
    bool mUserProfilesReset = false;
    iYKBoxAudioCore* mMIDIManagerAudioCore = nullptr;
    // These pointers do not own the parts and dangle once the root has deleted them. They are null
    // until the matching Create method has run.
    cYKBoxLoggedPart* mSceneStorage = nullptr;
    cYKBoxFakeSceneManager* mSceneManager = nullptr;
    cYKBoxFakeExpanderStatus* mExpanderStatus = nullptr;
    cYKBoxFakeAudioCore* mAudioCore = nullptr;
    cYKBoxLoggedPart* mMIDIManager = nullptr;
    cYKBoxLoggedPart* mMMCMediator = nullptr;
    cYKBoxLoggedThread* mThread = nullptr;
};
