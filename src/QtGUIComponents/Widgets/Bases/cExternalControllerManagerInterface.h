#pragma once

// What the controls ask of the external controller manager: attach one
// control at a time to the hardware controller and release it again. The
// manager itself lives with the widget drivers; the controls and their
// interpreters see only this.

#include "KVNet/Core/KVTypes.h"

#include <QWidget>

class cExternalControllerManagerInterface : public QWidget
{
    Q_OBJECT

public:
    enum eControlType
    {
        ABSOLUTE_CONTROL = 0,
        INCREMENTAL_CONTROL = 1
    };
    Q_ENUM(eControlType)

    explicit cExternalControllerManagerInterface(QWidget* parent = nullptr)
        : QWidget(parent)
    {
    }
    ~cExternalControllerManagerInterface() override = default;

    // Forgets the attached widget without any signal when it is this one.
    virtual void WidgetDriverDeleted(QWidget* widget) = 0;

signals:
    void ConnectedToExternalControlSignal();
    void DisconnectedFromExternalControlSignal();

public slots:
    virtual void ConnectWidget(QObject* object, const char* objectName, UWORD valueParameter, UWORD rangeParameter,
                               cExternalControllerManagerInterface::eControlType controlType) = 0;
    // Also called by name ("DisconnectWidget", one QObject* argument).
    virtual void DisconnectWidget(QObject* object) = 0;
};
