#pragma once

// The way for any part of the user interface, from any thread, to ask for a
// notification popup: a timed popup or a standing message of one of four
// priorities. Signals only; each touch-screen dialog's popup manager listens
// and acts in the GUI thread.

#include "ZEMQtGUIComponents/Popups/cNotificationPopupWidget.h"

#include <QMetaType>
#include <QObject>
#include <QString>

class cNotificationPopupProxy : public QObject
{
    Q_OBJECT

public:
    // Low and high have a slot of their own; cached and momentary share the
    // middle one. Only the cached priority remembers its message.
    enum ePopupPriority : qint32
    {
        POPUP_PRIORITY_LOW = 0,
        POPUP_PRIORITY_CACHED = 1,
        POPUP_PRIORITY_HIGH = 2,
        POPUP_PRIORITY_MOMENTARY = 3
    };

    explicit cNotificationPopupProxy(QObject* parent = nullptr);

signals:
    // SingleInstancePopupID above 0: shown only when no popup of that id is
    // still on screen.
    void NewTimedPopup(QString Text, int TimeMsec = 2000, int SingleInstancePopupID = 0);
    void ShowMessageSignal(QString Message, cNotificationPopupProxy::ePopupPriority PopupPriority,
                           sNotificationLookAndFeel LookAndFeel = sNotificationLookAndFeel());
    void HideMessageSignal(cNotificationPopupProxy::ePopupPriority PopupPriority, bool ClearCache = false);
};

Q_DECLARE_METATYPE(cNotificationPopupProxy::ePopupPriority)
