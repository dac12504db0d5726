/*
 * Lends one external control to one widget at a time by making and removing parameter links
 * between their network objects. ConnectWidget releases the previous widget, remembers the new one
 * with its link parameters, makes the links and then signals the widget. There are two ways out:
 * DisconnectWidget unlinks and signals, while WidgetDeleted only forgets, for a widget or driver
 * that is going. Both end in SetNULL.
 */
#include "QtGUIComponents/KVNetDrivers/cExternalControllerManagerBase.h"

#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"

#include <QMetaMethod>

namespace ExternalControllerManagerDetail
{
constexpr UBYTE cRemoveLink = 255;
constexpr UBYTE cSyncNow = 255;

// Connects a manager signal to a slot of the widget when the widget has it
// (controls, combo boxes and endless rotaries each declare their own).
void ConnectToSlot(QObject* manager, const char* signal, QObject* widget, const char* slot)
{
    const QMetaObject* from = manager->metaObject();
    const QMetaObject* to = widget->metaObject();
    const int signalIndex = from->indexOfSignal(signal);
    const int slotIndex = to->indexOfSlot(slot);
    // A widget without the slot is skipped without an error. The signatures are compared as text
    // at run time, so a renamed slot still compiles but is no longer called.
    if (signalIndex < 0 || slotIndex < 0)
        return;
    QObject::connect(manager, from->method(signalIndex), widget, to->method(slotIndex));
}
} // namespace ExternalControllerManagerDetail

cExternalControllerManagerBase::cExternalControllerManagerBase()
    : cExternalControllerManagerInterface(nullptr)
{
    // Qt can copy these argument types into a queued call only once they are registered.
    qRegisterMetaType<cExternalControllerManagerInterface::eControlType>(
        "cExternalControllerManagerInterface::eControlType");
    qRegisterMetaType<UWORD>("UWORD");
}

cExternalControllerManagerBase::~cExternalControllerManagerBase() = default;

// Needs the stored names and parameters, since a link is removed by the same values that made it.
// It leaves the fields as they are: the caller clears or overwrites them.
void cExternalControllerManagerBase::ReleaseAttachedWidget()
{
    using namespace ExternalControllerManagerDetail;
    const char* external = GetExternalControlNetObjectName();
    if (mRangeParameter != 0)
        CreateAssignmentsUtility(mAttachedName.c_str(), mRangeParameter, external, M_CONTINUOUS_CONTROLLER_RANGE, false,
                                 cRemoveLink, 0);
    CreateAssignmentsUtility(mAttachedName.c_str(), mValueParameter, external, mDestinationMethod, true, cRemoveLink,
                             0);
    // Emitted before the disconnects below, or the widget would not hear that it has lost the
    // control.
    emit DisconnectedFromExternalControlSignal();
    disconnect(this, nullptr, mAttachedWidget, nullptr);
    disconnect(mAttachedWidget, &QObject::destroyed, this, &cExternalControllerManagerBase::WidgetDeleted);
}

void cExternalControllerManagerBase::ConnectWidget(QObject* Object, const char* ObjectName, UWORD ValueParameter,
                                                   UWORD RangeParameter,
                                                   cExternalControllerManagerInterface::eControlType ControlType)
{
    using namespace ExternalControllerManagerDetail;
    // Checked before the release, so a bad request leaves the present attachment alone.
    if (Object == nullptr || ObjectName == nullptr)
    {
        KV_ERR("Attempt to connect a widget without an object or a name");
        return;
    }
    // Also done when the same widget connects again; its signals would otherwise be connected
    // twice.
    if (mAttachedWidget != nullptr)
        ReleaseAttachedWidget();

    mAttachedWidget = Object;
    mAttachedName = ObjectName;
    mValueParameter = ValueParameter;
    mRangeParameter = RangeParameter;
    // Connected before the signal at the end of this method, which the widget would otherwise
    // miss.
    ConnectToSlot(this, "ConnectedToExternalControlSignal()", Object, "ConnectedToExternalControl()");
    ConnectToSlot(this, "DisconnectedFromExternalControlSignal()", Object, "DisconnectedFromExternalControl()");
    connect(Object, &QObject::destroyed, this, &cExternalControllerManagerBase::WidgetDeleted);

    const char* external = GetExternalControlNetObjectName();
    if (RangeParameter != 0)
        CreateAssignmentsUtility(mAttachedName.c_str(), RangeParameter, external, M_CONTINUOUS_CONTROLLER_RANGE, false,
                                 0, cSyncNow);
    UBYTE sync = 0;
    // An absolute control asks for the present value at once. A delta has no present value to
    // fetch, so sync stays 0.
    switch (ControlType)
    {
    case ABSOLUTE_CONTROL:
        mDestinationMethod = M_CONTINUOUS_CONTROLLER_VALUE;
        sync = cSyncNow;
        break;
    case INCREMENTAL_CONTROL:
        mDestinationMethod = M_CONTINUOUS_CONTROLLER_DELTA;
        break;
    default:
        KV_ERR("Unhandled eControlType");
        mDestinationMethod = 0;
        break;
    }
    CreateAssignmentsUtility(mAttachedName.c_str(), ValueParameter, external, mDestinationMethod, true, 0, sync);
    emit ConnectedToExternalControlSignal();
}

void cExternalControllerManagerBase::DisconnectWidget(QObject* Object)
{
    // Only the attached widget may disconnect, so a late request from an earlier one cannot cut
    // off its successor.
    if (Object == nullptr || Object != mAttachedWidget)
    {
        KV_ERR("Attempt to disconnect widget which is not currently connected");
        return;
    }
    ReleaseAttachedWidget();
    SetNULL();
}

void cExternalControllerManagerBase::DisconnectThisWidget(QObject* widget)
{
    // Unlike DisconnectWidget, logs no error for a widget that is not attached.
    if (widget != nullptr && widget == mAttachedWidget)
        DisconnectWidget(widget);
}

void cExternalControllerManagerBase::DisconnectCurrentWidget()
{
    if (mAttachedWidget != nullptr)
        DisconnectWidget(mAttachedWidget);
}

void cExternalControllerManagerBase::WidgetDriverDeleted(QWidget* widget)
{
    WidgetDeleted(widget);
}

void cExternalControllerManagerBase::WidgetDeleted(QObject* Widget)
{
    // The pointer is only compared here, as the widget may be half destroyed. When its driver and
    // then the widget itself report the deletion, the second report finds nothing attached and
    // returns.
    if (Widget == nullptr || Widget != mAttachedWidget)
        return;
    // Its network object is going: nothing to unlink, nobody to tell.
    disconnect(this, nullptr, mAttachedWidget, nullptr);
    // The widget may outlive its driver and be attached again, which would add a second
    // connection.
    disconnect(mAttachedWidget, &QObject::destroyed, this, &cExternalControllerManagerBase::WidgetDeleted);
    SetNULL();
}

void cExternalControllerManagerBase::SetNULL()
{
    // Clears the record only; links still in place can no longer be removed from here afterwards.
    mAttachedWidget = nullptr;
    mAttachedName.clear();
    mValueParameter = 0;
    mRangeParameter = 0;
    mDestinationMethod = 0;
}
