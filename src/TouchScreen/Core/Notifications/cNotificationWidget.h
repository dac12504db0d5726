#pragma once

// The small notification icon near the top right of the touch-screen window:
// the information icon while an event-log notification waits, the warning
// icon while an error waits (whether or not a notification waits too),
// nothing at all (and no presses taken) while neither does. A press on it
// takes the window to its home screen; the flags are cleared by the home
// screen, not here.
//
// Not a widget itself: it owns a transparent base widget on the window's
// global layer, from construction until it is destroyed. GUI thread only;
// the flags' change signal may come from any thread (it arrives queued).

#include <QObject>
#include <QPointer>
#include <QSize>

class cColouredWidget;
class cImageWidget;
class cLayeredWidgetLayout;
class cNotificationWidgetState;
class cUserInterfaceDialog;

class cNotificationWidget : public QObject
{
    Q_OBJECT

public:
    // The icons' place on the window in design units, and their layer.
    static constexpr int cDesignX = 870;
    static constexpr int cDesignY = 6;
    static constexpr int cDesignSide = 30;
    static constexpr int cLayer = 4;

    // layout: the window's global layer; state: the flags shown (none:
    // nothing is ever shown). The window is the parent.
    cNotificationWidget(cLayeredWidgetLayout* layout, cUserInterfaceDialog* dialog, cNotificationWidgetState* state);
    ~cNotificationWidget() override;

    // Null once the window's layer took it down with the window.
    cColouredWidget* GetBaseWidget() const { return mBaseWidget; }
    cImageWidget* GetNotificationImage() const { return mNotificationImage; }
    cImageWidget* GetWarningImage() const { return mWarningImage; }
    // The icons' side in pixels at the present scaling factor.
    static QSize IconSize();

public slots:
    void SetIconsVisible();
    void NotificationButtonPressed();

private:
    cImageWidget* MakeIcon(const char* name, const char* style);

    // The layout and the window's children may go before this object when
    // the window itself is destroyed.
    QPointer<cColouredWidget> mBaseWidget;
    cImageWidget* mNotificationImage = nullptr;
    cImageWidget* mWarningImage = nullptr;
    QPointer<cLayeredWidgetLayout> mLayeredLayout;
    QPointer<cUserInterfaceDialog> mDialog;
    QPointer<cNotificationWidgetState> mState;
};
