/*
 * Plays the peer side of KVNet on plain Qt sockets, driven by the event loop of the thread that
 * owns it. Bytes from a TCP or UDP socket go through ReadTcp or ReadUdp into a codec, which calls
 * back into MessageArrived for KVNet messages and UtilArrived for handshake, keep-alive and BYE
 * payloads. Those two record what came in and answer from the tables filled by AddObject and
 * AddAnswers. Replies are framed by a short-lived codec and leave through SendRaw. A connection is
 * known by its index in mConnections, and datagrams can go out once the peer's HELLO or HELLO-ACK
 * has told its UDP port.
 */
#include "TestSupport/Network/cFakeUnit.h"

#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/sSubscribeRecord.h"
#include "KVNet/QT/KVNetTransport.h"
#include "KVNet/QT/cConnectionBase.h"
#include "KVNet/QT/cFindMe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUdpSocket>

#include <cstring>
#include <random>

// Uses the framing of cConnectionBase without its sending side: bytes given to MessageReceived
// come back as the callbacks below, tagged with the connection index. The SendMessage overrides do
// nothing because the unit writes to its sockets itself.
class cFakeUnit::cCodec : public cConnectionBase
{
public:
    cCodec(cFakeUnit& unit, int index)
        : mUnit(unit)
        , mIndex(index)
    {
    }
    void SendMessage(const cKVNetMessage&) override {}
    void SendMessage(const UBYTE*, UWORD) override {}
    void KVNetMessageReceived(cKVNetMessage& message) override { mUnit.MessageArrived(mIndex, message); }
    void UtilMessageReceived(UBYTE* data, UWORD length) override { mUnit.UtilArrived(mIndex, data, length); }
    // Treated as a normal util payload, so that a disconnect is recorded and counted by
    // UtilArrived and does not act on the connection.
    void CheckDisconnectMessage(UBYTE* data, UWORD length) override { UtilMessageReceived(data, length); }

private:
    cFakeUnit& mUnit;
    int mIndex;
};

// State of one connection. TCP and UDP have a codec each, so that a TCP frame still in progress is
// not mixed with bytes from a datagram. The sockets are plain pointers because their Qt parents
// delete them.
struct cFakeUnit::sConnection
{
    QTcpSocket* mSocket = nullptr;
    QUdpSocket* mUdp = nullptr;
    // 0 until a HELLO or HELLO-ACK arrives; the datagram senders take 0 as "nowhere to send yet".
    quint16 mPeerUdpPort = 0;
    std::unique_ptr<cCodec> mTcpCodec;
    std::unique_ptr<cCodec> mUdpCodec;
};

cFakeUnit::cFakeUnit(const QString& unitName, QObject* parent)
    : QObject(parent)
    , mUnitName(unitName)
{
}

// The sockets are deleted as Qt children by the base destructor, after mConnections is gone, so
// their signals must be cut off from this object first.
cFakeUnit::~cFakeUnit()
{
    for (auto& connection : mConnections)
        if (connection->mSocket)
            connection->mSocket->disconnect(this);
}

// The condition is tested before the clock, so one that already holds returns true without
// processing events, and one that comes true in the last round still counts.
bool cFakeUnit::WaitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition())
    {
        if (timer.elapsed() > timeoutMs)
            return false;
        // Sockets on this thread make progress only while events are processed. This call returns
        // when nothing is pending, and the sleep after it keeps the loop from spinning.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

// Once the server listens, a further call ignores its arguments and returns the port already in
// use.
quint16 cFakeUnit::Listen(quint16 port, const QHostAddress& address)
{
    if (!mServer)
    {
        mServer = new QTcpServer(this);
        connect(mServer, &QTcpServer::newConnection, this, &cFakeUnit::Accept);
    }
    if (!mServer->isListening() && !mServer->listen(address, port))
        return 0;
    return mServer->serverPort();
}

bool cFakeUnit::StartFindMe(const QString& findString, quint16 port, const QHostAddress& address)
{
    // The earlier responder goes before its successor is made, so the two never exist together; on
    // the first call this deletes null, which does nothing.
    delete mFindMe;
    mFindMe = new cFindMe(findString, mUnitName, port, address, this);
    return mFindMe->IsBound();
}

// Blocks until the connection stands or the bound is reached; on failure it returns -1 and no
// index is used up.
int cFakeUnit::ConnectTo(const QHostAddress& address, quint16 port)
{
    auto* socket = new QTcpSocket(this);
    socket->connectToHost(address, port);
    if (!socket->waitForConnected(cWaitBoundMs))
    {
        delete socket;
        return -1;
    }
    // This comes before the HELLO, because it binds the UDP socket whose port the HELLO announces.
    const int index = AddConnection(socket);
    if (mHandshake != eHandshake::eSilent)
    {
        sConnection& connection = *mConnections[index];
        const UWORD udpPort = connection.mUdp->localPort();
        // Only eAnswer offers cProtocolVersion here; the other modes that get this far say 2.
        const UBYTE version = mHandshake == eHandshake::eAnswer ? KVNetTransport::cProtocolVersion : 2;
        // The port goes high byte first: 50000 is 0xC350 and is sent as 0xC3, 0x50.
        const UBYTE hello[4] = {KVNetTransport::cUtilHello, version, UBYTE(udpPort >> 8), UBYTE(udpPort & 0xFF)};
        // Four payload bytes and four of framing.
        UBYTE frame[8];
        cConnectionBase::WriteUtilFrame(hello, 4, frame);
        SendRaw(QByteArray(reinterpret_cast<const char*>(frame), 8), index);
    }
    return index;
}

// Takes connections until none is pending, so that none is left waiting for another signal.
void cFakeUnit::Accept()
{
    while (QTcpSocket* socket = mServer->nextPendingConnection())
        AddConnection(socket);
}

// The index is the position in mConnections. Entries are not removed, even after Close, so the
// indexes captured by the lambdas and stored with subscribers stay valid.
int cFakeUnit::AddConnection(QTcpSocket* socket)
{
    const int index = static_cast<int>(mConnections.size());
    auto connection = std::make_unique<sConnection>();
    connection->mSocket = socket;
    // Turns off the gathering of small writes, so that short frames leave at once.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connection->mUdp = new QUdpSocket(this);
    // Port 0 lets the system choose; localPort() gives the result when a HELLO or HELLO-ACK is
    // built.
    connection->mUdp->bind(QHostAddress(QHostAddress::AnyIPv4), 0);
    connection->mTcpCodec = std::make_unique<cCodec>(*this, index);
    connection->mUdpCodec = std::make_unique<cCodec>(*this, index);
    connect(socket, &QTcpSocket::readyRead, this, [this, index] { ReadTcp(index); });
    connect(connection->mUdp, &QUdpSocket::readyRead, this, [this, index] { ReadUdp(index); });
    mConnections.push_back(std::move(connection));
    // Bytes that came in before readyRead was connected would raise no signal of their own, so
    // they are read now. The entry has to be in mConnections first, since ReadTcp looks it up by
    // index.
    ReadTcp(index);
    return index;
}

// TCP keeps no frame boundaries, so a read may end inside a frame or hold several; the
// connection's one TCP codec gets the pieces in order.
void cFakeUnit::ReadTcp(int index)
{
    sConnection& connection = *mConnections[index];
    const QByteArray bytes = connection.mSocket->readAll();
    if (!bytes.isEmpty())
        connection.mTcpCodec->MessageReceived(reinterpret_cast<const UBYTE*>(bytes.constData()),
                                              static_cast<ULONG>(bytes.size()));
}

void cFakeUnit::ReadUdp(int index)
{
    sConnection& connection = *mConnections[index];
    // Reads until nothing is pending, because a datagram left unread would hold back later
    // readyRead signals.
    while (connection.mUdp->hasPendingDatagrams())
    {
        const QByteArray bytes = connection.mUdp->receiveDatagram().data();
        connection.mUdpCodec->MessageReceived(reinterpret_cast<const UBYTE*>(bytes.constData()),
                                              static_cast<ULONG>(bytes.size()));
    }
}

void cFakeUnit::UtilArrived(int index, const UBYTE* data, UWORD length)
{
    // Copied before any of the returns below, so UtilPayloads() also shows payloads that nothing
    // here understands.
    mUtilPayloads.emplace_back(reinterpret_cast<const char*>(data), length);
    if (length == 3 && std::memcmp(data, KVNetTransport::cByePayload, 3) == 0)
    {
        ++mByesReceived;
        return;
    }
    if (length >= 1 && data[0] == KVNetTransport::cUtilKeepAlive)
    {
        ++mKeepAlivesReceived;
        return;
    }
    // The port is read from bytes 2 and 3, so anything shorter than four bytes stops here.
    if (length < 4 || (data[0] != KVNetTransport::cUtilHello && data[0] != KVNetTransport::cUtilHelloAck))
        return;
    sConnection& connection = *mConnections[index];
    // Stored before the handshake mode is looked at, so even a silent unit can send datagrams
    // afterwards. Bytes 0xC3, 0x50 give 50000.
    connection.mPeerUdpPort = static_cast<quint16>((data[2] << 8) | data[3]);
    // A HELLO-ACK is not answered: it ends the exchange that this unit's own HELLO began.
    if (data[0] != KVNetTransport::cUtilHello || mHandshake == eHandshake::eSilent ||
        mHandshake == eHandshake::eOtherVersion)
        return;
    const UWORD udpPort = connection.mUdp->localPort();
    // eAnswer and eGarbled both acknowledge with cProtocolVersion; eGarbled spoils the stream only
    // after that.
    const UBYTE version = mHandshake == eHandshake::eWrongVersion ? 2 : KVNetTransport::cProtocolVersion;
    const UBYTE ack[4] = {KVNetTransport::cUtilHelloAck, version, UBYTE(udpPort >> 8), UBYTE(udpPort & 0xFF)};
    UBYTE frame[8];
    cConnectionBase::WriteUtilFrame(ack, 4, frame);
    SendRaw(QByteArray(reinterpret_cast<const char*>(frame), 8), index);
    if (mHandshake != eHandshake::eGarbled)
        return;
    // A message frame whose end byte is wrong, then noise of a fixed seed,
    // so that every run sends the same.
    QByteArray garbage("\xF0\x00\x01\x00\x00\x00\x00\x00\x00\x00\x01\xAA\x55", 13);
    // The standard fixes the sequence of minstd_rand, so the seed gives the same 256 bytes with
    // any library.
    std::minstd_rand noise(160);
    for (int i = 0; i < 256; ++i)
        garbage.append(static_cast<char>(noise() & 0xFF));
    // 13 + 256 = 269 bytes, following the valid HELLO-ACK on the same stream.
    SendRaw(garbage, index);
}

void cFakeUnit::KeepAliveNow()
{
    if (!mSendKeepAlives)
        return;
    for (auto& connection : mConnections)
    {
        // Without a HELLO or HELLO-ACK from the peer there is no port to send to.
        if (connection->mPeerUdpPort == 0 || !connection->mSocket)
            continue;
        // Built by hand: one payload byte in the same four bytes of framing.
        const UBYTE keepAlive[5] = {KVNetTransport::cUtilStart, 0, 1, KVNetTransport::cUtilKeepAlive,
                                    KVNetTransport::cUtilEnd};
        connection->mUdp->writeDatagram(reinterpret_cast<const char*>(keepAlive), 5, connection->mSocket->peerAddress(),
                                        connection->mPeerUdpPort);
    }
}

// Adding a handle again replaces its object: the values return to 0 and its subscribers are
// dropped. A name given earlier for that handle still finds it.
void cFakeUnit::AddObject(const QString& name, UWORD handle, UWORD numberOfParameters)
{
    mNames[name] = handle;
    sObject object;
    object.mHandle = handle;
    object.mValues.assign(numberOfParameters, 0);
    // Kept the same length as mValues, so a check of a parameter against either vector covers
    // both.
    object.mSubscribers.resize(numberOfParameters);
    mObjects[handle] = object;
}

// Null for an unknown handle. The pointer refers into the map and stays valid while other objects
// are added.
cFakeUnit::sObject* cFakeUnit::Object(UWORD handle)
{
    auto it = mObjects.find(handle);
    return it == mObjects.end() ? nullptr : &it->second;
}

// An unknown handle or parameter gives 0, which looks the same as a stored 0.
UWORD cFakeUnit::Parameter(UWORD handle, UWORD parameter) const
{
    auto it = mObjects.find(handle);
    return it == mObjects.end() || parameter >= it->second.mValues.size() ? 0 : it->second.mValues[parameter];
}

// Counts registrations, so a subscriber that registered twice counts as two.
int cFakeUnit::SubscriberCount(UWORD handle, UWORD parameter) const
{
    auto it = mObjects.find(handle);
    return it == mObjects.end() || parameter >= it->second.mSubscribers.size()
               ? 0
               : static_cast<int>(it->second.mSubscribers[parameter].size());
}

// Informs on each call, even when the value is unchanged. An unknown handle or parameter is
// ignored.
void cFakeUnit::SetParameter(UWORD handle, UWORD parameter, UWORD value)
{
    sObject* object = Object(handle);
    if (!object || parameter >= object->mValues.size())
        return;
    object->mValues[parameter] = value;
    for (const auto& subscriber : object->mSubscribers[parameter])
    {
        cKVNetMessage inform(2);
        inform.mConnectionId = KVNet::cLocalConnection;
        // A subscriber is stored as {connection index, handle, method}: element 0 picks the
        // socket, 1 the receiver and 2 the method it asked to be called with.
        inform.mDestination = subscriber[1];
        inform.mSource = handle;
        inform.mMethod = subscriber[2];
        inform.SetDataBufferUWORD(0, value);
        SendMessage(inform, subscriber[0]);
    }
}

void cFakeUnit::AddAnswer(UWORD handle, UWORD method, UWORD replyMethod, const QByteArray& payload)
{
    AddAnswers(handle, method, replyMethod, {payload});
}

// One (handle, method) can hold several answers, told apart by request payload; the same payload
// again replaces the earlier answer. An empty request is the key for "any", so it cannot stand for
// empty requests alone.
void cFakeUnit::AddAnswers(UWORD handle, UWORD method, UWORD replyMethod, const std::vector<QByteArray>& payloads,
                           const QByteArray& request)
{
    mAnswers[{handle, method}][request] = {replyMethod, payloads};
}

// Source and destination are swapped, so that the reply appears to come from the object that was
// addressed and reaches the sender.
void cFakeUnit::Reply(int index, const cKVNetMessage& request, UWORD method, const QByteArray& payload)
{
    cKVNetMessage reply(static_cast<UWORD>(payload.size()));
    reply.mConnectionId = KVNet::cLocalConnection;
    reply.mDestination = request.mSource;
    reply.mSource = request.mDestination;
    reply.mMethod = method;
    if (!payload.isEmpty())
        std::memcpy(reply.Data(), payload.constData(), payload.size());
    SendMessage(reply, index);
}

// The first rule that fits wins: registry find, scripted answer, subscription, parameter write. A
// script can therefore override what an object would do, while a script with no answer for this
// payload leaves the message to the object.
void cFakeUnit::MessageArrived(int index, cKVNetMessage& message)
{
    mReceived.push_back(message);
    if (message.mDestination == KVNet::cRouterHandle && message.mMethod == M_REG_FIND_OBJECT)
    {
        // Counted before mAnswerFinds is looked at, so a test can see the finds a mute unit
        // receives.
        ++mFindRequests;
        if (!mAnswerFinds)
            return;
        const QString name = message.HasStringAt(0) ? QString::fromUtf8(message.GetDataBufferString(0)) : QString();
        auto it = mNames.find(name);
        if (it == mNames.end())
        {
            Reply(index, message, M_REPLY_FAIL, QByteArray());
            return;
        }
        // The handle is sent high byte first: 0x0123 becomes 0x01, 0x23.
        QByteArray handle(2, '\0');
        handle[0] = char(it->second >> 8);
        handle[1] = char(it->second & 0xFF);
        Reply(index, message, M_REPLY_OK, handle);
        return;
    }
    auto answers = mAnswers.find({message.mDestination, message.mMethod});
    if (answers != mAnswers.end())
    {
        const QByteArray request(reinterpret_cast<const char*>(message.Data()), message.mLength);
        auto answer = answers->second.find(request);
        // No answer for exactly this payload, so the one stored for any payload is tried.
        if (answer == answers->second.end())
            answer = answers->second.find(QByteArray());
        if (answer != answers->second.end())
        {
            for (const QByteArray& payload : answer->second.mPayloads)
                Reply(index, message, answer->second.mReplyMethod, payload);
            return;
        }
    }
    sObject* object = Object(message.mDestination);
    if (!object)
        return;
    sSubscribeRecord record;
    cKVNetReader reader(message.Data(), message.mLength);
    // The record is read only for this method; one that cannot be read falls through to the
    // parameter test below.
    if (message.mMethod == M_OBJECT_ADD_TO_INFORM_LIST && record.Read(reader))
    {
        const UWORD handle = record.mHandle;
        const UWORD wanted = record.mDestinationMethod;
        // A method below PARAMETER_BASE wraps round: PARAMETER_BASE - 1 becomes 65535, which the
        // size check rejects.
        const UWORD parameter = static_cast<UWORD>(record.mSourceMethod - PARAMETER_BASE);
        const bool sync = record.mSync != 0;
        if (parameter >= object->mSubscribers.size())
            return;
        object->mSubscribers[parameter].push_back({UWORD(index), handle, wanted});
        // Gives the new subscriber the current value at once, without waiting for the next change;
        // the others hear nothing.
        if (sync)
        {
            cKVNetMessage inform(2);
            inform.mConnectionId = KVNet::cLocalConnection;
            inform.mDestination = handle;
            inform.mSource = object->mHandle;
            inform.mMethod = wanted;
            inform.SetDataBufferUWORD(0, object->mValues[parameter]);
            SendMessage(inform, index);
        }
        return;
    }
    // A write needs two bytes of data. It changes the stored value alone: informs are sent by
    // SetParameter, not from here.
    if (message.mMethod >= PARAMETER_BASE && message.Covers(0, 2))
    {
        const UWORD parameter = static_cast<UWORD>(message.mMethod - PARAMETER_BASE);
        if (parameter < object->mValues.size())
            object->mValues[parameter] = message.GetDataBufferUWORD(0);
    }
}

void cFakeUnit::SendMessage(const cKVNetMessage& message, int index)
{
    if (index < 0 || index >= NumberOfConnections())
        return;
    // A codec of its own for packaging leaves the receiving codecs untouched. It owns the transmit
    // buffer, so the bytes are copied into a QByteArray before it ends.
    cCodec codec(*this, index);
    const UWORD length = codec.PackageMessage(message);
    SendRaw(QByteArray(reinterpret_cast<const char*>(codec.MessageTransmitBuffer()), length), index);
}

void cFakeUnit::SendDatagramMessage(const cKVNetMessage& message, int index)
{
    if (index < 0 || index >= NumberOfConnections())
        return;
    sConnection& connection = *mConnections[index];
    // Dropped without a sign while the peer's UDP port is unknown; a test can wait for
    // PeerUDPPort() to be non-zero.
    if (connection.mPeerUdpPort == 0)
        return;
    cCodec codec(*this, index);
    const UWORD length = codec.PackageMessage(message);
    connection.mUdp->writeDatagram(reinterpret_cast<const char*>(codec.MessageTransmitBuffer()), length,
                                   connection.mSocket->peerAddress(), connection.mPeerUdpPort);
}

// Sends the bytes as they are, with no framing, which is what lets eGarbled send a broken frame.
// An unknown index is ignored.
void cFakeUnit::SendRaw(const QByteArray& bytes, int index)
{
    if (index < 0 || index >= NumberOfConnections())
        return;
    QTcpSocket* socket = mConnections[index]->mSocket;
    socket->write(bytes);
    // Hands the bytes to the system now, without waiting for the event loop.
    socket->flush();
}

// Sends the frame and leaves the socket open; ending the connection takes a separate Close.
void cFakeUnit::SendBye(int index)
{
    SendRaw(QByteArray(reinterpret_cast<const char*>(KVNetTransport::cByeFrame), sizeof(KVNetTransport::cByeFrame)),
            index);
}

// The entry stays in mConnections, so the index remains usable and IsOpen reports false.
void cFakeUnit::Close(int index)
{
    if (index >= 0 && index < NumberOfConnections())
        mConnections[index]->mSocket->close();
}

bool cFakeUnit::IsOpen(int index) const
{
    if (index < 0 || index >= NumberOfConnections())
        return false;
    const QTcpSocket* socket = mConnections[index]->mSocket;
    return socket->state() == QAbstractSocket::ConnectedState;
}

std::vector<cKVNetMessage> cFakeUnit::ReceivedWith(UWORD method) const
{
    std::vector<cKVNetMessage> result;
    for (const cKVNetMessage& message : mReceived)
        if (message.mMethod == method)
            result.push_back(message);
    return result;
}

// 0 means either an unknown index or a peer that has not yet told its port.
quint16 cFakeUnit::PeerUDPPort(int index) const
{
    return index >= 0 && index < NumberOfConnections() ? mConnections[index]->mPeerUdpPort : 0;
}
