/*
 * Binds a value control to the one network driver that fits its kind and stands between the form
 * and that driver. The public constructors delegate to the protected one, which stores the kind,
 * and then call Init, which creates the driver. Later calls go through whichever of two typed
 * pointers is set; at most one is, and it points into the object that mValueInterpreter owns. The
 * driver is deleted when the control announces its end or when the wrapper is destroyed, whichever
 * comes first, and all three pointers are then cleared together.
 */
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlCCDriverQObject.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlNonLinearCCDriverQObject.h"

#include <QMetaMethod>

// Passing NON_LINEAR here reaches Init with a null lookup, which is traced and leaves the wrapper
// without a driver.
cUserControlDriverWrapper::cUserControlDriverWrapper(const cKVCCFormat* format, cUserControl* control,
                                                     const char* netObjectName, UWORD lower, UWORD upper,
                                                     bool levelType, cExternalControllerManagerBase* manager,
                                                     cUserControl::eContinuousControllerType kind)
    : cUserControlDriverWrapper(control, kind)
{
    Init(format, control, netObjectName, lower, upper, levelType, nullptr, manager);
}

// The zeros and the false only fill Init's signature: its NON_LINEAR case reads neither the range
// nor levelType.
cUserControlDriverWrapper::cUserControlDriverWrapper(const cKVCCFormat* format, cUserControl* control,
                                                     const char* netObjectName, const cNonLinearLookup* lookup,
                                                     cExternalControllerManagerBase* manager)
    : cUserControlDriverWrapper(control, cUserControl::NON_LINEAR)
{
    Init(format, control, netObjectName, 0, 0, false, lookup, manager);
}

// The control becomes the QObject parent, so a wrapper not deleted earlier goes with its control.
// With a null control there is no parent, and the creator has to delete the wrapper.
cUserControlDriverWrapper::cUserControlDriverWrapper(cUserControl* control,
                                                     cUserControl::eContinuousControllerType kind)
    : QObject(control)
    , mKind(kind)
{
}

// Covers a wrapper deleted ahead of its control. If the control's signal came first, the
// interpreter is already null and the call returns at once.
cUserControlDriverWrapper::~cUserControlDriverWrapper()
{
    UserControlAboutToBeDeleted();
}

// Has to run once per wrapper, since it overwrites the driver pointers without deleting what they
// held. A null control, a null lookup for NON_LINEAR or an unknown kind is traced and leaves the
// pointers null, which the forwarding methods test for.
void cUserControlDriverWrapper::Init(const cKVCCFormat* format, cUserControl* control, const char* netObjectName,
                                     UWORD lower, UWORD upper, bool levelType, const cNonLinearLookup* lookup,
                                     cExternalControllerManagerBase* manager)
{
    if (control == nullptr)
    {
        KV_ERR("A control driver wrapper needs a control");
        return;
    }
    control->SetContinuousControllerType(mKind);
    {
        // The network object registers while the lock is held: the pump
        // never sees a half-built driver.
        cSyscallPollLocker lock;
        switch (mKind)
        {
        case cUserControl::DELTA:
            AdoptContinuousDriver(
                new cUserControlCCDeltaDriverQObject(format, control, netObjectName, lower, upper, levelType, manager));
            break;
        case cUserControl::ABSOLUTE:
            AdoptContinuousDriver(
                new cUserControlCCDriverQObject(format, control, netObjectName, lower, upper, levelType, manager));
            break;
        case cUserControl::NON_LINEAR:
        {
            // This test must precede the construction: the driver's constructor calls
            // lookup->GetValue(0) in its initializer list.
            if (lookup == nullptr)
            {
                KV_ERR("A NON_LINEAR control needs a lookup table");
                break;
            }
            auto* driver = new cUserControlNonLinearCCDriverQObject(format, control, netObjectName, lookup, manager);
            mNonLinearDriver = driver;
            mValueInterpreter = driver;
            break;
        }
        default:
            KV_ERR("Unknown controller kind %d", int(mKind));
            break;
        }
        if (mValueInterpreter != nullptr)
        {
            // Only the wrapper deletes the driver.
            mValueInterpreter->setParent(nullptr);
            // The slot is virtual, so a derived wrapper's override is what runs. The default
            // connection type queues the call when the signal is emitted on a thread other than
            // the wrapper's.
            connect(mValueInterpreter, &cValueInterpreterQObject::ValueChanged, this,
                    &cUserControlDriverWrapper::ValueChanged);
        }
    }
    // By method (see MethodConnections): the screens hold thousands of controls.
    static const QMetaMethod aboutToBeDeleted = QMetaMethod::fromSignal(&cUserControl::AboutToBeDeleted);
    // The text must match the slot's signature. After a rename indexOfSlot would give -1, and the
    // connection would fail at run time, not at compile time.
    static const QMetaMethod forget =
        staticMetaObject.method(staticMetaObject.indexOfSlot("UserControlAboutToBeDeleted()"));
    // Direct, so that the driver is gone before the control's emit returns. A queued call could
    // arrive after the control's destruction, with the driver still holding a pointer to it.
    connect(control, aboutToBeDeleted, this, forget, Qt::DirectConnection);
}

// A template because converting to both base classes needs the concrete driver type. The two
// stored addresses may differ although they belong to one object.
template<typename tDriver>
void cUserControlDriverWrapper::AdoptContinuousDriver(tDriver* driver)
{
    mContinuousControllerDriver = driver;
    mValueInterpreter = driver;
}

void cUserControlDriverWrapper::UserControlAboutToBeDeleted()
{
    if (mValueInterpreter == nullptr)
        return;
    // Keeps the pump out of the driver while it is being destroyed, as Init does while it is being
    // built.
    cSyscallPollLocker lock;
    // Deletes the complete driver through one of its bases, which works because QObject's
    // destructor is virtual. The other two pointers would dangle if they were not cleared as well.
    delete mValueInterpreter;
    mValueInterpreter = nullptr;
    mContinuousControllerDriver = nullptr;
    mNonLinearDriver = nullptr;
}

// Tests the kind, not a pointer, so a NON_LINEAR wrapper is traced even when it has no driver.
// Other kinds without a driver pass here and stop silently at the caller's null test.
bool cUserControlDriverWrapper::RefusedForNonLinear(const char* what) const
{
    if (mKind != cUserControl::NON_LINEAR)
        return false;
    KV_ERR("%s called for NON_LINEAR", what);
    return true;
}

void cUserControlDriverWrapper::Link(const ParameterLink::sAddress& remote, UBYTE remove, bool bidirectional)
{
    if (mContinuousControllerDriver != nullptr)
        mContinuousControllerDriver->Link(remote, remove, bidirectional);
    else if (mNonLinearDriver != nullptr)
        mNonLinearDriver->Link(remote, remove, bidirectional);
}

void cUserControlDriverWrapper::ReverseLink(const ParameterLink::sAddress& remote, UBYTE remove, bool bidirectional)
{
    if (mContinuousControllerDriver != nullptr)
        mContinuousControllerDriver->ReverseLink(remote, remove, bidirectional);
    else if (mNonLinearDriver != nullptr)
        mNonLinearDriver->ReverseLink(remote, remove, bidirectional);
}

void cUserControlDriverWrapper::LinkRange(const ParameterLink::sAddress& remote, UBYTE remove)
{
    if (RefusedForNonLinear("LinkRange"))
        return;
    if (mContinuousControllerDriver != nullptr)
        mContinuousControllerDriver->LinkRange(remote, remove);
}

void cUserControlDriverWrapper::ReverseLinkRange(const ParameterLink::sAddress& remote, UBYTE remove)
{
    // The one text for both range links.
    if (RefusedForNonLinear("LinkRange"))
        return;
    if (mContinuousControllerDriver != nullptr)
        mContinuousControllerDriver->ReverseLinkRange(remote, remove);
}

void cUserControlDriverWrapper::PostContinuousControllerValue(UWORD value)
{
    if (RefusedForNonLinear("PostContinuousControllerValue"))
        return;
    if (mContinuousControllerDriver != nullptr)
        mContinuousControllerDriver->PostContinuousControllerValue(value);
}

void cUserControlDriverWrapper::PostContinuousControllerRangeAndValue(UWORD lower, UWORD upper, UWORD value)
{
    if (RefusedForNonLinear("PostContinuousControllerRangeAndValue"))
        return;
    if (mContinuousControllerDriver != nullptr)
        mContinuousControllerDriver->PostContinuousControllerRangeAndValue(lower, upper, value);
}

// A 0 can be a real limit or mean that there is no driver; GetValueInterpreter() returns null only
// in the second case.
UWORD cUserControlDriverWrapper::GetControllerRangeLower() const
{
    if (mNonLinearDriver != nullptr)
        return mNonLinearDriver->GetControllerRangeLower();
    return mContinuousControllerDriver != nullptr ? mContinuousControllerDriver->GetLower() : 0;
}

UWORD cUserControlDriverWrapper::GetControllerRangeUpper() const
{
    if (mNonLinearDriver != nullptr)
        return mNonLinearDriver->GetControllerRangeUpper();
    return mContinuousControllerDriver != nullptr ? mContinuousControllerDriver->GetUpper() : 0;
}

cNetObject* cUserControlDriverWrapper::GetAudioObject() const
{
    if (mContinuousControllerDriver != nullptr)
        return mContinuousControllerDriver->GetAudioObject();
    return mNonLinearDriver != nullptr ? mNonLinearDriver->GetAudioObject() : nullptr;
}
