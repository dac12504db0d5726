#pragma once

// A control over a non-linear table: its position selects a table index
// (the linear value) and the entry there is the parameter value the system
// sees (the non-linear value). The driver keeps the two consistent; its
// network object carries both, so a remote object may link to either.
//
// Threads: setters, ticks and the change hook run on the message-pump
// thread; construction and deletion under the dispatch lock.

#include "KVNet/Controls/cAudioDriver.h"
#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cTickWatchedValue.h"
#include "KVNet/Protocol/ParameterLink.h"

class cNonLinearLookup;

// Parameters of the non-linear controller object.
constexpr UWORD M_NON_LINEAR_CC_VALUE = PARAMETER_BASE + 0;
constexpr UWORD M_NON_LINEAR_CC_TOUCHED = PARAMETER_BASE + 1;
constexpr UWORD M_NON_LINEAR_CC_RANGE = PARAMETER_BASE + 2;
constexpr UWORD M_NON_LINEAR_CC_FADER_NULL = PARAMETER_BASE + 3;
constexpr UWORD M_NON_LINEAR_CC_LINEAR_VALUE = PARAMETER_BASE + 4;
constexpr UWORD M_NON_LINEAR_CC_LINEAR_RANGE = PARAMETER_BASE + 5;

class cNonLinearContCntrDriver : public cAudioDriver
{
public:
    static constexpr UWORD cParameters = 6;

    cNonLinearContCntrDriver(const char* netObjectName, const cNonLinearLookup* lookup);
    ~cNonLinearContCntrDriver() override;

    // Called after every change; gives the linear value.
    virtual UWORD InternalValueChanged() { return mLinearValue; }
    // Called at the start of every tick the object is woken for: a driver
    // whose control moved calls WakeObject, and the next tick syncs it.
    virtual void SyncControl() {}
    // Has the network object read the driver on its next tick.
    void WakeObject();

    // Link commands with sync, on the non-linear value (4096).
    void Link(const ParameterLink::sAddress& source, UBYTE remove, bool bidirectional);
    void ReverseLink(const ParameterLink::sAddress& destination, UBYTE remove, bool bidirectional);

    UWORD GetControllerRangeLower() const;
    UWORD GetControllerRangeUpper() const;

    // From a table index; gives the resulting linear value.
    UWORD SetAndFlushLinearValueToNonLinearValue(UWORD linear);
    void SyncLinearValue(UWORD linear) { SetAndFlushLinearValueToNonLinearValue(linear); }
    // From a parameter value; gives the resulting non-linear value.
    UWORD SetAndFlushNonLinearValueToLinearValue(UWORD value);

    UWORD RangeLimitLinearValue(UWORD linear) const;
    void SetLinearValue(UWORD linear);
    void WritedBControllerValue(UWORD value);
    void FlushLinearValueTodBValue(UWORD index);
    void FlushdBValueToLinearValue();

    UWORD GetNonLinearValue() const { return mNonLinearValue; }
    UWORD GetLinearValue() const { return mLinearValue; }
    UWORD GetLinearLowerLimit() const { return mLinearLowerLimit; }
    UWORD GetLinearUpperLimit() const { return mLinearUpperLimit; }

private:
    UWORD ClampToSpan(UWORD value) const;
    UWORD Entry(UWORD index) const;

    const cNonLinearLookup* mLookup;
    // Read by the object's ticks, which every change wakes: between changes
    // the object rests from ticks.
    cTickWatchedValue<UWORD> mNonLinearValue;
    cTickWatchedValue<UWORD> mLinearValue{0};
    UWORD mLinearLowerLimit = 0;
    UWORD mLinearUpperLimit;
};

class cNonLinearContCntrNetObject : public cNetObject
{
public:
    cNonLinearContCntrNetObject(const char* name, cNonLinearContCntrDriver* driver, UWORD parameterCount);
    ~cNonLinearContCntrNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void InformObjectsOfNewControllerValue();
    void InformObjectsOfNewLinearValue();

private:
    void SendRange(UWORD connectionId, UWORD handle, UWORD method, UWORD lower, UWORD upper);

    cNonLinearContCntrDriver* mDriver;
    UWORD mLastNonLinearSent = 0;
    UWORD mLastLinearSent = 0;
    bool mFirstTick = true;
};
