#pragma once

// The QML-facing choice of the folder that stands for the USB drive on a
// desktop: kept in the settings (every read goes to them) and handed to the
// application's USB hot-plug file manager, whose presence reports refresh
// both properties. A selector made in code is given its manager; one made
// by QML follows the manager its builder attached to the page's context
// (Attach), from the time the page has made it. GUI thread only.

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QUrl>

QT_BEGIN_NAMESPACE
class QFileDialog;
QT_END_NAMESPACE

class cUSBHotPlugFileManager;

class cUSBDriveSelector : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QUrl currentDrive READ currentDrive NOTIFY currentDriveChanged)
    Q_PROPERTY(QString currentDrivePath READ currentDrivePath NOTIFY currentDriveChanged)

public:
    static constexpr const char* cUnpluggedSuffix = " (Unplugged)";

    // The manager the selectors a page makes follow: attached by the page's
    // builder to the page's QML context (null detaches it). The manager
    // outlives the page.
    static void Attach(QObject* context, cUSBHotPlugFileManager* manager);

    static constexpr const char* cChooserTitle = "Select your USB drive or directory";

    // Made by QML: the manager attached to the context it is made in.
    explicit cUSBDriveSelector(QObject* parent = nullptr);
    // Made in code: the manager given (null: none).
    explicit cUSBDriveSelector(cUSBHotPlugFileManager* manager, QObject* parent = nullptr);
    // Closes a folder chooser still open.
    ~cUSBDriveSelector() override;

    // The stored folder, or the home folder when none is stored.
    QUrl currentDrive() const;
    // The stored folder's path; " (Unplugged)" follows it when nothing is there.
    QString currentDrivePath() const;

    // Stores a local folder and hands it to the hot-plug file manager at once.
    Q_INVOKABLE void setUSBLocation(const QUrl& URI);
    // Opens the folder chooser at the current drive (folders only), modal to
    // the active window; the folder the user accepts goes to setUSBLocation.
    // The chooser is Qt's file dialog, the same on every platform the program
    // shows on; while one is open, asking again brings it to the front.
    Q_INVOKABLE void chooseUSBLocation();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void currentDriveChanged();

private:
    void Follow(cUSBHotPlugFileManager* manager);

    // The stored folder; an empty URL when none (or no local folder) is stored.
    static QUrl StoredDrive();

    QPointer<QFileDialog> mChooser;
    QPointer<cUSBHotPlugFileManager> mManager;
};
