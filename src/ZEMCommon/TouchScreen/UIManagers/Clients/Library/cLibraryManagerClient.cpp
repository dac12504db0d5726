// The library client's lists, the user's edits and the file manager's
// messages; the store and recall queue and the messages sent from the tick
// are in cLibraryManagerClientCommands.cpp.

#include "ZEMCommon/TouchScreen/UIManagers/Clients/Library/cLibraryManagerClient.h"

#include "Common/Qt/cExitWrites.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "Surface/Protocol/UserFilesProtocol.h"
#include "ZEMCommon/Surface/TextFields.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"

#include <QMutexLocker>
#include <QTextCodec>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace LibraryManagerClientLinks
{
namespace LFP = LibraryFileProtocol;
// The file manager's parameters the client hears on the same methods, in
// link order; the two-way ones also carry the client's own changes to the
// file manager.
std::vector<ParameterLink::sRow> Links(const std::string& fileManager)
{
    // Pairs one method of the file manager with the same method of the client, so a message keeps
    // its method number on both sides and EntrypointMessage can switch on it.
    const auto row = [&](UWORD method, bool bothWays) -> ParameterLink::sRow {
        return {ParameterLink::AtMethod(fileManager, method),
                ParameterLink::AtMethod(cLibraryManagerClient::cObjectName, method), bothWays, ParameterLink::cNoSync};
    };
    // The two cleared messages only come in; delete, add and rename also go out, since the user
    // can make those changes here.
    return {row(LFP::cUserClearedMethod, false), row(LFP::cUSBClearedMethod, false), row(LFP::cUserDeleteMethod, true),
            row(LFP::cUserAddMethod, true),      row(LFP::cUserRenameMethod, true),  row(LFP::cUSBDeleteMethod, true),
            row(LFP::cUSBAddMethod, true),       row(LFP::cUSBRenameMethod, true)};
}
} // namespace LibraryManagerClientLinks

constexpr char cLibraryManagerClient::cObjectName[];

cLibraryManagerClient::cLibraryManagerClient(const char* surfacePrefix, iTimedNotificationPopup* popup)
    : QObject(nullptr)
    , cSeekObject(cObjectName, cNumberOfParameters, true, 0)
    , mFileManagerPath(UnitObjectName::Join(surfacePrefix, LibraryFileProtocol::cObjectName))
    , mPopup(popup)
{
    // Qt needs the type registered by name before a queued connection can carry it in
    // LibraryChangedSignal.
    qRegisterMetaType<eLibraryLocation>("eLibraryLocation");
    // Made before the early return below, so the unfinished-work check exists with or without a
    // file manager.
    mUnfinishedWork = std::make_unique<ExitWrites::cUnfinishedWork>([this] { return WorkUnderWay(); });
    // An empty path leaves nothing to link to or seek, so the client stays up with its lists but
    // without a connection to a file manager.
    if (mFileManagerPath.empty())
    {
        KV_ERR("%s: no library file manager to seek", cObjectName);
        mFirstFind = false;
        return;
    }
    ParameterLink::Make(LibraryManagerClientLinks::Links(mFileManagerPath), ParameterLink::cLink);
    SeekObject(mFileManagerPath.c_str());
}

cLibraryManagerClient::~cLibraryManagerClient()
{
    // Goes first because its callback holds this object and calls WorkUnderWay, which must not run
    // once the queue and the lists are being taken down.
    mUnfinishedWork.reset();
    Unregister();
    mCommands.clear();
    for (QList<cLibraryData*>& list : mLibraries)
    {
        // qDeleteAll frees the libraries but leaves their pointers in the list, hence the clear
        // that follows.
        qDeleteAll(list);
        list.clear();
    }
}

QList<cLibraryData*>* cLibraryManagerClient::ListOf(eLibraryLocation location)
{
    // HasList guards the array index. Locations also arrive as raw bytes in messages, so a value
    // without a list must end as null here and not reach mLibraries.
    return HasList(location) ? &mLibraries[location] : nullptr;
}

const QList<cLibraryData*>* cLibraryManagerClient::ListOf(eLibraryLocation location) const
{
    return HasList(location) ? &mLibraries[location] : nullptr;
}

// Searches only the list of the key's own location, one library after another. The caller holds
// mMutex, and may use the result only as long as nothing removes that library.
cLibraryData* cLibraryManagerClient::Find(const sLibraryKey& key) const
{
    if (const QList<cLibraryData*>* list = ListOf(key.mLocation))
        for (cLibraryData* library : *list)
            if (library->GetKey() == key)
                return library;
    return nullptr;
}

void cLibraryManagerClient::Remove(cLibraryData* library)
{
    if (QList<cLibraryData*>* list = ListOf(library->GetKey().mLocation))
        list->removeOne(library);
    // mFiled is keyed by address, so the entry has to go before the object does; otherwise a later
    // library allocated at the same address would count as filed.
    mFiled.erase(library);
    delete library;
}

// Called after mMutex is released, with the locations gathered under it, so a slot that reads the
// lists again does not run inside the lock.
void cLibraryManagerClient::Emit(const tChanged& changed)
{
    for (eLibraryLocation location : changed)
        Q_EMIT LibraryChangedSignal(location);
}

void cLibraryManagerClient::TraceNotFound(const sLibraryKey& key)
{
    KV_ERR("Library not found. Name: \"%s\"  Loc: %d  Type: \"%s\"", key.mName.toLocal8Bit().constData(),
           int(key.mLocation), qPrintable(sLibraryKey::GetTypeAlias(key.mType, false)));
}

void cLibraryManagerClient::TraceNotUnique(const sLibraryKey& key)
{
    KV_ERR("Library not unique. Name: \"%s\"  Loc: %d  Type: \"%s\"", key.mName.toLocal8Bit().constData(),
           int(key.mLocation), qPrintable(sLibraryKey::GetTypeAlias(key.mType, false)));
}

namespace LibraryManagerClientNames
{
// QString::toLocal8Bit, without the codec for an ASCII name where the locale's
// codec writes ASCII as itself.
QByteArray Local8Bit(const QString& name)
{
    // These are the MIB numbers that QTextCodec::mibEnum reports for the three encodings.
    constexpr int cUtf8 = 106;
    constexpr int cLatin1 = 4;
    constexpr int cAscii = 3;
    const QTextCodec* codec = QTextCodec::codecForLocale();
    // Without a locale codec the name is treated as under Latin-1: plain ASCII takes the short
    // way, anything else still goes through toLocal8Bit.
    const int mib = codec ? codec->mibEnum() : cLatin1;
    const bool asciiAsItself = mib == cUtf8 || mib == cLatin1 || mib == cAscii;
    const auto ascii = [&name] {
        return std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; });
    };
    // The codec test comes first and spares the scan of the name under other codecs. An empty name
    // passes as ASCII and gives an empty array.
    return asciiAsItself && ascii() ? name.toLatin1() : name.toLocal8Bit();
}
} // namespace LibraryManagerClientNames

bool cLibraryManagerClient::TargetNameFits(const QString& name, QByteArray& target)
{
    // The limit counts encoded bytes, not characters: under UTF-8 a name of 10 letters "é" takes
    // 20 bytes. The target is filled in even when the name is refused, so callers must go by the
    // return value.
    target = LibraryManagerClientNames::Local8Bit(name);
    if (target.size() <= cMaxTargetNameBytes)
        return true;
    KV_ERR("Object name of %d bytes refused (at most %d): \"%.40s...\"", int(target.size()), cMaxTargetNameBytes,
           target.constData());
    return false;
}

// Lists.

void cLibraryManagerClient::GetLibraries(QList<sLibraryKey>& keys, eLibraryLocation location) const
{
    // Keys are appended to what the caller's list already holds; a location without a list adds
    // nothing.
    QMutexLocker lock(&mMutex);
    if (const QList<cLibraryData*>* list = ListOf(location))
        for (const cLibraryData* library : *list)
            keys.append(library->GetKey());
}

void cLibraryManagerClient::GetLibraries(QList<sLibraryKey>& keys, eLibraryLocation location, eLibraryType type) const
{
    QMutexLocker lock(&mMutex);
    if (const QList<cLibraryData*>* list = ListOf(location))
        for (const cLibraryData* library : *list)
            if (library->GetKey().mType == type)
                keys.append(library->GetKey());
}

QList<tLibraryBytes> cLibraryManagerClient::GetCopyOfLibraryDataList(const sLibraryKey& key) const
{
    QMutexLocker lock(&mMutex);
    // The result is made while the lock is still held. An unknown key gives an empty list too, and
    // only the trace tells it from a library without entries.
    if (const cLibraryData* library = Find(key))
        return library->GetAllLibraryData();
    TraceNotFound(key);
    return QList<tLibraryBytes>();
}

cLibraryData* cLibraryManagerClient::GetLibraryData(const sLibraryKey& key) const
{
    QMutexLocker lock(&mMutex);
    // The lock covers the search alone. The library still belongs to the client, and the pointer
    // ends when it is deleted or its location is cleared.
    return Find(key);
}

bool cLibraryManagerClient::CheckLibraryIsUnique(const sLibraryKey& key) const
{
    QMutexLocker lock(&mMutex);
    // The answer holds only for the moment of the call; AddLibrary tests again under its own lock.
    return Find(key) == nullptr;
}

bool cLibraryManagerClient::AddLibrary(cLibraryData* library)
{
    QMutexLocker lock(&mMutex);
    QList<cLibraryData*>* list = library ? ListOf(library->GetKey().mLocation) : nullptr;
    // Ownership passes to the list only on true. On false, for null, a location without a list or
    // a key already held, the caller still owns the library and has to delete it.
    if (!list || Find(library->GetKey()))
        return false;
    list->append(library);
    return true;
}

const QList<cLibraryData*>* cLibraryManagerClient::GetLibrariesList(eLibraryLocation location) const
{
    return ListOf(location);
}

void cLibraryManagerClient::RemoveLibrariesByLocation(eLibraryLocation location)
{
    {
        // The inner block ends the lock before the signal goes out. A location without a list
        // leaves without a signal, while a list that was already empty still reports a change.
        QMutexLocker lock(&mMutex);
        QList<cLibraryData*>* list = ListOf(location);
        if (!list)
            return;
        for (const cLibraryData* library : *list)
            mFiled.erase(library);
        qDeleteAll(*list);
        list->clear();
    }
    Q_EMIT LibraryChangedSignal(location);
}

bool cLibraryManagerClient::GetLocalLibraryMemoryFree() const
{
    QMutexLocker lock(&mMutex);
    // Only the user location counts towards the limit; libraries elsewhere take no room here. With
    // cMaxLocalLibraries held, the answer is false.
    return mLibraries[eLibraryLocationUser].size() < cMaxLocalLibraries;
}

// The user's edits: queued, sent from the tick.

void cLibraryManagerClient::CreateLibrary(const sLibraryKey& key, const QList<QString>& targetNames)
{
    if (!sLibraryKey::IsAcceptableName(key.mName))
    {
        KV_ERR("Library name refused: \"%s\"", key.mName.toLocal8Bit().constData());
        return;
    }
    // Held from the checks to the queueing, so the message pump cannot file the same key in
    // between. AddLibrary locks mMutex again on the same thread, which means the mutex has to stay
    // recursive.
    QMutexLocker lock(&mMutex);
    std::vector<QByteArray> targets;
    // The targets are checked before anything is created, so one refused name leaves no empty
    // library behind.
    if (!StoresFit(key, targetNames, targets))
        return;
    // The library enters the list without data; the queued stores are what fill it.
    auto* library = new cLibraryData(key);
    if (!AddLibrary(library))
    {
        TraceNotUnique(key);
        delete library;
        return;
    }
    QueueStores(key, targets, std::make_shared<sStoreRun>());
}

void cLibraryManagerClient::UpdateLibrary(const sLibraryKey& key, const QList<QString>& targetNames)
{
    QMutexLocker lock(&mMutex);
    cLibraryData* library = Find(key);
    if (!library)
    {
        TraceNotFound(key);
        return;
    }
    std::vector<QByteArray> targets;
    // Tested before the reset below, so a refused target name leaves the library's contents as
    // they were.
    if (!StoresFit(key, targetNames, targets))
        return;
    auto run = std::make_shared<sStoreRun>();
    run->mUpdate = true;
    // The present entries go into the run before ResetData; in the other order the run would keep
    // the state after the reset.
    run->mBefore = library->GetAllLibraryData();
    library->ResetData();
    QueueStores(library->GetKey(), targets, run);
}

void cLibraryManagerClient::AddObjects(const sLibraryKey& key, const QList<QString>& targetNames)
{
    QMutexLocker lock(&mMutex);
    std::vector<QByteArray> targets;
    // Neither resets the library nor marks the run as an update, so entries already held are left
    // alone here. The key is not looked up at this point either.
    if (StoresFit(key, targetNames, targets))
        QueueStores(key, targets, std::make_shared<sStoreRun>());
}

void cLibraryManagerClient::RecallObjectFromLibrary(const sLibraryKey& key, eLibraryObject object,
                                                    const QString& targetName)
{
    QMutexLocker lock(&mMutex);
    const cLibraryData* library = Find(key);
    if (!library)
    {
        TraceNotFound(key);
        return;
    }
    // An object's place among the entries depends on the library type, so the type and the object
    // together give the position.
    const int position = sLibraryKey::GetLibraryObjectIndex(key.mType, object);
    const QList<tLibraryBytes>& entries = library->GetAllLibraryData();
    QByteArray target;
    // Nothing is queued when the library has no data for the object: with 3 entries, position 3 is
    // past the end, and an empty entry counts as not stored. These two cases are silent; a target
    // name too long is traced by TargetNameFits.
    if (position >= entries.size() || entries[position].isEmpty() || !TargetNameFits(targetName, target))
        return;
    // The command carries the key and the object, not the data itself.
    sLibraryCommand command;
    command.mRecall = true;
    command.mKey = key;
    command.mObject = object;
    command.mTarget = target;
    QueueCommand(std::move(command));
}

void cLibraryManagerClient::DeleteLibrary(const sLibraryKey& key)
{
    {
        QMutexLocker lock(&mMutex);
        cLibraryData* library = Find(key);
        if (!library)
        {
            TraceNotFound(key);
            return;
        }
        // The library leaves the list at once, without waiting for the file manager; the queued
        // task needs only the key.
        Remove(library);
        QueueTask(eTransmitDelete, key);
    }
    Q_EMIT LibraryChangedSignal(key.mLocation);
}

cLibraryManagerClient::eLibraryCopyResult cLibraryManagerClient::CopyLibrary(const sLibraryKey& key,
                                                                             eLibraryLocation location)
{
    // Name and type stay the same, so a copy to the source's own location finds the source itself
    // and ends as not unique.
    const sLibraryKey newKey(key.mName, location, key.mType);
    {
        QMutexLocker lock(&mMutex);
        const cLibraryData* source = Find(key);
        if (!source)
        {
            TraceNotFound(key);
            return eLibraryCopySourceNotFound;
        }
        if (!HasList(location))
        {
            KV_ERR("Unhandled Location: %d", int(location));
            // A location without a list shares its result with a missing source; the trace tells
            // the two apart.
            return eLibraryCopySourceNotFound;
        }
        if (Find(newKey))
            return eLibraryCopyNotUnique;
        // The source may have come in by message and not through CreateLibrary, so its name is
        // tested before it goes into a new library.
        if (!sLibraryKey::IsAcceptableName(key.mName))
        {
            KV_ERR("Library name refused: \"%s\"", key.mName.toLocal8Bit().constData());
            return eLibraryCopyNameRefused;
        }
        auto* copy = new cLibraryData(newKey);
        copy->AddAllLibraryData(source->GetAllLibraryData());
        // The result needs no check: a location without a list and a key already held were both
        // ruled out above under the same lock.
        AddLibrary(copy);
        QueueTask(eTransmitAdd, newKey);
    }
    Q_EMIT LibraryChangedSignal(location);
    return eLibraryCopied;
}

cLibraryManagerClient::eLibraryReNameResult cLibraryManagerClient::ReNameLibrary(const sLibraryKey& key,
                                                                                 const QString& newName)
{
    const sLibraryKey newKey(newName, key.mLocation, key.mType);
    {
        QMutexLocker lock(&mMutex);
        cLibraryData* library = Find(key);
        if (!library)
            return eLibraryReNameNotFound;
        // Renaming to the present name ends here as well, since the library finds itself under the
        // new key.
        if (Find(newKey))
            return eLibraryReNameNotUnique;
        if (!sLibraryKey::IsAcceptableName(newName))
        {
            KV_ERR("Library name refused: \"%s\"", newName.toLocal8Bit().constData());
            return eLibraryReNameRefused;
        }
        // The library is changed in place, so its address, contents, place in the list and entry
        // in mFiled all stay.
        library->UpdateKey(newName, key.mLocation);
        // The task carries both keys, the old one to find the library by and the new one to give
        // it.
        QueueTask(eTransmitUpdate, key, newKey);
    }
    Q_EMIT LibraryChangedSignal(key.mLocation);
    return eLibraryReNamed;
}

// The file manager's messages (message pump).

void cLibraryManagerClient::ShowChangeNotStored(const cKVNetMessage& message) const
{
    if (!message.HasStringAt(0))
    {
        KV_ERR("%s: a change not stored, without its text", cObjectName);
        return;
    }
    const QString text = QString::fromUtf8(message.GetDataBufferString(0));
    // Without a popup the text goes to the trace, so the message is not lost.
    if (mPopup)
        mPopup->NewTimedPopup(text, cChangeNotStoredMilliseconds, cChangeNotStoredPopupId);
    else
        KV_TRACE("%s: %s", cObjectName, qPrintable(text));
}

// Each case holds mMutex only while it works on the lists and notes the changed locations; the
// signals follow after the switch, unlocked. Cases that return early either signal for themselves
// or have no list change to report.
void cLibraryManagerClient::EntrypointMessage(cKVNetMessage& message)
{
    namespace LFP = LibraryFileProtocol;
    tChanged changed;
    switch (message.mMethod)
    {
    case M_REPLY_OK:
    case M_REPLY_FAIL:
    {
        bool status = false;
        {
            QMutexLocker lock(&mMutex);
            // Only the block asked, while asked: anything else is a find's
            // answer, or stray.
            status = mStatusPending && message.mConnectionId == mTargetConnection && message.mSource == mTargetHandle;
            if (status)
                ProcessEvent(message.mMethod == M_REPLY_OK ? eSuccess : eFailure, &message, changed);
        }
        // Replies also answer the base class's find, so one that is not for the pending status
        // goes on to it, after the lock has been released.
        if (!status)
        {
            cSeekObject::EntrypointMessage(message);
            return;
        }
        break;
    }
    // One handler serves all three methods, because the location is read from the record and not
    // from the method.
    case LFP::cFactoryLibraryMethod:
    case LFP::cUserAddMethod:
    case LFP::cUSBAddMethod:
    {
        QMutexLocker lock(&mMutex);
        AddLibrary(message, changed);
        break;
    }
    case LFP::cUserClearedMethod:
        // Locks and signals by itself, so the case returns without passing Emit.
        RemoveLibrariesByLocation(eLibraryLocationUser);
        return;
    case LFP::cUSBClearedMethod:
        RemoveLibrariesByLocation(eLibraryLocationUSB);
        return;
    case LFP::cUserDeleteMethod:
    case LFP::cUSBDeleteMethod:
    {
        QMutexLocker lock(&mMutex);
        DeleteLibrary(message, changed);
        break;
    }
    case LFP::cUserRenameMethod:
    case LFP::cUSBRenameMethod:
    {
        QMutexLocker lock(&mMutex);
        UpdateLibrary(message, changed);
        break;
    }
    case LFP::cChangeNotStoredMethod:
        ShowChangeNotStored(message);
        return;
    default:
        cSeekObject::EntrypointMessage(message);
        return;
    }
    Emit(changed);
}

namespace LibraryManagerClientRecords
{
// The key of a library record (name field, location, type), read whole;
// false when the payload is short or the name unterminated (traced).
bool ReadRecord(cKVNetReader& in, QString& name, UBYTE& location, UBYTE& type)
{
    // Zeroed so that a short payload cannot leave the field undefined.
    UBYTE field[LibraryFileProtocol::cNameField] = {};
    in.Bytes(field, LibraryFileProtocol::cNameField);
    location = in.Byte();
    type = in.Byte();
    // One test after all the reads covers the whole record, and the name is not interpreted before
    // it passes. Location and type are already written by then, so callers must not use them on
    // false.
    if (!in.Complete("Library record"))
        return false;
    if (TextFields::ReadField(field, LibraryFileProtocol::cNameField, name))
        return true;
    KV_ERR("Library record: name not terminated within its %d bytes", LibraryFileProtocol::cNameField);
    return false;
}
} // namespace LibraryManagerClientRecords

void cLibraryManagerClient::AddLibrary(const cKVNetMessage& message, tChanged& changed)
{
    // Tested before any parsing, so an oversized message costs neither reading nor memory.
    if (message.mLength > cLibraryData::cMaxMessageLength)
    {
        KV_ERR("Library message of %d bytes refused (at most %d)", int(message.mLength),
               cLibraryData::cMaxMessageLength);
        return;
    }
    // Read into a local first: a message that cannot be read leaves the lists untouched.
    cLibraryData read;
    if (!read.GetLibraryFromMessage(message))
        return;
    const sLibraryKey& key = read.GetKey();
    if (!HasList(key.mLocation))
    {
        KV_ERR("Unhandled Location: %d", int(key.mLocation));
        return;
    }
    // A library already held takes the new data into the same object, so pointers to it stay good
    // and the key remains unique.
    if (cLibraryData* held = Find(key))
    {
        held->AddAllLibraryData(read.GetAllLibraryData());
        // mFiled marks libraries that came from the file manager; CreateLibrary and CopyLibrary do
        // not enter theirs themselves.
        mFiled.insert(held);
        changed.push_back(key.mLocation);
        return;
    }
    // The local copy ends with this method, so the list gets one of its own on the heap.
    auto* library = new cLibraryData(read);
    if (!AddLibrary(library))
    {
        TraceNotUnique(key);
        delete library;
        return;
    }
    mFiled.insert(library);
    changed.push_back(key.mLocation);
}

void cLibraryManagerClient::DeleteLibrary(const cKVNetMessage& message, tChanged& changed)
{
    cKVNetReader in(message);
    QString name;
    UBYTE location = 0;
    UBYTE type = 0;
    // The location is still a raw byte here and has to pass HasList before it is cast and used.
    if (!LibraryManagerClientRecords::ReadRecord(in, name, location, type) || !HasList(location))
        return;
    // A library not held is passed over without a trace, as happens when the user's own delete has
    // already removed it here.
    if (cLibraryData* library = Find(sLibraryKey(name, eLibraryLocation(location), eLibraryType(type))))
    {
        Remove(library);
        changed.push_back(eLibraryLocation(location));
    }
}

void cLibraryManagerClient::UpdateLibrary(const cKVNetMessage& message, tChanged& changed)
{
    cKVNetReader in(message);
    QString oldName;
    UBYTE oldLocation = 0;
    UBYTE type = 0;
    if (!LibraryManagerClientRecords::ReadRecord(in, oldName, oldLocation, type))
        return;
    // The record goes on with the new name and new location. The type is sent only once, so a
    // rename or move cannot change it.
    UBYTE field[LibraryFileProtocol::cNameField] = {};
    in.Bytes(field, LibraryFileProtocol::cNameField);
    const UBYTE newLocation = in.Byte();
    QString newName;
    // The second completeness test covers the added fields, and both locations must have a list
    // because they index mLibraries directly below.
    if (!in.Complete("Library update record") || !HasList(oldLocation) || !HasList(newLocation))
        return;
    if (!TextFields::ReadField(field, LibraryFileProtocol::cNameField, newName))
    {
        KV_ERR("Library update record: new name not terminated within its %d bytes", LibraryFileProtocol::cNameField);
        return;
    }
    const sLibraryKey oldKey(oldName, eLibraryLocation(oldLocation), eLibraryType(type));
    const sLibraryKey newKey(newName, eLibraryLocation(newLocation), eLibraryType(type));
    cLibraryData* library = Find(oldKey);
    if (!library)
    {
        TraceNotFound(oldKey);
        return;
    }
    // A record that changes neither name nor location also stops here, as the library itself holds
    // the new key.
    if (Find(newKey))
    {
        TraceNotUnique(newKey);
        return;
    }
    // The same object moves between the lists and keeps its data and its entry in mFiled. Even
    // within one location it goes to the end of the list.
    mLibraries[oldLocation].removeOne(library);
    library->UpdateKey(newName, eLibraryLocation(newLocation));
    mLibraries[newLocation].append(library);
    changed.push_back(eLibraryLocation(oldLocation));
    // A move from user to USB reports both lists; a rename within user reports that list once.
    if (newLocation != oldLocation)
        changed.push_back(eLibraryLocation(newLocation));
}
