#include "Surface/Core/cSurfaceIdentification.h"

#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "Surface/Core/cSurface.h"
#include "Surface/Core/iSurfaceApplication.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>
#include <cstring>

namespace
{
constexpr char cSurfaceIdentVersionText[] = "V1.52 - Rev. 35214";
constexpr char cSurfaceIdentUnknownType[] = "ZEMUnknownSurface";
// Unit types 8..13, in order.
constexpr const char* cSurfaceIdentTypeTexts[] = {
    "ZEM120Surface", "ZEM168Surface", "ZEM216Surface", "UlmixSurface", "ZandrelSurface", "BrevixSurface",
};
constexpr int cSurfaceIdentFirstType = 8;
constexpr int cSurfaceIdentLastType = 13;

constexpr char cSurfaceIdentDefaultIPAddress[] = "192.168.1.71";
constexpr char cSurfaceIdentDefaultSubnetMask[] = "255.255.255.0";
constexpr char cSurfaceIdentDefaultGateway[] = "192.168.1.254";

// Offsets of the network-settings record.
constexpr int cSurfaceIdentIPOffset = 1;
constexpr int cSurfaceIdentMaskOffset = 17;
constexpr int cSurfaceIdentGatewayOffset = 33;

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
    LoadDedodUriHostName();
    InitialiseToDefaultNetworkSettings();
    LoadNetworkSettings();
}

cSurfaceIdentification::~cSurfaceIdentification()
{
    Unregister();
}

const char* cSurfaceIdentification::BoxTypeText(int unitType)
{
    if (unitType >= cSurfaceIdentFirstType && unitType <= cSurfaceIdentLastType)
        return cSurfaceIdentTypeTexts[unitType - cSurfaceIdentFirstType];
    return nullptr;
}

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
        if (!MayChangeSettings(message))
        {
            KV_ERR("%s - method %d from connection %d refused", GetName(), message.mMethod, message.mConnectionId);
            break;
        }
        if (message.mMethod == P_DEDODURI_HOST_NAME)
            SetDedoduriHostName(message);
        else if (RequirePayload(message, 1, "Surface safe shutdown"))
            StartSafeShutdown(message.GetDataBufferUBYTE(0) != 0);
        break;
    case P_CONNECTION_CANCEL:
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

void cSurfaceIdentification::GetBoxType(const cKVNetMessage& request)
{
    const char* type = BoxTypeText(mUnitType);
    if (!type)
    {
        KV_ERR("Unknown UnitType: %d", mUnitType);
        type = cSurfaceIdentUnknownType;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%s %s", type, cSurfaceIdentVersionText);
    SendReplyText(request, text);
}

// ---------------------------------------------------------------------------
// Board versions

void cSurfaceIdentification::SetBoardVersion(eBoard board, const char* version)
{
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

const char* cSurfaceIdentification::GetBoardVersion(int board) const
{
    return board >= 0 && board < eNumberOfBoards ? mBoardVersions[board] : "";
}

void cSurfaceIdentification::SendBoardVersion(const cKVNetMessage& request, eBoard board)
{
    SendReply(request, reinterpret_cast<const UBYTE*>(mBoardVersions[board]), cBoardVersionLength + 1);
}

// ---------------------------------------------------------------------------
// Application state, shutdown, lock

void cSurfaceIdentification::ApplicationStateChanged(eSurfaceApplicationState state,
                                                     eSurfaceConnectionFailedSubTypes subType)
{
    cSyscallPollLocker lock;
    mApplicationState = static_cast<UBYTE>(state);
    mConnectionFailedSubType = static_cast<UBYTE>(subType);
    cKVNetMessage inform(2);
    inform.mConnectionId = KVNet::cNoConnection;
    inform.mDestination = KVNet::cNoHandle;
    inform.mSource = GetHandle();
    inform.mMethod = P_APPLICATION_STATE;
    inform.SetDataBufferUBYTE(0, mApplicationState);
    inform.SetDataBufferUBYTE(1, mConnectionFailedSubType);
    InformOtherObjects(inform);
}

eSurfaceApplicationState cSurfaceIdentification::GetApplicationState() const
{
    cSyscallPollLocker lock;
    return static_cast<eSurfaceApplicationState>(mApplicationState);
}

eSurfaceConnectionFailedSubTypes cSurfaceIdentification::GetConnectionFailedSubType() const
{
    cSyscallPollLocker lock;
    return static_cast<eSurfaceConnectionFailedSubTypes>(mConnectionFailedSubType);
}

void cSurfaceIdentification::StartSafeShutdown(bool quit)
{
    KV_DIAG("Surface Shutdown Requested");
    if (mApplication)
        mApplication->ShutDownRequested(quit);
}

void cSurfaceIdentification::SetDedoduriHostName(cKVNetMessage& message)
{
    if (!RequirePayload(message, 1, "Tarvex host name"))
        return;
    const bool shutdown = message.GetDataBufferUBYTE(0) != 0;
    std::memset(mDedodUriHostName, 0, sizeof mDedodUriHostName);
    for (int i = 0; i < cHostNameLength && message.Covers(1 + i, 1); ++i)
    {
        const char c = static_cast<char>(message.GetDataBufferUBYTE(1 + i));
        if (c == '\0')
            break;
        mDedodUriHostName[i] = c;
    }
    WriteDedodUriHostNameToFile();
    InformOtherObjects(message);
    if (shutdown && mApplication)
        mApplication->ShutDownRequested(true);
}

void cSurfaceIdentification::SetSurfaceLock(const cKVNetMessage& message)
{
    if (!RequirePayload(message, 1, "Surface lock"))
        return;
    mSurfaceLock = message.GetDataBufferUBYTE(0) != 0;
    if (cSurface* surface = mApplication ? mApplication->GetSurface() : nullptr)
        surface->SetSurfaceLock(mSurfaceLock);
    InformOtherObjects(message);
}

void cSurfaceIdentification::LoadOfflineDravexDevice(const cKVNetMessage& message)
{
    if (!RequirePayload(message, 1, "Load offline expander device"))
        return;
    if (cSurface* surface = mApplication ? mApplication->GetSurface() : nullptr)
        surface->LoadOfflineDravexDevice(message.GetDataBufferUBYTE(0));
}

void cSurfaceIdentification::SendStateBytes(UWORD connectionId, UWORD handle, UWORD method)
{
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = handle;
    mOutMessage.mMethod = method;
    mOutMessage.SetLength(2);
    mOutMessage.SetDataBufferUBYTE(0, mApplicationState);
    mOutMessage.SetDataBufferUBYTE(1, mConnectionFailedSubType);
    SyscallSendMessage(mOutMessage);
}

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
        const UWORD length = static_cast<UWORD>(std::strlen(mDedodUriHostName) + 1);
        mOutMessage.mConnectionId = connectionId;
        mOutMessage.mDestination = handle;
        mOutMessage.mMethod = destinationMethod;
        mOutMessage.SetLength(length);
        std::memcpy(mOutMessage.Data(), mDedodUriHostName, length);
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
    std::memset(mDedodUriHostName, 0, sizeof mDedodUriHostName);
    if (QFileInfo::exists(cFileLocations::DedodUriHostNameFilePath()))
        ReadDedodUriHostNameFromFile();
    else
        WriteDedodUriHostNameToFile();
}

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
    std::strncpy(mDedodUriHostName, line.constData(), cHostNameLength);
}

void cSurfaceIdentification::WriteDedodUriHostNameToFile()
{
    const QString path = cFileLocations::DedodUriHostNameFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate))
    {
        KV_ERR("Could not open file %s", qPrintable(file.fileName()));
        return;
    }
    file.write(mDedodUriHostName, static_cast<qint64>(std::strlen(mDedodUriHostName)));
    file.flush();
}

// ---------------------------------------------------------------------------
// Network settings

void cSurfaceIdentification::InitialiseToDefaultNetworkSettings()
{
    mDHCP = false;
    SurfaceIdentCopyText(mIPAddress, sizeof mIPAddress, cSurfaceIdentDefaultIPAddress);
    SurfaceIdentCopyText(mSubnetMask, sizeof mSubnetMask, cSurfaceIdentDefaultSubnetMask);
    SurfaceIdentCopyText(mGateway, sizeof mGateway, cSurfaceIdentDefaultGateway);
}

void cSurfaceIdentification::LoadNetworkSettings()
{
    if (QFileInfo::exists(cFileLocations::NetworkInterfacesFilePath()))
        ReadNetworkSettingsFromFile();
}

void cSurfaceIdentification::ReadNetworkSettingsFromFile()
{
    QFile file(cFileLocations::NetworkInterfacesFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        KV_ERR("Could not open file %s. Going to use default settings...", qPrintable(file.fileName()));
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
            mDHCP = false;
        else if (line.contains(QLatin1String("dhcp")))
            mDHCP = true;
        else if (line.contains(QLatin1String("address")))
            target = mIPAddress;
        else if (line.contains(QLatin1String("netmask")))
            target = mSubnetMask;
        else if (line.contains(QLatin1String("gateway")))
            target = mGateway;
        if (!target)
            continue;
        const QRegularExpressionMatch match = number.match(line);
        if (!match.hasMatch())
            continue;
        const QByteArray text = line.mid(match.capturedStart()).toLocal8Bit();
        SurfaceIdentCopyText(target, cAddressLength + 1, text.constData());
    }
}

void cSurfaceIdentification::GetNetworkSettings(cKVNetMessage& request)
{
    UBYTE record[cNetworkSettingsLength];
    std::memset(record, ' ', sizeof record);
    record[0] = mDHCP ? 1 : 0;
    const char* fields[] = {mIPAddress, mSubnetMask, mGateway};
    const int offsets[] = {cSurfaceIdentIPOffset, cSurfaceIdentMaskOffset, cSurfaceIdentGatewayOffset};
    for (int f = 0; f < 3; ++f)
    {
        for (int i = 0; i < cAddressTextLength; ++i)
        {
            const char c = i < cAddressLength ? fields[f][i] : '\0';
            record[offsets[f] + i] = static_cast<UBYTE>(c == '\0' ? ' ' : c);
        }
    }
    SendReply(request, record, cNetworkSettingsLength);
}

void cSurfaceIdentification::CopyAddressField(const cKVNetMessage& message, int offset, char* destination)
{
    std::memset(destination, 0, cAddressLength + 1);
    int length = 0;
    for (; length < cAddressLength; ++length)
    {
        const char c = static_cast<char>(message.GetDataBufferUBYTE(offset + length));
        if (c == '\0')
            break;
        destination[length] = c;
    }
    while (length > 0 && destination[length - 1] == ' ')
        destination[--length] = '\0';
}

void cSurfaceIdentification::SetNetworkSettingsFromMessage(cKVNetMessage& message)
{
    // The base has checked the record's length and characters.
    mDHCP = message.GetDataBufferUBYTE(0) != 0;
    if (mDHCP)
        return;
    CopyAddressField(message, cSurfaceIdentIPOffset, mIPAddress);
    CopyAddressField(message, cSurfaceIdentMaskOffset, mSubnetMask);
    CopyAddressField(message, cSurfaceIdentGatewayOffset, mGateway);
}
