#pragma once

// The QML-facing choice of the folder that stands for the USB drive on a
// desktop: kept in the settings (every read goes to them) and handed to the
// application's USB hot-plug file manager, whose presence reports refresh
// both properties. GUI thread only.

#include <QObject>
#include <QString>
#include <QUrl>

class cUSBHotPlugFileManager;

class cUSBDriveSelector : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl currentDrive READ currentDrive NOTIFY currentDriveChanged)
    Q_PROPERTY(QString currentDrivePath READ currentDrivePath NOTIFY currentDriveChanged)

public:
    static constexpr const char* cUnpluggedSuffix = " (Unplugged)";

    // The application publishes (or, with null, withdraws) its hot-plug file
    // manager; selectors made while one is published follow it.
    static void SetUSBHotPlugFileManager(cUSBHotPlugFileManager* manager);

    explicit cUSBDriveSelector(QObject* parent = nullptr);

    // The stored folder, or the home folder when none is stored.
    QUrl currentDrive() const;
    // The stored folder's path; " (Unplugged)" follows it when nothing is there.
    QString currentDrivePath() const;

    // Stores a local folder and hands it to the hot-plug file manager at once.
    Q_INVOKABLE void setUSBLocation(const QUrl& URI);

signals:
    void currentDriveChanged();

private:
    // The stored folder; an empty URL when none (or no local folder) is stored.
    static QUrl StoredDrive();
};
