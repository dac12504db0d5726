/*
 * Answers questions about the surface over the network and passes requests on to the application
 * and the surface object. EntrypointMessage sorts incoming messages by method: some are answered
 * from stored fields, some change a field and inform linked objects, and the rest go to the base
 * class. UpdateNewObject sends the current value of a parameter to an object that has just been
 * linked. The host name is kept in a file as well as in memory, while the network settings are
 * read from a file and then changed in memory only. The application state is shared between
 * threads and is guarded by the dispatch lock.
 */
#include "Surface/Core/Root/cSurfaceIdentification.h"

#include "Common/Qt/StoredFileNames.h"
#include "Common/Qt/cFileLocations.h"
#include "Common/Version/VantorVersion.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "Surface/Core/Root/cSurface.h"
#include "Surface/Core/Root/iSurfaceApplication.h"
#include "Surface/Protocol/SurfaceIdentificationProtocol.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>
#include <cstring>

namespace
{
// Clears the whole buffer first and copies at most size - 1 characters, so the text always ends in
// a zero and no bytes of a longer earlier text remain. With size 5, "abcdef" is stored as "abcd"
// and a zero. Null text leaves the buffer empty; size must be at least 1.
void SurfaceIdentCopyText(char* destination, std::size_t size, const char* text)
{
    std::memset(destination, 0, size);
    if (text)
        std::strncpy(destination, text, size - 1);
}
}

cSurfaceIdentification::cSurfaceIdentification(iSurfaceApplication* application, int unitType)
    : cYKBoxIdentificationBase(cObjectName, cNumberOfParameters)
    , mApplication(application)
    , mUnitType(unitType)
{
    // The defaults go in before the interfaces file is read, because a missing file, or one
    // without some of the lines, leaves those fields as they are.
    LoadDedodUriHostName();
    InitialiseToDefaultNetworkSettings();
    LoadNetworkSettings();
}

cSurfaceIdentification::~cSurfaceIdentification()
{
    // Done here and not left to the base, while this class's overrides and fields still exist.
    Unregister();
}

// The range check must come first, since the type is used as an index counted from cFirstUnitType:
// the first type takes entry 0. Null tells the caller that the type has no text.
const char* cSurfaceIdentification::BoxTypeText(int unitType)
{
    if (unitType >= SurfaceIdentificationProtocol::cFirstUnitType &&
        unitType <= SurfaceIdentificationProtocol::cLastUnitType)
        return SurfaceIdentificationProtocol::cBoxTypeTexts[unitType - SurfaceIdentificationProtocol::cFirstUnitType];
    return nullptr;
}

// Runs on the message pump under the dispatch lock, so the handlers called from here touch the
// fields without locking again. Methods not listed belong to the base, which must still get them.
void cSurfaceIdentification::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_GET_PROCESSING_BOARD_VERSION:
        SendBoardVersion(message, eProcessingBoard);
        break;
    case M_GET_DIGITAL_AUDIO_BOARD_VERSION:
        SendBoardVersion(message, eDigitalAudioBoard);
        break;
    case M_GET_MOTOR_FADER_LEFT_VERSION:
        SendBoardVersion(message, eMotorFaderLeft);
        break;
    case M_GET_MOTOR_FADER_MID_VERSION:
        SendBoardVersion(message, eMotorFaderMid);
        break;
    case M_GET_MOTOR_FADER_RIGHT_VERSION:
        SendBoardVersion(message, eMotorFaderRight);
        break;
    case M_START_SAFE_SHUTDOWN:
    case P_DEDODURI_HOST_NAME:
        // Both store or end something of this program's own: only the local
        // system and the unit it is connected to may ask.
        if (!MayChangeSettings(message, GetName(), "method " + std::to_string(message.mMethod)))
            break;
        // Two cases share the permission check above, so the method is tested again here to tell
        // them apart.
        if (message.mMethod == P_DEDODURI_HOST_NAME)
        {
            SetDedoduriHostName(message);
        }
        else
        {
            cKVNetReader reader(message);
            const bool quit = reader.Byte() != 0;
            // The flag counts only if the message really held its byte; a short message shuts
            // nothing down.
            if (reader.Complete("Surface safe shutdown"))
                StartSafeShutdown(quit);
        }
        break;
    case P_CONNECTION_CANCEL:
        // The application may be null; the request is then dropped without a reply.
        if (mApplication)
            mApplication->DedoduriConnectionCancelRequested();
        break;
    case P_SURFACE_LOCK:
        SetSurfaceLock(message);
        break;
    case P_LOAD_OFFLINE_DRAVEX_DEVICE:
        LoadOfflineDravexDevice(message);
        break;
    default:
        cYKBoxIdentificationBase::EntrypointMessage(message);
        break;
    }
}

// Replies with the type word, a space and the version text. An unknown unit type is logged but
// still answered, with a substitute word, so the asker is not left waiting. snprintf cuts the text
// to 63 characters and its closing zero.
void cSurfaceIdentification::GetBoxType(const cKVNetMessage& request)
{
    const char* type = BoxTypeText(mUnitType);
    if (!type)
    {
        KV_ERR("Unknown UnitType: %d", mUnitType);
        type = SurfaceIdentificationProtocol::cUnknownBoxType;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%s %s", type, VantorVersion::cText);
    SendReplyText(request, text);
}

// ---------------------------------------------------------------------------
// Board versions

void cSurfaceIdentification::SetBoardVersion(eBoard board, const char* version)
{
    // The size is that of one row, not of the whole table, so a long version is cut and cannot run
    // into the next board's row.
    SurfaceIdentCopyText(mBoardVersions[board], sizeof mBoardVersions[board], version);
}

void cSurfaceIdentification::SetProcessingBoardVersion(const char* version)
{
    SetBoardVersion(eProcessingBoard, version);
}

void cSurfaceIdentification::SetDigitalAudioBoardVersion(const char* version)
{
    SetBoardVersion(eDigitalAudioBoard, version);
}

void cSurfaceIdentification::SetMotorFaderLeftVersion(const char* version)
{
    SetBoardVersion(eMotorFaderLeft, version);
}

void cSurfaceIdentification::SetMotorFaderMidVersion(const char* version)
{
    SetBoardVersion(eMotorFaderMid, version);
}

void cSurfaceIdentification::SetMotorFaderRightVersion(const char* version)
{
    SetBoardVersion(eMotorFaderRight, version);
}

// Takes a plain int, so an index outside the table gives an empty string instead of a read past
// its end. The pointer leads into this object's own buffer and its text changes with the next
// version set.
const char* cSurfaceIdentification::GetBoardVersion(int board) const
{
    return board >= 0 && board < eNumberOfBoards ? mBoardVersions[board] : "";
}

void cSurfaceIdentification::SendBoardVersion(const cKVNetMessage& request, eBoard board)
{
    // The reply has a fixed length whatever the text: the whole row goes out, with the zeros that
    // SurfaceIdentCopyText left after the version. A board with no version set yet answers with
    // zeros only.
    SendReply(request, reinterpret_cast<const UBYTE*>(mBoardVersions[board]), cBoardVersionLength + 1);
}

// ---------------------------------------------------------------------------
// Application state, shutdown, lock

void cSurfaceIdentification::ApplicationStateChanged(eSurfaceApplicationState state,
                                                     eSurfaceConnectionFailedSubTypes subType)
{
    // Held to the end, so no reader can see the new state with the old sub-type, and peers are
    // informed of the same pair that was stored.
    cSyscallPollLocker lock;
    mApplicationState = static_cast<UBYTE>(state);
    mConnectionFailedSubType = static_cast<UBYTE>(subType);
    // The message is built to the record's exact length before the writer fills it. It names no
    // connection and no destination, as InformOtherObjects is what passes it to the linked
    // objects.
    cKVNetMessage inform(SurfaceIdentificationProtocol::sApplicationStateRecord::cLength);
    inform.mConnectionId = KVNet::cNoConnection;
    inform.mDestination = KVNet::cNoHandle;
    inform.mSource = GetHandle();
    inform.mMethod = P_APPLICATION_STATE;
    cKVNetWriter writer(inform);
    ApplicationStateRecord().Write(writer);
    InformOtherObjects(inform);
}

// Takes no lock itself. Callers must hold the dispatch lock, or the two bytes could come from
// different state changes.
SurfaceIdentificationProtocol::sApplicationStateRecord cSurfaceIdentification::ApplicationStateRecord() const
{
    SurfaceIdentificationProtocol::sApplicationStateRecord record;
    record.mState = mApplicationState;
    record.mConnectionFailedSubType = mConnectionFailedSubType;
    return record;
}

eSurfaceApplicationState cSurfaceIdentification::GetApplicationState() const
{
    // The state is written from another thread under this lock, so reading it takes the lock too.
    // This getter and the next lock separately: two calls in a row may straddle a change.
    cSyscallPollLocker lock;
    return static_cast<eSurfaceApplicationState>(mApplicationState);
}

eSurfaceConnectionFailedSubTypes cSurfaceIdentification::GetConnectionFailedSubType() const
{
    cSyscallPollLocker lock;
    return static_cast<eSurfaceConnectionFailedSubTypes>(mConnectionFailedSubType);
}

// Only passes the request on; the application decides how to end. Without an application nothing
// happens beyond the trace line.
void cSurfaceIdentification::StartSafeShutdown(bool quit)
{
    KV_DIAG("Surface Shutdown Requested");
    if (mApplication)
        mApplication->ShutDownRequested(quit);
}

// The message holds a shutdown byte followed by the name. The name ends at a zero byte, at the end
// of the message or after cHostNameLength characters, whichever comes first. An empty name is
// accepted and stored as "".
void cSurfaceIdentification::SetDedoduriHostName(cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const bool shutdown = reader.Byte() != 0;
    if (!reader.Complete("Tarvex host name"))
        return;
    // The array is one longer than cHostNameLength, so clearing it all here guarantees the closing
    // zero even for a name of full length.
    std::memset(mDedodUriHostName, 0, sizeof mDedodUriHostName);
    for (int i = 0; i < cHostNameLength && reader.Remaining() > 0; ++i)
    {
        const char c = static_cast<char>(reader.Byte());
        if (c == '\0')
            break;
        mDedodUriHostName[i] = c;
    }
    // The name is saved and the peers are told before any shutdown is requested, so the new name
    // is on disk for the next start.
    WriteDedodUriHostNameToFile();
    InformOtherObjects(message);
    if (shutdown && mApplication)
        mApplication->ShutDownRequested(true);
}

void cSurfaceIdentification::SetSurfaceLock(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const bool locked = reader.Byte() != 0;
    if (!reader.Complete("Surface lock"))
        return;
    // The lock is stored even when there is no application or surface yet, and peers are informed
    // either way; objects linked later get it from UpdateNewObject.
    mSurfaceLock = locked;
    if (cSurface* surface = mApplication ? mApplication->GetSurface() : nullptr)
        surface->SetSurfaceLock(mSurfaceLock);
    InformOtherObjects(message);
}

// Nothing is stored and nobody is informed: the position goes straight to the surface, and is
// dropped when there is none.
void cSurfaceIdentification::LoadOfflineDravexDevice(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UBYTE position = reader.Byte();
    if (!reader.Complete("Load offline expander device"))
        return;
    if (cSurface* surface = mApplication ? mApplication->GetSurface() : nullptr)
        surface->LoadOfflineDravexDevice(position);
}

// Writes the same record as ApplicationStateChanged, so a newly linked object and the older ones
// read the same layout. The method is the receiver's, not P_APPLICATION_STATE.
void cSurfaceIdentification::SendStateBytes(UWORD connectionId, UWORD handle, UWORD method)
{
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = handle;
    mOutMessage.mMethod = method;
    mOutMessage.SetLength(SurfaceIdentificationProtocol::sApplicationStateRecord::cLength);
    cKVNetWriter writer(mOutMessage);
    ApplicationStateRecord().Write(writer);
    SyscallSendMessage(mOutMessage);
}

// sourceMethod picks the value of this object to send, and destinationMethod is the number under
// which the receiver expects it. Every branch uses the shared mOutMessage, so each must set its
// address, method and length anew before sending.
void cSurfaceIdentification::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case P_APPLICATION_STATE:
        SendStateBytes(connectionId, handle, destinationMethod);
        break;
    case P_DEDODURI_HOST_NAME:
    {
        mOutMessage.mConnectionId = connectionId;
        mOutMessage.mDestination = handle;
        mOutMessage.mMethod = destinationMethod;
        // One byte more than the text, for its closing zero; an empty name is sent as a single
        // byte.
        mOutMessage.SetLength(static_cast<UWORD>(std::strlen(mDedodUriHostName) + 1));
        cKVNetWriter writer(mOutMessage);
        writer.String(mDedodUriHostName);
        SyscallSendMessage(mOutMessage);
        break;
    }
    case P_SURFACE_LOCK:
        mOutMessage.mConnectionId = connectionId;
        mOutMessage.mDestination = handle;
        mOutMessage.mMethod = destinationMethod;
        mOutMessage.SetLength(1);
        mOutMessage.SetDataBufferUBYTE(0, mSurfaceLock ? 1 : 0);
        SyscallSendMessage(mOutMessage);
        break;
    default:
        cYKBoxIdentificationBase::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        break;
    }
}

// ---------------------------------------------------------------------------
// Host-name file

void cSurfaceIdentification::LoadDedodUriHostName()
{
    // Cleared first, so the name is empty if the file turns out to be unreadable. When there is no
    // file, that empty name is written to create one.
    std::memset(mDedodUriHostName, 0, sizeof mDedodUriHostName);
    if (QFileInfo::exists(cFileLocations::DedodUriHostNameFilePath()))
        ReadDedodUriHostNameFromFile();
    else
        WriteDedodUriHostNameToFile();
}

// Only the first line counts. If the file can't be opened, the name in memory stays as it was.
void cSurfaceIdentification::ReadDedodUriHostNameFromFile()
{
    QFile file(cFileLocations::DedodUriHostNameFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        KV_ERR("Could not open file %s", qPrintable(file.fileName()));
        return;
    }
    QByteArray line = QString::fromUtf8(file.readLine()).toLocal8Bit();
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    std::memset(mDedodUriHostName, 0, sizeof mDedodUriHostName);
    // Copies at most cHostNameLength characters into the cleared, one longer array; strncpy alone
    // would not end a name of full length with a zero.
    std::strncpy(mDedodUriHostName, line.constData(), cHostNameLength);
}

void cSurfaceIdentification::WriteDedodUriHostNameToFile()
{
    const QString path = cFileLocations::DedodUriHostNameFilePath();
    // The folder may not exist yet, and it has to before the file can be saved in it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Whole or not at all: a full disk leaves the name stored before.
    if (!StoredFileNames::SaveWhole(path,
                                    QByteArray(mDedodUriHostName, static_cast<int>(std::strlen(mDedodUriHostName)))))
        KV_ERR("Could not write file %s", qPrintable(path));
}

// ---------------------------------------------------------------------------
// Network settings

void cSurfaceIdentification::InitialiseToDefaultNetworkSettings()
{
    mNetworkSettings.mDHCP = false;
    sNetworkSettingsRecord::SetAddress(mNetworkSettings.mIPAddress, SurfaceIdentificationProtocol::cDefaultIPAddress);
    sNetworkSettingsRecord::SetAddress(mNetworkSettings.mSubnetMask, SurfaceIdentificationProtocol::cDefaultSubnetMask);
    sNetworkSettingsRecord::SetAddress(mNetworkSettings.mGateway, SurfaceIdentificationProtocol::cDefaultGateway);
}

// A missing file is no error and logs nothing: the settings in memory stay as they are.
void cSurfaceIdentification::LoadNetworkSettings()
{
    if (QFileInfo::exists(cFileLocations::NetworkInterfacesFilePath()))
        ReadNetworkSettingsFromFile();
}

// Goes through the file line by line and picks each line's meaning by the first keyword found, in
// the order of the tests below. A line with "static" or "dhcp" therefore only sets the flag, even
// if it also holds an address. If a keyword comes up more than once, the last line with a usable
// value wins.
void cSurfaceIdentification::ReadNetworkSettingsFromFile()
{
    QFile file(cFileLocations::NetworkInterfacesFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        KV_ERR("Could not open file %s. Going to use default settings...", qPrintable(file.fileName()));
        // The constructor has already set the defaults, but this method is public, and a later
        // call that fails must not keep older values.
        InitialiseToDefaultNetworkSettings();
        return;
    }
    static const QRegularExpression number(QStringLiteral("\\d{1,3}"));
    while (!file.atEnd())
    {
        QString line = QString::fromLocal8Bit(file.readLine());
        while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        char* target = nullptr;
        if (line.contains(QLatin1String("static")))
            mNetworkSettings.mDHCP = false;
        else if (line.contains(QLatin1String("dhcp")))
            mNetworkSettings.mDHCP = true;
        else if (line.contains(QLatin1String("address")))
            target = mNetworkSettings.mIPAddress;
        else if (line.contains(QLatin1String("netmask")))
            target = mNetworkSettings.mSubnetMask;
        else if (line.contains(QLatin1String("gateway")))
            target = mNetworkSettings.mGateway;
        // Covers lines without a keyword as well as those that only set the DHCP flag.
        if (!target)
            continue;
        // The value starts at the first digit after any keyword text and runs to the end of the
        // line, cut to cAddressLength. The digits are only used to find the start; the rest is not
        // checked. A line without digits leaves the earlier value in place.
        const QRegularExpressionMatch match = number.match(line);
        if (!match.hasMatch())
            continue;
        const QByteArray text = line.mid(match.capturedStart()).toLocal8Bit();
        SurfaceIdentCopyText(target, cAddressLength + 1, text.constData());
    }
}

void cSurfaceIdentification::GetNetworkSettings(cKVNetMessage& request)
{
    SendNetworkSettingsReply(request, mNetworkSettings);
}

void cSurfaceIdentification::SetNetworkSettingsFromMessage(cKVNetMessage& message)
{
    // The base has checked the record's length and characters.
    cKVNetReader reader(message);
    sNetworkSettingsRecord received;
    if (!received.Read(reader))
        return;
    // With DHCP on, only the flag is taken and the stored addresses are kept, so they are still
    // there when DHCP is switched off. With DHCP off, the whole record replaces the old one.
    mNetworkSettings.mDHCP = received.mDHCP;
    if (!received.mDHCP)
        mNetworkSettings = received;
}
