#pragma once

// The orange banner that is on screen while the mix engine's virtual
// sound-check mode is 2; a press on it opens the virtual sound-check page.
// It follows the mode through a switch driver linked to the engine's
// channel mapper (its mode parameter); the driver hears the mode on the
// message-pump thread and the banner acts on it on the GUI thread.

#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"

#include <QPointer>
#include <QRect>

class cQtSignalSlotSwitchDriver;

class cVirtualSoundCheckNotification : public cColouredWidget
{
    Q_OBJECT

public:
    cVirtualSoundCheckNotification(cLayeredWidgetLayout* Layout, QWidget* Parent);
    ~cVirtualSoundCheckNotification() override;

    // Links the mode driver again, as at construction.
    void CreateAssignments();
    void Show();
    void Hide();
    // While suspended (login screen, surface lock) a banner that should
    // show stays off the layout.
    void Suspend();
    void Resume();
    void SetFullScreenPosition(bool FullScreen);

    bool ShouldShow() const { return mShouldShow; }
    bool IsSuspended() const { return mSuspended; }
    QRect GetNormalGeometry() const { return mNormalGeometry; }
    QRect GetFullScreenGeometry() const { return mFullScreenGeometry; }
    cQtSignalSlotSwitchDriver* GetModeDriver() const { return mModeDriver; }

private slots:
    void ModeChanged();
    void PressedSlot(QPoint);

private:
    void PutOnLayout();
    void TakeOffLayout();

    // Not owned. A parent widget deletes its layout before its children, so
    // the banner may outlive it.
    QPointer<cLayeredWidgetLayout> mLayout;
    cQtSignalSlotSwitchDriver* mModeDriver = nullptr;
    QRect mNormalGeometry;
    QRect mFullScreenGeometry;
    bool mFullScreen = false;
    bool mShouldShow = false;
    bool mSuspended = false;
};
