#pragma once

// The strip control of one aux or FX send. Besides the mix strip's own
// behaviour it keeps, for this bus, the send (on, pre, level, pan) of every
// source that can feed it: the 128 inputs, the 32 FX-return channels and the
// groups. With a source selected as the surface's mix, the strip's fader,
// keys and rotaries control that source's send to this bus; with the strip
// itself selected, its on and pre keys switch every source's send at once.

#include "Surface/Core/Strips/cMixStrip.h"

#include <string>
#include <vector>

struct sMixerConfigurationSettings;

class cStripAuxChannel : public cMixStrip
{
public:
    // The sources that send to the bus.
    enum eSource : int
    {
        SOURCE_INPUT = 0,
        SOURCE_FX_RETURN = 1,
        SOURCE_GROUP = 2,
        cNumberOfSources = 3,
        SOURCE_NONE = -1,
    };
    enum eMethod : UWORD
    {
        M_FIRST_INPUT_ON = ParameterFamily::Base(ChannelStripProtocol::Aux::eInputOn),
        M_FIRST_INPUT_PRE = ParameterFamily::Base(ChannelStripProtocol::Aux::eInputPre),
        M_FIRST_INPUT_LEVEL = ParameterFamily::Base(ChannelStripProtocol::Aux::eInputLevel),
        M_FIRST_INPUT_PAN = ParameterFamily::Base(ChannelStripProtocol::Aux::eInputPan),
        M_FIRST_FX_RETURN_ON = ParameterFamily::Base(ChannelStripProtocol::Aux::eFXReturnOn),
        M_FIRST_FX_RETURN_PRE = ParameterFamily::Base(ChannelStripProtocol::Aux::eFXReturnPre),
        M_FIRST_FX_RETURN_LEVEL = ParameterFamily::Base(ChannelStripProtocol::Aux::eFXReturnLevel),
        M_FIRST_FX_RETURN_PAN = ParameterFamily::Base(ChannelStripProtocol::Aux::eFXReturnPan),
        M_FIRST_GROUP_ON = ParameterFamily::Base(ChannelStripProtocol::Aux::eGroupOn),
        M_FIRST_GROUP_PRE = ParameterFamily::Base(ChannelStripProtocol::Aux::eGroupPre),
        M_FIRST_GROUP_LEVEL = ParameterFamily::Base(ChannelStripProtocol::Aux::eGroupLevel),
        M_FIRST_GROUP_PAN = ParameterFamily::Base(ChannelStripProtocol::Aux::eGroupPan),
        M_LAST = ParameterFamily::End(ChannelStripProtocol::Aux::cFamilies) - 1,
    };
    static constexpr UWORD cNumberOfParameters = M_LAST - PARAMETER_BASE + 1;
    static constexpr UWORD cInitialSendLevel = 0x8001;

    cStripAuxChannel(const char* name, sStripConfig config, iChannelStripManager* manager,
                     const iSurfaceEngineView* engine, cChannelMapperDiscovery* mapper, bool isFXSend,
                     const cDravexStatusManager* surfaceExpanders, const cDravexStatusManager* rackExpanders);
    ~cStripAuxChannel() override;

    // The bus's mix number in the configuration's bus order: the number
    // GetNumberOfMixChannel gives.
    static UBYTE MixNumberOf(const sMixerConfigurationSettings& settings, eChannelStripType type, UBYTE number);

    void EntrypointMessage(cKVNetMessage& message) override;
    void Connect(cChannelListener* listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE mixIndex) override;
    void RotaryFunctionChange() override;
    void NoSendsOnFadersChanged() override;
    void CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber) override;
    void SurfacePanRotary(UWORD value, cChannelListener* listener) override;
    void SurfaceSORRotary(UWORD value, cChannelListener* listener) override;
    void SurfaceFader(UWORD value, cChannelListener* listener) override;
    void ToggleOn(cChannelListener* listener) override;
    void TogglePre() override;
    bool GetPanValue(UWORD* value) override;
    bool IsBalance() override;

    void CreateAssignments(const std::string& prefix);
    void SetGlobalAssign(bool on);
    void SetGlobalPre(bool pre);
    void UpdateFrontEndAuxGain(UWORD value);

    bool IsFXSend() const { return mIsFXSend; }
    // An aux has none: traced, 0.
    UBYTE GetFXChannelNumber() const override;

    // The sends by source index; an index past the source's count reads
    // false or 0 and is refused by the setters (traced).
    bool GetSendAssign(eSource source, UBYTE index) const;
    bool GetSendPre(eSource source, UBYTE index) const;
    UWORD GetSendGain(eSource source, UBYTE index) const;
    UWORD GetSendPan(eSource source, UBYTE index) const;
    // Send only a change.
    void SetSendAssign(eSource source, bool on, UBYTE index);
    // Always send.
    void SetSendGain(eSource source, UWORD value, UBYTE index);
    void SetSendPan(eSource source, UWORD value, UBYTE index);

    bool GetInputAuxAssign(UBYTE i) const override { return GetSendAssign(SOURCE_INPUT, i); }
    UWORD GetInputAuxGain(UBYTE i) const override { return GetSendGain(SOURCE_INPUT, i); }
    UWORD GetInputAuxPan(UBYTE i) const override { return GetSendPan(SOURCE_INPUT, i); }
    bool GetFXReturnAuxAssign(UBYTE r) const override { return GetSendAssign(SOURCE_FX_RETURN, r); }
    UWORD GetFXReturnAuxGain(UBYTE r) const override { return GetSendGain(SOURCE_FX_RETURN, r); }
    UWORD GetFXReturnAuxPan(UBYTE r) const override { return GetSendPan(SOURCE_FX_RETURN, r); }
    bool GetGroupAuxAssign(UBYTE g) const override { return GetSendAssign(SOURCE_GROUP, g); }
    UWORD GetGroupAuxGain(UBYTE g) const override { return GetSendGain(SOURCE_GROUP, g); }
    UWORD GetGroupAuxPan(UBYTE g) const override { return GetSendPan(SOURCE_GROUP, g); }
    void SetInputAuxAssign(bool on, UBYTE i) override { SetSendAssign(SOURCE_INPUT, on, i); }
    void SetInputAuxGain(UWORD value, UBYTE i) override { SetSendGain(SOURCE_INPUT, value, i); }
    void SetInputAuxPan(UWORD value, UBYTE i) override { SetSendPan(SOURCE_INPUT, value, i); }
    void SetFXReturnAuxAssign(bool on, UBYTE r) override { SetSendAssign(SOURCE_FX_RETURN, on, r); }
    void SetFXReturnAuxGain(UWORD value, UBYTE r) override { SetSendGain(SOURCE_FX_RETURN, value, r); }
    void SetFXReturnAuxPan(UWORD value, UBYTE r) override { SetSendPan(SOURCE_FX_RETURN, value, r); }
    void SetGroupAuxAssign(bool on, UBYTE g) override { SetSendAssign(SOURCE_GROUP, on, g); }
    void SetGroupAuxGain(UWORD value, UBYTE g) override { SetSendGain(SOURCE_GROUP, value, g); }
    void SetGroupAuxPan(UWORD value, UBYTE g) override { SetSendPan(SOURCE_GROUP, value, g); }

    bool IsInputPan() const;
    bool IsFXReturnPan() const;
    bool IsGroupPan() const;

private:
    struct sSendTable
    {
        UWORD mFirstMethod;
        int mCount;
        std::vector<bool> mOn;
        std::vector<bool> mPre;
        std::vector<UWORD> mLevel;
        std::vector<UWORD> mPan;
    };

    bool IndexValid(eSource source, UBYTE index) const;
    // The source the selected mix names, and its index (checked); SOURCE_NONE
    // for any other selection.
    eSource SelectedSource(UBYTE& index) const;
    bool IsSelfSelected() const;
    bool SendsOnFaders() const;
    void ReceiveSend(cKVNetMessage& message, eSource source, int block, UBYTE index);
    void ShowSendRotary(cChannelListener* listener);
    void ShowPanRotary();
    // The on (or pre) key for a selected source, this bus or a matrix; false
    // for any other selection.
    bool ToggleKey(bool pre);
    void ShowKeysAndFader(cChannelListener* listener);
    void SetSendPre(eSource source, bool pre, UBYTE index);
    void ForEachSourceSend(void (cStripAuxChannel::*set)(eSource, bool, UBYTE), bool value);

    const iSurfaceEngineView* mEngineView;
    bool mIsFXSend;
    UBYTE mFXNumber = 0;
    bool mNextGlobalOn = false;
    bool mNextGlobalPre = true;
    sSendTable mSends[cNumberOfSources];
};
