#pragma once

// The driver that owns a meter's network object (which applies attack,
// decay and peak hold) and hands each value and peak to a meter sink: a
// meter widget or a histogram driver. The steps and the ballistics reset
// are changed under the dispatch lock; values arrive on the pump thread.

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Controls/cMeterDisplayDriverBase.h"
#include "KVNet/Protocol/ParameterLink.h"

#include <string>

class cMeterDriverBase;
class cMeterNet;
class cMeterWidgetBase;

class cMeterWidgetDisplayDriver : public cMeterDisplayDriverBase
{
public:
    // Built and deleted under the dispatch lock.
    cMeterWidgetDisplayDriver(cMeterDriverBase* sink, const char* name, GAIN attackStep, GAIN decayStep, bool peakHold,
                              UBYTE peakHoldTime);
    ~cMeterWidgetDisplayDriver() override;

    void NewMeterValueLog(GAIN value, GAIN peak) override;
    void SetDisplayStateToggle(bool state) override;

    void SetAttackAndDecayStep(GAIN attack, GAIN decay);
    void SetAttackStep(GAIN attack);
    void SetDecayStep(GAIN decay);
    // The next value is shown as it comes.
    void ResetMeterBallistics();

    cMeterNet* GetMeterObject() const { return mMeterObject; }
    // "" without a network object.
    const char* GetObjectName() const;

private:
    cMeterDriverBase* mSink;
    cMeterNet* mMeterObject = nullptr;
};

// One meter's link to one remote parameter at a time, as the mono and the
// stereo-ready wrappers keep it.
struct sMeterLink
{
    cMeterWidgetDisplayDriver* mDriver = nullptr;
    cMeterWidgetBase* mMeter = nullptr;
    std::string mSourceName;
    UWORD mSourceMethod = 0;
    bool mLinked = false;

    static constexpr size_t cMaxSourceName = 128;
    static constexpr UBYTE cUnlink = 255;

    // Queues the link (remove 0) or its removal; a removal resets the
    // ballistics so the next link's first value shows unchanged. False,
    // with nothing done, for a meter not set up yet (the caller traces).
    bool Link(const ParameterLink::sAddress& source, UBYTE remove);
    // Removes the recorded link, if any.
    void Unlink();
    // Deletes the driver under the dispatch lock.
    void DeleteDriver();
};
