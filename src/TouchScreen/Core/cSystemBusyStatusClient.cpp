/*
 * Turns busy reports and hold requests from the network into one system busy flag with a delayed
 * exit. A message is decoded in EntrypointMessage's handlers, which store the busy list and the
 * builder flag and then emit signals; the connected slots change the system flag and drive the
 * exit timer on the client's thread. SetSystemBusy enters the same path locally and also sends a
 * hold to the linked objects. The order of the emitted signals matters, since the slots act on
 * them one after another.
 */
#include "TouchScreen/Core/cSystemBusyStatusClient.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "ZEMCommon/Services/cSystemBuilderQirvo.h"

#include <QTimer>

#include <string>
#include <vector>

cSystemBusyStatusClient::cSystemBusyStatusClient(QObject* parent)
    : QObject(parent)
    , cNetObject(cObjectName, cNumberOfParameters, false, false)
    , mExitBusyTimer(new QTimer(this))
{
    mExitBusyTimer->setSingleShot(true);
    connect(mExitBusyTimer, &QTimer::timeout, this, &cSystemBusyStatusClient::ExitBusyTimeout);
    // Emitted on the message pump, these run on the client's (GUI) thread.
    connect(this, &cSystemBusyStatusClient::StopTimer, this, &cSystemBusyStatusClient::StopExitBusyTimer);
    connect(this, &cSystemBusyStatusClient::StartTimer, this, &cSystemBusyStatusClient::StartExitBusyTimer);
    connect(this, &cSystemBusyStatusClient::SetBusy, this, &cSystemBusyStatusClient::PrivateSetSystemBusy);
}

cSystemBusyStatusClient::~cSystemBusyStatusClient()
{
    // Done in the body, while the mutex, list and timer that the handlers use still exist; members
    // are destroyed only afterwards.
    Unregister();
}

void cSystemBusyStatusClient::CreateAssignments(const char* prefix)
{
    using ParameterLink::AtMethod;
    std::vector<ParameterLink::sRow> links;
    const std::string manager = std::string(prefix ? prefix : "") + cSystemBuilderQirvo::cBusyStatusManagerName;
    // The current states at once; the hold both ways, so a request of either
    // side reaches the other.
    links.push_back(
        {AtMethod(manager, cManagerBusyStatesMethod), AtMethod(GetName(), P_BUSY_STATES), false, ParameterLink::cSync});
    links.push_back({AtMethod(manager, cManagerManualBusyMethod), AtMethod(GetName(), P_MANUAL_BUSY), true,
                     ParameterLink::cNoSync});
    ParameterLink::Make(links, ParameterLink::cLink);
}

void cSystemBusyStatusClient::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case P_BUSY_STATES:
        SystemBuilderBusyUpdated(message);
        break;
    case P_MANUAL_BUSY:
        ManualBusyReceived(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

QList<cSystemBusyStatusClient::sBusyState> cSystemBusyStatusClient::GetBusyStates() const
{
    // The caller gets its own copy and can walk it without the lock while the pump stores a newer
    // list.
    QMutexLocker lock(&mStatesMutex);
    return mBusyStates;
}

void cSystemBusyStatusClient::SystemBuilderBusyUpdated(const cKVNetMessage& message)
{
    // The whole list or nothing: a count the payload cannot hold is refused.
    cKVNetReader reader(message);
    const UBYTE count = reader.Byte();
    const UBYTE overall = reader.Byte();
    // A count of 4, for example, needs 4 * 3 = 12 bytes of entries.
    reader.Require(count * cStateEntryLength);
    if (!reader.Complete("Busy states"))
        return;
    QList<sBusyState> states;
    states.reserve(count);
    for (int entry = 0; entry < count; ++entry)
    {
        sBusyState state;
        state.mConnection = reader.Byte();
        state.mBusy = UBYTEToBool(reader.Byte());
        state.mDevice = static_cast<eSystemBusyDevice>(reader.Byte());
        states.append(state);
    }
    {
        QMutexLocker lock(&mStatesMutex);
        // The swap keeps the locked section short: the old list is freed when states goes out of
        // scope, after the lock is released.
        mBusyStates.swap(states);
    }

    const bool builderBusy = UBYTEToBool(overall);
    // Only a change of the overall flag moves the system state; a repeated report just refreshes
    // the list.
    if (builderBusy != mBuilderBusy)
    {
        // Stored before any signal, because the slots read this flag to decide whether to start
        // the timer or leave busy.
        mBuilderBusy = builderBusy;
        if (builderBusy)
        {
            // When the system is already busy, perhaps only waiting out its exit delay, it is
            // enough to cancel the timer.
            if (mSystemBusy)
                Q_EMIT StopTimer();
            else
                Q_EMIT SetBusy(true, true);
        }
        else
        {
            // The flag can still be false here while an earlier SetBusy(true, true) waits in the
            // queue. The SetBusy(false, true) then runs after it and ends the busy state at once.
            if (mSystemBusy)
                Q_EMIT StartTimer();
            else
                Q_EMIT SetBusy(false, true);
        }
    }
    Q_EMIT SystemBusyStatesUpdated();
}

void cSystemBusyStatusClient::ManualBusyReceived(const cKVNetMessage& message)
{
    if (!RequirePayload(message, cManualBusyLength, "Manual busy hold"))
        return;
    // Any non-zero tick count means busy; the count itself does not set the exit delay here.
    Q_EMIT SetBusy(message.GetDataBufferUWORD(0) != 0, false);
    Q_EMIT ManualEnterBusy();
}

void cSystemBusyStatusClient::SetSystemBusy(bool SystemBusy)
{
    // The local state changes first, without waiting for an answer from the manager.
    PrivateSetSystemBusy(SystemBusy, false);
    cKVNetMessage hold(cManualBusyLength);
    hold.mConnectionId = 0;
    // Held from here to the end of the method, so reading the handle and sending the hold happen
    // under one lock.
    cSyscallPollLocker lock;
    hold.mSource = GetHandle();
    hold.mDestination = GetHandle();
    hold.mMethod = P_MANUAL_BUSY;
    hold.SetDataBufferUWORD(0, cManualBusyTicks);
    InformOtherObjects(hold);
}

void cSystemBusyStatusClient::PrivateSetSystemBusy(bool SystemBusy, bool Internal)
{
    if (SystemBusy == mSystemBusy)
    {
        StopExitBusyTimer();
        return;
    }
    if (SystemBusy)
    {
        // Set before the signal, so that a receiver reading IsSystemBusy gets the new value.
        mSystemBusy = true;
        Q_EMIT SystemBusyChanged(true);
        // With a busy builder no timer is needed: its change to idle emits StartTimer. Otherwise
        // the exit is timed here, 1000 ms for an internal change and 5000 ms for a request.
        if (!mBuilderBusy)
            mExitBusyTimer->start(Internal ? cBuilderExitBusyMs : cRequestExitBusyMs);
        return;
    }
    // A busy builder keeps the system busy.
    if (mBuilderBusy)
        return;
    StopExitBusyTimer();
    LeaveSystemBusy();
}

void cSystemBusyStatusClient::ExitBusyTimeout()
{
    StopExitBusyTimer();
    // Checked again because the pump may have set the builder flag while its StopTimer is still
    // queued behind this timeout.
    if (!mBuilderBusy && mSystemBusy)
        LeaveSystemBusy();
}

void cSystemBusyStatusClient::StopExitBusyTimer()
{
    if (mExitBusyTimer->isActive())
        mExitBusyTimer->stop();
}

void cSystemBusyStatusClient::StartExitBusyTimer()
{
    // A timer already running keeps its remaining time instead of being started anew.
    if (mSystemBusy && !mExitBusyTimer->isActive())
        mExitBusyTimer->start(cBuilderExitBusyMs);
}

void cSystemBusyStatusClient::LeaveSystemBusy()
{
    mSystemBusy = false;
    Q_EMIT SystemBusyChanged(false);
}
