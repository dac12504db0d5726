/*
 * Keeps a list of libraries for each location, mirrored in one text file per location, and serves
 * and changes them by message. A change goes from EntrypointMessage to a handler that alters the
 * list, then through a file rewrite, and is passed to other objects once it is stored. If the
 * write fails, GoBackToFile loads the list again from disk and sends it out, so that lists and
 * files agree. mFileRefused marks a file that did not read whole, which must be moved aside before
 * its path is written. The sending methods share mOutMessage, so it has to be filled again for
 * each send.
 */
#include "Surface/Core/UserFiles/cLibraryFileManager.h"

#include "Common/Qt/cFileLocations.h"
#include "Common/Qt/StoredFileNames.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/EventLog/DiskUtilities.h"
#include "ZEMCommon/Services/cUSBHotPlugFileManager.h"
#include "ZEMCommon/Surface/cLibraryData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <cstring>

namespace LibraryFileManagerText
{
constexpr const char* cStartVersionMarker = "{START_KV_VERSION}";
constexpr const char* cEndVersionMarker = "{END_KV_VERSION}";
constexpr const char* cLibraryLine = "[Library]";
constexpr int cMaxVersionLineLength = 64;
// The name field, then one byte each for location and type: 19 + 2 = 21.
constexpr int cKeyLength = cLibraryData::cMessageNameField + 2;
// The old key, then a new name field and location: 21 + 19 + 1 = 41. There is no second type byte,
// since a rename keeps the type.
constexpr int cRenameLength = cKeyLength + cLibraryData::cMessageNameField + 1;

// The drive state as the program's hot-plug watcher holds it.
bool AskHotplugWatcher(QString& folder)
{
    if (!gRegistryRouter)
        return false;
    const UWORD handle = gRegistryRouter->LookupHandle(cUSBHotPlugFileManager::cObjectName);
    // A null pointer or an object of another class makes the cast null, which counts as no drive.
    auto* watcher = dynamic_cast<cUSBHotPlugFileManager*>(gRegistryRouter->GetObject(handle));
    if (!watcher || !watcher->IsUSBPresent())
        return false;
    folder = watcher->GetUSBFolder();
    return !folder.isEmpty();
}

// The name in a 19-byte field: NUL-terminated within it.
// Reads a key's name field whole; false when it holds no NUL.
bool ReadName(cKVNetReader& in, QString& name)
{
    // The whole field is read whatever the length of the name, which leaves the reader at the byte
    // after it, where the callers read on.
    UBYTE field[cLibraryData::cMessageNameField];
    in.Bytes(field, cLibraryData::cMessageNameField);
    // At least one byte must be the NUL, so a name has at most 18 bytes. On failure the caller's
    // name is left as it was.
    const UBYTE* end = std::find(field, field + cLibraryData::cMessageNameField, UBYTE(0));
    if (in.Failed() || end == field + cLibraryData::cMessageNameField)
        return false;
    name = QString::fromLocal8Bit(reinterpret_cast<const char*>(field), int(end - field));
    return true;
}

void TraceKey(const char* what, const sLibraryKey& key)
{
    KV_ERR("Library %s. Name: \"%s\"  Loc: %d  Type: \"%s\"", what, qPrintable(key.mName), int(key.mLocation),
           qPrintable(key.GetTypeAlias(false)));
}
} // namespace LibraryFileManagerText

cLibraryFileManager::cLibraryFileManager(tUSBDriveQuery usbDrive)
    : cNetObject(cObjectName, cNumberOfParameters, false, false)
    , mUSBDrive(usbDrive ? std::move(usbDrive) : tUSBDriveQuery(LibraryFileManagerText::AskHotplugWatcher))
{
    // The USB location gets no path here. It has none until USBHotplugChanged finds a drive, and
    // until then its list cannot be stored.
    mFilePaths[eLibraryLocationFactory] = cFileLocations::FactoryLibraryFilePath();
    mFilePaths[eLibraryLocationUser] = cFileLocations::UserLibraryFilePath();
    CreateAssignments();
    ValidateVersionString(eLibraryLocationFactory);
    ValidateVersionString(eLibraryLocationUser);
}

cLibraryFileManager::~cLibraryFileManager()
{
    Unregister();
}

// Ties the watcher's present method to cUSBHotplugMethod, which EntrypointMessage answers with
// USBHotplugChanged.
void cLibraryFileManager::CreateAssignments()
{
    CreateAssignmentsUtility(cUSBHotPlugFileManager::cObjectName, cUSBHotPlugFileManager::cPresentMethod, cObjectName,
                             cUSBHotplugMethod, false, 0, 1);
}

bool cLibraryFileManager::IsAcceptableName(const QString& name)
{
    return sLibraryKey::IsAcceptableName(name);
}

// Locations may come as raw bytes from a message, so the check stands before the array is indexed.
// An empty result means there is no file to read or write.
QString cLibraryFileManager::GetFilePath(eLibraryLocation location) const
{
    return LocationHasList(location) ? mFilePaths[location] : QString();
}

cLibraryFileManager::tLibraries* cLibraryFileManager::ListOf(eLibraryLocation location)
{
    return LocationHasList(location) ? &mLibraries[location] : nullptr;
}

// The pointers still belong to the lists. They end with the library's removal or with a reload of
// its location, so callers must not keep them across a change.
std::vector<const cLibraryData*> cLibraryFileManager::GetLibrariesList(eLibraryLocation location) const
{
    std::vector<const cLibraryData*> libraries;
    if (LocationHasList(location))
    {
        for (const sLibraryEntry& entry : mLibraries[location])
            libraries.push_back(entry.mLibrary.get());
    }
    return libraries;
}

// The default covers whatever is not factory or user; PutLibraryInMessage turns away locations
// without a list before it asks.
UWORD cLibraryFileManager::LibraryMethodOf(eLibraryLocation location)
{
    switch (location)
    {
    case eLibraryLocationFactory:
        return cFactoryLibraryMethod;
    case eLibraryLocationUser:
        return cUserAddMethod;
    default:
        return cUSBAddMethod;
    }
}

// ---------------------------------------------------------------------------
// Files

void cLibraryFileManager::ValidateVersionString(eLibraryLocation location)
{
    const QString path = GetFilePath(location);
    if (path.isEmpty())
        return;
    // A mark left from earlier must not hold for the file now at this path; LoadFile sets it again
    // if needed.
    mFileRefused[location] = false;
    const QFileInfo info(path);
    // Such a file has nothing to keep, so it is written from the list at once. At start the list
    // is empty and the file gets its version line alone.
    if (!info.exists() || info.size() == 0)
    {
        UpdateLibraryFile(location);
        return;
    }
    LoadFile(location);
}

// False has two outcomes: a file that is too large or does not open leaves the list as it was,
// while a damaged one has already replaced it with the libraries read before the damage.
bool cLibraryFileManager::LoadFile(eLibraryLocation location)
{
    const QString path = GetFilePath(location);
    // Until it reads soundly, the file is what the location holds on disk.
    mFileRefused[location] = true;
    QFile file(path);
    if (QFileInfo(path).size() > cMaxFileBytes || !file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        KV_ERR("Could not open file %s", qPrintable(path));
        return false;
    }
    tLibraries read;
    // A damaged file gives the libraries before the damage; it stays marked
    // refused, so it is moved aside whole before the location is rewritten.
    const bool whole = ReadLibraryFile(file, location, read);
    RemoveLibrariesByLocation(location);
    mLibraries[location] = std::move(read);
    mFileRefused[location] = !whole;
    return whole;
}

// Undoes a change in memory by taking the disk as the truth. The list is settled first, then sent
// to subscribers, and the notice to the sender goes last. A null change means that nobody is to be
// notified.
void cLibraryFileManager::GoBackToFile(eLibraryLocation location, const cKVNetMessage* change)
{
    const QString path = GetFilePath(location);
    KV_ERR("Library change not stored: %s could not be written, the libraries are back to what it holds",
           qPrintable(path));
    const QFileInfo info(path);
    // Nothing on disk, or nothing that reads, is what the location holds.
    if (!info.exists() || info.size() == 0 || !LoadFile(location))
        RemoveLibrariesByLocation(location);
    // Every client, the one that made the change too, shows what is stored.
    if (location != eLibraryLocationFactory)
        ReSync(location);
    // Its user sees the list go back: a sender in this program (the library
    // client) shows why. A unit that relays its own changes from outside (a
    // linked surface's file manager) is not sent a method it may not know.
    if (!change || change->mConnectionId != KVNet::cLocalConnection)
        return;
    // One more than the text for its closing NUL: ten characters give a length of 11. The message
    // is filled after ReSync, which uses the same mOutMessage.
    const UWORD length = UWORD(std::strlen(cChangeNotStoredText) + 1);
    mOutMessage.SetLength(length);
    mOutMessage.SetDataBufferString(0, cChangeNotStoredText);
    mOutMessage.mConnectionId = change->mConnectionId;
    mOutMessage.mDestination = change->mSource;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = cChangeNotStoredMethod;
    SyscallSendMessage(mOutMessage);
}

// The mark is cleared once the file has been moved. On failure it stays, and UpdateLibraryFile
// keeps refusing to write over the file.
bool cLibraryFileManager::KeepRefusedFile(eLibraryLocation location)
{
    if (!StoredFileNames::KeepRefusedFile(GetFilePath(location), "Library file"))
        return false;
    mFileRefused[location] = false;
    return true;
}

// Expects a file already open for reading. On false, libraries may still hold what was read before
// the damage: LoadFile takes it, LoadUserLibrariesFromShowFile throws it away.
bool cLibraryFileManager::ReadLibraryFile(QFile& file, eLibraryLocation location, tLibraries& libraries)
{
    using namespace LibraryFileManagerText;
    libraries.clear();
    const QString fileName = file.fileName();
    // Every line of a file this program writes ends with a line end: one
    // that does not was cut, and the text before the cut may still parse.
    bool endsWithLineEnd = false;
    {
        const qint64 start = file.pos();
        char last = 0;
        endsWithLineEnd = file.size() > 0 && file.seek(file.size() - 1) && file.getChar(&last) && last == '\n';
        // Goes back to where the caller had the file; from the end the stream would read nothing.
        file.seek(start);
    }
    QTextStream stream(&file);
    QString line = stream.readLine(cMaxVersionLineLength);
    // A marked line holds the number between the two markers, 18 and 16 characters long: with "1"
    // between them it has 35, and mid(18, 1) leaves "1". A bare number passes unchanged.
    if (line.startsWith(QLatin1String(cStartVersionMarker)) && line.endsWith(QLatin1String(cEndVersionMarker)))
        line = line.mid(int(strlen(cStartVersionMarker)),
                        line.size() - int(strlen(cStartVersionMarker)) - int(strlen(cEndVersionMarker)));
    // A line that is not a number gives 0, which is no known version, so the file is refused with
    // no libraries.
    const int version = line.trimmed().toInt() & 0xFF;
    if (version != 1 && version != cFileVersion)
    {
        KV_ERR("Library Version %d unsuported", version);
        return false;
    }
    // The older form came from elsewhere and may end without a line end.
    const bool cut = version == cFileVersion && !endsWithLineEnd;
    // Refused, with the libraries read before the damage kept in libraries.
    int seen = 0;
    const auto refuse = [&fileName, &libraries, &seen](bool inLibrary) {
        KV_ERR("Library file %s is cut short or damaged %s library %d: the %d libraries before the damage are "
               "taken, and the file is kept whole aside before it is next written",
               qPrintable(fileName), inLibrary ? "in" : "after", seen, int(libraries.size()));
        return false;
    };
    while (!stream.atEnd())
    {
        // Lines outside a library, such as blank ones between two, are passed over and do not
        // count as damage.
        if (stream.readLine(cLibraryData::cMaxTextLineLength + 1) != QLatin1String(cLibraryLine))
            continue;
        ++seen;
        auto library = std::make_unique<cLibraryData>(QStringLiteral("NoNameSetYet"), location, eLibraryTypeInvalid);
        const bool whole = version == 1 ? library->ConvertLegacyV1Library(stream) : library->ReadText(stream);
        // A library whose last line reached the cut lost the rest of it.
        if (!whole || (cut && stream.atEnd()))
            return refuse(true);
        // Compared before the library is moved into the list. The first of two equal keys wins;
        // the later one is traced and left out, and reading goes on.
        const bool unique = std::none_of(libraries.begin(), libraries.end(), [&library](const sLibraryEntry& held) {
            return held.mLibrary->GetKey() == library->GetKey();
        });
        if (!unique)
        {
            TraceKey("not unique", library->GetKey());
            continue;
        }
        // The empty text tells UpdateLibraryFile to build this library's part at the next write.
        libraries.push_back({std::move(library), QByteArray()});
    }
    // Cut between libraries: those after the cut are gone.
    if (cut)
        return refuse(false);
    return true;
}

// Writes the whole list of a location; there is no partial update. It leaves list and subscribers
// alone, so on false the caller must bring them back in line, as StoreChange does.
bool cLibraryFileManager::UpdateLibraryFile(eLibraryLocation location)
{
    const QString path = GetFilePath(location);
    // This is the case of the USB location without a drive. An add there fails here, and
    // GoBackToFile, finding no file either, empties the list again.
    if (path.isEmpty())
        return false;
    if (mFileRefused[location] && !KeepRefusedFile(location))
        return false;
    const QString folder = QFileInfo(path).absolutePath();
    // Traced without giving up: whether the save below succeeds decides the result.
    if (!QDir().mkpath(folder))
        KV_ERR("Could not create library folder %s", qPrintable(folder));
    // Each library's part is built once and kept until the library changes,
    // so a change rewrites the file without building it all again; the
    // buffer keeps its room from one rewrite to the next.
    // (Reserved room survives the resize.)
    mFileText.reserve(mFileText.capacity());
    mFileText.resize(0);
    mFileText += QByteArray::number(cFileVersion) + '\n';
    for (sLibraryEntry& entry : mLibraries[location])
    {
        // Empty means not built since the last change, as a built part has at least its heading.
        // Code that alters a held library must therefore clear mText, or the file keeps the old
        // content. The stream ends with this block and so flushes before the text is appended.
        if (entry.mText.isEmpty())
        {
            QTextStream stream(&entry.mText, QIODevice::WriteOnly);
            stream << LibraryFileManagerText::cLibraryLine << '\n' << *entry.mLibrary << '\n';
        }
        mFileText += entry.mText;
    }
    // Written beside the file and renamed over it: a failure leaves the old file whole.
    if (!StoredFileNames::SaveWhole(path, mFileText))
    {
        KV_ERR("Could not write file %s", qPrintable(path));
        return false;
    }
    return true;
}

// Call it after the list has changed, and pass the message on to others only when it returns true:
// on false the subscribers of a user or USB list have already been sent the stored state.
bool cLibraryFileManager::StoreChange(eLibraryLocation location, const cKVNetMessage* change)
{
    const bool stored = UpdateLibraryFile(location);
    if (location == eLibraryLocationUSB)
        SyncFS();
    if (!stored)
        GoBackToFile(location, change);
    return stored;
}

// The caller opens the file, as nothing on this path does. A damaged show file is refused whole,
// unlike a location's own file in LoadFile, whose sound part is used.
bool cLibraryFileManager::LoadUserLibrariesFromShowFile(QFile& file)
{
    if (file.size() > cMaxFileBytes)
    {
        KV_ERR("The show's library file %s is too large: the user libraries stay as they are",
               qPrintable(file.fileName()));
        return false;
    }
    tLibraries read;
    if (!ReadLibraryFile(file, eLibraryLocationUser, read))
    {
        KV_ERR("The show's library file is refused: the user libraries stay as they are");
        return false;
    }
    RemoveLibrariesByLocation(eLibraryLocationUser);
    mLibraries[eLibraryLocationUser] = std::move(read);
    // On failure GoBackToFile has already sent the list out, so the ReSync below is for the stored
    // case.
    if (!StoreChange(eLibraryLocationUser))
        return false;
    ReSync(eLibraryLocationUser);
    return true;
}

// ---------------------------------------------------------------------------
// Lists

bool cLibraryFileManager::CheckLibraryIsUnique(const sLibraryKey& key) const
{
    // Also true for a location without a list, where nothing can be found. Callers therefore test
    // LocationHasList as well.
    return GetLibraryData(key) == nullptr;
}

// The list keeps ownership of the result. Changing a library through this pointer does not clear
// its entry's mText.
cLibraryData* cLibraryFileManager::GetLibraryData(const sLibraryKey& key) const
{
    if (!LocationHasList(key.mLocation))
        return nullptr;
    for (const sLibraryEntry& entry : mLibraries[key.mLocation])
    {
        if (entry.mLibrary->GetKey() == key)
            return entry.mLibrary.get();
    }
    return nullptr;
}

// Takes ownership only when it returns true; on false the library is still the caller's to delete.
// It neither writes the file nor informs anyone.
bool cLibraryFileManager::AddLibrary(cLibraryData* library)
{
    const sLibraryKey& key = library->GetKey();
    if (!LocationHasList(key.mLocation) || !CheckLibraryIsUnique(key))
        return false;
    mLibraries[key.mLocation].push_back({std::unique_ptr<cLibraryData>(library), QByteArray()});
    return true;
}

// Destroys the libraries, so pointers from GetLibraryData or GetLibrariesList end here. The file
// is not touched.
void cLibraryFileManager::RemoveLibrariesByLocation(eLibraryLocation location)
{
    if (tLibraries* list = ListOf(location))
        list->clear();
}

// ---------------------------------------------------------------------------
// Messages

bool cLibraryFileManager::PutLibraryInMessage(const sLibraryKey& key)
{
    if (!LocationHasList(key.mLocation))
    {
        KV_ERR("Unhandled Location: %d", int(key.mLocation));
        return false;
    }
    const cLibraryData* library = GetLibraryData(key);
    return library && library->PutLibraryInMessage(mOutMessage, LibraryMethodOf(key.mLocation));
}

void cLibraryFileManager::Sync(UWORD connectionId, UWORD handle, eLibraryLocation location)
{
    if (!LocationHasList(location))
        return;
    for (const sLibraryEntry& entry : mLibraries[location])
    {
        // One library that cannot be put in a message does not stop the rest from being sent.
        if (!PutLibraryInMessage(entry.mLibrary->GetKey()))
            continue;
        mOutMessage.mConnectionId = connectionId;
        mOutMessage.mDestination = handle;
        mOutMessage.mSource = GetHandle();
        SyscallSendMessage(mOutMessage);
    }
}

// The clear goes first: a receiver of this same class empties its user list on it, so libraries no
// longer held here do not linger there beside the ones that follow.
void cLibraryFileManager::SyncLocal(UWORD connectionId, UWORD handle)
{
    SendEmptyMessage(connectionId, handle, cUserClearedMethod);
    Sync(connectionId, handle, eLibraryLocationUser);
}

void cLibraryFileManager::InformEmpty(UWORD method)
{
    mOutMessage.SetLength(0);
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = method;
    InformOtherObjects(mOutMessage);
}

// Sends a whole list to all subscribers as a clear followed by one add per library. The factory
// list is turned away, as no cleared method is used for it here.
void cLibraryFileManager::ReSync(eLibraryLocation location)
{
    if (location == eLibraryLocationFactory)
    {
        KV_ERR("Cannot ReSync Factory Libraries");
        return;
    }
    if (!LocationHasList(location))
    {
        KV_ERR("Unhandled Location: %d", int(location));
        return;
    }
    InformEmpty(location == eLibraryLocationUser ? cUserClearedMethod : cUSBClearedMethod);
    for (const sLibraryEntry& entry : mLibraries[location])
    {
        if (!PutLibraryInMessage(entry.mLibrary->GetKey()))
            continue;
        mOutMessage.mConnectionId = KVNet::cNoConnection;
        mOutMessage.mDestination = KVNet::cNoHandle;
        mOutMessage.mSource = GetHandle();
        InformOtherObjects(mOutMessage);
    }
}

// Runs for a drive that comes and for one that goes. List and mark belong to the former drive, so
// both are reset before the query is made.
void cLibraryFileManager::USBHotplugChanged()
{
    RemoveLibrariesByLocation(eLibraryLocationUSB);
    mFileRefused[eLibraryLocationUSB] = false;
    QString folder;
    if (mUSBDrive(folder))
    {
        const QString path = folder + cFileLocations::USBLibraryFilePath();
        const QString fileFolder = QFileInfo(path).absolutePath();
        if (!QDir(fileFolder).exists() && !QDir().mkpath(fileFolder))
            KV_ERR("Failed to Aquire USB File");
        mFilePaths[eLibraryLocationUSB] = path;
        // A drive without a library file is left without one until a library is stored on it;
        // ValidateVersionString would create the file at once.
        if (QFileInfo::exists(path))
            ValidateVersionString(eLibraryLocationUSB);
    }
    else
    {
        // With the path empty, UpdateLibraryFile refuses to store anything for this location.
        mFilePaths[eLibraryLocationUSB].clear();
    }
    // After a removal the list is empty, so subscribers get the clear and no adds.
    ReSync(eLibraryLocationUSB);
}

void cLibraryFileManager::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case cSyncFactoryCommand:
        Sync(message.mConnectionId, message.mSource, eLibraryLocationFactory);
        return;
    case cSyncUserCommand:
        SyncLocal(message.mConnectionId, message.mSource);
        return;
    case cSyncUSBCommand:
        Sync(message.mConnectionId, message.mSource, eLibraryLocationUSB);
        return;
    case cUserClearedMethod:
        // Empties the list in memory and leaves the file; the next stored user change rewrites it
        // from the list as it is then.
        RemoveLibrariesByLocation(eLibraryLocationUser);
        InformOtherObjects(message);
        return;
    case cUserDeleteMethod:
    case cUSBDeleteMethod:
        DeleteLibrary(message);
        return;
    case cUserAddMethod:
    case cUSBAddMethod:
        AddLibrary(message);
        return;
    case cUserRenameMethod:
    case cUSBRenameMethod:
        UpdateLibrary(message);
        return;
    case cUSBHotplugMethod:
        USBHotplugChanged();
        return;
    default:
        cNetObject::EntrypointMessage(message);
    }
}

void cLibraryFileManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    // A subscriber to this method gets the clear and then the user libraries one by one, not a
    // single value.
    if (sourceMethod == cUserSetOnLinkMethod)
        SyncLocal(connectionId, handle);
    else
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

void cLibraryFileManager::DeleteLibrary(cKVNetMessage& message)
{
    using namespace LibraryFileManagerText;
    QString name;
    cKVNetReader in(message);
    // The length is tested before the first read, and name is used only if both tests pass.
    if (!RequirePayload(message, cKeyLength, "Library delete") || !ReadName(in, name))
    {
        KV_ERR("Library delete: key not sound - ignored");
        return;
    }
    // Read in a statement of its own: location comes before type in the message, and C++ does not
    // fix the order in which two reads among the arguments of one call would run.
    const auto location = eLibraryLocation(in.Byte());
    const sLibraryKey key(name, location, eLibraryType(in.Byte()));
    if (tLibraries* list = ListOf(key.mLocation))
    {
        auto found = std::find_if(list->begin(), list->end(),
                                  [&key](const sLibraryEntry& entry) { return entry.mLibrary->GetKey() == key; });
        if (found != list->end())
        {
            list->erase(found);
            if (!StoreChange(key.mLocation, &message))
                return;
        }
    }
    // Also reached when the key was not held: nothing is written then, but the message is still
    // passed on.
    InformOtherObjects(message);
}

void cLibraryFileManager::AddLibrary(cKVNetMessage& message)
{
    auto library = std::make_unique<cLibraryData>();
    if (!library->GetLibraryFromMessage(message))
    {
        KV_ERR("Library add refused: the message is not a whole library");
        return;
    }
    // A copy, because library may give up its object below while the key's location is still
    // needed for StoreChange.
    const sLibraryKey key = library->GetKey();
    if (!LocationHasList(key.mLocation) || !IsAcceptableName(key.mName))
    {
        LibraryFileManagerText::TraceKey("refused (name or location)", key);
        return;
    }
    tLibraries& list = mLibraries[key.mLocation];
    auto held = std::find_if(list.begin(), list.end(),
                             [&key](const sLibraryEntry& entry) { return entry.mLibrary->GetKey() == key; });
    if (held != list.end())
    {
        // A library already held under this key takes the new data in place, so its position in
        // the file and pointers to it stay as they are.
        held->mLibrary->AddAllLibraryData(library->GetAllLibraryData());
        held->mText.clear();
    }
    else
    {
        list.push_back({std::move(library), QByteArray()});
    }
    if (StoreChange(key.mLocation, &message))
        InformOtherObjects(message);
}

// Handles a rename within a location and a move to another one alike. Everything is checked before
// the lists are touched, so a refused message changes nothing.
void cLibraryFileManager::UpdateLibrary(cKVNetMessage& message)
{
    using namespace LibraryFileManagerText;
    // The old key (name, location, type), then the new name and location.
    if (!RequirePayload(message, cRenameLength, "Library rename"))
    {
        KV_ERR("Library rename: keys not sound - ignored");
        return;
    }
    cKVNetReader in(message);
    QString oldName;
    QString newName;
    // The reads follow the message byte by byte: old name at 0, location at 19, type at 20, new
    // name at 21, new location at 40. Both names are judged after the last read.
    const bool oldNameSound = ReadName(in, oldName);
    const UBYTE oldLocation = in.Byte();
    const UBYTE typeByte = in.Byte();
    const bool newNameSound = ReadName(in, newName);
    const UBYTE newLocation = in.Byte();
    if (!oldNameSound || !newNameSound)
    {
        KV_ERR("Library rename: keys not sound - ignored");
        return;
    }
    const eLibraryType type = eLibraryType(typeByte);
    const sLibraryKey oldKey(oldName, eLibraryLocation(oldLocation), type);
    const sLibraryKey newKey(newName, eLibraryLocation(newLocation), type);
    cLibraryData* library = GetLibraryData(oldKey);
    if (!library)
    {
        TraceKey("not found", oldKey);
        return;
    }
    if (!LocationHasList(newKey.mLocation) || !IsAcceptableName(newKey.mName))
    {
        TraceKey("rename refused (name or location)", newKey);
        return;
    }
    // A rename to the key the library already has ends here too, as the library finds itself.
    if (!CheckLibraryIsUnique(newKey))
    {
        TraceKey("not unique", newKey);
        return;
    }
    tLibraries& from = mLibraries[oldKey.mLocation];
    // Always finds its entry, since GetLibraryData has just taken the pointer from this same list.
    auto found = std::find_if(from.begin(), from.end(),
                              [library](const sLibraryEntry& entry) { return entry.mLibrary.get() == library; });
    // Taken out of the entry before the erase, which would otherwise destroy the library. The
    // empty text makes the next write build its part with the new key.
    sLibraryEntry moved{std::move(found->mLibrary), QByteArray()};
    from.erase(found);
    moved.mLibrary->UpdateKey(newKey.mName, newKey.mLocation);
    // Goes to the end of the list, so even a rename within one location changes the order in the
    // file.
    mLibraries[newKey.mLocation].push_back(std::move(moved));
    // A move writes its new place first: were the old file written first and
    // the new one not, the library would be in neither.
    const bool movedAcross = newKey.mLocation != oldKey.mLocation;
    // For a move from user to USB, a failed USB write stops the chain and the user file still has
    // the library. If the user file then fails, both files have it, which is better than neither.
    const bool stored = (!movedAcross || UpdateLibraryFile(newKey.mLocation)) && UpdateLibraryFile(oldKey.mLocation);
    if (oldKey.mLocation == eLibraryLocationUSB || newKey.mLocation == eLibraryLocationUSB)
        SyncFS();
    if (!stored)
    {
        // Each list touched is loaded again from its own file. In a move the message goes along
        // with the second call alone, so its sender gets one notice and not two.
        GoBackToFile(oldKey.mLocation, movedAcross ? nullptr : &message);
        if (movedAcross)
            GoBackToFile(newKey.mLocation, &message);
        return;
    }
    InformOtherObjects(message);
}
