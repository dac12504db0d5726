#pragma once

// Attaches one on-screen control at a time to the surface's hardware rotary
// by linking the control's network object to the rotary's network object,
// known only by the name a derived class gives; tells the control through
// its ConnectedToExternalControl and DisconnectedFromExternalControl slots.
//
// GUI thread: requests from other threads arrive as queued calls.

#include "QtGUIComponents/Widgets/Bases/cExternalControllerManagerInterface.h"

#include <string>

class cExternalControllerManagerBase : public cExternalControllerManagerInterface
{
    Q_OBJECT

public:
    // The delta control type under the name the drivers use.
    static constexpr eControlType DELTA_CONTROL = INCREMENTAL_CONTROL;

    cExternalControllerManagerBase();
    ~cExternalControllerManagerBase() override;

    virtual const char* GetExternalControlNetObjectName() = 0;

    void DisconnectThisWidget(QObject* widget);
    void DisconnectCurrentWidget();
    // Forgets the attached widget without unlinking: its network object goes.
    void WidgetDriverDeleted(QWidget* widget) override;
    void SetNULL();

    QObject* GetAttachedWidget() const { return mAttachedWidget; }
    // Empty when nothing is attached.
    const std::string& GetAttachedName() const { return mAttachedName; }
    UWORD GetValueParameter() const { return mValueParameter; }
    UWORD GetRangeParameter() const { return mRangeParameter; }
    UWORD GetDestinationMethod() const { return mDestinationMethod; }

public slots:
    void ConnectWidget(QObject* Object, const char* ObjectName, UWORD ValueParameter, UWORD RangeParameter,
                       cExternalControllerManagerInterface::eControlType ControlType) override;
    void DisconnectWidget(QObject* Object) override;

private slots:
    void WidgetDeleted(QObject* Widget);

private:
    void ReleaseAttachedWidget();

    QObject* mAttachedWidget = nullptr;
    // A copy: a QML back end frees its driver's name while attached.
    std::string mAttachedName;
    UWORD mValueParameter = 0;
    UWORD mRangeParameter = 0;
    UWORD mDestinationMethod = 0;
};
