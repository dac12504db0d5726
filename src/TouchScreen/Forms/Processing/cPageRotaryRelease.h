#pragma once

// Keeps the touch screen's rotary off the controls of a page that its
// permission overlay covers: whenever the overlay may have started to block
// (a channel change, which the page reports through Update, a permission
// change or another user logging in), a rotary attached to a control inside
// the page is let go. Every processing page with a permission overlay keeps
// one. GUI thread only.

#include <QObject>
#include <QPointer>

class cExternalControllerManagerBase;
class cPermissionBlockingWidget;
class QWidget;

class cPageRotaryRelease : public QObject
{
    Q_OBJECT

public:
    // Follows the permissions of the page's services; page, overlay and
    // manager may each be absent (then nothing is ever released).
    cPageRotaryRelease(QWidget* page, cPermissionBlockingWidget* overlay, cExternalControllerManagerBase* manager);

    // Whether the overlay covers the page now: it is enabled and the current
    // user lacks its permission (asked afresh, whatever order the signals
    // came in).
    bool Blocking() const;
    // Lets go of the rotary when the overlay blocks and the rotary drives
    // an object inside the page; true when it did.
    bool Update();

private slots:
    void PermissionChanged();

private:
    bool DrivesInsidePage() const;

    QPointer<QWidget> mPage;
    QPointer<cPermissionBlockingWidget> mOverlay;
    QPointer<cExternalControllerManagerBase> mManager;
};
