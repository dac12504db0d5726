/*
 * Derives the row's peak LED state from meter values and its in state from switch presses.
 * Messages enter through EntrypointMessage, which checks the payload length before reading it; a
 * changed state goes out to the subscribers, and UpdateNewObject gives a later subscriber the
 * current one.
 */
#include "TouchScreen/Forms/East/cEastIntermediates.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cTrace.h"

cEastPeakIntermediate::cEastPeakIntermediate(const char* name)
    : cNetObject(name, 3, false, false)
{
}

cEastPeakIntermediate::~cEastPeakIntermediate()
{
    // Unregisters while the object is still whole; after this body virtual calls would reach the
    // base class.
    Unregister();
}

void cEastPeakIntermediate::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case P_METER:
        if (RequirePayload(message, 2, GetName()))
            ProcessPeak(message.GetDataBufferSWORD(0));
        break;
    case P_SECOND_METER:
        // Only stored: the decision is made when the next P_METER value arrives.
        if (RequirePayload(message, 2, GetName()))
            mSecondValue = message.GetDataBufferSWORD(0);
        break;
    case P_PEAK:
        if (RequirePayload(message, 1, GetName()))
        {
            mPeakState = message.GetDataBufferUBYTE(0) != 0;
            InformOtherObjects(message);
        }
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cEastPeakIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    if (sourceMethod != P_PEAK)
    {
        KV_ERR("Method undefined at this level");
        return;
    }
    SendUBYTE(connectionId, handle, destinationMethod, mPeakState ? 1 : 0);
}

// A value of -767 or more sets the count to 19 and reports the LED only if it was out. Each lower
// value then takes one off: after 18 of them the LED is still lit, and the 19th reports it out.
// Another peak on the way restarts the count silently.
void cEastPeakIntermediate::ProcessPeak(SWORD value)
{
    if (mStereo && mSecondValue >= value)
        value = mSecondValue;
    if (value >= cPeakThreshold)
    {
        const bool wasLit = mPeakHoldCount != 0;
        mPeakHoldCount = cHoldValues;
        if (!wasLit)
        {
            mPeakState = true;
            SendPeakState();
        }
        return;
    }
    if (mPeakHoldCount == 0)
        return;
    if (--mPeakHoldCount == 0)
    {
        mPeakState = false;
        SendPeakState();
    }
}

void cEastPeakIntermediate::SendPeakState()
{
    InformSubscribersUBYTE(P_PEAK, mPeakState ? 1 : 0);
}

cEastSwitchIntermediate::cEastSwitchIntermediate(const char* name)
    : cNetObject(name, 2, false, false)
{
}

cEastSwitchIntermediate::~cEastSwitchIntermediate()
{
    Unregister();
}

void cEastSwitchIntermediate::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case P_STATE:
        if (RequirePayload(message, 1, GetName()))
        {
            mSwitchState = message.GetDataBufferUBYTE(0);
            InformOtherObjects(message);
        }
        break;
    case P_PRESS:
        // Zero, the release of the switch, is ignored, so one press and release toggles once.
        if (RequirePayload(message, 1, GetName()) && message.GetDataBufferUBYTE(0) != 0)
            ToggleSwitch();
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cEastSwitchIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    if (sourceMethod != P_STATE)
    {
        KV_ERR("Method undefined at this level: %d", int(sourceMethod));
        return;
    }
    SendUBYTE(connectionId, handle, destinationMethod, mSwitchState);
}

void cEastSwitchIntermediate::ToggleSwitch()
{
    // Any non-zero state received through P_STATE counts as in and becomes 0.
    mSwitchState = mSwitchState == 0 ? 1 : 0;
    InformSubscribersUBYTE(P_STATE, mSwitchState);
}
