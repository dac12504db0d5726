#pragma once

// The surface lock on the touch screen: while the surface's identification
// object reports the surface locked, the Surface Lock screen covers the
// window full screen and selections are only recorded; at unlock the cover
// goes and the window catches up with the channel selected meanwhile.
//
// The window makes one and keeps it as its child. GUI thread only: the lock
// state arrives queued from the message pump.

#include "ZEMQtGUIComponents/Forms/FormServices.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <string>

class cQtSignalSlotSwitchDriver;
class cUserInterfaceDialog;
class cVirtualSoundCheckNotification;

class cSurfaceLockFollower : public QObject
{
    Q_OBJECT
public:
    // "Processing" for a Processing window, "Other" for the rest.
    static QString SwitchName(eTouchScreenType type);

    // banner: the virtual-soundcheck banner, borrowed; null: none.
    cSurfaceLockFollower(cUserInterfaceDialog& dialog, cVirtualSoundCheckNotification* banner = nullptr);
    ~cSurfaceLockFollower() override;

    // (Re)makes the lock's name switch and links it from the surface's
    // identification object; at every completed enquiry.
    void LinkSurfaceLock(const std::string& surfacePrefix);
    cQtSignalSlotSwitchDriver* GetSwitch() const { return mSwitch.get(); }

public slots:
    void SurfaceLockChanged(bool Locked);

private:
    cUserInterfaceDialog& mDialog;
    QPointer<cVirtualSoundCheckNotification> mBanner;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mSwitch;
};
