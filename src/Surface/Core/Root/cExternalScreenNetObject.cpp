/*
 * Keeps the external screen's viewport offset and application type in memory and in two text
 * files, and relays screen-state and event-log messages between subscribers. A settings message is
 * checked, written to both files, taken into the members and passed on, and then the application
 * is started; a reload goes the other way, from the files to the members and subscribers. The file
 * helpers at the top serve both settings. The two echo classes keep no state of their own and only
 * forward messages or, for the event log, ask for the state.
 */
#include "Surface/Core/Root/cExternalScreenNetObject.h"

#include "Common/Qt/StoredFileNames.h"
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/EventLog/DiskUtilities.h"
#include "Surface/Core/Root/cSurface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace ExternalScreenFiles
{
// Both files hold one short number; nothing longer is read.
constexpr qint64 cMaxLineLength = 32;

// Keeps a missing file apart from an unreadable one, so callers can log real failures and stay
// quiet when a file is simply created.
enum eReadResult : UBYTE
{
    eRead,
    eCreated,
    eUnopened,
    eNotANumber,
};

// The number on the first line of the file at path. A missing file is first
// created holding 0 by write.
template<typename tWrite>
eReadResult ReadNumber(const QString& path, int& value, tWrite&& write)
{
    // The value is 0 on every outcome except eRead, so a caller that treats 0 as its default need
    // not tell the other results apart.
    value = 0;
    if (!QFileInfo::exists(path))
    {
        // The outcome of the write is not passed on: eCreated says only that the file was missing.
        write();
        return eCreated;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return eUnopened;
    bool ok = false;
    // Trimming removes the line end, so "2048" with a newline gives 2048. An empty file or one
    // with other text leaves ok false.
    value = file.readLine(cMaxLineLength).trimmed().toInt(&ok);
    if (!ok)
    {
        value = 0;
        return eNotANumber;
    }
    return eRead;
}

// Replaces the file's content with text: written beside it and renamed over
// it, so a failure leaves the old file whole.
bool WriteText(const QString& path, const QByteArray& text)
{
    // The folder has to exist before the save file is opened, because the temporary file is
    // created in it.
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
    {
        KV_ERR("Unable to create path %s", qPrintable(folder));
        return false;
    }
    QSaveFile file(path);
    if (!StoredFileNames::OpenToSave(file))
    {
        KV_ERR("Could not open file %s", qPrintable(path));
        return false;
    }
    // A short write skips commit, and a QSaveFile destroyed without commit discards its temporary
    // file. The target is replaced only when both steps succeed.
    if (file.write(text) != text.size() || !file.commit())
    {
        KV_ERR("Could not write file %s", qPrintable(path));
        return false;
    }
    // Comes after the commit so that the rename is covered by the sync as well as the data.
    SyncFS();
    return true;
}
} // namespace ExternalScreenFiles

// ---------------------------------------------------------------------------
// External screen settings

cExternalScreenNetObject::cExternalScreenNetObject(const char* name, cSurface* root)
    : cNetObject(name, cNumberOfParameters, false, false)
    , mRoot(root)
{
    // Reading may also write: on a first start both files are created with their defaults here.
    mViewPortOffset = ReadVGAViewportOffsetFromFile();
    mExternalAppType = ReadExternalAppTypeFromFile();
}

cExternalScreenNetObject::~cExternalScreenNetObject()
{
    // Done here rather than left to the base destructor, by which time virtual calls would no
    // longer reach this class's overrides.
    Unregister();
}

void cExternalScreenNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != P_VIEWPORT_AND_APP_TYPE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // True also when the values were already current, so sending the same settings again still
    // asks for the application to be started.
    if (SetVGAViewportOffsetAndAppType(message))
        StartExternalApp();
}

void cExternalScreenNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                               UWORD sourceMethod)
{
    if (sourceMethod != P_VIEWPORT_AND_APP_TYPE)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // A new subscriber is sent the current two bytes directly, addressed to its own connection and
    // handle, instead of waiting for the next change.
    PackMessage(mOutMessage);
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = handle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = destinationMethod;
    SyscallSendMessage(mOutMessage);
}

void cExternalScreenNetObject::PackMessage(cKVNetMessage& message) const
{
    message.SetLength(2);
    message.SetDataBufferUBYTE(0, mViewPortOffset);
    message.SetDataBufferUBYTE(1, mExternalAppType);
}

// Returns true when the settings in the message are in force, whether newly stored or unchanged.
// On false the members keep their old values and nobody is informed.
bool cExternalScreenNetObject::SetVGAViewportOffsetAndAppType(const cKVNetMessage& message)
{
    if (message.mLength < 2)
    {
        KV_ERR("%s: viewport offset and app type need 2 bytes, got %d - ignored", GetName(), int(message.mLength));
        return false;
    }
    cKVNetReader in(message);
    const UBYTE offset = in.Byte();
    const UBYTE type = in.Byte();
    // Unchanged values cost no file write and no message to subscribers.
    if (offset == mViewPortOffset && type == mExternalAppType)
        return true;
    // A type the reader would turn into the default is not stored.
    if (type > eLastExternalApp)
    {
        KV_ERR("Unknown external app type %d", int(type));
        return false;
    }
    // The cast can carry any byte, as the enum's underlying type is UBYTE; the range check sits in
    // the offset writer. Offset 3 is refused there, and the short circuit then leaves the type
    // file untouched. Offset 1 with type 3 stores 1024 and 3.
    if (!WriteVGAViewportOffsetToFile(eViewPortOffset(offset)) || !WriteExternalAppTypeToFile(eExternalAppType(type)))
        return false;
    // The members follow only after both writes have succeeded.
    mViewPortOffset = eViewPortOffset(offset);
    mExternalAppType = eExternalAppType(type);
    InformOtherObjects(message);
    return true;
}

// For use after the files were replaced from outside. When they hold what is already in memory,
// nothing is sent and the application is not started again.
void cExternalScreenNetObject::ReloadVGAViewportOffsetAndAppType()
{
    const eViewPortOffset offset = ReadVGAViewportOffsetFromFile();
    const eExternalAppType type = ReadExternalAppTypeFromFile();
    if (offset == mViewPortOffset && type == mExternalAppType)
        return;
    mViewPortOffset = offset;
    mExternalAppType = type;
    // Packed after the members are updated, since PackMessage reads them.
    PackMessage(mOutMessage);
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = P_VIEWPORT_AND_APP_TYPE;
    InformOtherObjects(mOutMessage);
    StartExternalApp();
}

void cExternalScreenNetObject::StartExternalApp()
{
    // Without a root the settings are still stored and announced; only the start is left out.
    if (mRoot)
        mRoot->SpawnExternalTouchScreenApp(true);
}

cExternalScreenNetObject::eViewPortOffset cExternalScreenNetObject::ReadVGAViewportOffsetFromFile()
{
    using namespace ExternalScreenFiles;
    const QString path = cFileLocations::VGAViewportPositionPath();
    int pixels = 0;
    switch (ReadNumber(path, pixels, [] { WriteVGAViewportOffsetToFile(eNoOffset); }))
    {
    case eCreated:
        return eNoOffset;
    case eUnopened:
        KV_ERR("Unable to open file %s for reading", qPrintable(path));
        return eNoOffset;
    case eNotANumber:
        KV_ERR("Unable to read viewport offset");
        return eNoOffset;
    case eRead:
        break;
    }
    // The file holds pixels, not the enum value: 1024 becomes eOffset1024 and 2048 becomes
    // eOffset2048. A number between the steps, such as 1000, is logged and read as no offset.
    switch (pixels)
    {
    case 0:
        return eNoOffset;
    case cPixelsPerOffset:
        return eOffset1024;
    case 2 * cPixelsPerOffset:
        return eOffset2048;
    default:
        KV_ERR("Unknown viewport x-offset %d", pixels);
        return eNoOffset;
    }
}

cExternalScreenNetObject::eExternalAppType cExternalScreenNetObject::ReadExternalAppTypeFromFile()
{
    using namespace ExternalScreenFiles;
    int type = 0;
    const eReadResult result = ReadNumber(cFileLocations::ExternalAppTypePath(), type,
                                          [] { WriteExternalAppTypeToFile(eDefaultExternalApp); });
    if (result == eUnopened)
    {
        KV_ERR("Unable to open app type file");
        return eDefaultExternalApp;
    }
    // A file just created or without a number arrives here as 0 and passes as the default type. 8
    // is the highest value accepted; 9 or -1 falls back to the default.
    if (type < 0 || type > eLastExternalApp)
    {
        KV_ERR("Unknown external app type. Using default...");
        return eDefaultExternalApp;
    }
    return eExternalAppType(type);
}

// Refuses values above eOffset2048, so the file receives only 0, 1024 or 2048, the same three
// numbers the reader accepts.
bool cExternalScreenNetObject::WriteVGAViewportOffsetToFile(eViewPortOffset offset)
{
    if (offset > eOffset2048)
    {
        KV_ERR("Unknown offset %d", int(offset));
        return false;
    }
    return ExternalScreenFiles::WriteText(cFileLocations::VGAViewportPositionPath(),
                                          QByteArray::number(int(offset) * cPixelsPerOffset));
}

// Does no range check of its own; the message path rejects types above eLastExternalApp before
// calling it.
bool cExternalScreenNetObject::WriteExternalAppTypeToFile(eExternalAppType type)
{
    return ExternalScreenFiles::WriteText(cFileLocations::ExternalAppTypePath(), QByteArray::number(int(type)));
}

// ---------------------------------------------------------------------------
// Screen-state echo

cScreenStateEcho::cScreenStateEcho(const char* name)
    : cNetObject(name, 1, false, false)
{
}

cScreenStateEcho::~cScreenStateEcho()
{
    Unregister();
}

void cScreenStateEcho::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == cScreenStateParameter)
        InformOtherObjects(message);
    else
        cNetObject::EntrypointMessage(message);
}

void cScreenStateEcho::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    // A subscription to the screen state is deliberately met with silence, while other parameters
    // get the base class's handling.
    if (sourceMethod != cScreenStateParameter)
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

// ---------------------------------------------------------------------------
// Event-log echo

cEventLogEcho::cEventLogEcho(const char* name)
    : cNetObject(name, cNumberOfParameters, false, false)
{
}

cEventLogEcho::~cEventLogEcho()
{
    Unregister();
}

void cEventLogEcho::EntrypointMessage(cKVNetMessage& message)
{
    // Both ends are included, so 4096 to 4103 are relayed. The state request 4100 lies inside that
    // range and is passed on like the rest when it arrives from outside.
    if (message.mMethod >= cFirstRelayed && message.mMethod <= cLastRelayed)
        InformOtherObjects(message);
    else
        cNetObject::EntrypointMessage(message);
}

void cEventLogEcho::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    // There is no stored state to send, so the log is asked to report again, and its answer
    // reaches the new subscriber through the relay. Other parameters are logged and not handed to
    // the base class.
    if (sourceMethod == cFirstRelayed + 1 || sourceMethod == cFirstRelayed + 2)
        RequestSync();
    else
        KV_ERR("UpdateNewObject method undefined");
}

void cEventLogEcho::RequestSync()
{
    // The message object is reused between sends, so the length and every address field are set
    // again each time.
    mOutMessage.SetLength(0);
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = cStateRequest;
    InformOtherObjects(mOutMessage);
}
