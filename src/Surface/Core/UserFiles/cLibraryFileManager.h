#pragma once

// "Library File Manager": the surface's processing libraries, one list per
// location (factory, user, USB drive), each mirrored in a text file
// "Library.dat", served to the touch screen's library client and to a linked
// remote unit.
//
// A library file is a version line ("2") and, per library, a line
// "[Library]" followed by the library's text. A file whose version is
// unknown is refused whole and gives no library; one that is damaged or cut
// short (a library that does not read, or a last line without its line end)
// is refused too, and gives the libraries before the damage. Library names are checked as every stored name is, at most 18
// characters; a change naming any other is refused with a trace and not
// relayed. Every rewrite goes through a temporary file renamed over the old
// one, and a change whose file cannot be written (a full disk, a read-only
// folder) is taken back, with an error line, and the clients are sent the
// libraries as stored; a client in this program that sent it is also sent a
// text to show its user (cChangeNotStoredMethod). A file that is there but refused (or
// cannot be read) is never written over: before the first change of its
// location rewrites it, it is moved aside whole ("Library.dat.refused",
// numbered when taken), traced as an error, so every library it holds stays
// on disk.
//
// Threads: message pump, under the dispatch lock.

#include "Common/Qt/StoredFileNames.h"
#include "KVNet/Core/cNetObject.h"
#include "Surface/Core/Root/iSurfacePart.h"
#include "Surface/Protocol/UserFilesProtocol.h"
#include "ZEMCommon/Surface/sLibraryKey.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QFile;
class cLibraryData;

class cLibraryFileManager : public cNetObject, public iSurfacePart
{
public:
    static constexpr const char* cObjectName = LibraryFileProtocol::cObjectName;
    static constexpr UWORD cNumberOfParameters = LibraryFileProtocol::cNumberOfParameters;
    static constexpr int cFileVersion = 2;
    static constexpr int cMaxNameLength = LibraryFileProtocol::cMaxNameLength;
    static constexpr int cLocations = 3;
    // The largest library file read: far beyond any set of libraries.
    static constexpr qint64 cMaxFileBytes = 256ll * 1024 * 1024;

    enum : UWORD
    {
        cSyncFactoryCommand = LibraryFileProtocol::cSyncFactoryCommand,
        cSyncUserCommand = LibraryFileProtocol::cSyncUserCommand,
        cSyncUSBCommand = LibraryFileProtocol::cSyncUSBCommand,
        cFactoryLibraryMethod = LibraryFileProtocol::cFactoryLibraryMethod,
        cUserClearedMethod = LibraryFileProtocol::cUserClearedMethod,
        cUserDeleteMethod = LibraryFileProtocol::cUserDeleteMethod,
        cUserAddMethod = LibraryFileProtocol::cUserAddMethod,
        cUserRenameMethod = LibraryFileProtocol::cUserRenameMethod,
        cUserSetOnLinkMethod = LibraryFileProtocol::cUserSetOnLinkMethod,
        cUSBClearedMethod = LibraryFileProtocol::cUSBClearedMethod,
        cUSBDeleteMethod = LibraryFileProtocol::cUSBDeleteMethod,
        cUSBAddMethod = LibraryFileProtocol::cUSBAddMethod,
        cUSBRenameMethod = LibraryFileProtocol::cUSBRenameMethod,
        cUSBHotplugMethod = LibraryFileProtocol::cUSBHotplugMethod,
        cChangeNotStoredMethod = LibraryFileProtocol::cChangeNotStoredMethod,
    };
    // What the sender of a change that could not be stored is sent to show.
    static constexpr const char* cChangeNotStoredText = "Library change not stored:\nits file could not be written";

    // Whether a USB drive is present, and its folder (ending with a
    // separator). The default asks the program's "USB Hotplug File Manager".
    using tUSBDriveQuery = std::function<bool(QString& folder)>;

    explicit cLibraryFileManager(tUSBDriveQuery usbDrive = tUSBDriveQuery());
    ~cLibraryFileManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Queues the link that tells this object of USB drive changes.
    void CreateAssignments();

    // Loads a location's file into its list; a missing or empty file is
    // written with the list held.
    void ValidateVersionString(eLibraryLocation location);
    // Writes a location's list to its file; false (traced) when it could not.
    bool UpdateLibraryFile(eLibraryLocation location);

    // Takes ownership when the key is unique in its location; otherwise false
    // and the caller keeps it.
    bool AddLibrary(cLibraryData* library);
    bool CheckLibraryIsUnique(const sLibraryKey& key) const;
    cLibraryData* GetLibraryData(const sLibraryKey& key) const;
    // In list order; empty for a location without a list.
    std::vector<const cLibraryData*> GetLibrariesList(eLibraryLocation location) const;
    void RemoveLibrariesByLocation(eLibraryLocation location);

    bool PutLibraryInMessage(const sLibraryKey& key);
    void Sync(UWORD connectionId, UWORD handle, eLibraryLocation location);
    void SyncLocal(UWORD connectionId, UWORD handle);
    void ReSync(eLibraryLocation location);
    void USBHotplugChanged();

    // Takes a show's copy of the user file, open for reading: a sound copy
    // replaces the user set, rewrites the user file and tells every client;
    // a refused one (traced) keeps the user set. False when refused.
    bool LoadUserLibrariesFromShowFile(QFile& file);

    // The file of a location; empty for the USB location without a drive.
    QString GetFilePath(eLibraryLocation location) const;
    // Where a refused file of that path is kept: the path with this suffix,
    // and a number after it when that name is taken.
    static constexpr int cMaxRefusedCopies = StoredFileNames::cMaxRefusedCopies;

    // At most cMaxNameLength characters passing the stored-name check.
    static bool IsAcceptableName(const QString& name);

private:
    struct sLibraryEntry
    {
        std::unique_ptr<cLibraryData> mLibrary;
        // Its part of the library file ("[Library]", its text, a line end),
        // kept from one rewrite to the next; empty until written or after a
        // change of the library.
        QByteArray mText;
    };
    using tLibraries = std::vector<sLibraryEntry>;

    // Reads a library file, open for reading, into libraries (keys in
    // location); false, traced, when the file is refused: its version is
    // unknown (libraries empty), or it is damaged or cut short (libraries
    // holds those before the damage).
    static bool ReadLibraryFile(QFile& file, eLibraryLocation location, tLibraries& libraries);
    static bool LocationHasList(int location) { return location >= 0 && location < cLocations; }
    static UWORD LibraryMethodOf(eLibraryLocation location);
    tLibraries* ListOf(eLibraryLocation location);
    // Reads a location's file into its list; false (traced, the file marked
    // refused) when it cannot be read or is refused, the list unchanged.
    bool LoadFile(eLibraryLocation location);
    // Writes a changed location's file; when it cannot be written, the
    // location goes back to what its file holds (GoBackToFile) and false.
    // change: the message that made it, when one did.
    bool StoreChange(eLibraryLocation location, const cKVNetMessage* change = nullptr);
    // A change that did not reach the disk is taken back: the location holds
    // what its file holds, and every client is told so, so that no one shows
    // a library that is not stored. Traced as an error; the sender of change,
    // when given and in this program, is sent cChangeNotStoredText to show.
    void GoBackToFile(eLibraryLocation location, const cKVNetMessage* change);
    // Moves a location's refused file aside; false (traced) when it stays.
    bool KeepRefusedFile(eLibraryLocation location);

    void DeleteLibrary(cKVNetMessage& message);
    void AddLibrary(cKVNetMessage& message);
    void UpdateLibrary(cKVNetMessage& message);
    void InformEmpty(UWORD method);

    tUSBDriveQuery mUSBDrive;
    std::array<QString, cLocations> mFilePaths;
    std::array<tLibraries, cLocations> mLibraries;
    // The location's file is there but was not loaded: it is moved aside
    // before anything is written in its place.
    std::array<bool, cLocations> mFileRefused{};
    // The text of the file last written.
    QByteArray mFileText;
};
