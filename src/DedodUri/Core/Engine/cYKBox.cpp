#include "DedodUri/Core/Engine/cYKBox.h"

#include "Common/Qt/cFileLocations.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "Common/Version/VantorVersion.h"
#include "DedodUri/Core/AudioCore/cAudioCoreQZ.h"
#include "DedodUri/Core/Hardware/cClockSourceSelectorDriver.h"
#include "DedodUri/Core/Processors/cDSPManager.h"
#include "DedodUri/Core/Engine/cDateTimeManager.h"
#include "DedodUri/Core/MIDI/cTCPMidiServerThread.h"
#include "DedodUri/Core/Engine/cYKBoxPartFactory.h"
#include "DedodUri/Core/Engine/cYKIdentification.h"
#include "DedodUri/Core/Engine/ciMX6GPIO.h"
#include "DedodUri/Core/Engine/iYKBoxAudioCore.h"
#include "DedodUri/Core/Engine/iYKBoxExpanderStatus.h"
#include "DedodUri/Core/Engine/iYKBoxHardwareDiscovery.h"
#include "DedodUri/Core/Engine/iYKBoxMacAddressManager.h"
#include "DedodUri/Core/Engine/iYKBoxSceneManager.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "DedodUri/Protocol/MIDIManagerProtocol.h"
#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/UnitFindStrings.h"
#include "KVNet/EventLog/DiskUtilities.h"
#include "KVNet/EventLog/cApplicationBase.h"
#include "KVNet/QT/cFindMe.h"
#include "ZEMCommon/cDravexStatusManager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QThread>

namespace
{
constexpr char cYKBoxDevicePath[] = "/dev/kv_tarvex";
constexpr char cYKBoxBusVersionText[] = "Version 2.9";
constexpr ULONG cYKBoxStorageSize = 0x100000;
constexpr UBYTE cYKBoxSceneStorageLocation = 1;
constexpr UBYTE cYKBoxGigaVOQSlot = 43;
constexpr UBYTE cYKBoxHighCapacityBoardType = 0x11;
constexpr UBYTE cYKBoxWordClockBNCPin = 69;
// Held high by the audio core while it runs; dropped first at teardown.
constexpr UBYTE cYKBoxAudioRunningPin = 73;

constexpr char cYKBoxDateTimeManagerName[] = "Date Time Manager";
constexpr char cYKBoxGigaVOQName[] = "Tarvex GigaVOQ Status";
constexpr const char* cYKBoxSceneManagerName = SceneManagerProtocol::cName;
constexpr char cYKBoxExpanderStatusName[] = "Dedoduri Dravex Status Manager";
constexpr char cYKBoxExpanderObjectName[] = "Dedoduri Dravex NetObject";
constexpr const char* cYKBoxMIDIManagerName = MIDIManagerProtocol::cName;
constexpr char cYKBoxMMCMediatorName[] = "MIDI MMC Mediator";
constexpr char cYKBoxWordClockBNCName[] = "DedodUri Word Clock BNC controller";

// The two links between the MIDI manager and its MMC mediator, both one-way.
struct sYKBoxMIDILink
{
    const char* mSource;
    UWORD mSourceMethod;
    const char* mDestination;
    UWORD mDestinationMethod;
    UBYTE mSync;
};
constexpr sYKBoxMIDILink cYKBoxMIDILinks[] = {
    {cYKBoxMMCMediatorName, 4102, cYKBoxMIDIManagerName, MIDIManagerProtocol::P_OFF_NODE, 0},
    {cYKBoxMIDIManagerName, MIDIManagerProtocol::P_CHANNEL, cYKBoxMMCMediatorName, 4103, 1},
};

template<typename T>
void YKBoxDeleteAndClear(T*& object)
{
    delete object;
    object = nullptr;
}
}

cYKBox::cYKBox(cApplicationBase* application, cYKBoxPartFactory* parts)
{
    Q_ASSERT(!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread());
    PrintBanner();
    // The parts keep their factory for the box's lifetime (the audio core
    // builds mix channels from it at every new mixer configuration).
    if (!parts)
        parts = mOwnParts = new cYKBoxPartFactory;
    Build(application, *parts);
}

void cYKBox::PrintBanner()
{
    // The program file's time stands for the build time, so that nothing in
    // the compiled code changes from one build to the next.
    QDateTime built;
    if (QCoreApplication::instance())
        built = QFileInfo(QCoreApplication::applicationFilePath()).lastModified();
    const QByteArray date = built.isValid() ? built.toString(QStringLiteral("MMM d yyyy")).toLatin1() : "unknown";
    const QByteArray time = built.isValid() ? built.toString(QStringLiteral("hh:mm:ss")).toLatin1() : "unknown";
    KV_TRACE("Qirvo\r\nVersion - %s\r\nBuild Date - %s, Time - %s\r\n", VantorVersion::cText, date.constData(),
             time.constData());
}

bool cYKBox::Build(cApplicationBase* application, cYKBoxPartFactory& parts)
{
    iYKBoxEngineParts& engine = parts.Engine();
    mPinReader = engine.CreatePinReader();
    if (!mPinReader)
        mPinReader = new ciMX6GPIO;
    const bool clearStoredData = mPinReader->IsClearStoredDataSet();
    if (clearStoredData)
        RecursivelyRemoveDirectory(cFileLocations::DataDirectory());

    mStorage = new cNonVolatileStorageManager(cFileLocations::AudioCoreSRAMFilePath(), cYKBoxStorageSize,
                                              clearStoredData, true);
    mBusManager = new cUSBManager(cYKBoxDevicePath, cYKBoxBusVersionText);

    // The identification comes before any check so that it can report the
    // boot status of a build that stops.
    mIdentification = new cYKIdentification(this, *mStorage);
    gYKIdentification = mIdentification;

    if (engine.HasBusFailed(*mBusManager))
    {
        mBootStatus = eBootBusFailure;
        return false;
    }

    mDateTimeManager = new cDateTimeManager(cYKBoxDateTimeManagerName, mBusManager);
    mIdentification->SetDSPVersion(mBusManager->GetStatusText());

    mHardwareDiscovery = engine.CreateHardwareDiscovery(mBusManager);
    mMacAddressManager = engine.CreateMacAddressManager(mBusManager);
    mPSUStatusMonitorDriver = engine.CreatePSUStatusMonitorDriver(mBusManager);
    const unsigned long long gigaVOQMac = mMacAddressManager ? mMacAddressManager->GetGigaVOQMacAddress() : 0;
    mGigaVOQDriver =
        parts.Hardware().CreateGigaVOQDriver(mBusManager, cYKBoxGigaVOQSlot, gigaVOQMac, cYKBoxGigaVOQName);

    mDSPManager = new cDSPManager(mBusManager, engine.GetAnalyserInitialiser());
    const ULONG dspError = engine.GetDSPErrorCode(*mDSPManager);
    if (dspError != 0)
    {
        mBootStatus = dspError;
        return false;
    }

    if (clearStoredData)
    {
        KV_HISTORY("Removing Scenes");
        RecursivelyRemoveDirectory(cFileLocations::DedodUriScenesDirectory());
    }

    iYKBoxSceneParts& scenes = parts.Scenes();
    mEmbeddedPatchRecall = scenes.CreateEmbeddedPatchRecall();
    mSceneStorage = scenes.CreateSceneStorage(cYKBoxSceneStorageLocation);
    mSceneManager = scenes.CreateSceneManager(cYKBoxSceneManagerName, this, mSceneStorage);

    cDravexStatusManagerParent* expanderStatusParent = application;
    mExpanderStatusManager =
        parts.Hardware().CreateExpanderStatusManager(expanderStatusParent, cYKBoxExpanderStatusName);

    sYKBoxAudioCoreArguments audioCore;
    audioCore.mBus = mBusManager;
    audioCore.mDSPManager = mDSPManager;
    audioCore.mStorage = mStorage;
    audioCore.mUpdateFilter = mSceneManager ? mSceneManager->GetUpdateFilter() : nullptr;
    audioCore.mMacAddresses = mMacAddressManager;
    audioCore.mExpanderStatus = mExpanderStatusManager;
    audioCore.mHighCapacityBoard =
        mHardwareDiscovery && mHardwareDiscovery->GetHardwareType() == cYKBoxHighCapacityBoardType;
    audioCore.mConfiguration = mIdentification;
    audioCore.mParts = &parts.AudioCoreParts();
    mAudioCore = engine.CreateAudioCore(audioCore);
    if (mAudioCore)
        mIdentification->SetACQZ(mAudioCore);
    if (mExpanderStatusManager)
        mExpanderStatusManager->CreateAssignments(cYKBoxExpanderObjectName);

    mMIDIManager = engine.CreateMIDIManager(cYKBoxMIDIManagerName, mAudioCore, *mStorage);
    mMMCMediator = engine.CreateMMCMediator();
    mClockSourceSelectorDriver = new cClockSourceSelectorDriver(mBusManager, *mStorage);
    mWordClockOutSelectorDriver = engine.CreateWordClockOutSelectorDriver(mBusManager, *mStorage);
    mWordClockBNCController =
        engine.CreateWordClockBNCController(mBusManager, cYKBoxWordClockBNCName, cYKBoxWordClockBNCPin, *mStorage);
    QueueMIDILinks();

    mTCPMidiServerThread = engine.CreateTCPMidiServerThread();
    if (mTCPMidiServerThread)
        mTCPMidiServerThread->start(QThread::InheritPriority);

    mUserProfileManager = scenes.CreateUserProfileManager(mPinReader->IsResetUserProfilesSet());
    mLastShowRecalledManager = scenes.CreateLastShowRecalledManager();

    if (mAudioCore)
        mAudioCore->CreateNetObjects(*mStorage);
    return true;
}

cYKBox::~cYKBox()
{
    if (mBusManager)
        mBusManager->USBSetPortPin(cYKBoxAudioRunningPin, false);
    DestroyTCPMIDIServerThread();

    // The reverse of the build order: every part goes while what it was built
    // with still exists. Parts a stopped build never made are null.
    YKBoxDeleteAndClear(mFindMe);
    YKBoxDeleteAndClear(mLastShowRecalledManager);
    YKBoxDeleteAndClear(mUserProfileManager);
    YKBoxDeleteAndClear(mWordClockBNCController);
    YKBoxDeleteAndClear(mWordClockOutSelectorDriver);
    YKBoxDeleteAndClear(mClockSourceSelectorDriver);
    YKBoxDeleteAndClear(mMMCMediator);
    YKBoxDeleteAndClear(mMIDIManager);
    YKBoxDeleteAndClear(mAudioCore);
    YKBoxDeleteAndClear(mExpanderStatusManager);
    YKBoxDeleteAndClear(mSceneManager);
    YKBoxDeleteAndClear(mSceneStorage);
    YKBoxDeleteAndClear(mEmbeddedPatchRecall);
    YKBoxDeleteAndClear(mDSPManager);
    YKBoxDeleteAndClear(mGigaVOQDriver);
    YKBoxDeleteAndClear(mPSUStatusMonitorDriver);
    YKBoxDeleteAndClear(mMacAddressManager);
    YKBoxDeleteAndClear(mHardwareDiscovery);
    YKBoxDeleteAndClear(mDateTimeManager);
    if (gYKIdentification == mIdentification)
        gYKIdentification = nullptr;
    YKBoxDeleteAndClear(mIdentification);
    YKBoxDeleteAndClear(mBusManager);
    YKBoxDeleteAndClear(mStorage);
    YKBoxDeleteAndClear(mPinReader);
    YKBoxDeleteAndClear(mOwnParts);
}

void cYKBox::DestroyTCPMIDIServerThread()
{
    if (!mTCPMidiServerThread)
        return;
    // Bounded: shutdown goes on even if the thread hangs. A thread still
    // running cannot be deleted, so it is then left behind with an error,
    // its clients' MIDI managers out of the registry.
    if (!cTCPMidiServerThread::QuitAndWait(*mTCPMidiServerThread, mTCPMidiStopTimeoutMs))
    {
        KV_ERR("The MIDI over TCP thread did not stop within %lu ms and is left running, its clients' MIDI managers "
               "unregistered",
               mTCPMidiStopTimeoutMs);
        mTCPMidiServerThread = nullptr;
        return;
    }
    YKBoxDeleteAndClear(mTCPMidiServerThread);
}

void cYKBox::SetRecallFilters(cDedodUriSceneSafesOrRecallFilter& filter)
{
    if (mAudioCore)
        mAudioCore->SetRecallFilters(filter);
}

void cYKBox::SetUpdateFilters(cDedodUriSceneSafesOrRecallFilter& filter)
{
    if (mAudioCore)
        mAudioCore->SetUpdateFilters(filter);
}

void cYKBox::SetScenePreviewMode(bool preview)
{
    if (mBusManager)
        mBusManager->SetHardwareOffline(preview);
    if (mAudioCore)
        mAudioCore->SetHardwareOffline(preview);
}

cAudioCoreQZ* cYKBox::ExpanderStatusAudioCore(const cDravexStatusManager* manager) const
{
    if (!manager || dynamic_cast<cDravexStatusManager*>(mExpanderStatusManager) != manager)
        return nullptr;
    return dynamic_cast<cAudioCoreQZ*>(mAudioCore);
}

void cYKBox::DravexDeviceStatusChanging(cDravexStatusManager* manager, UBYTE device)
{
    if (cAudioCoreQZ* core = ExpanderStatusAudioCore(manager))
        core->DravexDeviceStatusChanging(device);
}

void cYKBox::DravexDeviceStatusChanged(cDravexStatusManager* manager, UBYTE device)
{
    if (cAudioCoreQZ* core = ExpanderStatusAudioCore(manager))
        core->DravexDeviceStatusChanged(device);
}

void cYKBox::CreateAssignments()
{
    QueueMIDILinks();
}

void cYKBox::QueueMIDILinks()
{
    // Links to objects that were never built would only be sought in vain.
    if (!mMIDIManager || !mMMCMediator)
        return;
    for (const sYKBoxMIDILink& link : cYKBoxMIDILinks)
        CreateAssignmentsUtility(link.mSource, link.mSourceMethod, link.mDestination, link.mDestinationMethod, false, 0,
                                 link.mSync);
}

void cYKBox::CreateFindMe()
{
    const QString unitName = QString::fromLatin1(mIdentification ? mIdentification->GetUnitName() : "");
    YKBoxDeleteAndClear(mFindMe);
    mFindMe = new cFindMe(QString::fromLatin1(UnitFind::cDedodUri), unitName, nullptr);
}

void cYKBox::TickEvent()
{
    if (mBusManager)
        mBusManager->KickerTick();
}

UBYTE cYKBox::GetBootStatus() const
{
    // A failure code beyond a byte must not read as a clean boot.
    return mBootStatus > 0xFF ? 0xFF : static_cast<UBYTE>(mBootStatus);
}

void cYKBox::SceneManagerNewMixerConfiguration(bool skipSceneRescan)
{
    if (mSceneManager)
        mSceneManager->NewMixerConfiguration(skipSceneRescan);
}

void cYKBox::SyncFS()
{
    ::SyncFS();
}
