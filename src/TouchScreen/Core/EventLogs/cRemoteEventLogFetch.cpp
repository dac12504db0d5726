/*
 * Streams one HTTP answer at a time into a file, with mReply doubling as the running flag and
 * mAbortReason marking a fetch that has already failed. Start opens the file and sends the
 * request, then the reply's signals drive the header check, the writing and the end. The size
 * limit, a failed write and the timer all go through Abort, so a started fetch closes its file,
 * clears its state and reports in ReplyFinished alone, unless the object is destroyed first.
 */
#include "TouchScreen/Core/EventLogs/cRemoteEventLogFetch.h"

#include "KVNet/Core/cTrace.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

cRemoteEventLogFetch::cRemoteEventLogFetch(QObject* parent)
    : QObject(parent)
    , mManager(new QNetworkAccessManager(this))
    , mTimer(new QTimer(this))
{
    // A unit on the system's own network is reached directly.
    mManager->setProxy(QNetworkProxy::NoProxy);
    mTimer->setSingleShot(true);
    connect(mTimer, &QTimer::timeout, this, &cRemoteEventLogFetch::TimedOut);
}

cRemoteEventLogFetch::~cRemoteEventLogFetch()
{
    if (mReply)
    {
        // Disconnected first because abort() emits finished() synchronously, which would run
        // ReplyFinished and emit Finished from an object being destroyed.
        mReply->disconnect(this);
        mReply->abort();
        mReply->deleteLater();
    }
    delete mFile;
}

bool cRemoteEventLogFetch::IsPlainHostName(const QString& host)
{
    if (host.isEmpty() || host.size() > 253)
        return false;
    for (const QChar c : host)
    {
        // Comparing code units admits ASCII only, so "unit-2.local" passes while "unit:81", "a/b"
        // and accented letters fail; a host cannot bring its own port or path.
        const ushort u = c.unicode();
        const bool allowed =
            (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '.' || u == '-';
        if (!allowed)
            return false;
    }
    return true;
}

bool cRemoteEventLogFetch::Start(const QString& host, const QString& stagingFile)
{
    if (mReply)
    {
        KV_ERR("Remote logs are already being retrieved");
        return false;
    }
    if (!IsPlainHostName(host))
    {
        KV_ERR("Failed to retrieve remote logs: no host name \"%s\"", qPrintable(host));
        return false;
    }
    mFile = new QFile(stagingFile);
    // Truncate drops the file's earlier content at once, even if the fetch fails later.
    if (!mFile->open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        KV_ERR("Failed to open file to write retrieved logs");
        delete mFile;
        mFile = nullptr;
        return false;
    }
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(host);
    url.setPort(mLimits.mPort);
    url.setPath(QString::fromLatin1(cPath));
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    mReceived = 0;
    // A reason left from an earlier failed fetch would make the slots ignore this one.
    mAbortReason = nullptr;
    mReply = mManager->get(request);
    connect(mReply, &QNetworkReply::metaDataChanged, this, &cRemoteEventLogFetch::HeadersArrived);
    connect(mReply, &QNetworkReply::readyRead, this, &cRemoteEventLogFetch::BytesArrived);
    connect(mReply, &QNetworkReply::finished, this, &cRemoteEventLogFetch::ReplyFinished);
    // Started once and not renewed by arriving data, so it bounds the whole fetch.
    mTimer->start(mLimits.mTimeoutMs);
    return true;
}

void cRemoteEventLogFetch::HeadersArrived()
{
    if (!mReply || mAbortReason)
        return;
    // The header may be absent; the running count in BytesArrived then enforces the limit.
    const QVariant length = mReply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > mLimits.mMaxBytes)
        Abort("the logs are larger than allowed");
}

void cRemoteEventLogFetch::BytesArrived()
{
    if (!mReply || mAbortReason)
        return;
    const QByteArray bytes = mReply->readAll();
    mReceived += bytes.size();
    // Checked before writing: with a limit of 100, chunks of 60 and 50 stop at 110 with 60 bytes
    // written. Exactly 100 passes.
    if (mReceived > mLimits.mMaxBytes)
    {
        Abort("the logs are larger than allowed");
        return;
    }
    if (mFile->write(bytes) != bytes.size())
        Abort("the retrieved logs could not be written");
}

void cRemoteEventLogFetch::TimedOut()
{
    if (mReply && !mAbortReason)
        Abort("timed out");
}

void cRemoteEventLogFetch::Abort(const char* reason)
{
    // Set before abort(), because ReplyFinished runs inside that call and reads it. On return
    // mReply and mFile may be null, so callers must not use them.
    mAbortReason = reason;
    // finished() follows at once and ends the fetch.
    mReply->abort();
}

void cRemoteEventLogFetch::ReplyFinished()
{
    QNetworkReply* reply = mReply;
    if (!reply)
        return;
    // Drains what is still buffered; this may itself set mAbortReason, so the reason is tested
    // afterwards.
    if (!mAbortReason && reply->error() == QNetworkReply::NoError)
        BytesArrived();
    mTimer->stop();
    bool success = false;
    // An unfollowed redirect such as 302 is no network error, so only the status reveals it; a
    // missing status reads as 0.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (mAbortReason)
        KV_ERR("Failed to retrieve remote logs: %s", mAbortReason);
    else if (reply->error() != QNetworkReply::NoError)
        KV_ERR("Failed to retrieve remote logs: %s", qPrintable(reply->errorString()));
    else if (status != 200)
        KV_ERR("Failed to retrieve remote logs: answer %d", status);
    else if (!mFile->flush())
        KV_ERR("Failed to write retrieved logs");
    else
        success = true;
    mFile->close();
    delete mFile;
    mFile = nullptr;
    // Cleared before Finished is emitted, so a receiver may call Start again from its slot.
    mReply = nullptr;
    reply->disconnect(this);
    // Deferred because this slot runs inside the reply's own signal.
    reply->deleteLater();
    emit Finished(success);
}
