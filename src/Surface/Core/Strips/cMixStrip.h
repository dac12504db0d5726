#pragma once

// What the strips of mixes share (aux and FX sends, groups, mains and
// matrices): the mix's level, mute, DCA membership and monitor routing in the
// engine's mix mixer, its meters, its external input with the preamp or trim
// on the gain rotary, its compressor threshold, its sends to the matrices,
// talkback, output balance and the output socket the LCD can show. The kinds
// add their own parameters and link everything after construction
// (CreateAssignments, and CreateMatrixAssignments for those with matrix sends).

#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "Surface/Core/Strips/cChannelStripControl.h"

class cChannelMapperDiscovery;
class cDravexStatusManager;

class cMixStrip : public cChannelStripControl
{
public:
    enum eMixParameter : UWORD
    {
        P_FIRST_MATRIX_ON = ChannelStripProtocol::FirstParameter(ChannelStripProtocol::Mix::eMatrixOn),
        P_FIRST_MATRIX_PRE = ChannelStripProtocol::FirstParameter(ChannelStripProtocol::Mix::eMatrixPre),
        P_FIRST_MATRIX_LEVEL = ChannelStripProtocol::FirstParameter(ChannelStripProtocol::Mix::eMatrixLevel),
        P_FIRST_MATRIX_PAN = ChannelStripProtocol::FirstParameter(ChannelStripProtocol::Mix::eMatrixPan),
        P_TALKBACK_ASSIGN = ChannelStripProtocol::FirstParameter(ChannelStripProtocol::Mix::eTalkbackAssign),
        P_OUTPUT_BALANCE = ChannelStripProtocol::FirstParameter(ChannelStripProtocol::Mix::eOutputBalance),
        P_METER_POINT = ChannelStripProtocol::FirstParameter(ChannelStripProtocol::Mix::eMeterPoint),
        cNumberOfMixStripParameters = UWORD(ChannelStripProtocol::Mix::cEnd - PARAMETER_BASE),
    };
    static constexpr UWORD cDefaultMeterSourceBase = ParameterFamily::Base(MeteringRepeaterProtocol::eMixPostFader);
    static constexpr ULONG cCompressorTypeWithoutThreshold = 6;

    // Every pointer is not owned; mapper and the status managers may be null
    // (no external input, no expander cards).
    cMixStrip(const char* name, UWORD numberOfParameters, sStripConfig config, iChannelStripManager* manager,
              const iSurfaceEngineView* engine, cChannelMapperDiscovery* mapper,
              const cDravexStatusManager* surfaceExpanders, const cDravexStatusManager* rackExpanders);
    ~cMixStrip() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void Connect(cChannelListener* listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE mixIndex) override;
    void RotaryFunctionChange() override;
    void NewRotaryMode(eCustomRotaryId id) override;
    void NoSendsOnFadersChanged() override;
    void NewOutputPatch() override { SetSocketIDString(); }
    void CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber) override;
    void SurfaceGainRotary(UWORD value, cChannelListener* listener) override;
    void SurfaceCustomRotaryValue(eCustomRotaryId id, UWORD value, cChannelListener* listener) override;
    void SurfaceSORRotary(UWORD value, cChannelListener* listener) override;
    void SurfaceFader(UWORD value, cChannelListener* listener) override;
    void SurfaceTalkback(bool on, cChannelListener* listener) override;

    // Whether the strip has a pan or balance for the pan rotary, and its value.
    virtual bool GetPanValue(UWORD* value);
    // Whether that value is a balance rather than a pan.
    virtual bool IsBalance() { return IsStereo(); }

    // ---- links ----
    void CreateAssignments();
    void CreateChannelMeterAssignments(UBYTE remove);
    void CreatePreAmpAssignments(UBYTE remove);
    void CreateMatrixAssignments();
    // The registry's call when the external input patch of mixNumber changed.
    void LinkExternalInput(UBYTE mixNumber, UBYTE remove);

    void SetSocketIDString();
    void NewMeterSource(const cKVNetMessage& message);

    // ---- matrix sends, by the matrix's mix number (0 to 63; others refused) ----
    bool GetMatrixAssign(UBYTE matrix) const override;
    void SetMatrixAssign(bool on, UBYTE matrix) override;
    bool GetMatrixPre(UBYTE matrix) const;
    UWORD GetMatrixGain(UBYTE matrix) const override;
    void SetMatrixGain(UWORD value, UBYTE matrix) override;
    UWORD GetMatrixPan(UBYTE matrix) const override;
    void SetMatrixPan(UWORD value, UBYTE matrix) override;
    void ToggleMatrixOn();
    void ToggleMatrixPre();
    bool IsMatrixPan() const { return GetSelectedMixType() == eChannelStripStereoMatrix; }

    UWORD GetCompressorThreshold() const { return mCompressorThreshold; }
    void SetCompressorThreshold(UWORD value);
    UWORD GetOutputBalance() const { return mOutputBalance; }
    void SetOutputBalance(UWORD value);
    UWORD GetMeterSourceBase() const { return mMeterSourceBase; }
    cChannelMapperDiscovery* GetChannelMapper() const { return mMapper; }

    // The mix's own strip kinds.
    bool IsMatrixStrip() const;
    bool IsFXSendStrip() const;
    bool IsMatrixSelected() const;
    // Neither a matrix nor an FX send: the strip sends to the matrices.
    bool HasMatrixSends() const;

protected:
    void PerformCustomRotaryFunction(eCustomRotaryId id, cChannelListener* listener, UWORD value);

    void NewPreAmpTrimLevel(cKVNetMessage& message) override;
    // A mix's own parameter is its compressor threshold.
    void NewKindOwnParameter(cKVNetMessage& message) override { DedodUriNewCompressorThreshold(message); }
    void DedodUriNewCompressorThreshold(cKVNetMessage& message);
    // e: the matrix's mix bus.
    void DedodUriNewMatrixOnSwitch(cKVNetMessage& message, UBYTE e);
    void DedodUriNewMatrixPreSwitch(cKVNetMessage& message, UBYTE e);
    void DedodUriNewMatrixGain(cKVNetMessage& message, UBYTE e);
    void DedodUriNewMatrixPan(cKVNetMessage& message, UBYTE e);
    void DedodUriTalkbackAssign(cKVNetMessage& message);
    void DedodUriNewOutputBalance(cKVNetMessage& message);

    // The mix number of this strip in the engine's bus order.
    UBYTE GetMixNumber() const { return GetProcessingChannelNumber(); }
    // Shows the rotary function on one listener, or on every one when null;
    // withPan shows a pan or balance for function 1, else function 1 is off.
    void ShowRotaryFunction(cChannelListener* only, bool withPan);
    // The selected-mix part of the keys and fader for a matrix, DCA or
    // monitor selection, on one listener or on every one when null.
    void ShowSelectedMix(cChannelListener* only);
    // The fader on the strip's own level, with the own-level keys in mode,
    // on one listener or on every one when null; an unknown selected type is
    // traced and shows nothing.
    void ShowOwnLevelFader(cChannelListener* listener, eChannelStripShiftMode mode);

private:
    bool IsMatrixShown(UBYTE matrix) const;
    bool MatrixIndexValid(UBYTE matrix, const char* what) const;
    bool CompressorThresholdUsable() const;
    void PutSendOnFaders();

    cChannelMapperDiscovery* mMapper;
    UWORD mMatrixLevels[cNumberOfMixes] = {};
    UWORD mMatrixPans[cNumberOfMixes] = {};
    bool mMatrixOn[cNumberOfMixes] = {};
    bool mMatrixPre[cNumberOfMixes] = {};
    UWORD mOutputBalance = 0;
    UWORD mCompressorThreshold = 0;
    const cDravexStatusManager* mSurfaceExpanders;
    const cDravexStatusManager* mRackExpanders;
    UWORD mMeterSourceBase = cDefaultMeterSourceBase;
};
