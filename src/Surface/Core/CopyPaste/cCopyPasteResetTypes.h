#pragma once

// What copy, paste and reset share: the kinds of copyable status, the
// targets a request names, the tasks and the refusals, and the narrow views
// of the system and of the surface's strips that the copy/paste/reset
// objects read.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/Audio/eCopyPasteReset.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/Services/eUserPermissions.h"

#include <string>

struct sInputConfigurationSettings;
struct sMixerConfigurationSettings;

// One kind of copyable status; the value indexes the copy buffer.
enum eCopyPasteResetDataType : int
{
    CPR_DATA_NONE = 0,
    CPR_DATA_PREAMP = 1,
    CPR_DATA_DIGITAL_ATTENUATOR = 2,
    CPR_DATA_STEREO_IMAGE = 3,
    CPR_DATA_PREAMP_MODEL = 4,
    CPR_DATA_HPF = 5,
    CPR_DATA_LPF = 6,
    CPR_DATA_GATE = 7,
    CPR_DATA_GATE_SCF = 8,
    CPR_DATA_GATE_SC_SOURCE = 9,
    CPR_DATA_PEQ = 10,
    CPR_DATA_PEQ_LF_GAIN = 11,
    CPR_DATA_PEQ_LM_GAIN = 12,
    CPR_DATA_PEQ_HM_GAIN = 13,
    CPR_DATA_PEQ_HF_GAIN = 14,
    CPR_DATA_GEQ = 15,
    CPR_DATA_COMPRESSOR = 16,
    CPR_DATA_COMPRESSOR_SC_SOURCE = 17,
    CPR_DATA_DELAY = 18,
    CPR_DATA_DIRECT_OUT = 19,
    CPR_DATA_MIX_ASSIGNMENTS = 20,
    CPR_DATA_MIDI_STRIP = 21,
    CPR_DATA_FX_PEQ = 22,
    CPR_DATA_FX_PEQ_LF_GAIN = 23,
    CPR_DATA_FX_PEQ_LM_GAIN = 24,
    CPR_DATA_FX_PEQ_HM_GAIN = 25,
    CPR_DATA_FX_PEQ_HF_GAIN = 26,
    CPR_DATA_METERING = 27,
    CPR_DATA_DYNAMICS_INSERT_A = 28,
    CPR_DATA_DYNAMICS_INSERT_B = 29,
};
constexpr int cNumberOfCopyPasteResetDataTypes = 30;

inline bool IsCopyPasteResetDataType(int value)
{
    return value > CPR_DATA_NONE && value < cNumberOfCopyPasteResetDataTypes;
}

enum eCopyPasteResetStatus : int
{
    CPR_STATUS_CANNOT_COPY = 1,
    CPR_STATUS_CANNOT_PASTE = 3,
    CPR_STATUS_CANNOT_RESET = 5,
};

// What copy, paste and reset read of the engine, the surface model and the
// logged-in user. The surface's part factory provides it; tests give a fake.
class iCopyPasteResetSystem
{
public:
    virtual ~iCopyPasteResetSystem() = default;

    // The prefix of the engine's object names.
    virtual std::string GetEnginePrefix() const = 0;
    virtual sMixerConfigurationSettings GetMixerConfiguration() const = 0;
    virtual sInputConfigurationSettings GetInputConfiguration() const = 0;
    // The analogue input sockets of the engine rack and of the surface.
    virtual int GetNumberOfEngineInputSockets() const = 0;
    virtual int GetNumberOfSurfaceAnalogueInputs() const = 0;
    virtual bool GetCurrentUserPermission(eUserPermissions permission) const = 0;
};

// What the mix assignments of one channel strip control are read and written
// through: the routing and send values of the surface's strips, keyed as the
// strips key them (by mix index, input channel, FX return channel or the
// processing channel number of the receiving strip). Every operation does
// nothing, or gives off, by default; each strip kind answers its own.
class iCopyPasteResetStrip
{
public:
    virtual ~iCopyPasteResetStrip() = default;

    virtual UBYTE GetProcessingChannelNumber() const { return 0; }
    virtual UBYTE GetAuxType(UBYTE mixIndex) const { return 0; }
    virtual bool IsStereo() const { return false; }
    // The FX unit of an FX send.
    virtual UBYTE GetFXChannelNumber() const { return 0; }

    // An input's or FX return's groups, sends, main routing and DCAs.
    virtual bool GetGroupAssign(UBYTE mixIndex) const { return false; }
    virtual void SetGroupAssign(bool on, UBYTE mixIndex) {}
    virtual bool GetAuxAssign(UBYTE mixIndex) const { return false; }
    virtual UWORD GetAuxGain(UBYTE mixIndex) const { return 0; }
    virtual UWORD GetAuxPan(UBYTE mixIndex) const { return 0; }
    virtual void SetAuxAssign(bool on, UBYTE mixIndex) {}
    virtual void SetAuxGain(UWORD value, UBYTE mixIndex) {}
    virtual void SetAuxPan(UWORD value, UBYTE mixIndex) {}
    virtual bool GetMainAssign() const { return false; }
    virtual bool GetMainMonoAssign() const { return false; }
    virtual UWORD GetImageControl1() const { return 0; }
    virtual UWORD GetImageControl2() const { return 0; }
    virtual UBYTE GetLCRMode() const { return 0; }
    virtual UBYTE GetDivergence() const { return 0; }
    virtual UWORD GetLFESend() const { return 0; }
    virtual UWORD GetNonLFELevel() const { return 0; }
    virtual void SetMainAssign(bool on) {}
    virtual void SetMainMonoAssign(bool on) {}
    virtual void SetMainGain(UWORD value) {}
    virtual void SetMainPan(UWORD value) {}
    virtual void SetImageControl2(UWORD value) {}
    virtual void SetMainLCRMode(UBYTE mode) {}
    virtual void SetMainDivergence(UWORD value) {}
    virtual void SetMainLFESend(UWORD value) {}
    virtual void SetMainNonLFELevel(UWORD value) {}
    virtual bool UsingMainMonoAssign(UBYTE mainNumber) const { return false; }
    virtual bool GetDCAAssign(UBYTE dca) const { return false; }
    // True when the DCA exists.
    virtual bool SetDCAAssign(bool on, UBYTE dca) { return false; }
    virtual void SetWedgeAssign(bool on) {}
    virtual void SetIEMAssign(bool on) {}

    // A group's inputs and FX returns.
    virtual bool GetInputAssign(UBYTE input) const { return false; }
    virtual void SetInputAssign(bool on, UBYTE input) {}
    virtual bool GetFXReturnAssign(UBYTE fxReturn) const { return false; }
    virtual void SetFXReturnAssign(bool on, UBYTE fxReturn) {}

    // An aux's or FX send's senders.
    virtual bool GetInputAuxAssign(UBYTE input) const { return false; }
    virtual UWORD GetInputAuxGain(UBYTE input) const { return 0; }
    virtual UWORD GetInputAuxPan(UBYTE input) const { return 0; }
    virtual void SetInputAuxAssign(bool on, UBYTE input) {}
    virtual void SetInputAuxGain(UWORD value, UBYTE input) {}
    virtual void SetInputAuxPan(UWORD value, UBYTE input) {}
    virtual bool GetFXReturnAuxAssign(UBYTE fxReturn) const { return false; }
    virtual UWORD GetFXReturnAuxGain(UBYTE fxReturn) const { return 0; }
    virtual UWORD GetFXReturnAuxPan(UBYTE fxReturn) const { return 0; }
    virtual void SetFXReturnAuxAssign(bool on, UBYTE fxReturn) {}
    virtual void SetFXReturnAuxGain(UWORD value, UBYTE fxReturn) {}
    virtual void SetFXReturnAuxPan(UWORD value, UBYTE fxReturn) {}
    virtual bool GetGroupAuxAssign(UBYTE group) const { return false; }
    virtual UWORD GetGroupAuxGain(UBYTE group) const { return 0; }
    virtual UWORD GetGroupAuxPan(UBYTE group) const { return 0; }
    virtual void SetGroupAuxAssign(bool on, UBYTE group) {}
    virtual void SetGroupAuxGain(UWORD value, UBYTE group) {}
    virtual void SetGroupAuxPan(UWORD value, UBYTE group) {}

    // A sender's send to the matrix of a processing channel number.
    virtual bool GetMatrixAssign(UBYTE matrix) const { return false; }
    virtual UWORD GetMatrixGain(UBYTE matrix) const { return 0; }
    virtual UWORD GetMatrixPan(UBYTE matrix) const { return 0; }
    virtual void SetMatrixAssign(bool on, UBYTE matrix) {}
    virtual void SetMatrixGain(UWORD value, UBYTE matrix) {}
    virtual void SetMatrixPan(UWORD value, UBYTE matrix) {}
};

// The surface's channel registry as copy, paste and reset use it: the strip
// of a type and number, null when the registry holds none of the strip
// class of that type; and the refresh of the banks after a paste or reset.
class iCopyPasteResetChannels
{
public:
    virtual ~iCopyPasteResetChannels() = default;

    virtual iCopyPasteResetStrip* GetChannel(eChannelStripType type, UBYTE number) = 0;
    virtual void RefreshSurface() = 0;
};
