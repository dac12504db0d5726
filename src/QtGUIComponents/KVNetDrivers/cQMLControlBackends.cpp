/*
 * Passes values, ranges and links between QML and the signal/slot drivers, and asks the external
 * controller manager to attach or detach a control. A write of a value or index goes straight to
 * the driver; the back ends keep no copy of it, so reads ask the driver and change signals are
 * relayed from it. Attachment works in two steps: a request goes to the manager, and mConnected
 * changes only when ConnectedToExternalControl() or DisconnectedFromExternalControl() is called.
 * The continuous back end can lose its driver before it is destroyed itself, hence the null
 * checks.
 */
#include "QtGUIComponents/KVNetDrivers/cQMLControlBackends.h"

#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Core/cTrace.h"
#include "Common/Qt/MethodConnections.h"
#include "QtGUIComponents/KVNetDrivers/cExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"

#include <array>

// ---------------------------------------------------------------- user control

cQMLUserControl::cQMLUserControl(cExternalControllerManagerBase* manager, QObject* parent)
    : QObject(parent)
    , mManager(manager)
{
}

cQMLUserControl::~cQMLUserControl()
{
    // Runs after the derived destructor, so a receiver of AboutToBeDeleted must treat the sender
    // as a bare cQMLUserControl: the back ends here have deleted their drivers by now.
    SignalDeletion();
}

// mConnected decides the direction: while attached, the name and method arguments are not looked
// at; otherwise a null ObjectName makes the call do nothing. The flag is not written here, so a
// second call before ConnectedToExternalControl() has run takes the same branch again.
void cQMLUserControl::RequestToggleExternalControl(const char* ObjectName, UWORD ValueParameter, UWORD RangeParameter,
                                                   cExternalControllerManagerInterface::eControlType ControlType)
{
    if (!mManager)
        return;
    if (mConnected)
        mManager->DisconnectThisWidget(this);
    else if (ObjectName)
        mManager->ConnectWidget(this, ObjectName, ValueParameter, RangeParameter, ControlType);
}

void cQMLUserControl::SetDisplayAsConnected(bool shown)
{
    // Signals real changes only, so the attach slots and the display slots can both call this
    // without repeated notifications.
    if (mDisplayAsConnected == shown)
        return;
    mDisplayAsConnected = shown;
    emit displayAsConnectedChanged(shown);
}

void cQMLUserControl::ConnectedToExternalControl()
{
    if (mConnected)
        return;
    // Set before the signals, so a handler that reads IsConnected() already sees the new state.
    // The highlight signal comes first, and is left out if the highlight was already on.
    mConnected = true;
    SetDisplayAsConnected(true);
    emit ConnectionChanged(true);
}

void cQMLUserControl::DisconnectedFromExternalControl()
{
    // A control that is not attached returns here, so a highlight switched on by itself stays on.
    if (!mConnected)
        return;
    mConnected = false;
    SetDisplayAsConnected(false);
    emit ConnectionChanged(false);
}

void cQMLUserControl::DisplayAsConnectedToExternalControl()
{
    // Highlight only: mConnected stays as it is, so a later toggle request still goes by the real
    // attachment.
    SetDisplayAsConnected(true);
}

void cQMLUserControl::DisplayAsDisconnectedFromExternalControl()
{
    SetDisplayAsConnected(false);
}

void cQMLUserControl::PublicToggleConnection()
{
    // With mKeepWhileConnected set, an attached control ignores the toggle, while a detached one
    // still passes it on.
    if (mExternalControlEnabled && !mExternalControlSuspended && !(mKeepWhileConnected && mConnected))
        emit ToggleConnection();
}

void cQMLUserControl::PublicRequestConnection()
{
    if (mExternalControlEnabled && !mExternalControlSuspended)
        emit ConnectionRequested();
}

void cQMLUserControl::PublicRequestDisconnection()
{
    // Neither suspension nor mKeepWhileConnected is checked, so a suspended control can still ask
    // to be released.
    if (mExternalControlEnabled)
        emit DisconnectionRequested();
}

// ---------------------------------------------------------------- continuous control

cQMLContinuousControllerBackend::cQMLContinuousControllerBackend(const char* name, UWORD min, UWORD max, bool levelType,
                                                                 cExternalControllerManagerBase* manager)
    : cQMLUserControl(manager, nullptr)
    , mDriver(new cQtSignalSlotContinuousControllerDriver(name, min, max, levelType, 50))
{
    // By method: the routing screen alone makes well over a thousand of these.
    using tDriver = cQtSignalSlotContinuousControllerDriver;
    using tBackend = cQMLContinuousControllerBackend;
    // Built at the first construction and shared by every later instance, so the signals are
    // looked up once. qOverload names the float form of the driver's ValueChanged.
    static const std::array<MethodConnections::sLink, 3> relays{{
        {QMetaMethod::fromSignal(qOverload<float>(&tDriver::ValueChanged)),
         QMetaMethod::fromSignal(&tBackend::ValueChanged)},
        {QMetaMethod::fromSignal(&tDriver::ValuePropertyChanged),
         QMetaMethod::fromSignal(&tBackend::ValuePropertyChanged)},
        {QMetaMethod::fromSignal(&tDriver::rangeChanged), QMetaMethod::fromSignal(&tBackend::rangeChanged)},
    }};
    MethodConnections::Connect(mDriver, relays, this);
}

cQMLContinuousControllerBackend::~cQMLContinuousControllerBackend()
{
    // Does nothing more if DestroyDriver() was called before: the pointer is then null, and
    // deleting null has no effect.
    DestroyDriver();
}

void cQMLContinuousControllerBackend::DestroyDriver()
{
    delete mDriver; // its network object goes under the message-pump lock
    // The other methods test this pointer before use, so it must not keep the old address.
    mDriver = nullptr;
}

double cQMLContinuousControllerBackend::Value() const
{
    return mDriver ? mDriver->GetPosition() : 0.0;
}

int cQMLContinuousControllerBackend::NetworkValue() const
{
    return mDriver ? mDriver->GetNetworkValue() : 0;
}

double cQMLContinuousControllerBackend::zeroValue() const
{
    // Converts the fixed network word 32768 and does not read the control's current value.
    return mDriver ? mDriver->GetFloatForUWORD(32768) : 0.0;
}

UWORD cQMLContinuousControllerBackend::Range() const
{
    return mDriver ? mDriver->GetRange() : 0;
}

void cQMLContinuousControllerBackend::SetValue(double arg)
{
    if (mDriver)
        mDriver->SetValue(static_cast<float>(arg));
}

void cQMLContinuousControllerBackend::SetNetworkValue(int arg)
{
    if (mDriver)
        mDriver->SetNetworkValue(arg);
}

void cQMLContinuousControllerBackend::setRange(UWORD Min, UWORD Max, bool LevelType)
{
    if (mDriver)
        mDriver->setRange(Min, Max, LevelType);
}

void cQMLContinuousControllerBackend::requestToggleExternalControl()
{
    if (mDriver)
        RequestToggleExternalControl(mDriver->GetObjectName(), M_CONTINUOUS_CONTROLLER_VALUE,
                                     M_CONTINUOUS_CONTROLLER_RANGE,
                                     cExternalControllerManagerInterface::ABSOLUTE_CONTROL);
}

void cQMLContinuousControllerBackend::Link(const ParameterLink::sAddress& remote, UBYTE remove, bool bidirectional)
{
    if (mDriver)
        mDriver->Link(remote, remove, bidirectional);
}

void cQMLContinuousControllerBackend::ReverseLink(const ParameterLink::sAddress& remote, UBYTE remove,
                                                  bool bidirectional)
{
    if (mDriver)
        mDriver->ReverseLink(remote, remove, bidirectional);
}

void cQMLContinuousControllerBackend::LinkRange(const ParameterLink::sAddress& remote, UBYTE remove)
{
    if (mDriver)
        mDriver->LinkRange(remote, remove);
}

void cQMLContinuousControllerBackend::ReverseLinkRange(const ParameterLink::sAddress& remote, UBYTE remove)
{
    if (mDriver)
        mDriver->ReverseLinkRange(remote, remove);
}

// ---------------------------------------------------------------- list selection

cQMLListBoxBackend::cQMLListBoxBackend(const char* name, const QStringList& descriptions, const QList<UBYTE>& values,
                                       cExternalControllerManagerBase* manager, QObject* parent)
    : cQMLUserControl(manager, parent)
    , mDriver(new cQtSignalSlotListBoxDriver(name, values, 50))
    , mDescriptions(descriptions)
{
    // Both signals lead to the same slot, so a change for which the driver raises both is reported
    // twice.
    connect(mDriver, &cQtSignalSlotListBoxDriver::ValueChanged, this, &cQMLListBoxBackend::driverValueChanged);
    connect(mDriver, &cQtSignalSlotListBoxDriver::CurrentIndexChanged, this, &cQMLListBoxBackend::driverValueChanged);
}

cQMLListBoxBackend::~cQMLListBoxBackend()
{
    delete mDriver;
    mDriver = nullptr;
}

int cQMLListBoxBackend::currentIndex() const
{
    return mDriver ? mDriver->GetCurrentIndex() : -1;
}

int cQMLListBoxBackend::value() const
{
    return mDriver ? mDriver->GetValue() : 0;
}

QString cQMLListBoxBackend::currentDescription() const
{
    const int index = currentIndex();
    // The descriptions are set apart from the driver's values, so the two can differ in length:
    // with 3 descriptions, index 3 is traced and gives an empty string, and so does -1.
    if (index < 0 || index >= mDescriptions.size())
    {
        KV_ERR("List box index out of range (%d of %d)", index, static_cast<int>(mDescriptions.size()));
        return QString();
    }
    return mDescriptions.at(index);
}

void cQMLListBoxBackend::driverValueChanged()
{
    // Reads the driver afresh, so a queued signal reports the state at delivery, not at the moment
    // it was raised. All three signals go out even if only one of the values differs.
    emit currentIndexChanged(currentIndex());
    emit currentDescriptionChanged(currentDescription());
    emit valueChanged(static_cast<UBYTE>(value()));
}

void cQMLListBoxBackend::setCurrentIndex(int arg)
{
    // Emits nothing itself; currentIndexChanged follows when the driver signals the change.
    if (mDriver)
        mDriver->SetCurrentIndex(arg);
}

void cQMLListBoxBackend::setValue(UBYTE arg)
{
    if (mDriver)
        mDriver->SetValue(arg);
}

void cQMLListBoxBackend::setDescriptions(QStringList arg)
{
    if (arg == mDescriptions)
        return;
    mDescriptions = arg;
    emit descriptionsChanged(arg);
}

void cQMLListBoxBackend::requestToggleExternalControl()
{
    // Attaches through M_SWITCH_DELTA as an incremental control, with 0 in the place of the range
    // method; the continuous back end attaches as an absolute control with both methods.
    if (mDriver)
        RequestToggleExternalControl(mDriver->GetObjectName(), M_SWITCH_DELTA, 0,
                                     cExternalControllerManagerInterface::INCREMENTAL_CONTROL);
}

void cQMLListBoxBackend::requestDisconnectExternalControl()
{
    // Unlike the toggle, this can only detach: on a control that is not attached it does nothing.
    if (mManager && mConnected)
        mManager->DisconnectThisWidget(this);
}

void cQMLListBoxBackend::Link(const ParameterLink::sAddress& remote, UBYTE remove, UBYTE sync)
{
    // Needs the driver's audio object as well as the driver, otherwise the link is dropped
    // silently. The qualified call picks the cSwitchBaseDriver version, whatever Link the list box
    // driver may declare itself.
    if (mDriver && mDriver->GetAudioObject())
        mDriver->cSwitchBaseDriver::Link(remote, remove, sync);
}
