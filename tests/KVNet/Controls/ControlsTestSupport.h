/*
 * Lets control tests run without real controls. The test sets what a driver's Read methods return
 * through public fields, while its Write methods append to vectors that the test compares
 * afterwards. The fixture supplies the other side: it posts a message to an object and pumps until
 * it is delivered, and it reduces what a probe received to a short list of pairs. Since the
 * records are never cleared here, a test that compares a whole vector sees everything written
 * since the driver was made.
 */
#pragma once

// Shared pieces of the control tests: a fixture that can subscribe probes to
// objects, and drivers whose values the test sets.

#include "KVNet/Controls/cContinuousControllerWithDeltaDriver.h"
#include "KVNet/Controls/cLEDBaseDriver.h"
#include "KVNet/Controls/cMeterDisplayDriverBase.h"
#include "KVNet/Controls/cSwitchBaseDriver.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetObject.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"

#include <deque>
#include <utility>
#include <vector>

// Parameter messages as (method, first word or byte).
using tParams = std::vector<std::pair<UWORD, int>>;

class ControlsFixture : public cRouterFixture
{
protected:
    // Passing a subscriber's handle as the source makes the message count as coming from it, and
    // the relay then leaves that subscriber out. With the default source, the subscribers all get
    // the relay.
    static void Send(const cNetObject& to, UWORD method, std::vector<UBYTE> payload, UWORD source = 0xFFFF)
    {
        Post(to.GetHandle(), method, payload.data(), static_cast<int>(payload.size()), source);
        Pump();
    }
    // High byte first: 300 becomes 0x01, 0x2C.
    static std::vector<UBYTE> Word(UWORD value) { return {UBYTE(value >> 8), UBYTE(value)}; }
    // The methods and first words of what a probe received, in order, parameters only.
    static tParams Parameters(const cProbeObject& probe)
    {
        // Words are read as signed, so a delta of -5 stays -5, but a value above 32767 would show
        // as negative. Of a longer payload only the first word is kept: a range of 100 to 500
        // appears as 100.
        tParams result;
        for (const cKVNetMessage& m : probe.Received())
            if (m.mMethod >= PARAMETER_BASE)
                result.emplace_back(m.mMethod, m.mLength >= 2 ? m.GetDataBufferSWORD(0) : m.GetDataBufferUBYTE(0));
        return result;
    }
};

class cTestControllerDriver : public cContinuousControllerDriver
{
public:
    cTestControllerDriver(const char* name, UWORD lower, UWORD upper, bool levelType = false)
        : cContinuousControllerDriver(name, lower, upper, levelType, true)
    {
    }
    UBYTE ReadControllerTouched() override { return mTouched; }
    UWORD ReadControllerValue() override { return mValue; }
    // The value is also stored for reading, as a control that has moved to it would show, so the
    // next tick does not read the old value and take it for a change.
    void WriteControllerValue(UWORD value) override
    {
        mWritten.push_back(value);
        mValue = value;
    }

    UWORD mValue = 0;
    UBYTE mTouched = 0;
    std::vector<UWORD> mWritten;
};

class cTestEncoderDriver : public cContinuousControllerWithDeltaDriver
{
public:
    cTestEncoderDriver(const char* name, UWORD lower, UWORD upper, bool levelType = false)
        : cContinuousControllerWithDeltaDriver(name, lower, upper, levelType, true)
    {
    }
    UBYTE ReadControllerTouched() override { return mTouched; }
    UWORD ReadControllerValue() override { return mValue; }
    void WriteControllerValue(UWORD value) override
    {
        mWritten.push_back(value);
        mValue = value;
    }
    // Hands out one queued delta per read and 0 when the queue is empty, so a test can lay out in
    // advance what successive ticks will see.
    SWORD ReadControllerDelta() override
    {
        if (mDeltas.empty())
            return 0;
        const SWORD delta = mDeltas.front();
        mDeltas.pop_front();
        return delta;
    }
    // Only recorded: a written delta does not join the queue and is not read back.
    void WriteControllerDelta(SWORD delta) override { mWrittenDeltas.push_back(delta); }

    UWORD mValue = 0;
    UBYTE mTouched = 0;
    std::deque<SWORD> mDeltas;
    std::vector<UWORD> mWritten;
    std::vector<SWORD> mWrittenDeltas;
};

class cTestSwitchDriver : public cSwitchBaseDriver
{
public:
    explicit cTestSwitchDriver(const char* name)
        : cSwitchBaseDriver(name)
    {
    }
    UBYTE ReadSwitch() override { return mValue; }
    // Unlike the controller drivers, this leaves mValue alone, so only the test decides what the
    // switch reads.
    void WriteSwitch(UBYTE value) override { mWritten.push_back(value); }
    void WriteSwitchDelta(SWORD delta) override { mDeltas.push_back(delta); }

    UBYTE mValue = 0;
    std::vector<UBYTE> mWritten;
    std::vector<SWORD> mDeltas;
};

class cTestLEDDriver : public cLEDBaseDriver
{
public:
    explicit cTestLEDDriver(const char* name)
        : cLEDBaseDriver(name)
    {
    }
    void WriteLed(UBYTE value) override { mWritten.push_back(value); }
    std::vector<UBYTE> mWritten;
};

class cTestMeterDriver : public cMeterDisplayDriverBase
{
public:
    cTestMeterDriver(const char* name, SWORD attack, SWORD decay, bool peakHold, UBYTE holdTime)
        : cMeterDisplayDriverBase(name, attack, decay, peakHold, holdTime)
    {
    }
    // Value and peak are kept as one pair, so a test can see which peak was shown with which
    // value.
    void NewMeterValueLog(SWORD value, SWORD peak) override { mShown.emplace_back(value, peak); }
    void SetDisplayStateToggle(bool toggle) override { mToggles.push_back(toggle); }
    std::vector<std::pair<SWORD, SWORD>> mShown;
    std::vector<bool> mToggles;
};
