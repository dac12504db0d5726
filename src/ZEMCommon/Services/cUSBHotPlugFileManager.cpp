/*
 * Polls for a marker path and turns each change into a Qt signal and a message to subscribers.
 * SetUSBFileLocations starts or stops the polling, and PollMarker compares what it finds with the
 * last known state, so Notify runs on a change or when watching is stopped.
 */
#include "ZEMCommon/Services/cUSBHotPlugFileManager.h"

#include "Common/Qt/SettingsKeys.h"
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"

#include <QSettings>
#include <QThread>
#include <QTimerEvent>
#include <QUrl>

cUSBHotPlugFileManager::cUSBHotPlugFileManager(QObject* parent)
    : QObject(parent)
    , cNetObject(cObjectName, 1, false, false)
{
    const QUrl url = QSettings().value(QLatin1String(gSettingsKeyUSBDrive)).toUrl();
    // A saved local path serves as both marker and folder: the drive counts as present while its
    // folder exists.
    if (url.isValid() && url.isLocalFile())
        SetUSBFileLocations(url.toLocalFile(), url.toLocalFile());
    else
        SetUSBFileLocations(cFileLocations::USBHotplugFilePath(), cFileLocations::USBDriveDirectory());
}

cUSBHotPlugFileManager::~cUSBHotPlugFileManager()
{
    Unregister();
    if (mPollTimerId)
        killTimer(mPollTimerId);
}

void cUSBHotPlugFileManager::SetUSBFileLocations(const QString& marker, const QString& folder)
{
    Q_ASSERT(QThread::currentThread() == thread());
    if (!marker.isEmpty() && !folder.isEmpty())
    {
        mUSBFolder = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
        mMarkerFile.setFileName(marker);
        mPresent = false;
        // The first poll reports a drive that is there.
        if (!mPollTimerId)
            mPollTimerId = startTimer(cPollIntervalMs);
        return;
    }
    // A null folder, not just an empty one, marks the stopped state that PollMarker tests. The old
    // marker name stays in mMarkerFile.
    mUSBFolder = QString();
    if (mPollTimerId)
    {
        killTimer(mPollTimerId);
        mPollTimerId = 0;
    }
    mPresent = false;
    // Sent even if the drive was already reported absent.
    Notify();
}

void cUSBHotPlugFileManager::DisconnectUSB()
{
    SetUSBFileLocations(QString(), QString());
}

void cUSBHotPlugFileManager::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == mPollTimerId)
        PollMarker();
    else
        QObject::timerEvent(event);
}

void cUSBHotPlugFileManager::PollMarker()
{
    Q_ASSERT(QThread::currentThread() == thread());
    if (mMarkerFile.fileName().isEmpty() || mUSBFolder.isNull())
        return;
    const bool exists = mMarkerFile.exists();
    if (exists == mPresent.load())
        return;
    mPresent = exists;
    Notify();
}

void cUSBHotPlugFileManager::Notify()
{
    const bool present = mPresent.load();
    // Emitted before the dispatch lock is taken, so directly connected slots do not run under it.
    emit USBHotplugChanged(present);

    cSyscallPollLocker dispatch;
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = cPresentMethod;
    mOutMessage.SetLength(1);
    mOutMessage.SetDataBufferUBYTE(0, present ? 1 : 0);
    InformOtherObjects(mOutMessage);
}

void cUSBHotPlugFileManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    if (sourceMethod != cPresentMethod)
    {
        KV_ERR("Method undefined at this level");
        return;
    }
    // Polling speaks up only on changes, so a new subscriber is given the present state here.
    SendUBYTE(connectionId, handle, destinationMethod, mPresent.load() ? 1 : 0);
}
