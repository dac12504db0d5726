#pragma once

// Driver base of faders and rotaries: a value within a range, a touched
// state, and the cContinuousController object that carries them. Concrete
// drivers supply the read and write operations.

#include "KVNet/Controls/cAudioDriver.h"
#include "KVNet/Core/KVTypes.h"
#include "KVNet/Protocol/ParameterLink.h"

class cContinuousController;

class cContinuousControllerDriver : public cAudioDriver
{
public:
    cContinuousControllerDriver(const char* name, UWORD lower, UWORD upper, bool levelType, bool createObject);
    ~cContinuousControllerDriver() override;

    // Non-zero while the control is touched.
    virtual UBYTE ReadControllerTouched() = 0;
    virtual UWORD ReadControllerValue() = 0;
    virtual void WriteControllerValue(UWORD value) = 0;
    virtual void WriteControllerRange(UWORD lower, UWORD upper, bool levelType);
    virtual void WriteControllerFaderNULL(bool faderNull);
    // What ReadControllerValue gives right after WriteControllerValue(value)
    // when nothing else has moved the controller in between: the value the
    // object records as sent for a value it received, so that the next tick
    // does not send it back. A read by default. A driver whose controller
    // another thread moves too (an on-screen control under the user's hand)
    // answers from the value written: a move made between the write and
    // this read then differs from what is recorded and goes out on the next
    // tick instead of being taken for the received value.
    virtual UWORD ReadBackWrittenValue(UWORD value);

    // Link commands through the system builder, each with sync: from the
    // remote parameter to the control's value (or range), or back.
    void Link(const ParameterLink::sAddress& source, UBYTE remove, bool bidirectional);
    void ReverseLink(const ParameterLink::sAddress& destination, UBYTE remove, bool bidirectional);
    void LinkRange(const ParameterLink::sAddress& source, UBYTE remove);
    void ReverseLinkRange(const ParameterLink::sAddress& destination, UBYTE remove);

    UWORD ClampValue(int value) const;
    // With a level type the lowest value (off) travels as 0.
    UWORD EncodeLevelTypeValue(const UWORD& value) const;
    UWORD DecodeLevelTypeValue(const UWORD& value) const;
    // The value as a fraction of the range, and back.
    float GetFloatForUWORD(UWORD value) const;
    UWORD GetUWORDForFloat(float fraction) const;

    // Queue a value (and a range) to the object; callable from any thread.
    void PostContinuousControllerValue(UWORD value);
    void PostContinuousControllerRangeAndValue(UWORD lower, UWORD upper, UWORD value);

    UWORD GetLower() const { return mLower; }
    UWORD GetUpper() const { return mUpper; }
    UWORD GetRange() const { return mRange; }
    bool IsLevelType() const { return mLevelType; }
    bool GetFaderNull() const { return mFaderNull; }
    cContinuousController* GetController() const;

protected:
    // Says that this driver's WriteControllerValue, WriteControllerRange and
    // WriteControllerFaderNULL only store what they are given, on any thread:
    // they make no Qt object, emit no signal, start no timer, post no event
    // or queued call, keep no thread-local state and take no lock the message
    // pump may hold while it waits for another. Its object then takes its
    // parameter messages on any thread. Called from the constructor.
    void WritesOnAnyThread();

private:
    void SetRangeFields(UWORD lower, UWORD upper, bool levelType);

    UWORD mLower = 0;
    UWORD mUpper = 0;
    UWORD mRange = 0;
    bool mLevelType = false;
    bool mFaderNull = false;
};
