/*
 * Keeps lists of the stored shows for several locations, tells subscribers when they change, and
 * carries out the messages that store, recall, delete, rename and copy a show. A store has the
 * sections write into one working folder, packs that folder in a queued call and ends with a
 * message the manager sends to itself. A recall unpacks into the same folder on a worker, asks for
 * activation, then restores the mixer and input configuration, and the remaining sections once
 * both are confirmed. Flags carry a run from step to step, while the tick polls the sections and
 * ends a run that stalls.
 */
#include "Surface/Core/ShowManagement/cShowFileManager.h"

#include "Common/Archive/cArchiveManager.h"
#include "Common/Qt/StoredFileNames.h"
#include "Common/Qt/cFileWorker.h"
#include "Common/Qt/cFileLocations.h"
#include "DedodUri/Protocol/IPControllerProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/EventLog/DiskUtilities.h"
#include "KVNet/Identification/cYKBoxIdentificationBase.h"
#include "Surface/Core/ShowManagement/ShowArchiveLayout.h"
#include "Surface/Core/ShowManagement/cArchiverRestorerBase.h"
#include "Surface/Core/ShowManagement/cConfigurationArchiverRestorers.h"
#include "Surface/Core/ShowManagement/cFileCopyArchiverRestorers.h"
#include "Surface/Core/ShowManagement/cInputFlagArchiverRestorers.h"
#include "Surface/Core/ShowManagement/cLinkedSettingsArchiverRestorers.h"
#include "Surface/Core/ShowManagement/cPAFLSettingsArchiverRestorer.h"
#include "Surface/Core/ShowManagement/cSceneArchiverRestorer.h"
#include "Surface/Core/ShowManagement/cSceneMiscArchiverRestorer.h"
#include "Surface/Core/ShowManagement/cSceneSafesArchiverRestorers.h"
#include "Surface/Core/ShowManagement/cSettingsArchiverRestorers.h"
#include "Surface/Core/ShowManagement/cStatusArchiverRestorers.h"
#include "Surface/Core/ShowManagement/cUserFileArchiverRestorers.h"
#include "Surface/Protocol/SurfaceIPControllerProtocol.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/Services/cUSBHotPlugFileManager.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <algorithm>

// ---- the program as the show file manager sees it ----

bool iShowFileManagerHost::GetMixerConfiguration(sMixerConfigurationSettings& settings) const
{
    // Both the discovery object and its engine may be absent. The false return then leaves
    // settings untouched; CallRestorers depends on this when it looks for a current configuration
    // to use in place of the show's.
    cDiscovery* discovery = cDiscovery::InstanceIfCreated();
    cDedodUriDiscoveryObject* engine = discovery ? discovery->GetDedodUriDiscoveryObject() : nullptr;
    if (!engine)
        return false;
    settings = engine->GetMixerConfiguration();
    return true;
}

bool iShowFileManagerHost::SendMixerConfiguration(const sMixerConfigurationSettings& settings, bool showRecall)
{
    cDiscovery* discovery = cDiscovery::InstanceIfCreated();
    cDedodUriDiscoveryObject* engine = discovery ? discovery->GetDedodUriDiscoveryObject() : nullptr;
    // False means that nothing was sent. CallRestorers logs this and goes on; if no confirmation
    // follows, the stall bound in ActionTick ends the recall.
    if (!engine)
        return false;
    engine->SendMixerConfigurationSetMessage(settings, showRecall);
    return true;
}

// Looks the hotplug manager up by its registered name on each call, so no pointer is kept that
// could go stale. A missing router, an object of another type (dynamic_cast gives null) and an
// absent drive all come out as an empty string, which LocationFolder hands on as "no such folder".
QString iShowFileManagerHost::GetUSBFolder() const
{
    if (!gRegistryRouter)
        return QString();
    const UWORD handle = gRegistryRouter->LookupHandle(cUSBHotPlugFileManager::cObjectName);
    auto* watcher = dynamic_cast<cUSBHotPlugFileManager*>(gRegistryRouter->GetObject(handle));
    return watcher && watcher->IsUSBPresent() ? watcher->GetUSBFolder() : QString();
}

// An empty prefix means there is no engine. CreateArchiverRestorers reads it once, while the
// manager is being constructed, and passes that one value to several sections.
std::string iShowFileManagerHost::GetEnginePrefix() const
{
    cDiscovery* discovery = cDiscovery::InstanceIfCreated();
    const cDedodUriDiscoveryObject* engine = discovery ? discovery->GetDedodUriDiscoveryObject() : nullptr;
    return engine ? std::string(engine->GetHostPrefix()) : std::string();
}

// Measures the disk that holds the data directory, whatever location a show is to be stored in.
qint64 iShowFileManagerHost::FreeDiskSpace() const
{
    return DetermineFreeDiskSpace(cFileLocations::DataDirectory());
}

// ---- one stored show ----

cShow::cShow(const QFileInfo& file, eShowLocation location)
    : mFile(file)
{
    CreateShowKey(location);
}

void cShow::CreateShowKey(eShowLocation location)
{
    // Whole KiB, rounded down and clamped because the key holds the size as a UWORD: 1500 bytes
    // give 1, and a file of 70 MiB (71680 KiB) gives 65535. With AP in the date format Qt counts
    // hours to twelve, so 14:05:09 is shown as 02:05:09PM.
    const qint64 kiB = mFile.size() / 1024;
    mKey =
        sShowKey(ShowArchiveLayout::ShowNameOfArchive(mFile.fileName()), location, UWORD(std::min<qint64>(kiB, 0xFFFF)),
                 mFile.lastModified().toString(QStringLiteral("dd.MM.yy  hh:mm:ssAP")));
}

// With an empty replacedPath the rename must not hit an existing file; with a path it takes the
// place of exactly that file. Returns false with the file info and key unchanged if the name or
// the rename is refused.
bool cShow::ReNameShowFile(const QString& newName, const QString& replacedPath)
{
    const QString oldPath = mFile.absoluteFilePath();
    // The new name is checked even when replacedPath decides the target: a name that gives no path
    // leaves newPath empty, and an empty newPath is never renamed to.
    QString newPath = ShowArchiveLayout::NewShowArchivePath(mFile.absolutePath(), newName);
    if (!newPath.isEmpty() && !replacedPath.isEmpty())
        newPath = replacedPath;
    // QFile::rename never replaces an existing file; rename(2) replaces one
    // atomically.
    const bool renamed =
        !newPath.isEmpty() && (replacedPath.isEmpty() ? QFile::rename(oldPath, newPath)
                                                      : std::rename(QFile::encodeName(oldPath).constData(),
                                                                    QFile::encodeName(newPath).constData()) == 0);
    if (!renamed)
    {
        KV_ERR("Unable to rename file %s to %s", qPrintable(oldPath), qPrintable(newPath));
        return false;
    }
    SyncFS();
    // The file info must change before the key, since CreateShowKey reads name, size and date from
    // mFile. The location stays the same, as a rename remains in the same folder.
    mFile = QFileInfo(newPath);
    CreateShowKey(mKey.mLocation);
    return true;
}

// ---- the manager ----

cShowFileManager::cShowFileManager(iShowFileManagerHost* host, iShowEngineConfiguration* engine, bool programObjects)
    : QObject(nullptr)
    , cNetObject(cObjectName, cNumberOfParameters, true, false)
    , mHost(host)
    , mUnpacker(std::make_unique<cFileWorker>())
{
    // A host passed in stays owned by the caller and must outlive this object, because the
    // sections keep references to it. Without one a default host is made and owned here. This has
    // to come before the sections are created.
    if (!mHost)
    {
        mOwnHost = std::make_unique<iShowFileManagerHost>();
        mHost = mOwnHost.get();
    }
    const QString internal = cFileLocations::InternalShowDirectory();
    if (!QDir().mkpath(internal))
        KV_ERR("Could not create directory %s", qPrintable(internal));
    // Clears what an earlier run may have left in the working folder when it ended in the middle
    // of a store or recall.
    RemoveTempDirectory();

    CreateArchiverRestorers(engine ? *engine : iShowEngineConfiguration::CurrentEngine(), programObjects);
    InitalizeShowFileLists();
    if (programObjects)
        CreateAssignments();
    // Queued, so the emit in ArchiveComplete returns at once and the packing runs later from this
    // object's event loop, not inside the message or tick that found the sections done.
    connect(this, &cShowFileManager::StartShowCompression, this, &cShowFileManager::CompressNewShow,
            Qt::QueuedConnection);
}

void cShowFileManager::CreateArchiverRestorers(iShowEngineConfiguration& engine, bool programObjects)
{
    // These two stay outside mSections because a recall restores them first and waits for their
    // confirmation. They must exist before the first AddSection, which reads their step counts.
    mMixConfiguration = std::make_unique<cMixConfigurationArchiverRestorer>(engine);
    mInputConfiguration = std::make_unique<cInputConfigurationArchiverRestorer>(engine);
    // The lambdas below capture this reference, which binds them to the host object itself and not
    // to a local variable. They therefore stay usable after this method returns, for as long as
    // the host lives.
    iShowFileManagerHost& owners = *mHost;
    const std::string prefix = owners.GetEnginePrefix();
    // The sections in their order. Those that find or link live objects are
    // made only with the program's objects.
    if (programObjects)
        AddSection(new cLibraryArchiverRestorer([&owners](QFile& copy) { return owners.LoadLibrariesFromShow(copy); }));
    if (programObjects)
        AddSection(new cCustomMeteringArchiverRestorer(
            [&owners](const QDir& folder) { owners.LoadCustomMetersFromShow(folder); }));
    AddSection(new cQuickNameArchiverRestorer(
        [&owners](const QDir& folder) { return owners.LoadQuickNamesFromShow(folder); }));
    AddSection(
        new cPreferencesArchiverRestorer([&owners](QFile& copy) { return owners.LoadPreferencesFromShow(copy); }));
    if (programObjects)
    {
        AddSection(new cSignalGeneratorArchiverRestorer());
        AddSection(new cTalkbackArchiverRestorer(prefix));
        AddSection(
            new cPEQAttributesArchiverRestorer("Input PEQ Attributes Archiver Restorer", "Input Type PEQ Attributes"));
        AddSection(
            new cPEQAttributesArchiverRestorer("Mix PEQ Attributes Archiver Restorer", "Mix Type PEQ Attributes"));
        AddSection(new cAudioClockSourceArchiverRestorer());
        AddSection(new cWordClockOutArchiverRestorer());
        AddSection(new cMeteringSourcesGlobalArchiverRestorer());
        AddSection(new cSurfaceAESSampleRateArchiverRestorer());
    }
    AddSection(new cMIDISettingsArchiverRestorer(engine));
    if (programObjects)
    {
        AddSection(
            new cWordClockBNCControllerArchiverRestorer("Surface Word Clock BNC Controller Archiver Restorer", true));
        AddSection(
            new cWordClockBNCControllerArchiverRestorer("DedodUri Word Clock BNC Controller Archiver Restorer", false));
        AddSection(new cDedodUriSceneSafesArchiverRestorer());
        AddSection(new cSurfaceSceneSafesArchiverRestorer());
        AddSection(new cBankSwitcherManagerArchiverRestorer());
        AddSection(new cPAFLSettingsArchiverRestorer(prefix));
        AddSection(new cPreAmpOptionArchiverRestorer(prefix));
    }
    // A show whose scenes were not all stored is not a show.
    if (iShowSceneController* scenes = owners.GetSceneController())
        AddSection(new cSceneArchiverRestorer(*scenes), true);
    AddSection(new cSceneMiscArchiverRestorer(
        [&owners](QString& name, bool& flag) { return owners.GetLoadedCueList(name, flag); },
        [&owners](const QString& name, bool flag) { return owners.CuelistFilesRestored(name, flag); }));
    if (programObjects)
    {
        AddSection(new cProcessingOrderingArchiverRestorer(prefix));
        AddSection(new cMeteringRepeaterArchiverRestorer());
        AddSection(new cIPCtlrArchiverRestorer("Surface IP Controller Archiver Restorer",
                                               SurfaceIPControllerProtocol::cHolderName,
                                               cArchiverRestorerSeekObjectBase::eObjectPlace::eSurface, "Surface"));
        AddSection(new cIPCtlrArchiverRestorer("DedodUri IP Controller Archiver Restorer",
                                               IPControllerProtocol::cHolderName,
                                               cArchiverRestorerSeekObjectBase::eObjectPlace::eEngine, "Dedoduri"));
        AddSection(new cExternalScreenArchiverRestorer([&owners] { owners.ReloadExternalScreen(); }));
        AddSection(new cVirtualSoundCheckArchiverRestorer(prefix));
    }
}

cShowFileManager::~cShowFileManager()
{
    // An unpacking under way ends first; its message finds no one.
    mUnpacker.reset();
    Unregister();
}

// Takes ownership of the section. The required flag goes into a second vector at the same index,
// so the two must grow together; AnySectionFailed pairs them by index. Sections are archived and
// restored in the order they are added.
void cShowFileManager::AddSection(cArchiverRestorerBase* section, bool required, const QString& ownFolder)
{
    mSections.emplace_back(section);
    mRequiredSections.push_back(required);
    if (!ownFolder.isEmpty())
        mOwnSectionFolders.append(ownFolder);
    // Both totals are summed afresh on each call. Sections with 2 and 3 steps, an input
    // configuration with 1 and a mix configuration with 1 give a restore total of 6 and an archive
    // total of 7. The mix configuration counts for storing only.
    UWORD steps = 0;
    for (const auto& each : mSections)
        steps = UWORD(steps + each->GetProgressStepCount());
    mRestoreStepTotal = UWORD(steps + mInputConfiguration->GetProgressStepCount());
    mArchiveStepTotal = UWORD(mRestoreStepTotal + mMixConfiguration->GetProgressStepCount());
}

UBYTE cShowFileManager::CurrentShowVersion()
{
    return ShowArchiveLayout::CurrentShowVersion();
}
bool cShowFileManager::IsValidShowVersion(UBYTE version)
{
    return ShowArchiveLayout::IsValidShowVersion(version);
}
bool cShowFileManager::IsCurrentShowVersion(UBYTE version)
{
    return ShowArchiveLayout::IsCurrentShowVersion(version);
}

// The one folder that both store and recall work in, which is why they must not overlap. The two
// parts are joined as plain text without a separator being added.
QString cShowFileManager::WorkingFolder()
{
    return cFileLocations::TempShowDirectory() + QLatin1String(ShowArchiveLayout::cShowFolderName);
}

void cShowFileManager::RemoveTempDirectory()
{
    RecursivelyRemoveDirectory(WorkingFolder());
}

// An empty result means the location cannot be used now: no USB drive is present or the value is
// unknown. Callers test for it before they build a path, since a path made from an empty folder
// would point somewhere else.
QString cShowFileManager::LocationFolder(eShowLocation location) const
{
    switch (location)
    {
    case eShowLocationFactory:
        return cFileLocations::FactoryShowDirectory();
    case eShowLocationUser:
        return cFileLocations::UserShowDirectory();
    case eShowLocationInternal:
        return cFileLocations::InternalShowDirectory();
    case eShowLocationUSB:
    {
        const QString drive = mHost->GetUSBFolder();
        return drive.isEmpty() ? QString() : QDir(drive).absoluteFilePath(cFileLocations::USBShowDirectory());
    }
    default:
        return QString();
    }
}

// Null for a location without a list. The value can come straight out of a message, so callers
// check the result unless the location has already been proven by a show found in the list or by a
// switch.
cShowFileManager::tShowList* cShowFileManager::ListOf(eShowLocation location)
{
    switch (location)
    {
    case eShowLocationFactory:
        return &mFactoryShows;
    case eShowLocationUser:
        return &mUserShows;
    case eShowLocationUSB:
        return &mUSBShows;
    case eShowLocationInternal:
        return &mInternalShows;
    default:
        return nullptr;
    }
}

const cShowFileManager::tShowList* cShowFileManager::GetShowsList(eShowLocation location) const
{
    // The cast only lets the const and non-const getters share one switch; ListOf changes nothing,
    // and the result is const again for the caller.
    return const_cast<cShowFileManager*>(this)->ListOf(location);
}

// Made only with the program's objects. The recall handshake runs over such links: eActivation
// goes out to subscribers as the request, its answer comes back to ActivationAnswer, and eGoAhead
// then starts the restoring.
void cShowFileManager::CreateAssignments()
{
    CreateAssignmentsUtility("USB Hotplug File Manager", eForgetLocation, cObjectName, eUSBChanged, false, 0, 1);
    CreateAssignmentsUtility("Last Show Recalled Manager", eForgetLocation, cObjectName, eRecallFinished, true, 0, 0);
    CreateAssignmentsUtility("Last Show Recalled Manager", eShowAdded, cObjectName, eCurrentShowName, false, 0, 1);
    CreateAssignmentsUtility("Show Recall Activation Manager", eShowAdded, cObjectName, eGoAhead, false, 0, 0);
    CreateAssignmentsUtility(cObjectName, eActivation, "Show Recall Activation Manager", eForgetLocation, false, 0, 0);
    CreateAssignmentsUtility(cObjectName, eRecallDone, "Show Recall Activation Manager", eStoreFinished, false, 0, 0);
}

// Reads the folders into the lists without sending eShowAdded; an object that wants the content
// asks with eSync. USB is left to USBHotplugChanged, which fills that list whenever the drive
// changes.
void cShowFileManager::InitalizeShowFileLists()
{
    RemoveShowsByLocation(eShowLocationFactory);
    RemoveShowsByLocation(eShowLocationUser);
    RemoveShowsByLocation(eShowLocationInternal);
    BuildFileListForLocation(LocationFolder(eShowLocationFactory), eShowLocationFactory);
    BuildFileListForLocation(LocationFolder(eShowLocationUser), eShowLocationUser);
    BuildFileListForLocation(LocationFolder(eShowLocationInternal), eShowLocationInternal);
}

void cShowFileManager::BuildFileListForLocation(const QString& folder, eShowLocation location)
{
    tShowList* list = ListOf(location);
    if (!list || folder.isEmpty())
        return;
    for (const QFileInfo& file : ShowArchiveLayout::ListShowArchives(folder))
        list->push_back(std::make_unique<cShow>(file, location));
}

void cShowFileManager::RemoveShowsByLocation(eShowLocation location)
{
    if (tShowList* list = ListOf(location))
        list->clear();
}

// Rebuilds the USB list from nothing, both when a drive arrives and when it goes. This destroys
// the old cShow objects, so a pointer from GetShow must not be kept across messages. Without a
// drive the list stays empty.
void cShowFileManager::USBHotplugChanged()
{
    RemoveShowsByLocation(eShowLocationUSB);
    const QString folder = LocationFolder(eShowLocationUSB);
    if (!folder.isEmpty())
        BuildFileListForLocation(folder, eShowLocationUSB);
    ReSyncUSB();
}

void cShowFileManager::ReSyncUSB()
{
    // The forget message has to come first: it clears the location at the receivers, and the
    // additions after it would otherwise be wiped again. With no shows the forget message alone
    // tells them that the location is empty.
    InformSubscribersUBYTE(eForgetLocation, eShowLocationUSB);
    for (const auto& show : mUSBShows)
        InformKey(eShowAdded, show->GetKey());
}

// The list keeps ownership of the show returned, and the pointer is valid until that entry is
// erased or the list is cleared. A miss is logged as an error, so code that merely asks whether a
// show exists uses CheckShowIsUnique.
cShow* cShowFileManager::GetShow(const sShowKey& key)
{
    if (tShowList* list = ListOf(key.mLocation))
        for (const auto& show : *list)
            if (show->GetKey() == key)
                return show.get();
    KV_ERR("Show not found for Key: %s", qPrintable(key.Description()));
    return nullptr;
}

// Returns true as well for a location that has no list, so it does not prove that the location
// itself is usable.
bool cShowFileManager::CheckShowIsUnique(const sShowKey& key) const
{
    if (const tShowList* list = GetShowsList(key.mLocation))
        for (const auto& show : *list)
            if (show->GetKey() == key)
                return false;
    return true;
}

bool cShowFileManager::HasEnoughFreeDiskSpaceForShowArchive() const
{
    // The same as "at least cFreeSpaceNeeded" for whole bytes: exactly that amount is enough, one
    // byte less is not.
    return mHost->FreeDiskSpace() > cFreeSpaceNeeded - 1;
}

bool cShowFileManager::IsFromLocalOrUnit(const cKVNetMessage& message) const
{
    return cYKBoxIdentificationBase::MayChangeSettings(message, GetName(),
                                                       "show command " + std::to_string(message.mMethod));
}

// ---- messages ----

void cShowFileManager::EntrypointMessage(cKVNetMessage& message)
{
    // The five commands that store, load or alter shows pass IsFromLocalOrUnit first. Messages
    // with a number not handled here go on to the base class.
    switch (message.mMethod)
    {
    case eSync:
        Sync(message.mConnectionId, message.mSource);
        return;
    // A refused command is answered as failed: its sender is not left waiting.
    case eStore:
        if (IsFromLocalOrUnit(message))
            ArchiveShow(message);
        else
            Reply(message, eStoreReply, eShowArchiveLocationRefused);
        return;
    case eRecall:
        if (IsFromLocalOrUnit(message))
            RecallShow(message);
        else
            Reply(message, eRecallReply, eShowRecallUnpackFailed);
        return;
    case eDelete:
        if (IsFromLocalOrUnit(message))
            DeleteShow(message);
        else
            Reply(message, eDeleteReply, eShowDeleteFailed);
        return;
    case eRename:
        if (IsFromLocalOrUnit(message))
            RenameShow(message);
        else
            Reply(message, eRenameReply, eShowReNameFailed);
        return;
    case eCopy:
        if (IsFromLocalOrUnit(message))
            CopyShow(message);
        else
            Reply(message, eCopyReply, eShowCopyFailed);
        return;
    case eFreeSpace:
        QueryShowSpace(message);
        return;
    case eArchiveDone:
        // Only this object sends it to itself.
        if (message.mConnectionId == KVNet::cLocalConnection && message.mSource == GetHandle() &&
            RequirePayload(message, 1, "archive done"))
            ActionArchiveComplete(message.GetDataBufferUBYTE(0) == eShowArchiveComplete ? eShowArchiveComplete
                                                                                        : eShowArchiveFailed);
        return;
    case eRecallFinished:
        LastShowRecalled(message);
        return;
    case eCurrentShowName:
        if (message.HasStringAt(0))
            mCurrentShowName = QString::fromLocal8Bit(message.GetDataBufferString(0));
        else
            KV_ERR("Show name message without a terminated name dropped");
        return;
    case eUSBChanged:
        USBHotplugChanged();
        return;
    case eActivation:
        ActivationAnswer(message);
        return;
    case eRecallUnpacked:
        // Only the worker sends it, in this object's name.
        if (message.mConnectionId == KVNet::cLocalConnection && message.mSource == GetHandle() &&
            RequirePayload(message, 1, "recall unpacked"))
            RecallUnpacked(message.GetDataBufferUBYTE(0) == 1);
        return;
    case eGoAhead:
        // Needs a grant from ActivationAnswer first. The grant is used up before the restorers
        // start, so a second go-ahead for the same recall does nothing.
        if (mActivationGranted)
        {
            mActivationGranted = false;
            mRecallStallTicks = 0;
            CallRestorers(mRecalledVersion);
        }
        return;
    default:
        cNetObject::EntrypointMessage(message);
    }
}

void cShowFileManager::Reply(const cKVNetMessage& request, UWORD method, UBYTE value)
{
    SendUBYTE(request.mConnectionId, request.mSource, method, value);
}

void cShowFileManager::InformKey(UWORD method, const sShowKey& key)
{
    // mOutMessage is one buffer shared by many sends. The key goes in first, then the address
    // fields are set again, as Sync or a direct reply may have left a single receiver's connection
    // and handle in them.
    key.PutShowKeyInMessage(mOutMessage, method);
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = GetHandle();
    InformOtherObjects(mOutMessage);
}

// Brings one newly interested object up to date: it gets every listed show as eShowAdded and last
// the current show name. Nothing goes to the other subscribers. The four locations named here all
// have a list, so ListOf cannot return null.
void cShowFileManager::Sync(UWORD connection, UWORD handle)
{
    for (eShowLocation location : {eShowLocationFactory, eShowLocationUser, eShowLocationUSB, eShowLocationInternal})
    {
        for (const auto& show : *ListOf(location))
        {
            show->GetKey().PutShowKeyInMessage(mOutMessage, eShowAdded);
            mOutMessage.mConnectionId = connection;
            mOutMessage.mDestination = handle;
            mOutMessage.mSource = GetHandle();
            SyscallSendMessage(mOutMessage);
        }
    }
    SendShowCompleteMessage(false, connection, handle, mCurrentShowName);
}

void cShowFileManager::SendShowCompleteMessage(bool inform, UWORD connection, UWORD handle, const QString& name,
                                               eShowRecallCompleteResult result)
{
    mOutMessage.mMethod = eRecallFinished;
    mOutMessage.SetLength(cShowCompleteLength);
    // Byte 0 holds the result and the name starts at byte 1. The buffer is reused, so without the
    // zeros the tail of an earlier, longer message would follow a short name: "Tour" fills bytes 1
    // to 4 and zeros follow.
    std::fill(mOutMessage.Data(), mOutMessage.Data() + cShowCompleteLength, UBYTE(0));
    mOutMessage.SetDataBufferUBYTE(0, result);
    // Cut by bytes after the conversion, not by characters before it, because one character can
    // take several bytes in the local encoding and the message has a fixed length.
    const QByteArray local = name.toLocal8Bit().left(ShowArchiveLayout::cMaxShowNameBytes);
    std::copy(local.constBegin(), local.constEnd(), mOutMessage.Data() + 1);
    mOutMessage.mSource = GetHandle();
    if (!inform)
    {
        mOutMessage.mConnectionId = connection;
        mOutMessage.mDestination = handle;
        SyscallSendMessage(mOutMessage);
        return;
    }
    // Informing means two messages: eRecallFinished with result and name, then eRecallDone without
    // payload. The second reuses the buffer and its address fields, so only method and length
    // change.
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    InformOtherObjects(mOutMessage);
    mOutMessage.mMethod = eRecallDone;
    mOutMessage.SetLength(0);
    InformOtherObjects(mOutMessage);
}

void cShowFileManager::LastShowRecalled(const cKVNetMessage& message)
{
    // The layout matches SendShowCompleteMessage: one result byte, then a terminated name from
    // byte 1. Shorter or unterminated data is dropped before the name is read, so the current name
    // stays as it was.
    if (message.mLength < 2 || !message.HasStringAt(1))
    {
        KV_ERR("Last show recalled message of %d bytes dropped", int(message.mLength));
        return;
    }
    mCurrentShowName = QString::fromLocal8Bit(message.GetDataBufferString(1));
    // Passed on to the others, never back to its sender.
    InformOtherObjects(message);
}

// Handles the reply to RequestPendingShowRecall. A byte other than zero grants the recall, which
// then waits for eGoAhead; zero makes the next tick ask again. Answers that arrive when no recall
// is pending are ignored.
void cShowFileManager::ActivationAnswer(const cKVNetMessage& message)
{
    if (!mRecallPending || !RequirePayload(message, 1, "recall activation"))
        return;
    // A refusal is no progress: a recall refused for longer than the stall
    // bound ends as failed.
    if (message.GetDataBufferUBYTE(0))
    {
        mRecallStallTicks = 0;
        mActivationGranted = true;
    }
    else
        mActivationReRequest = true;
}

// ---- store ----

void cShowFileManager::ArchiveShow(cKVNetMessage& message)
{
    sShowKey key;
    if (!sShowKey::ReadShowKeyFromMessage(message, key))
    {
        Reply(message, eStoreReply, eShowArchiveLocationRefused);
        return;
    }
    // Tested before anything is touched, since a second store or recall would clear the working
    // folder under the one that is running.
    if (IsBusy())
    {
        KV_ERR("Cannot store show while another store or recall runs. Show details: %s", qPrintable(key.Description()));
        Reply(message, eStoreReply, eShowArchiveBusy);
        return;
    }
    const bool replace = sShowKey::GetReplaceFromMessage(message, false);
    QString replacedPath;
    switch (key.mLocation)
    {
    case eShowLocationUser:
    case eShowLocationUSB:
        // A show stored over one of its name is written beside it and
        // replaces it only once complete (CompressNewShow).
        if (replace && !CheckShowIsUnique(key))
            replacedPath = GetShow(key)->GetFile().absoluteFilePath();
        else if (!CheckShowIsUnique(key))
        {
            KV_ERR("Cannot store show, a show with this name already exists.");
            KV_ERR("Show details: %s", qPrintable(key.Description()));
            Reply(message, eStoreReply, eShowArchiveNameExists);
            return;
        }
        break;
    // No check for an equal name and no replace flag here, unlike the user and USB locations. If
    // the list already holds an equal key, ActionArchiveComplete swaps the entry.
    case eShowLocationInternal:
        break;
    default:
        KV_ERR("Unhandled show location: %d", int(key.mLocation));
        Reply(message, eStoreReply, eShowArchiveLocationRefused);
        return;
    }
    const QString folder = LocationFolder(key.mLocation);
    if (folder.isEmpty())
    {
        KV_ERR("Cannot store show, no USB drive. Show details: %s", qPrintable(key.Description()));
        Reply(message, eStoreReply, eShowArchiveLocationRefused);
        return;
    }
    // An empty path means that the name cannot be turned into a file name. Testing it here gives
    // the requester a precise answer before any work starts; the path itself is built again when
    // the show is packed.
    if (ShowArchiveLayout::NewShowArchivePath(folder, key.mName).isEmpty())
    {
        Reply(message, eStoreReply, eShowArchiveNameRefused);
        return;
    }

    // Packing and completion happen after this request has been answered, so they take the key and
    // the path to replace from these members. From here on the working folder belongs to this
    // store.
    mShowBeingStored = key;
    mReplacedShowPath = replacedPath;
    RemoveTempDirectory();
    QDir().mkpath(WorkingFolder());
    // A show without a readable version file is refused by ContinueRecall, so a store that cannot
    // write one is given up before any flag is set.
    if (!ShowArchiveLayout::WriteVersionFile(WorkingFolder()))
    {
        Reply(message, eStoreReply, eShowArchiveVersionFileFailed);
        return;
    }
    // All run state is reset before the first section is asked to archive, because ArchiveComplete
    // and the tick act on these flags. mStoreRunning spans the whole store, mArchiving only the
    // part in which sections write.
    mStoreRunning = true;
    mStoreAbandoned = false;
    mArchiving = true;
    mStoreProgressOn = true;
    mSectionProgress = 0;
    mCompressionProgress = 0;
    mStoreStallTicks = 0;
    mLastStoreProgress = 0;
    const QDir working(WorkingFolder());
    mMixConfiguration->Archive(working);
    mInputConfiguration->Archive(working);
    for (const auto& section : mSections)
        section->Archive(working);
    // Catches the case in which all sections finished at once; otherwise the ticks call it until
    // they have. The reply below says only that the store has started, and its outcome follows
    // later as eStoreFinished.
    ArchiveComplete();
    Reply(message, eStoreReply, eShowArchiveStarted);
}

// Polls the sections and starts the packing when all are done. Does nothing unless sections are
// being archived, so the tick can call it at any time. Done includes failed sections;
// CompressNewShow asks about failures.
void cShowFileManager::ArchiveComplete()
{
    if (!mArchiving)
        return;
    bool complete = mMixConfiguration->IsArchiveDone() && mInputConfiguration->IsArchiveDone();
    unsigned sum = mMixConfiguration->GetArchiveStepsDone() + mInputConfiguration->GetArchiveStepsDone();
    for (const auto& section : mSections)
    {
        complete = complete && section->IsArchiveDone();
        sum += section->GetArchiveStepsDone();
    }
    // Scaled to 0..255 in whole numbers: 10 of 40 steps give 255 * 10 / 40 = 63. A total of zero
    // counts as finished and avoids a division by zero.
    mSectionProgress = mArchiveStepTotal ? UBYTE(std::min(255u, 255u * sum / mArchiveStepTotal)) : UBYTE(255);
    if (complete)
    {
        // Cleared before the signal goes out, so that later ticks do not start the packing a
        // second time.
        mArchiving = false;
        mCompressing = true;
        emit StartShowCompression();
    }
}

// Judges a finished store (archive true) or recall (false). A missing live object is accepted for
// optional sections, while required ones must report no failure at all.
bool cShowFileManager::AnySectionFailed(bool archive) const
{
    auto failed = [archive](const cArchiverRestorerBase& section, bool required) {
        const eSectionFailure failure = archive ? section.GetArchiveFailure() : section.GetRestoreFailure();
        if (required)
            return failure != eSectionFailure::eNone;
        // An optional section whose live object this configuration lacks has
        // nothing to store or restore; any other failure leaves the show, or
        // the recall, short of what it should hold.
        return failure != eSectionFailure::eNone && failure != eSectionFailure::eObjectUnfound;
    };
    if (archive && failed(*mMixConfiguration, true))
        return true;
    // The input configuration is required when storing, but on a recall it may lack its live
    // object. The mix configuration is left out for a recall, where CallRestorers notes an unsound
    // one in mRecallFailed.
    if (failed(*mInputConfiguration, archive))
        return true;
    for (std::size_t i = 0; i < mSections.size(); ++i)
        if (failed(*mSections[i], mRequiredSections[i]))
            return true;
    return false;
}

void cShowFileManager::CompressNewShow()
{
    bool stored = false;
    // Taken whether the show is written or not: none stays held after.
    cArchiveManager::tHeldFiles held;
    for (const auto& section : mSections)
        section->TakeHeldFiles(held);
    const QString folder = LocationFolder(mShowBeingStored.mLocation);
    // Worked out anew, because a USB drive may have been pulled out since the request. An empty
    // target skips the writing, stored stays false, and the store is reported as failed.
    QString target =
        folder.isEmpty() ? QString() : ShowArchiveLayout::NewShowArchivePath(folder, mShowBeingStored.mName);
    if (!target.isEmpty() && !mReplacedShowPath.isEmpty())
        target = mReplacedShowPath;
    if (AnySectionFailed(true))
        KV_ERR("Show \"%s\" not written: a section failed", qPrintable(mShowBeingStored.mName));
    else if (!target.isEmpty() && QDir().mkpath(folder))
    {
        // The archive grows under a temporary name in the target folder, and the target is touched
        // only by the commit. The abandoned flag is read after packing, as EndStoreFailed may have
        // set it meanwhile; the temporary file is then removed.
        const QString temporary = ShowArchiveLayout::TemporaryArchivePath(folder);
        if (cArchiveManager::ArchiveDirectory(WorkingFolder(), temporary, cArchiveManager::eCompressionGzip, this,
                                              held) &&
            !mStoreAbandoned)
            stored = ShowArchiveLayout::CommitTemporaryFile(temporary, target);
        else
            QFile::remove(temporary);
    }
    if (mShowBeingStored.mLocation == eShowLocationUSB)
        SyncFS();
    RemoveTempDirectory();
    mStoreProgressOn = false;

    // Back to the message pump; a message of its own, as this may be another thread.
    cKVNetMessage done(1);
    // Connection, destination and source must be exactly these, or EntrypointMessage drops the
    // message and the store never gets its result. It is sent on failure too, so that mCompressing
    // is cleared in either case.
    done.mConnectionId = KVNet::cLocalConnection;
    done.mDestination = GetHandle();
    done.mSource = GetHandle();
    done.mMethod = eArchiveDone;
    done.SetDataBufferUBYTE(0, stored ? eShowArchiveComplete : eShowArchiveFailed);
    SyscallSendMessage(done);
}

// Runs when the manager's own eArchiveDone arrives, so the lists are changed in message handling
// and not by the code that packs. Lists and subscribers change only for a complete archive;
// eStoreFinished goes out either way.
void cShowFileManager::ActionArchiveComplete(eShowArchiveCompleteResult result)
{
    mCompressing = false;
    // Reached when EndStoreFailed gave the store up while the packing still ran. Subscribers have
    // had their failure message by then, so a late result must not send a second one.
    if (!mStoreRunning)
    {
        KV_ERR("Archive done while no store runs, ignored");
        return;
    }
    mStoreRunning = false;
    mStoreProgressOn = false;
    if (result == eShowArchiveComplete)
    {
        const eShowLocation location = mShowBeingStored.mLocation;
        tShowList* list = ListOf(location);
        // Has to choose the same path as CompressNewShow: the replaced show's file if there is
        // one, otherwise the path built from the name.
        const QString path =
            mReplacedShowPath.isEmpty()
                ? ShowArchiveLayout::NewShowArchivePath(LocationFolder(location), mShowBeingStored.mName)
                : mReplacedShowPath;
        // A show stored over one of the same name replaces its entry.
        auto same = std::find_if(list->begin(), list->end(), [this](const std::unique_ptr<cShow>& show) {
            return show->GetKey() == mShowBeingStored;
        });
        if (same != list->end())
        {
            // Copied, because the erase destroys the show that owns this key, and the key is still
            // needed for the message after it.
            const sShowKey old = (*same)->GetKey();
            list->erase(same);
            InformKey(eShowRemoved, old);
        }
        // The entry is made from the finished file, so its key carries the real size and date and
        // not those of the request.
        list->push_back(std::make_unique<cShow>(QFileInfo(path), location));
        InformKey(eShowAdded, list->back()->GetKey());
    }
    InformSubscribersUBYTE(eStoreFinished, result);
}

// Called by the tick when store progress has stood still for too long. It ends the store for the
// subscribers at once, even if packing is still under way.
void cShowFileManager::EndStoreFailed()
{
    KV_ERR("Store of show \"%s\" made no progress and was given up", qPrintable(mShowBeingStored.mName));
    // Tells a packing that is still running to throw its archive away. mCompressing is left set on
    // purpose; the eArchiveDone of that packing clears it.
    mStoreAbandoned = true;
    mArchiving = false;
    mStoreRunning = false;
    mStoreProgressOn = false;
    // A compression still running removes the folder it packs when it ends.
    if (!mCompressing)
        RemoveTempDirectory();
    InformSubscribersUBYTE(eStoreFinished, eShowArchiveFailed);
}

void cShowFileManager::ProgressUpdate(long long done, long long total)
{
    // A total of zero would divide by zero, and a negative count has no meaning as progress.
    // Otherwise the value is scaled to 0..255 and capped, so 300 of 1000 gives 76.
    if (total <= 0 || done < 0)
        return;
    mCompressionProgress = UBYTE(std::min<long long>(255, done * 255 / total));
}

void cShowFileManager::Finished()
{
    mCompressionProgress = 255;
    mStoreProgressOn = false;
}

// ---- recall ----

void cShowFileManager::RecallShow(cKVNetMessage& message)
{
    if (IsBusy())
    {
        KV_ERR("Cannot recall show while a store or recall runs");
        Reply(message, eRecallReply, eShowRecallPending);
        return;
    }
    sShowKey key;
    if (!sShowKey::ReadShowKeyFromMessage(message, key))
    {
        Reply(message, eRecallReply, eShowRecallNoSuchShow);
        return;
    }
    // The flag is read only if the message is long enough to hold it. A shorter message counts as
    // "do not accept", so a show of an older version is then refused.
    const bool acceptOlder = message.mLength >= sShowKey::cRecallLength && sShowKey::GetLegacyBoolFromMessage(message);
    cShow* show = GetShow(key);
    if (!show)
    {
        KV_ERR("Cannot recall show, no show with this name exists.");
        KV_ERR("Show details: %s", qPrintable(key.Description()));
        Reply(message, eRecallReply, eShowRecallNoSuchShow);
        return;
    }
    StartRecall(message, *show, acceptOlder);
}

// Sends no reply itself. The requester's address is saved because the request is gone when the
// unpacking ends, and RecallUnpacked answers it then. The name and the flag for older versions are
// kept for the same reason.
void cShowFileManager::StartRecall(const cKVNetMessage& request, const cShow& show, bool acceptOlder)
{
    if (!mHost->ShowRecalling())
        KV_ERR("Could not get SceneManagerIntermediate");
    mUnpacking = true;
    mUnpackAcceptOlder = acceptOlder;
    mUnpackShowName = show.GetKey().mName;
    mUnpackRequesterConnection = request.mConnectionId;
    mUnpackRequesterHandle = request.mSource;
    const QString archive = show.GetFile().absoluteFilePath();
    const UWORD handle = GetHandle();
    // Unpacking a large show takes seconds: off the pump, which hears of it
    // by a message of its own.
    const QStringList ownFolders = mOwnSectionFolders;
    // The lambda captures copies and not this: it runs beside the message pump and must not read
    // members or a cShow, whose entry may be erased when a drive is pulled out. It reports back
    // with a message only.
    mUnpacker->Run([archive, handle, ownFolders] {
        RemoveTempDirectory();
        // Unpacks into the parent of the working folder. ContinueRecall then looks in
        // WorkingFolder, so extraction has to leave the show folder itself inside this directory.
        const bool unpacked =
            ShowArchiveLayout::ExtractShowArchive(archive, cFileLocations::TempShowDirectory(), ownFolders);
        cKVNetMessage done(1);
        done.mConnectionId = KVNet::cLocalConnection;
        done.mDestination = handle;
        done.mSource = handle;
        done.mMethod = eRecallUnpacked;
        done.SetDataBufferUBYTE(0, unpacked ? 1 : 0);
        SyscallSendMessage(done);
    });
}

// The second half of the recall request, on the pump. It sends the reply that StartRecall left
// open, whatever the result, and asks for activation only if the show passed the checks.
void cShowFileManager::RecallUnpacked(bool unpacked)
{
    if (!mUnpacking)
    {
        KV_ERR("Show unpacked while no recall waits for it, ignored");
        return;
    }
    mUnpacking = false;
    const eShowRecallRequestResult result = ContinueRecall(unpacked);
    if (result == eShowRecallStarted)
        RequestPendingShowRecall();
    SendUBYTE(mUnpackRequesterConnection, mUnpackRequesterHandle, eRecallReply, result);
}

// Checks the unpacked show and prepares the recall without restoring anything yet. A refusal
// removes the working folder and leaves mRecallPending unset, so neither the tick nor a late
// answer takes the recall further.
eShowRecallRequestResult cShowFileManager::ContinueRecall(bool unpacked)
{
    auto refuse = [](eShowRecallRequestResult result) {
        RemoveTempDirectory();
        return result;
    };
    if (!unpacked)
        return refuse(eShowRecallUnpackFailed);

    UBYTE version = 0;
    switch (ShowArchiveLayout::ReadVersionFile(WorkingFolder(), version))
    {
    case ShowArchiveLayout::eVersionFileRead::eMissing:
    case ShowArchiveLayout::eVersionFileRead::eUnreadable:
        return refuse(eShowRecallVersionFileFailed);
    case ShowArchiveLayout::eVersionFileRead::eRead:
        break;
    }
    if (!IsValidShowVersion(version))
        return refuse(eShowRecallVersionInvalid);
    // A valid version that is not the current one passes only if the request accepted it. It is
    // kept in mRecalledVersion until the go-ahead and then given to the restorers.
    if (!IsCurrentShowVersion(version) && !mUnpackAcceptOlder)
        return refuse(eShowRecallOlderVersion);

    // The current name changes only now, after all checks, so a refused show leaves the name of
    // the previous one in place.
    mCurrentShowName = mUnpackShowName;
    KV_HISTORY("Recalling Show: %s", qPrintable(mCurrentShowName));
    mRecallProgressOn = true;
    mRestoreProgress = 0;
    mRecalledVersion = version;
    mRecallPending = true;
    mRecallFailed = false;
    mActivationGranted = false;
    mActivationReRequest = false;
    mRecallStallTicks = 0;
    return eShowRecallStarted;
}

void cShowFileManager::RequestPendingShowRecall()
{
    InformSubscribersUWORD(eActivation, eActivation);
}

// The first stage of restoring. Mixer and input configuration go out alone, and the other sections
// wait until NewMixerConfiguration and NewInputConfiguration have both confirmed them.
void cShowFileManager::CallRestorers(UBYTE version)
{
    // Cleared before anything is sent, so that a confirmation left from before does not count and
    // one that arrives during the calls below is not lost.
    mMixerConfigurationConfirmed = false;
    mInputConfigurationConfirmed = false;
    mRestoreVersion = version;
    const QDir working(WorkingFolder());
    bool sound = false;
    sMixerConfigurationSettings settings =
        cMixConfigurationArchiverRestorer::ExtractMixerConfigurationSettings(working, sound);
    // Two cases fall back to the engine's current settings. Data that could not be read soundly
    // also marks the recall as failed at its end; sound data with invalid settings does not. The
    // recall goes on in both.
    if (!sound || !settings.IsValid())
    {
        KV_ERR("Show: \"%s\" contained an invalid mixer configuration", qPrintable(mCurrentShowName));
        if (!sound)
            mRecallFailed = true;
        sMixerConfigurationSettings current;
        if (mHost->GetMixerConfiguration(current))
            settings = current;
    }
    if (!mHost->SendMixerConfiguration(settings, true))
        KV_ERR("No engine to send the mixer configuration of show \"%s\" to", qPrintable(mCurrentShowName));
    mInputConfiguration->Restore(working, version);
}

// Counts only a confirmation that stems from a show recall, so a mixer change made in another way
// does not move the recall on. Once the sections are restoring, further confirmations are ignored.
void cShowFileManager::NewMixerConfiguration(bool fromShowRecall)
{
    if (!mRecallProgressOn || !mRecallPending || !fromShowRecall || mRestoring)
        return;
    mMixerConfigurationConfirmed = true;
    mRecallStallTicks = 0;
    if (mInputConfigurationConfirmed)
        CallRemainingRestorers();
}

// The counterpart to NewMixerConfiguration. The two may arrive in either order: each sets its own
// flag and tests the other's, and whichever comes second starts the remaining sections.
void cShowFileManager::NewInputConfiguration()
{
    if (!mRecallProgressOn || !mRecallPending || mRestoring)
        return;
    mInputConfigurationConfirmed = true;
    mRecallStallTicks = 0;
    if (mMixerConfigurationConfirmed)
        CallRemainingRestorers();
}

// The second stage. mRestoring is set before the loop so that confirmations set off by a section
// cannot start it again; the sections then run in the order they were added.
void cShowFileManager::CallRemainingRestorers()
{
    mInputConfigurationConfirmed = false;
    mRestoring = true;
    mMixerConfigurationConfirmed = false;
    const QDir working(WorkingFolder());
    for (const auto& section : mSections)
        section->Restore(working, mRestoreVersion);
    RestoreComplete();
}

// Polled like ArchiveComplete, here and from the tick, and idle unless sections are restoring. Any
// change in progress restarts the stall count, so a slow recall is not cut off while it still
// advances.
void cShowFileManager::RestoreComplete()
{
    if (!mRestoring)
        return;
    bool complete = true;
    unsigned sum = 0;
    for (const auto& section : mSections)
    {
        complete = complete && section->IsRestoreDone();
        sum += section->GetRestoreStepsDone();
    }
    // Held at 254 at most: 10 of 20 steps give 127, and all 20 would give 255 but are reported as
    // 254. The end of a recall is told by eRecallFinished, not by a progress value.
    const UBYTE progress = mRestoreStepTotal ? UBYTE(std::min(254u, 255u * sum / mRestoreStepTotal)) : UBYTE(0);
    if (progress != mRestoreProgress)
        mRecallStallTicks = 0;
    mRestoreProgress = progress;
    if (complete)
        EndRecall(mRecallFailed || AnySectionFailed(false) ? eShowRecallFailed : eShowRecallComplete);
}

// The common end for completed, failed and stalled recalls. All recall flags are cleared before
// the message goes out, so whoever reacts to it finds this recall closed. The show name is sent
// even after a failure.
void cShowFileManager::EndRecall(eShowRecallCompleteResult result)
{
    if (result != eShowRecallComplete)
        KV_ERR("Recall of show \"%s\" failed", qPrintable(mCurrentShowName));
    RemoveTempDirectory();
    mRestoring = false;
    mRecallProgressOn = false;
    mRecallPending = false;
    mActivationGranted = false;
    mActivationReRequest = false;
    mMixerConfigurationConfirmed = false;
    mInputConfigurationConfirmed = false;
    SendShowCompleteMessage(true, KVNet::cNoConnection, KVNet::cNoHandle, mCurrentShowName, result);
}

// ---- delete, rename, copy, free space ----

void cShowFileManager::DeleteShow(cKVNetMessage& message)
{
    sShowKey key;
    cShow* show = sShowKey::ReadShowKeyFromMessage(message, key) ? GetShow(key) : nullptr;
    if (!show)
    {
        KV_ERR("Cannot delete show, no show with this name exists.");
        KV_ERR("Show details: %s", qPrintable(key.Description()));
        Reply(message, eDeleteReply, eShowDeleteNoSuchShow);
        return;
    }
    // The file goes first and the list entry after it. If the file is missing or cannot be
    // removed, the list stays as it was and no subscriber is told of a removal.
    const QString path = show->GetFile().absoluteFilePath();
    if (!QFileInfo::exists(path) || !QFile::remove(path))
    {
        KV_ERR("Error Removing Show File: %s", qPrintable(key.Description()));
        Reply(message, eDeleteReply, eShowDeleteFailed);
        return;
    }
    // Find has to run before the erase because it reads the show's key. After this line show is
    // dangling, so the message below uses the key from the request.
    ListOf(key.mLocation)->erase(Find(show));
    SyncFS();
    InformKey(eShowRemoved, key);
    Reply(message, eDeleteReply, eShowDeleted);
}

// Compares addresses and not keys, so it finds exactly this object. The show must be in its list:
// callers erase the result without a check, and erasing end() is undefined.
cShowFileManager::tShowList::iterator cShowFileManager::Find(const cShow* show)
{
    tShowList* list = ListOf(show->GetKey().mLocation);
    return std::find_if(list->begin(), list->end(),
                        [show](const std::unique_ptr<cShow>& each) { return each.get() == show; });
}

// Drops the entry and tells subscribers, but leaves the file alone. Callers use it after a new
// file has taken the old one's place, so nothing is left to delete. The key is copied because the
// erase destroys its owner.
void cShowFileManager::RemoveFromList(cShow* show)
{
    const sShowKey key = show->GetKey();
    ListOf(key.mLocation)->erase(Find(show));
    InformKey(eShowRemoved, key);
}

void cShowFileManager::RenameShow(cKVNetMessage& message)
{
    sShowKey key;
    cShow* show = sShowKey::ReadShowKeyFromMessage(message, key) ? GetShow(key) : nullptr;
    if (!show)
    {
        KV_ERR("Cannot rename show, no show with this name exists.");
        KV_ERR("Show details: %s", qPrintable(key.Description()));
        Reply(message, eRenameReply, eShowReNameNoSuchShow);
        return;
    }
    const QString newName = sShowKey::GetNewNameFromMessage(message);
    // Carries the new name with the size and date of the show being renamed, and serves to look
    // for a show already listed under that name.
    const sShowKey newKey(newName, key.mLocation, show->GetKey().mSize, show->GetKey().mLastModified);
    cShow* replaced = sShowKey::GetReplaceFromMessage(message, true) ? GetShow(newKey) : nullptr;
    // Renaming a show onto itself is refused even with the replace flag, since the removal of the
    // replaced entry would otherwise destroy the very show just renamed.
    if (replaced == show || (!replaced && !CheckShowIsUnique(newKey)))
    {
        KV_ERR("Cannot rename show, a show with this name already exists.");
        KV_ERR("Show details: %s", qPrintable(newKey.Description()));
        Reply(message, eRenameReply, eShowReNameExists);
        return;
    }
    if (!show->ReNameShowFile(newName, replaced ? replaced->GetFile().absoluteFilePath() : QString()))
    {
        Reply(message, eRenameReply, eShowReNameFailed);
        return;
    }
    // The rename has already put the file over the replaced one; only the list entry is left to
    // remove. show stays valid, because the list holds pointers and erasing one entry does not
    // move the other shows.
    if (replaced)
        RemoveFromList(replaced);
    InformKey(eShowRemoved, key);
    InformKey(eShowAdded, show->GetKey());
    Reply(message, eRenameReply, eShowReNamed);
}

void cShowFileManager::CopyShow(cKVNetMessage& message)
{
    sShowKey key;
    cShow* show = sShowKey::ReadShowKeyFromMessage(message, key) ? GetShow(key) : nullptr;
    if (!show)
    {
        KV_ERR("Cannot copy show, no show with this name exists.");
        KV_ERR("Show details: %s", qPrintable(key.Description()));
        Reply(message, eCopyReply, eShowCopyNoSuchShow);
        return;
    }
    // The destination is not part of the request: a USB show goes to the user location, and a show
    // from elsewhere goes to USB.
    const eShowLocation destination = key.mLocation == eShowLocationUSB ? eShowLocationUser : eShowLocationUSB;
    const sShowKey destinationKey(show->GetKey().mName, destination, show->GetKey().mSize,
                                  show->GetKey().mLastModified);
    cShow* replaced = sShowKey::GetReplaceFromMessage(message, false) ? GetShow(destinationKey) : nullptr;
    if (!replaced && !CheckShowIsUnique(destinationKey))
    {
        KV_ERR("Cannot copy show, a show with this name already exists.");
        KV_ERR("Show details: %s", qPrintable(destinationKey.Description()));
        Reply(message, eCopyReply, eShowCopyExists);
        return;
    }
    const QString folder = LocationFolder(destination);
    // Keeps the file name of the source. No USB drive leaves the target empty, which is answered
    // further down as a failed copy.
    QString target =
        folder.isEmpty() ? QString() : StoredFileNames::ResolveInFolder(folder, show->GetFile().fileName());
    if (!target.isEmpty() && replaced)
        target = replaced->GetFile().absoluteFilePath();
    // A file the list does not know (put there behind this object's back) is
    // never written over; a listed show replaced is, once the copy is whole.
    if (!target.isEmpty() && !replaced && (QFileInfo::exists(target) || QFileInfo(target).isSymLink()))
    {
        KV_ERR("Cannot copy show %s: %s is already there", qPrintable(key.Description()), qPrintable(target));
        Reply(message, eCopyReply, eShowCopyFailed);
        return;
    }
    if (target.isEmpty() || !QDir().mkpath(folder) ||
        !ShowArchiveLayout::CopyFileSafely(show->GetFile().absoluteFilePath(), target, replaced != nullptr))
    {
        KV_ERR("Cannot copy show %s", qPrintable(key.Description()));
        Reply(message, eCopyReply, eShowCopyFailed);
        return;
    }
    // The entry is dropped only after the copy has succeeded, so a failed copy leaves the replaced
    // show listed.
    if (replaced)
        RemoveFromList(replaced);
    tShowList* list = ListOf(destination);
    list->push_back(std::make_unique<cShow>(QFileInfo(target), destination));
    if (destination == eShowLocationUSB)
        SyncFS();
    InformKey(eShowAdded, list->back()->GetKey());
    Reply(message, eCopyReply, eShowCopied);
}

void cShowFileManager::QueryShowSpace(cKVNetMessage& message)
{
    Reply(message, eFreeSpaceReply, HasEnoughFreeDiskSpaceForShowArchive() ? 1 : 0);
}

// ---- the tick ----

void cShowFileManager::InformArchiveProgess()
{
    // Sections count for three quarters and packing for one, each rounded down: 255 and 255 give
    // 191 + 63 = 254. The packing value is read with load() because another thread may be writing
    // it.
    InformSubscribersUBYTE(eStoreProgress, UBYTE((3 * mSectionProgress) / 4 + mCompressionProgress.load() / 4));
}

void cShowFileManager::InformRestoreProgess()
{
    InformSubscribersUBYTE(eRecallProgress, mRestoreProgress);
}

// The periodic driver of both runs. Completion is checked before progress is reported, so a recall
// that ends in this tick sends no progress after its final message.
void cShowFileManager::ActionTick()
{
    if (mArchiving || mRestoring)
        for (const auto& section : mSections)
            section->SectionTick();
    ArchiveComplete();
    RestoreComplete();
    if (mStoreProgressOn)
        InformArchiveProgess();
    if (mRecallProgressOn)
        InformRestoreProgess();
    // A refused activation is asked for again here, at most once per tick, and not straight from
    // the answer, which would let request and refusal chase each other without pause.
    if (mActivationReRequest)
    {
        mActivationReRequest = false;
        RequestPendingShowRecall();
    }

    if (mStoreRunning)
    {
        // The same sum that is sent as progress, so only a visible change counts: packing going
        // from 4 to 7 adds 1 both times and does not restart the stall count.
        const UBYTE progress = UBYTE((3 * mSectionProgress) / 4 + mCompressionProgress.load() / 4);
        if (progress != mLastStoreProgress)
        {
            mLastStoreProgress = progress;
            mStoreStallTicks = 0;
        }
        else if (++mStoreStallTicks > cStallTicks)
            EndStoreFailed();
    }
    // Covers the wait for activation, for the two confirmations and for the sections, as each of
    // these restarts the count when it advances. Unpacking is not counted, since mRecallPending is
    // set only after it. A bound of 100 would end the recall on the 101st idle tick.
    if (mRecallPending && ++mRecallStallTicks > cStallTicks)
        EndRecall(eShowRecallFailed);
}
