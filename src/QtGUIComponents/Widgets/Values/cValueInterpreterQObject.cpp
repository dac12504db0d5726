/*
 * Carries requests made on any thread to an interpreter's own thread and turns the value into
 * texts there. A setter emits a signal whose directly connected lambda hands the work to the
 * batch; the batch runs it on the receiver's thread, where a slot compares the request with what
 * is held, stores it and has TellTexts emit the texts. Waiting calls share one list for the whole
 * process under one mutex, which is released before a call runs. The remaining methods pass a
 * control's connection signals on to the external controller manager.
 */
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"

#include "QtGUIComponents/Widgets/Bases/cUserControl.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QPointer>
#include <QThread>

#include <mutex>
#include <utility>
#include <vector>

namespace QueuedCallBatchDetail
{
struct sCall
{
    // Turns null when the receiver is deleted. Deliver relies on that to skip the call, since the
    // interpreter's lambdas capture a bare this.
    QPointer<QObject> mReceiver;
    std::function<void()> mCall;
};

struct sBatch
{
    std::mutex mMutex;
    std::vector<sCall> mCalls;
    // The list last delivered, emptied, kept for its memory.
    std::vector<sCall> mSpare;
    // A delivery is posted to the application and not yet run.
    bool mPosted = false;
    // ForgetCalls is registered with the running application. Qt runs such a routine once, as the
    // application ends, so the flag is cleared there and the next application registers it anew.
    bool mForgetRegistered = false;
};

sBatch& Batch()
{
    static sBatch sTheBatch;
    return sTheBatch;
}

// An application that ends drops its posted delivery: calls still waiting
// go with it, and the next application starts afresh.
void ForgetCalls()
{
    // Declared before the lock and so destroyed after it is released: whatever the dropped calls
    // captured is destroyed with the mutex free, and a destructor that posts again cannot
    // deadlock.
    std::vector<sCall> dropped;
    std::vector<sCall> spare;
    sBatch& batch = Batch();
    std::lock_guard<std::mutex> lock(batch.mMutex);
    dropped.swap(batch.mCalls);
    spare.swap(batch.mSpare);
    batch.mPosted = false;
    batch.mForgetRegistered = false;
}

void Deliver()
{
    std::vector<sCall> calls;
    sBatch& batch = Batch();
    {
        std::lock_guard<std::mutex> lock(batch.mMutex);
        // The waiting list is taken whole and the spare list's memory takes its place, so other
        // threads can post while the calls run. mPosted is cleared under the same lock: a call
        // posted from here on finds it false and posts its own delivery. Cleared any later, it
        // could leave such a call waiting with no event to run it.
        calls.swap(batch.mCalls);
        batch.mCalls.swap(batch.mSpare);
        batch.mPosted = false;
    }
    // A call may post more: those go in the next delivery.
    for (sCall& call : calls)
    {
        if (!call.mReceiver.isNull())
            call.mCall();
    }
    // Destroys the calls before the lock is taken but keeps the list's memory. The spare was given
    // away above, so it has memory only if a delivery run from within one of the calls put some
    // back; the larger of the two lists is kept.
    calls.clear();
    std::lock_guard<std::mutex> lock(batch.mMutex);
    if (batch.mSpare.capacity() < calls.capacity())
        batch.mSpare.swap(calls);
}
} // namespace QueuedCallBatchDetail

void cQueuedCallBatch::Post(QObject* receiver, std::function<void()> call)
{
    using namespace QueuedCallBatchDetail;
    if (receiver == nullptr)
        return;
    QCoreApplication* application = QCoreApplication::instance();
    // A delivery runs on the application's thread, so a receiver living elsewhere, or a call made
    // while there is no application, gets a queued call of its own.
    if (application == nullptr || receiver->thread() != application->thread())
    {
        QMetaObject::invokeMethod(receiver, std::move(call), Qt::QueuedConnection);
        return;
    }
    sBatch& batch = Batch();
    bool post = false;
    bool registerForget = false;
    {
        std::lock_guard<std::mutex> lock(batch.mMutex);
        batch.mCalls.push_back(sCall{QPointer<QObject>(receiver), std::move(call)});
        // Only a call that finds no delivery pending posts one: three calls made before the event
        // loop turns cost one event and run in the order 1, 2, 3.
        post = !batch.mPosted;
        batch.mPosted = true;
        registerForget = !batch.mForgetRegistered;
        batch.mForgetRegistered = true;
    }
    // Done with the mutex free; the flags taken under it leave each step to a single caller.
    if (registerForget)
        qAddPostRoutine(&ForgetCalls);
    if (post)
        QMetaObject::invokeMethod(application, &Deliver, Qt::QueuedConnection);
}

cKVCCValueInterpreterQObject::cKVCCValueInterpreterQObject(UWORD value, const cKVCCFormat* format, QObject* parent)
    : cValueInterpreterQObject(parent)
    , mValue(value)
    , mRequestedValue(value)
    , mFormat(format)
{
    // Registered by name so that queued connections to the signals can carry these types.
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<const cKVCCFormat*>("const cKVCCFormat*");
    // Each request is queued to the interpreter's thread; the requests of
    // all interpreters waiting there are taken in one turn, each in order.
    connect(
        this, &cKVCCValueInterpreterQObject::RequestInterpretedValue, this,
        [this](UWORD NewValue) {
            cQueuedCallBatch::Post(this, [this, NewValue] { InterpretedValueRequested(NewValue); });
        },
        Qt::DirectConnection);
    connect(
        this, &cKVCCValueInterpreterQObject::RequestExponentChange, this,
        [this](double NewExponent) {
            cQueuedCallBatch::Post(this, [this, NewExponent] { ExponentChangeRequested(NewExponent); });
        },
        Qt::DirectConnection);
    connect(
        this, &cKVCCValueInterpreterQObject::RequestFormatChange, this,
        [this](const cKVCCFormat* Format) {
            cQueuedCallBatch::Post(this, [this, Format] { FormatChangeRequested(Format); });
        },
        Qt::DirectConnection);
}

cKVCCValueInterpreterQObject::~cKVCCValueInterpreterQObject()
{
    // Null unless SetExternalControllerParams supplied a manager.
    if (mExternalControllerManager != nullptr)
        mExternalControllerManager->WidgetDriverDeleted(mControl);
}

void cKVCCValueInterpreterQObject::EmitInterpretedValue(UWORD value)
{
    // Stores and compares in one step, against the last request rather than mValue, which may lag
    // behind. Starting from 5, the requests 5, 7, 7, 5 emit 7 and then 5.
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
    // Most new values of a moving control leave its units as they read, and
    // many leave its value text too: the texts shown stay as they are, not
    // measured and laid out anew.
    TellTexts(true);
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
    // Compares pointers, not contents: a format altered in place needs a Broadcast to show.
    if (Format == mFormat)
        return;
    mFormat = Format;
    Broadcast();
}

void cKVCCValueInterpreterQObject::Broadcast()
{
    TellTexts(false);
}

// With onlyChanged, a step from "12.0 dB" to "12.5 dB" emits the value text alone. A Broadcast, or
// the first value after a listener was linked, emits both. Without an interpreting format no text
// goes out, but ValueChanged still does.
void cKVCCValueInterpreterQObject::TellTexts(bool onlyChanged)
{
    if (mFormat != nullptr && mFormat->GetType() != cKVCCFormat::DONT_INTERPRET)
    {
        const cValueUnitStrings texts = mFormat->InterpretValue(mValue, mExponent);
        // Set before they are told: a listener linked meanwhile clears it
        // again and is told both at the next value.
        const bool told = mTextsTold.exchange(true) && onlyChanged;
        static const QMetaMethod valueSignal = QMetaMethod::fromSignal(&cValueInterpreterQObject::ValueTextChanged);
        static const QMetaMethod unitsSignal = QMetaMethod::fromSignal(&cValueInterpreterQObject::UnitsTextChanged);
        if (!told || texts.mValue != mValueTextTold)
        {
            emit ValueTextChanged(texts.mValue);
            // Kept only where a display holds it too: an interpreter nobody
            // listens to holds no texts.
            mValueTextTold = isSignalConnected(valueSignal) ? texts.mValue : QString();
        }
        if (!told || texts.mUnits != mUnitsTextTold)
        {
            emit UnitsTextChanged(texts.mUnits);
            mUnitsTextTold = isSignalConnected(unitsSignal) ? texts.mUnits : QString();
        }
    }
    emit ValueChanged();
}

void cKVCCValueInterpreterQObject::connectNotify(const QMetaMethod& signal)
{
    // Qt calls this on the thread that makes the connection, hence the atomic flag. ValueChanged
    // carries no text, so a link to it leaves the flag alone.
    if (signal == QMetaMethod::fromSignal(&cValueInterpreterQObject::ValueTextChanged) ||
        signal == QMetaMethod::fromSignal(&cValueInterpreterQObject::UnitsTextChanged))
        mTextsTold = false;
    cValueInterpreterQObject::connectNotify(signal);
}

void cKVCCValueInterpreterQObject::SetExternalControllerParams(
    cUserControl* control, const char* netObjectName, cExternalControllerManagerInterface* manager,
    UWORD valueParameter, UWORD rangeParameter, cExternalControllerManagerInterface::eControlType controlType)
{
    mControl = control;
    // Only the pointer is kept: the characters must stay valid for as long as a connection may be
    // requested.
    mNetObjectName = netObjectName;
    mExternalControllerManager = manager;
    mValueParameter = valueParameter;
    mRangeParameter = rangeParameter;
    mControlType = controlType;
    control->SetMouseControlSuspended(gExternalControlSuspendMouseControl);
    // Plain connections: a second call with the same control would run each slot twice per signal.
    connect(control, &cUserControl::ToggleConnection, this, &cKVCCValueInterpreterQObject::ToggleConnection);
    connect(control, &cUserControl::ConnectionRequested, this, &cKVCCValueInterpreterQObject::ConnectionRequested);
    connect(control, &cUserControl::DisconnectionRequested, this,
            &cKVCCValueInterpreterQObject::DisconnectionRequested);
}

void cKVCCValueInterpreterQObject::ToggleConnection()
{
    if (mExternalControllerManager == nullptr || mControl == nullptr)
        return;
    // The control's own state decides the direction, so no second flag has to be kept in step with
    // it.
    if (mControl->IsControlConnected())
        mExternalControllerManager->DisconnectWidget(mControl);
    else
        mExternalControllerManager->ConnectWidget(mControl, mNetObjectName, mValueParameter, mRangeParameter,
                                                  mControlType);
}

void cKVCCValueInterpreterQObject::ConnectionRequested()
{
    // Unlike the toggle, a request for the state the control is already in does nothing.
    if (mExternalControllerManager != nullptr && mControl != nullptr && !mControl->IsControlConnected())
        mExternalControllerManager->ConnectWidget(mControl, mNetObjectName, mValueParameter, mRangeParameter,
                                                  mControlType);
}

void cKVCCValueInterpreterQObject::DisconnectionRequested()
{
    if (mExternalControllerManager != nullptr && mControl != nullptr && mControl->IsControlConnected())
        mExternalControllerManager->DisconnectWidget(mControl);
}
