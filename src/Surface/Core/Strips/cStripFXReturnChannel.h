#pragma once

// The strip control of one stereo FX return. Besides the level, mute, PAFL,
// main routing, DCAs, name, colour and meters of every strip it keeps the
// return's assignment to every group and its send (level, on, pre, pan) to
// every aux and FX send; the fader, keys and rotaries act on the one of them
// that the surface's selected mix names.

#include "Surface/Core/Strips/cChannelStripControl.h"

class cStripFXReturnChannel : public cChannelStripControl
{
public:
    // Its own methods follow the shared parameters, one run per mix bus each.
    enum eMethod : UWORD
    {
        M_FIRST_GROUP_ON = ParameterFamily::Base(ChannelStripProtocol::FXReturn::eGroupOn),
        M_FIRST_SEND_ON = ParameterFamily::Base(ChannelStripProtocol::FXReturn::eSendOn),
        M_FIRST_SEND_PRE = ParameterFamily::Base(ChannelStripProtocol::FXReturn::eSendPre),
        M_FIRST_SEND_LEVEL = ParameterFamily::Base(ChannelStripProtocol::FXReturn::eSendLevel),
        M_FIRST_SEND_PAN = ParameterFamily::Base(ChannelStripProtocol::FXReturn::eSendPan),
    };
    static constexpr UWORD cNumberOfParameters =
        UWORD(ParameterFamily::End(ChannelStripProtocol::FXReturn::cFamilies) - PARAMETER_BASE);

    cStripFXReturnChannel(const char* name, sStripConfig config, iChannelStripManager* manager,
                          const iSurfaceEngineView* engine);

    void EntrypointMessage(cKVNetMessage& message) override;
    void Connect(cChannelListener* listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE mixIndex) override;
    void RotaryFunctionChange() override;
    void NewRotaryMode(eCustomRotaryId id) override;
    void NoSendsOnFadersChanged() override;
    void ChannelColoursChanged() override;
    void CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber) override;
    void SurfacePanRotary(UWORD value, cChannelListener* listener) override;
    void SurfaceCustomRotaryValue(eCustomRotaryId id, UWORD value, cChannelListener* listener) override;
    void SurfaceSORRotary(UWORD value, cChannelListener* listener) override;
    void SurfaceFader(UWORD value, cChannelListener* listener) override;
    void ToggleOn(cChannelListener* listener) override;
    void TogglePre() override;
    void UpdateMainOn() override;
    bool IsMainPan() const override;

    void CreateAssignments();
    bool IsAuxPan() const;
    bool GetPanValue(UWORD& pan) const;

    // By mix number; a mix number of 64 or more reads false or 0 and is
    // refused by the setters (traced).
    bool GetGroupAssign(UBYTE mix) const override;
    bool GetAuxAssign(UBYTE mix) const override;
    bool GetAuxPre(UBYTE mix) const;
    UWORD GetAuxGain(UBYTE mix) const override;
    UWORD GetAuxPan(UBYTE mix) const override;
    // Send only a change.
    void SetGroupAssign(bool on, UBYTE mix) override;
    void SetAuxAssign(bool on, UBYTE mix) override;
    // Always send.
    void SetAuxGain(UWORD value, UBYTE mix) override;
    void SetAuxPan(UWORD value, UBYTE mix) override;

    UBYTE GetMixerChannel() const { return GetEngineChannelNumber(); }

private:
    bool IsSelectedSend() const;
    // The selected mix's index when it addresses the per-mix tables; traced
    // and false otherwise.
    bool SelectedMix(UBYTE& mix) const;
    bool IsSelectedMix(UBYTE mix, bool group) const;
    void SetSendLevel(UBYTE mix, UWORD value);
    void ShowRotary(cChannelListener* listener, bool connecting, bool allFunctions);
    void ShowKeysAndFader(cChannelListener* listener);
    void PutSendOnFaders();
    void PutMainOnFaders();
    // The return's group assignment or send to mix bus mix.
    void ReceiveMixValue(const cKVNetMessage& message, ChannelStripProtocol::FXReturn::eFamily table, UBYTE mix);

    bool mGroupOn[cNumberOfMixes] = {};
    bool mSendOn[cNumberOfMixes] = {};
    bool mSendPre[cNumberOfMixes] = {};
    UWORD mSendLevel[cNumberOfMixes] = {};
    UWORD mSendPan[cNumberOfMixes] = {};
};
