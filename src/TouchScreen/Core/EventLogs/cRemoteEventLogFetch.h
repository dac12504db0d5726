#pragma once

// Fetches a Tarvex's packed logs over HTTP ("/DedodUriEventLogs.tar") into a
// staging file. The fetch follows no redirect (only an answer 200 counts),
// stops at a byte limit, and fails when it has not finished within its
// time-out; the host is the caller's (the connected Tarvex's discovery
// object's host name). GUI thread.

#include <QObject>
#include <QString>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

class cRemoteEventLogFetch : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 cDefaultPort = 80;
    static constexpr qint64 cDefaultMaxBytes = 64LL * 1024 * 1024;
    static constexpr int cDefaultTimeoutMs = 60000;
    static constexpr char cPath[] = "/DedodUriEventLogs.tar";

    struct sLimits
    {
        quint16 mPort = cDefaultPort;
        qint64 mMaxBytes = cDefaultMaxBytes;
        int mTimeoutMs = cDefaultTimeoutMs;
    };

    explicit cRemoteEventLogFetch(QObject* parent = nullptr);
    ~cRemoteEventLogFetch() override;

    void SetLimits(const sLimits& limits) { mLimits = limits; }
    const sLimits& Limits() const { return mLimits; }

    // Starts a fetch from host into stagingFile; false (traced, no signal)
    // when the host is no plain host name or a fetch is running. Otherwise
    // Finished follows once.
    bool Start(const QString& host, const QString& stagingFile);
    bool IsRunning() const { return mReply != nullptr; }

    // A host name or dotted address of letters, digits, dots and hyphens.
    static bool IsPlainHostName(const QString& host);

signals:
    // success: the whole body is in the staging file.
    void Finished(bool success);

private slots:
    void BytesArrived();
    void HeadersArrived();
    void ReplyFinished();
    void TimedOut();

private:
    // Ends the running fetch as failed with the reason traced.
    void Abort(const char* reason);

    sLimits mLimits;
    QNetworkAccessManager* mManager;
    QNetworkReply* mReply = nullptr;
    QFile* mFile = nullptr;
    QTimer* mTimer;
    qint64 mReceived = 0;
    const char* mAbortReason = nullptr;
};
