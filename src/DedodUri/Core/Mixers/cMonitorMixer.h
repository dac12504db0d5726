#pragma once

// "Monitor Mixer": the levels and mutes of the two monitor outputs, the wedge
// (mono) and the IEM (in-ear, stereo), the PFL trims of PAFL buses 0 and 1,
// and the dimming of PAFL while talkback is active. The mixers switch the
// wedge and IEM mutes through the DCA object when a channel with wedge or
// IEM follow switches is listened to on PAFL bus 0.

#include "DedodUri/Core/Mixers/iDCAMixers.h"
#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "DedodUri/Protocol/MonitorMixerProtocol.h"
#include "KVNet/Core/cNetObject.h"

class cDCALevelsAndMutes;
class cMonitorMixerDriver;
class cNonVolatileStorageManager;

class cMonitorMixer : public cNetObject, public iDCAMonitorMixer
{
public:
    static constexpr UWORD cNumberOfParameters = MonitorMixerProtocol::cNumberOfParameters;
    static constexpr UWORD cWedgeLevelMethod = ParameterFamily::Base(MonitorMixerProtocol::eWedgeLevel);
    static constexpr UWORD cWedgeMuteMethod = ParameterFamily::Base(MonitorMixerProtocol::eWedgeMute);
    static constexpr UWORD cIEMLevelMethod = ParameterFamily::Base(MonitorMixerProtocol::eIEMLevel);
    static constexpr UWORD cIEMMuteMethod = ParameterFamily::Base(MonitorMixerProtocol::eIEMMute);
    // PFL trim of bus b is cPFLTrimMethod + b.
    static constexpr UWORD cPFLTrimMethod = ParameterFamily::Base(MonitorMixerProtocol::ePFLTrim);
    static constexpr UWORD cDimOnTalkbackMethod = ParameterFamily::Base(MonitorMixerProtocol::eDimOnTalkback);
    static constexpr UWORD cTalkbackActiveMethod = ParameterFamily::Base(MonitorMixerProtocol::eTalkbackActive);
    // The buses with a PFL trim.
    static constexpr int cNumberOfTrimmedBuses = MonitorMixerProtocol::cNumberOfTrimmedBuses;
    // Talkback dims PAFL by 20 dB.
    static constexpr int cTalkbackDim = 5120;
    static constexpr UWORD cFirstSentinel = 21522;
    static constexpr UWORD cSecondSentinel = 64178;
    // The channel mapper's talkback-active parameter, which 4103 follows.
    static constexpr UWORD cChannelMapperTalkbackMethod = ChannelMapperProtocol::P_TALKBACK_ACTIVE;

    // Kept in battery-backed storage between two sentinels, in this order.
    struct sSettings
    {
        GAIN mWedgeLevel;
        bool mWedgeMute;
        GAIN mIEMLevel;
        bool mIEMMute;
        GAIN mPFLTrim[cNumberOfTrimmedBuses];
        bool mDimOnTalkback;
    };

    // dcas may be null (no PFL trim is then active).
    cMonitorMixer(cNonVolatileStorageManager& storage, cMonitorMixerDriver* driver, cDCALevelsAndMutes* dcas);
    ~cMonitorMixer() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The DCA object's calls.
    void SetPFLTrim(UBYTE bus) override;
    void ControlMonitorChannels(bool wedge, bool iem) override;

    const sSettings& GetSettings() const { return *mSettings; }
    bool IsTalkbackActive() const { return mTalkbackActive; }
    // The level the trim word of bus 0 or 1 is written with now.
    GAIN PFLTrimLevel(UBYTE bus) const;

private:
    // Applies a parameter's value; false when the method is not one of the table.
    bool ApplyParameter(UWORD method, UWORD value);
    void WriteWedge();
    void WriteIEM();
    void SetWedgeMute(bool mute);
    void SetIEMMute(bool mute);
    // The parameter's value in its report encoding.
    UWORD ParameterValue(UWORD method) const;
    static bool IsWordParameter(UWORD method);

    cMonitorMixerDriver* mDriver;
    cDCALevelsAndMutes* mDCAs;
    UWORD* mFirstGuard = nullptr;
    sSettings* mSettings = nullptr;
    UWORD* mSecondGuard = nullptr;
    bool mTalkbackActive = false;
};
