#pragma once

// The control of one input channel (a mono input or a stereo pair, numbered by
// its left input). It links itself to the engine's input mixer, processing
// front ends, preamps and managers, keeps the input's routing to every group,
// aux and FX send with their levels and pans, its direct-output level,
// compressor threshold and high-pass frequency, and decides what the strip's
// fader, on and pre keys and rotaries control for the mix selected on the
// surface. The gain rotary adjusts the analogue preamp of the input's source
// socket or, without one, the channel's digital trim.

#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "Surface/Core/Strips/cChannelStripControl.h"

class cChannelMapperDiscovery;
class cDravexStatusManager;

class cStripInputChannel : public cChannelStripControl
{
public:
    enum eInputParameter : UWORD
    {
        P_FIRST_GROUP_ASSIGN = ChannelStripProtocol::FirstParameter(ChannelStripProtocol::Input::eGroupAssign),
        P_FIRST_AUX_ON = ChannelStripProtocol::FirstParameter(ChannelStripProtocol::Input::eAuxOn),
        P_FIRST_AUX_PRE = ChannelStripProtocol::FirstParameter(ChannelStripProtocol::Input::eAuxPre),
        P_FIRST_AUX_LEVEL = ChannelStripProtocol::FirstParameter(ChannelStripProtocol::Input::eAuxLevel),
        P_FIRST_AUX_PAN = ChannelStripProtocol::FirstParameter(ChannelStripProtocol::Input::eAuxPan),
        P_DIRECT_OUT = ChannelStripProtocol::FirstParameter(ChannelStripProtocol::Input::eDirectOut),
        P_TRIM_ON_SURFACE = ChannelStripProtocol::FirstParameter(ChannelStripProtocol::Input::eTrimOnSurface),
        P_HPF_FREQUENCY = ChannelStripProtocol::FirstParameter(ChannelStripProtocol::Input::eHPFFrequency),
        P_METER_SOURCE = ChannelStripProtocol::FirstParameter(ChannelStripProtocol::Input::eMeterSource),
        cNumberOfInputParameters = UWORD(ParameterFamily::End(ChannelStripProtocol::Input::cFamilies) - PARAMETER_BASE),
    };
    static constexpr UWORD cDefaultMeterSource = ParameterFamily::Base(MeteringRepeaterProtocol::eInputPostDelay);
    static constexpr UWORD cHPFLower = 10699;
    static constexpr UWORD cHPFUpper = 41314;
    static constexpr ULONG cCompressorTypeWithoutThreshold = 6;

    // config: strip type input and the input number (the left input of a
    // stereo pair). None of the pointers is owned; mapper and the status
    // managers may be null. Queues every link at once.
    cStripInputChannel(const char* name, sStripConfig config, iChannelStripManager* manager,
                       const iSurfaceEngineView* engine, cChannelMapperDiscovery* mapper,
                       const cDravexStatusManager* surfaceExpanders, const cDravexStatusManager* rackExpanders);
    ~cStripInputChannel() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void Connect(cChannelListener* listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE mixIndex) override;
    void RotaryFunctionChange() override;
    void NewRotaryMode(eCustomRotaryId id) override;
    void NoSendsOnFadersChanged() override;
    void ChannelColoursChanged() override;
    void CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber) override;
    void SurfaceGainRotary(UWORD value, cChannelListener* listener) override;
    void SurfacePanRotary(UWORD value, cChannelListener* listener) override;
    void SurfaceCustomRotaryValue(eCustomRotaryId id, UWORD value, cChannelListener* listener) override;
    void SurfaceSORRotary(UWORD value, cChannelListener* listener) override;
    void SurfaceFader(UWORD value, cChannelListener* listener) override;
    void ToggleOn(cChannelListener* listener) override;
    void TogglePre() override;
    void UpdateMainOn() override;
    bool IsMainPan() const override;

    // ---- links ----
    void CreateAssignments(UBYTE remove);
    void CreateChannelMeterAssignments(UBYTE remove);
    void CreatePreAmpAssignments(UBYTE remove);
    void SetSocketIDString();

    // ---- the registry's calls ----
    void LinkInputPreAmp(UBYTE remove);
    void VirtualSoundCheckActiveChanged();
    void NewIPChannelPatch() { SetSocketIDString(); }

    // ---- mix assignments by mix index (0 to 63; others refused) ----
    bool GetGroupAssign(UBYTE mixIndex) const override;
    void SetGroupAssign(bool on, UBYTE mixIndex) override;
    bool GetAuxAssign(UBYTE mixIndex) const override;
    void SetAuxAssign(bool on, UBYTE mixIndex) override;
    bool GetAuxPre(UBYTE mixIndex) const;
    UWORD GetAuxGain(UBYTE mixIndex) const override;
    void SetAuxGain(UWORD value, UBYTE mixIndex) override;
    UWORD GetAuxPan(UBYTE mixIndex) const override;
    void SetAuxPan(UWORD value, UBYTE mixIndex) override;

    UWORD GetDirectOut() const { return mDirectOut; }
    void SetDirectOut(UWORD value);
    UWORD GetCompressorThreshold() const { return mCompressorThreshold; }
    void SetCompressorThreshold(UWORD value);
    UWORD GetHPFFrequency() const { return mHPFFrequency; }
    void SetHPFFrequency(UWORD value);
    bool GetTrimOnSurface() const { return mTrimOnSurface; }
    bool GetVirtualSoundCheckActive() const { return mVirtualSoundCheckActive; }
    UWORD GetMeterSource() const { return mMeterSource; }

    // The pan the pan rotary shows: the main pan, or the send pan to a
    // selected stereo aux or FX send; false when neither applies.
    bool GetPanValue(UWORD& value) const;
    bool IsAuxPan() const;

protected:
    void NewPreAmpTrimLevel(cKVNetMessage& message) override;
    // The input's own parameter is its compressor threshold.
    void NewKindOwnParameter(cKVNetMessage& message) override { DedodUriNewCompressorThreshold(message); }
    void DedodUriNewCompressorThreshold(cKVNetMessage& message);
    // m: the mix bus.
    void DedodUriNewGroupSwitch(cKVNetMessage& message, UBYTE m);
    void DedodUriNewAuxOnSwitch(cKVNetMessage& message, UBYTE m);
    void DedodUriNewAuxPreSwitch(cKVNetMessage& message, UBYTE m);
    void DedodUriNewAuxGain(cKVNetMessage& message, UBYTE m);
    void DedodUriNewAuxPan(cKVNetMessage& message, UBYTE m);
    void DedodUriNewDirectOutLevel(cKVNetMessage& message);
    void TrimOnSurface(cKVNetMessage& message);
    void DedodUriNewHPFFrequency(cKVNetMessage& message);
    void NewMeterSource(cKVNetMessage& message);

private:
    UBYTE InputNumber() const { return GetStripConfig().mStripNumber; }
    bool IsAuxSelected() const;
    bool MixIndexValid(UBYTE mixIndex, const char* what) const;
    bool IsGroupShown(UBYTE mixIndex) const;
    bool IsAuxShown(UBYTE mixIndex) const;
    void ShowRotaryFunction(cChannelListener* only, UWORD panUpper);
    void ShowSendRotary(cChannelListener* only);
    void ShowPanRotary(cChannelListener* only, UWORD panUpper);
    // Keys and fader for the selected mix; false for a selection a strip
    // cannot show (traced at connect).
    bool ShowKeysAndFader(cChannelListener* only, bool connecting);
    void ShowCustomRotaries(cChannelListener* listener);
    void UpdateModeRotaries(eCustomRotaryMode mode, UWORD value, eLowerDisplayType type, UBYTE segments);
    void SendAuxLevel(UBYTE mixIndex, UWORD value);

    cChannelMapperDiscovery* mMapper;
    const cDravexStatusManager* mSurfaceExpanders;
    const cDravexStatusManager* mRackExpanders;
    bool mGroupAssign[cNumberOfMixes] = {};
    bool mAuxAssign[cNumberOfMixes] = {};
    bool mAuxPre[cNumberOfMixes] = {};
    UWORD mAuxLevel[cNumberOfMixes] = {};
    UWORD mAuxPan[cNumberOfMixes] = {};
    UWORD mDirectOut = 0;
    bool mTrimOnSurface = false;
    bool mVirtualSoundCheckActive = false;
    UWORD mCompressorThreshold = 0;
    UWORD mHPFFrequency = 0;
    UWORD mMeterSource = cDefaultMeterSource;
};
