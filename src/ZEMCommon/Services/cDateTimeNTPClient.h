#pragma once

// The user interface's view of the engine rack's clock: asks an SNTP server
// on the rack's host for the time every five minutes and keeps the
// difference to the local clock, and sets the rack's clock through its
// "Date Time Manager" when the rack's clock was never set.
//
// Threads: signals, slots, the socket and the timer belong to the thread
// that owns the client (the GUI thread); EntrypointMessage and FoundObject
// run on the message pump; GetDateTime may be asked from any thread.

#include "KVNet/Core/cSeekObject.h"
#include "ZEMCommon/Services/cDateTimeInterface.h"

#include <QHostAddress>
#include <QObject>
#include <QUdpSocket>

#include <atomic>
#include <cstdint>
#include <string>

QT_BEGIN_NAMESPACE
class QTimer;
QT_END_NAMESPACE

class cDateTimeNTPClient : public QObject, public cDateTimeInterface, public cSeekObject
{
    Q_OBJECT
public:
    static constexpr const char* cDateTimeManagerName = "Date Time Manager";
    static constexpr UWORD cSetDateTimeMethod = NON_PARAMETER_BASE;
    static constexpr UWORD cTimeChangedMethod = PARAMETER_BASE;
    static constexpr int cSyncIntervalMs = 300000;
    static constexpr quint16 cSNTPPort = 123;
    static constexpr int cHostPrefixLength = 16;

    cDateTimeNTPClient(const char* name, const char* hostPrefix, bool clockReset);
    ~cDateTimeNTPClient() override;

    void SetHostAddress(const QHostAddress& address);
    QHostAddress GetHostAddress() const { return mServerAddress; }
    // The port requests go to (the SNTP port unless a test moves it).
    void SetServerPort(quint16 port) { mServerPort = port; }

    QDateTime GetDateTime() override;
    void SetDateTime(unsigned int seconds) override;
    void SetLocalClock(long long) {}

    qint64 GetClockOffsetMs() const { return mClockOffsetMs.load(); }
    bool IsDateTimeManagerFound() const { return mDateTimeManagerFound.load(); }
    bool IsSyncTimerActive() const;

    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;
    void EntrypointMessage(cKVNetMessage& message) override;

    void CreateAssignments(const char* source);
    void ConnectSignals();

signals:
    void TimeUpdated();
    void StartSyncTimerSignal();

public slots:
    void NTPReplyRecieved();
    void SyncTimerFired();
    void StartSyncTimer();

protected:
    // The local clock; tests replace it.
    virtual QDateTime CurrentLocalDateTime() const;

private:
    void SendRequest();
    void HandleReply(const QByteArray& data);

    QHostAddress mServerAddress;
    quint16 mServerPort = cSNTPPort;
    QUdpSocket mSocket;
    QTimer* mSyncTimer;
    std::string mDateTimeManagerPath;
    std::atomic<bool> mDateTimeManagerFound{false};
    UWORD mDateTimeManagerConnectionId = KVNet::cNoConnection;
    UWORD mDateTimeManagerHandle = KVNet::cNoHandle;
    // Written by the reply handler, read by GetDateTime on any thread.
    std::atomic<qint64> mClockOffsetMs{0};
    const bool mClockReset;
    bool mFirstReplyPending = true;
    // The transmit stamp of the request whose reply is awaited; 0 when none.
    std::uint64_t mRequestStamp = 0;
};
