#pragma once

// The strip control of one mono or stereo group. Besides the mix strip's
// behaviour it keeps the group's routing to the mains, which inputs and FX
// returns are assigned to it, and its own sends (on, pre, level, pan) to
// every aux and FX send. With a send's bus selected the strip's fader, keys
// and rotaries control the group's send to it; with an input or FX return
// selected its on key assigns that source; with the group itself selected
// the on key assigns or removes every input and FX return at once.

#include "Surface/Core/Strips/cMixStrip.h"

#include <string>

struct sMixerConfigurationSettings;

class cStripGroupChannel : public cMixStrip
{
public:
    enum eMethod : UWORD
    {
        M_FIRST_INPUT_ASSIGN = ParameterFamily::Base(ChannelStripProtocol::Group::eInputAssign),
        M_FIRST_FX_RETURN_ASSIGN = ParameterFamily::Base(ChannelStripProtocol::Group::eFXReturnAssign),
        M_FIRST_SEND_ON = ParameterFamily::Base(ChannelStripProtocol::Group::eSendOn),
        M_FIRST_SEND_PRE = ParameterFamily::Base(ChannelStripProtocol::Group::eSendPre),
        M_FIRST_SEND_LEVEL = ParameterFamily::Base(ChannelStripProtocol::Group::eSendLevel),
        M_FIRST_SEND_PAN = ParameterFamily::Base(ChannelStripProtocol::Group::eSendPan),
        M_LAST = ParameterFamily::End(ChannelStripProtocol::Group::cFamilies) - 1,
    };
    static constexpr UWORD cNumberOfParameters = M_LAST - PARAMETER_BASE + 1;

    cStripGroupChannel(const char* name, sStripConfig config, iChannelStripManager* manager,
                       const iSurfaceEngineView* engine, cChannelMapperDiscovery* mapper,
                       const cDravexStatusManager* surfaceExpanders, const cDravexStatusManager* rackExpanders);
    ~cStripGroupChannel() override;

    // The group's mix number: the number GetNumberOfMixChannel gives.
    static UBYTE MixNumberOf(const sMixerConfigurationSettings& settings, eChannelStripType type, UBYTE number);

    void EntrypointMessage(cKVNetMessage& message) override;
    void Connect(cChannelListener* listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE mixIndex) override;
    void RotaryFunctionChange() override;
    void NewRotaryMode(eCustomRotaryId id) override;
    void NoSendsOnFadersChanged() override;
    void ChannelColoursChanged() override;
    void SurfacePanRotary(UWORD value, cChannelListener* listener) override;
    void SurfaceCustomRotaryValue(eCustomRotaryId id, UWORD value, cChannelListener* listener) override;
    void SurfaceSORRotary(UWORD value, cChannelListener* listener) override;
    void SurfaceFader(UWORD value, cChannelListener* listener) override;
    void ToggleOn(cChannelListener* listener) override;
    void TogglePre() override;
    void UpdateMainOn() override;
    bool IsMainPan() const override;
    bool GetPanValue(UWORD* value) override;

    void CreateAssignments(const std::string& prefix);
    void SetGlobalAssign(bool on);
    bool IsAuxPan() const;

    // By input (0 to 127), FX return (0 to 31) and send mix (0 to 63); an
    // index past them reads false or 0 and is refused by the setters (traced).
    bool GetInputAssign(UBYTE input) const override;
    bool GetFXReturnAssign(UBYTE fxReturn) const override;
    bool GetAuxAssign(UBYTE mix) const override;
    bool GetAuxPre(UBYTE mix) const;
    UWORD GetAuxGain(UBYTE mix) const override;
    UWORD GetAuxPan(UBYTE mix) const override;
    // Send only a change.
    void SetInputAssign(bool on, UBYTE input) override;
    void SetFXReturnAssign(bool on, UBYTE fxReturn) override;
    // Always send.
    void SetAuxGain(UWORD value, UBYTE mix) override;
    void SetAuxPan(UWORD value, UBYTE mix) override;

private:
    bool IndexValid(int index, int count, const char* what) const;
    bool IsSelectedSend() const;
    // The selected mix index when the selection is a send and the index
    // addresses the tables.
    bool SelectedSend(UBYTE& mix) const;
    bool IsSelfSelected() const;
    bool SendsOnFaders() const;
    // An input's or FX return's assignment to the group (i: the source).
    void ReceiveAssign(const cKVNetMessage& message, bool* assign, eChannelStripType source, UBYTE i);
    // The group's send to mix bus m.
    void ReceiveSend(const cKVNetMessage& message, ChannelStripProtocol::Group::eFamily family, UBYTE m);
    void SetSendLevel(UBYTE mix, UWORD value);
    void ShowSendLevel(UWORD value);
    void ShowCustomSendRotary(cChannelListener* listener, eCustomRotaryId id);
    void ShowSelectedSendRotary(cChannelListener* listener);
    void ShowPanRotary();
    void ShowKeysAndFader(cChannelListener* listener);

    bool mInputAssign[cNumberOfInputs] = {};
    bool mFXReturnAssign[cNumberOfFXReturnChannels] = {};
    bool mSendOn[cNumberOfMixes] = {};
    bool mSendPre[cNumberOfMixes] = {};
    UWORD mSendLevel[cNumberOfMixes] = {};
    UWORD mSendPan[cNumberOfMixes] = {};
    bool mNextGlobalAssign = true;
};
