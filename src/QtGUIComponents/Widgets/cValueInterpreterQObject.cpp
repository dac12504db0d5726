/*
 * Holds a raw value, an exponent and a format, and broadcasts the value and units texts they give.
 * Requests only emit a signal; queued connections bring it to the matching slot in this object's
 * own thread, so the slots change the state one after another. A slot drops a request that changes
 * nothing and otherwise stores it and broadcasts. The remaining methods link a control to the
 * external controller manager and connect or disconnect it when the control asks.
 */
#include "QtGUIComponents/Widgets/cValueInterpreterQObject.h"

#include "QtGUIComponents/Widgets/cKVCCFormat.h"
#include "QtGUIComponents/Widgets/cUserControl.h"

// The format is kept by pointer, so it must live as long as it is used here. Nothing is broadcast
// yet: listeners hear of the starting value only with a later change.
cKVCCValueInterpreterQObject::cKVCCValueInterpreterQObject(UWORD value, const cKVCCFormat* format, QObject* parent)
    : cValueInterpreterQObject(parent)
    , mValue(value)
    , mRequestedValue(value)
    , mFormat(format)
{
    // A queued connection stores its arguments until delivery, for which Qt must know their types.
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<const cKVCCFormat*>("const cKVCCFormat*");
    connect(this, &cKVCCValueInterpreterQObject::RequestInterpretedValue, this,
            &cKVCCValueInterpreterQObject::InterpretedValueRequested, Qt::QueuedConnection);
    connect(this, &cKVCCValueInterpreterQObject::RequestExponentChange, this,
            &cKVCCValueInterpreterQObject::ExponentChangeRequested, Qt::QueuedConnection);
    connect(this, &cKVCCValueInterpreterQObject::RequestFormatChange, this,
            &cKVCCValueInterpreterQObject::FormatChangeRequested, Qt::QueuedConnection);
}

cKVCCValueInterpreterQObject::~cKVCCValueInterpreterQObject()
{
    // The manager is told while the control's pointer is still at hand; it must therefore outlive
    // this object.
    if (mExternalControllerManager != nullptr)
        mExternalControllerManager->WidgetDriverDeleted(mControl);
}

void cKVCCValueInterpreterQObject::EmitInterpretedValue(UWORD value)
{
    // Compares with the last request, not with the value in force. With 10 in force, requests for
    // 20 and then 10 are both queued and end at 10; compared with the value in force, the second
    // would be dropped and 20 would stay.
    if (mRequestedValue.exchange(value) == value)
        return;
    emit RequestInterpretedValue(value);
}

void cKVCCValueInterpreterQObject::SetExponent(double exponent)
{
    emit RequestExponentChange(exponent);
}

void cKVCCValueInterpreterQObject::SetFormat(const cKVCCFormat* format)
{
    emit RequestFormatChange(format);
}

void cKVCCValueInterpreterQObject::InterpretedValueRequested(UWORD NewValue)
{
    if (NewValue == mValue)
        return;
    mValue = NewValue;
    Broadcast();
}

void cKVCCValueInterpreterQObject::ExponentChangeRequested(double NewExponent)
{
    if (NewExponent == mExponent)
        return;
    mExponent = NewExponent;
    Broadcast();
}

void cKVCCValueInterpreterQObject::FormatChangeRequested(const cKVCCFormat* Format)
{
    // Formats are compared by address, so a format altered in place causes no broadcast.
    if (Format == mFormat)
        return;
    mFormat = Format;
    Broadcast();
}

void cKVCCValueInterpreterQObject::Broadcast()
{
    // Without a format, or with one that does not interpret, no text signal goes out and listeners
    // keep the texts they have.
    if (mFormat != nullptr && mFormat->GetType() != cKVCCFormat::DONT_INTERPRET)
    {
        const cValueUnitStrings texts = mFormat->InterpretValue(mValue, mExponent);
        emit ValueTextChanged(texts.mValue);
        emit UnitsTextChanged(texts.mUnits);
    }
    // Comes last, so directly connected listeners have the new texts by now.
    emit ValueChanged();
}

void cKVCCValueInterpreterQObject::SetExternalControllerParams(
    cUserControl* control, const char* netObjectName, cExternalControllerManagerInterface* manager,
    UWORD valueParameter, UWORD rangeParameter, cExternalControllerManagerInterface::eControlType controlType)
{
    // Stored before the connections below, as the slots read them. The control must not be null,
    // and no controller is connected until it asks.
    mControl = control;
    mNetObjectName = netObjectName;
    mExternalControllerManager = manager;
    mValueParameter = valueParameter;
    mRangeParameter = rangeParameter;
    mControlType = controlType;
    control->SetMouseControlSuspended(gExternalControlSuspendMouseControl);
    connect(control, &cUserControl::ToggleConnection, this, &cKVCCValueInterpreterQObject::ToggleConnection);
    connect(control, &cUserControl::ConnectionRequested, this, &cKVCCValueInterpreterQObject::ConnectionRequested);
    connect(control, &cUserControl::DisconnectionRequested, this,
            &cKVCCValueInterpreterQObject::DisconnectionRequested);
}

void cKVCCValueInterpreterQObject::ToggleConnection()
{
    if (mExternalControllerManager == nullptr || mControl == nullptr)
        return;
    if (mControl->IsControlConnected())
        mExternalControllerManager->DisconnectWidget(mControl);
    else
        mExternalControllerManager->ConnectWidget(mControl, mNetObjectName, mValueParameter, mRangeParameter,
                                                  mControlType);
}

// Unlike the toggle, a repeated request leaves an existing connection alone.
void cKVCCValueInterpreterQObject::ConnectionRequested()
{
    if (mExternalControllerManager != nullptr && mControl != nullptr && !mControl->IsControlConnected())
        mExternalControllerManager->ConnectWidget(mControl, mNetObjectName, mValueParameter, mRangeParameter,
                                                  mControlType);
}

void cKVCCValueInterpreterQObject::DisconnectionRequested()
{
    if (mExternalControllerManager != nullptr && mControl != nullptr && mControl->IsControlConnected())
        mExternalControllerManager->DisconnectWidget(mControl);
}
