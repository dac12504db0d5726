/*
 * Keeps the chosen folder in the settings and reads it from there for both properties, so several
 * selectors agree without sharing state. A new folder, whether from QML or from the chooser,
 * passes through setUSBLocation, which checks it, stores it, hands it to the manager and then
 * signals the change. The manager reaches a selector either through the constructor or through a
 * property on a QML context, and its hot-plug signal is passed on as the selector's own.
 */
#include "ZEMEditor/OfflineSystem/cUSBDriveSelector.h"

#include "Common/Qt/SettingsKeys.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Services/cUSBHotPlugFileManager.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QThread>

namespace USBDriveSelector
{
// The dynamic property of a QML context that holds its pages' manager.
constexpr char cManagerProperty[] = "_vantorUSBHotPlugFileManager";
} // namespace USBDriveSelector

// Setting an invalid QVariant removes a dynamic property, so after a detach componentComplete
// finds nothing here and goes on to the parent context. The context holds a plain pointer, so the
// manager must stay alive while attached.
void cUSBDriveSelector::Attach(QObject* context, cUSBHotPlugFileManager* manager)
{
    if (context)
        context->setProperty(USBDriveSelector::cManagerProperty,
                             manager ? QVariant::fromValue<QObject*>(manager) : QVariant());
}

cUSBDriveSelector::cUSBDriveSelector(QObject* parent)
    : QObject(parent)
{
}

cUSBDriveSelector::cUSBDriveSelector(cUSBHotPlugFileManager* manager, QObject* parent)
    : QObject(parent)
{
    Follow(manager);
}

void cUSBDriveSelector::componentComplete()
{
    // A selector that already has a manager keeps it; following again would add a second
    // connection, as Follow drops none.
    if (mManager)
        return;
    // Walks outwards, so the nearest context with a manager wins. An object not made by QML has no
    // context, and the loop does not run.
    for (const QQmlContext* context = qmlContext(this); context; context = context->parentContext())
    {
        const QVariant attached = context->property(USBDriveSelector::cManagerProperty);
        if (attached.isValid())
        {
            Follow(qobject_cast<cUSBHotPlugFileManager*>(attached.value<QObject*>()));
            return;
        }
    }
}

void cUSBDriveSelector::Follow(cUSBHotPlugFileManager* manager)
{
    mManager = manager;
    if (manager)
        connect(manager, &cUSBHotPlugFileManager::USBHotplugChanged, this, &cUSBDriveSelector::currentDriveChanged);
}

cUSBDriveSelector::~cUSBDriveSelector()
{
    // The chooser's parent is the active window and not this selector, so it would otherwise stay
    // open. If it has already closed, the QPointer is null and the delete does nothing.
    delete mChooser.data();
}

QUrl cUSBDriveSelector::StoredDrive()
{
    const QVariant stored = QSettings().value(QLatin1String(gSettingsKeyUSBDrive));
    if (!stored.isValid())
        return QUrl();
    const QUrl url = stored.toUrl();
    // The value must be a file URL: a bare path such as /media/stick has no scheme and is refused.
    if (url.isValid() && url.isLocalFile() && !url.toLocalFile().isEmpty())
        return url;
    KV_ERR("The setting %s holds '%s', which is no local folder; no USB drive is chosen", gSettingsKeyUSBDrive,
           qPrintable(stored.toString()));
    return QUrl();
}

QUrl cUSBDriveSelector::currentDrive() const
{
    const QUrl stored = StoredDrive();
    return stored.isEmpty() ? QUrl::fromLocalFile(QDir::homePath()) : stored;
}

QString cUSBDriveSelector::currentDrivePath() const
{
    // Uses the stored folder and not currentDrive, whose fallback to the home folder would make a
    // drive that was never chosen look present.
    const QUrl stored = StoredDrive();
    const QString path = stored.isEmpty() ? QString() : stored.toLocalFile();
    if (!path.isEmpty() && QFileInfo::exists(path))
        return path;
    return path + QLatin1String(cUnpluggedSuffix);
}

void cUSBDriveSelector::setUSBLocation(const QUrl& URI)
{
    Q_ASSERT(QThread::currentThread() == thread());
    // Only a folder on this computer can stand for the drive.
    if (!URI.isValid() || !URI.isLocalFile() || URI.toLocalFile().isEmpty())
    {
        KV_ERR("'%s' is no local folder; the USB drive is left as it was", qPrintable(URI.toString()));
        return;
    }
    QSettings().setValue(QLatin1String(gSettingsKeyUSBDrive), URI);
    const QString path = URI.toLocalFile();
    if (cUSBHotPlugFileManager* manager = mManager.data())
        manager->SetUSBFileLocations(path, path);
    else
        KV_ERR("No USB hot-plug file manager runs; the drive is watched from the next start");
    // Sent after the folder is stored, because bindings read the setting again as soon as they are
    // notified.
    emit currentDriveChanged();
}

void cUSBDriveSelector::chooseUSBLocation()
{
    Q_ASSERT(QThread::currentThread() == thread());
    if (mChooser)
    {
        mChooser->raise();
        mChooser->activateWindow();
        return;
    }
    mChooser = new QFileDialog(QApplication::activeWindow(), tr(cChooserTitle));
    // Closing deletes the dialog and so clears the QPointer, which lets the next call open a new
    // one.
    mChooser->setAttribute(Qt::WA_DeleteOnClose);
    mChooser->setFileMode(QFileDialog::Directory);
    mChooser->setOption(QFileDialog::ShowDirsOnly);
    mChooser->setAcceptMode(QFileDialog::AcceptOpen);
    mChooser->setDirectoryUrl(currentDrive());
    // Emitted by the dialog Qt draws and by a desktop's own alike, for a folder
    // on this computer (the only kind that can stand for the drive).
    connect(mChooser.data(), &QFileDialog::fileSelected, this,
            [this](const QString& folder) { setUSBLocation(QUrl::fromLocalFile(folder)); });
    // Returns at once; the choice arrives later through the connection above, and cancelling
    // leaves the stored folder unchanged.
    mChooser->open();
}
