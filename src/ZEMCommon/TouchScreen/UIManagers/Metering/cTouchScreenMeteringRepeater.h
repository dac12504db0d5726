#pragma once

// The touch screen's metering repeater: the repeater base, following the
// channel selected on the surface, with two more meters of that channel for
// the compressor forms: its compressor side chain and its post-compressor
// level, each value flagged when it is the first after a new selection.
// Messages and pages arrive on the message-pump thread.

#include "ZEMCommon/Audio/cMeteringRepeaterBase.h"

class cSystemBuilder;
class iUIStyles;

class cTouchScreenMeteringRepeater : public cMeteringRepeaterBase
{
public:
    // ownsSettings: the base keeps the ballistics settings itself. styles:
    // the engine's discovery the selection and the PAFL meters are placed
    // by (borrowed; it outlives the repeater).
    cTouchScreenMeteringRepeater(const char* name, bool ownsSettings, const iUIStyles& styles);
    ~cTouchScreenMeteringRepeater() override;

    // One-way links from another repeater of the same pages, queued on
    // builder: the six pages (no sync), the three ballistics settings
    // (synced) and the peak reset.
    void CreateMirrorAssignments(cSystemBuilder& builder, const char* source, UBYTE remove, bool datagram);

    void RepeatMeteringInputMetering1(cKVNetMessage& message) override;
    void RepeatMeteringInputMetering2(cKVNetMessage& message) override;
    void RepeatMeteringMixMetering(cKVNetMessage& message) override;
    void ChannelSelectSwitchPressed(cKVNetMessage& message) override;

    int GetSelectedStripType() const { return mSelectedStripType; }

protected:
    // The engine's current configurations, as the object of the discovery
    // the repeater was given holds them (empty before the engine has
    // answered, or without a discovery); a stand-in in tests.
    virtual void ReadEngineConfiguration(sMixerConfigurationSettings& mixer, sInputConfigurationSettings& inputs) const;

private:
    // Reads the selection's value at offset, and for a stereo selection the
    // greater of it and the partner's at offset + stride; informs method.
    void InformSelected(UWORD method, const cKVNetMessage& page, int offset, int stride, bool& first);

    const iUIStyles& mStyles;
    int mSelectedStripType = 0;
    bool mFirstSideChain = true;
    bool mFirstPostCompressor = true;
};
