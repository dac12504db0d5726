#pragma once

// A fake unit for network tests: a KVNet peer written on plain sockets, so
// that it checks the transport from outside. It answers discovery, listens
// for (or opens) KVNet connections, answers the handshake as told, answers
// registry finds from a table of objects, keeps subscribers of its objects'
// parameters and informs them, and answers scripted requests. It records
// every message, util payload and BYE it receives. It lives on the thread
// that creates it; tests let that thread's event loop run (WaitFor).

#include "KVNet/Core/cKVNetMessage.h"
#include "TestSupport/WaitUntil.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class cFindMe;
class QTcpServer;
class QTcpSocket;
class QUdpSocket;

class cFakeUnit : public QObject
{
    Q_OBJECT
public:
    enum class eHandshake
    {
        eAnswer,       // HELLO-ACK with protocol version 3 (or HELLO when it opened the connection)
        eWrongVersion, // the same with version 2
        eOtherVersion, // a unit of version 2: says HELLO with 2, answers a HELLO of 3 with nothing
        eSilent,       // never says HELLO or HELLO-ACK
        eGarbled,      // answers HELLO with HELLO-ACK of version 3, then sends bytes that are not KVNet
    };

    explicit cFakeUnit(const QString& unitName = QStringLiteral("Fake Unit"), QObject* parent = nullptr);
    ~cFakeUnit() override;

    // Listens for KVNet connections; port 0 takes a free one. Returns the port, 0 on failure.
    quint16 Listen(quint16 port = 0, const QHostAddress& address = QHostAddress(QHostAddress::LocalHost));
    // Answers discovery for a find string on the port.
    bool StartFindMe(const QString& findString, quint16 port,
                     const QHostAddress& address = QHostAddress(QHostAddress::AnyIPv4));
    // Opens a connection to a KVNet server and says HELLO (unless silent). Returns the connection index.
    int ConnectTo(const QHostAddress& address, quint16 port);

    void SetHandshake(eHandshake handshake) { mHandshake = handshake; }
    // Whether it sends a keep-alive on every connection's UDP channel each time KeepAliveNow() is called.
    void SendKeepAlives(bool send) { mSendKeepAlives = send; }
    void KeepAliveNow();

    // An object that registry finds by name answer with this handle; its parameters keep subscribers.
    void AddObject(const QString& name, UWORD handle, UWORD numberOfParameters = 4);
    // Changes a parameter as the unit itself: every subscriber is informed.
    void SetParameter(UWORD handle, UWORD parameter, UWORD value);
    UWORD Parameter(UWORD handle, UWORD parameter) const;
    // A scripted answer: a message to (handle, method) is answered to its sender with replyMethod and payload.
    void AddAnswer(UWORD handle, UWORD method, UWORD replyMethod, const QByteArray& payload);
    // The same with several replies, sent in order (a transfer in parts);
    // with a request given, only a request of that payload is answered so
    // (such answers are looked at before the ones for any payload).
    void AddAnswers(UWORD handle, UWORD method, UWORD replyMethod, const std::vector<QByteArray>& payloads,
                    const QByteArray& request = QByteArray());

    // Sending on connection `index` (the first by default).
    void SendMessage(const cKVNetMessage& message, int index = 0);
    void SendDatagramMessage(const cKVNetMessage& message, int index = 0);
    void SendRaw(const QByteArray& bytes, int index = 0);
    void SendBye(int index = 0);
    void Close(int index = 0);

    int NumberOfConnections() const { return static_cast<int>(mConnections.size()); }
    bool IsOpen(int index = 0) const;
    std::vector<cKVNetMessage> Received() const { return mReceived; }
    // Lets go of the messages received so far (a long flood's answers).
    void ForgetReceived() { std::vector<cKVNetMessage>().swap(mReceived); }
    std::vector<cKVNetMessage> ReceivedWith(UWORD method) const;
    std::vector<QByteArray> UtilPayloads() const { return mUtilPayloads; }
    int ByesReceived() const { return mByesReceived; }
    int KeepAlivesReceived() const { return mKeepAlivesReceived; }
    quint16 PeerUDPPort(int index = 0) const;
    int SubscriberCount(UWORD handle, UWORD parameter) const;
    int FindRequests() const { return mFindRequests; }
    // Whether registry finds are answered (a unit that stops answering, its
    // connection kept alive, answers none).
    void AnswerFinds(bool answer) { mAnswerFinds = answer; }

    // Processes events until the condition holds or the time is up.
    static bool WaitFor(const std::function<bool()>& condition, int timeoutMs = cWaitBoundMs);

private:
    struct sConnection;
    struct sObject
    {
        UWORD mHandle;
        std::vector<UWORD> mValues;
        // Per parameter: (connection index, handle, method) of each subscriber.
        std::vector<std::vector<std::array<UWORD, 3>>> mSubscribers;
    };
    class cCodec;

    void Accept();
    int AddConnection(QTcpSocket* socket);
    void ReadTcp(int index);
    void ReadUdp(int index);
    void MessageArrived(int index, cKVNetMessage& message);
    void UtilArrived(int index, const UBYTE* data, UWORD length);
    void Reply(int index, const cKVNetMessage& request, UWORD method, const QByteArray& payload);
    sObject* Object(UWORD handle);

    QString mUnitName;
    eHandshake mHandshake = eHandshake::eAnswer;
    bool mSendKeepAlives = true;
    QTcpServer* mServer = nullptr;
    cFindMe* mFindMe = nullptr;
    std::vector<std::unique_ptr<sConnection>> mConnections;
    std::map<QString, UWORD> mNames;
    std::map<UWORD, sObject> mObjects;
    struct sAnswer
    {
        UWORD mReplyMethod;
        std::vector<QByteArray> mPayloads;
    };
    // By (handle, method), then by request payload (empty: any).
    std::map<std::pair<UWORD, UWORD>, std::map<QByteArray, sAnswer>> mAnswers;
    std::vector<cKVNetMessage> mReceived;
    std::vector<QByteArray> mUtilPayloads;
    int mByesReceived = 0;
    int mKeepAlivesReceived = 0;
    int mFindRequests = 0;
    bool mAnswerFinds = true;
};
