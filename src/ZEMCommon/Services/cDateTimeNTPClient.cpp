/*
 * Keeps an offset in milliseconds between the local clock and a rack's clock, and hands out local
 * time plus that offset. Requests start from the constructor, a change of host, the repeating
 * timer and the rack's time-changed message, and they all meet in SendRequest. A reply must come
 * from the server asked and echo the stamp of the latest request before HandleReply turns it into
 * an offset. Setting the rack's clock takes another path, a message to its date and time manager,
 * which works once FoundObject has delivered that object's handle.
 */
#include "ZEMCommon/Services/cDateTimeNTPClient.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/QT/cNetworkConnection.h"
#include "ZEMCommon/Services/cSNTPPacket.h"

#include <QNetworkDatagram>
#include <QRandomGenerator>
#include <QThread>
#include <QTimer>

namespace
{
bool DateTimeYearMeansUnset(int year)
{
    return year == 1970 || year == 2015;
}
}

cDateTimeNTPClient::cDateTimeNTPClient(const char* name, const char* hostPrefix, bool clockReset)
    : QObject(nullptr)
    , cSeekObject(name, 1, false, 0)
    , mSyncTimer(new QTimer(this))
    , mClockReset(clockReset)
{
    // A null prefix counts as empty. The host is what stands before the first slash within the
    // first 16 characters, so "rack1/" gives "rack1", while the manager's path below keeps the
    // whole prefix.
    const std::string prefix(hostPrefix ? hostPrefix : "");
    std::string hostName = prefix.substr(0, cHostPrefixLength);
    const std::string::size_type slash = hostName.find('/');
    if (slash != std::string::npos)
        hostName.resize(slash);
    if (!hostName.empty())
    {
        // The rack's host is the peer of our connection to it.
        if (cNetworkConnection* network = cNetworkConnection::Published())
            mServerAddress = network->GetRemoteAddressFromHostName(hostName);
    }
    mDateTimeManagerPath = prefix + cDateTimeManagerName;

    // Connected before anything is sought or sent, so neither a found manager nor a reply can
    // arrive unheard.
    ConnectSignals();
    CreateAssignments(mDateTimeManagerPath.c_str());
    SeekObject(mDateTimeManagerPath.c_str());
    // Virtual calls made from a constructor do not reach a derived class, so this first request is
    // stamped from this class's own CurrentLocalDateTime even where a subclass overrides it.
    SendRequest();
}

cDateTimeNTPClient::~cDateTimeNTPClient()
{
    // Done while the members used by FoundObject and EntrypointMessage still exist.
    Unregister();
}

void cDateTimeNTPClient::ConnectSignals()
{
    connect(this, &cDateTimeNTPClient::StartSyncTimerSignal, this, &cDateTimeNTPClient::StartSyncTimer);
    connect(&mSocket, &QUdpSocket::readyRead, this, &cDateTimeNTPClient::NTPReplyRecieved);
    connect(mSyncTimer, &QTimer::timeout, this, &cDateTimeNTPClient::SyncTimerFired);
}

void cDateTimeNTPClient::CreateAssignments(const char* source)
{
    // Every clock change the rack announces makes us ask its server again.
    CreateAssignmentsUtility(source, cTimeChangedMethod, GetName(), cTimeChangedMethod, false, 0, 0);
}

void cDateTimeNTPClient::SetHostAddress(const QHostAddress& address)
{
    mServerAddress = address;
    // The old offset was measured against another server, so local time is shown unchanged until
    // the new one answers.
    mClockOffsetMs = 0;
    SendRequest();
}

QDateTime cDateTimeNTPClient::CurrentLocalDateTime() const
{
    return QDateTime::currentDateTime();
}

QDateTime cDateTimeNTPClient::GetDateTime()
{
    return CurrentLocalDateTime().addMSecs(mClockOffsetMs.load());
}

void cDateTimeNTPClient::SetDateTime(unsigned int seconds)
{
    // Guards the shared mOutMessage and the connection and handle, which FoundObject writes under
    // the same lock. Until the manager is found the request is dropped, not kept for later.
    cSyscallPollLocker dispatch;
    if (!mDateTimeManagerFound.load())
        return;
    mOutMessage.mConnectionId = mDateTimeManagerConnectionId;
    mOutMessage.mDestination = mDateTimeManagerHandle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = cSetDateTimeMethod;
    mOutMessage.SetLength(4);
    mOutMessage.SetDataBufferULONG(0, seconds);
    SyscallSendMessage(mOutMessage);
}

bool cDateTimeNTPClient::IsSyncTimerActive() const
{
    return mSyncTimer->isActive();
}

void cDateTimeNTPClient::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    if (connectionId == KVNet::cNoConnection || handle == KVNet::cNoHandle)
        return;
    {
        cSyscallPollLocker dispatch;
        mDateTimeManagerConnectionId = connectionId;
        mDateTimeManagerHandle = handle;
        mDateTimeManagerFound = true;
    }
    // A QTimer must be started from its own thread, and this runs on the message pump. The signal
    // carries the start over to the client's thread.
    emit StartSyncTimerSignal();
}

void cDateTimeNTPClient::StartSyncTimer()
{
    mSyncTimer->start(cSyncIntervalMs);
}

void cDateTimeNTPClient::SyncTimerFired()
{
    SendRequest();
}

void cDateTimeNTPClient::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == cTimeChangedMethod)
    {
        // The socket belongs to the client's own thread.
        QMetaObject::invokeMethod(
            this, [this] { SendRequest(); }, Qt::AutoConnection);
        return;
    }
    cSeekObject::EntrypointMessage(message);
}

void cDateTimeNTPClient::SendRequest()
{
    Q_ASSERT(QThread::currentThread() == thread());
    if (mServerAddress.isNull())
    {
        // With no server there is no request outstanding, so HandleReply refuses whatever still
        // comes in.
        mRequestStamp = 0;
        return;
    }
    // The random fraction makes the stamp one that only the server asked can echo.
    const std::int64_t nowMs = CurrentLocalDateTime().toMSecsSinceEpoch();
    // Only the whole seconds are kept in the upper 32 bits, as the lower half is replaced by
    // random bits.
    const std::uint64_t seconds = cSNTPPacket::MsSince1970ToStamp(nowMs) >> 32;
    std::uint64_t stamp = (seconds << 32) | QRandomGenerator::system()->generate();
    // Zero is reserved in mRequestStamp for "no reply awaited".
    if (stamp == 0)
        stamp = 1;
    // A newer request overwrites the stamp, so a late reply to the one before it is refused.
    mRequestStamp = stamp;
    mSocket.writeDatagram(cSNTPPacket::BuildRequest(stamp), mServerAddress, mServerPort);
}

void cDateTimeNTPClient::NTPReplyRecieved()
{
    Q_ASSERT(QThread::currentThread() == thread());
    while (mSocket.hasPendingDatagrams())
    {
        const QNetworkDatagram datagram = mSocket.receiveDatagram();
        if (!datagram.isValid())
            break;
        // A socket serving both IP versions may report an IPv4 sender in its IPv6-mapped form; the
        // conversion lets the two forms compare equal.
        if (!datagram.senderAddress().isEqual(mServerAddress, QHostAddress::ConvertV4MappedToIPv4) ||
            datagram.senderPort() != mServerPort)
        {
            KV_ERR("SNTP reply from %s port %d refused: not the server asked",
                   qPrintable(datagram.senderAddress().toString()), datagram.senderPort());
            continue;
        }
        HandleReply(datagram.data());
    }
}

void cDateTimeNTPClient::HandleReply(const QByteArray& data)
{
    std::uint64_t originate = 0;
    std::uint64_t transmit = 0;
    if (!cSNTPPacket::ReadTimestamp(data, cSNTPPacket::cOriginateOffset, originate) ||
        !cSNTPPacket::ReadTimestamp(data, cSNTPPacket::cTransmitOffset, transmit))
    {
        KV_ERR("SNTP reply of %d bytes refused: too short", data.size());
        return;
    }
    if (mRequestStamp == 0 || originate != mRequestStamp)
    {
        KV_ERR("SNTP reply refused: not an answer to the request sent");
        return;
    }
    // Cleared on the first match, so a duplicate of the same reply is refused.
    mRequestStamp = 0;

    const std::int64_t serverMs = cSNTPPacket::StampToMsSince1970(transmit);
    const QDateTime local = CurrentLocalDateTime();
    const int serverYear = QDateTime::fromMSecsSinceEpoch(serverMs, Qt::UTC).date().year();
    // The local year must be 2016 or later, so a computer whose own clock stands in 1970 or 2015
    // never overrules the rack. This branch leaves without emitting TimeUpdated.
    if (DateTimeYearMeansUnset(serverYear) && local.date().year() >= 2016)
    {
        KV_DIAG("Clock Skew Detected, Resetting Tarvex Date/Time");
        if (mClockReset)
            SetDateTime(static_cast<unsigned int>(local.toSecsSinceEpoch()));
        mClockOffsetMs = 0;
        mFirstReplyPending = false;
        return;
    }
    // With mClockReset set, the first accepted reply only clears the offset, and measuring begins
    // with the next one. Without it, each reply that gets this far is measured.
    if (mClockReset && mFirstReplyPending)
    {
        mClockOffsetMs = 0;
        mFirstReplyPending = false;
    }
    else
    {
        // A positive offset means the server is ahead: with a local zone at zero offset from UTC,
        // a server 5 seconds ahead gives 5000, which GetDateTime adds.
        mClockOffsetMs =
            serverMs - (local.toMSecsSinceEpoch() + static_cast<std::int64_t>(local.offsetFromUtc()) * 1000);
    }
    emit TimeUpdated();
}
