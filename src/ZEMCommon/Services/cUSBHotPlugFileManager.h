#pragma once

// Tells its subscribers and its Qt listeners whether the chosen USB drive is
// present. The desktop has no drive events of its own, so the watcher polls
// once a second whether a marker path exists.
//
// Threads: construction, SetUSBFileLocations and the poll run on the GUI
// thread; they take the dispatch lock only around informing subscribers.
// UpdateNewObject runs on the message pump.

#include "KVNet/Core/cNetObject.h"

#include <QFile>
#include <QObject>
#include <QString>

#include <atomic>

QT_BEGIN_NAMESPACE
class QTimerEvent;
QT_END_NAMESPACE

class cUSBHotPlugFileManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr const char* cObjectName = "USB Hotplug File Manager";
    static constexpr UWORD cPresentMethod = PARAMETER_BASE;
    static constexpr int cPollIntervalMs = 1000;

    explicit cUSBHotPlugFileManager(QObject* parent = nullptr);
    ~cUSBHotPlugFileManager() override;

    // Watches marker; folder is where the drive's files live. Two empty texts
    // stop watching and report the drive absent.
    void SetUSBFileLocations(const QString& marker, const QString& folder);
    void DisconnectUSB();

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // One poll, as the timer makes it.
    void PollMarker();

    bool IsUSBPresent() const { return mPresent.load(); }
    // The drive's folder, ending with the separator; null when none.
    QString GetUSBFolder() const { return mUSBFolder; }
    QString GetMarkerPath() const { return mMarkerFile.fileName(); }
    bool IsPolling() const { return mPollTimerId != 0; }

signals:
    void USBHotplugChanged(bool USBPresent);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void Notify();

    QFile mMarkerFile;
    QString mUSBFolder;
    std::atomic<bool> mPresent{false};
    int mPollTimerId = 0;
};
