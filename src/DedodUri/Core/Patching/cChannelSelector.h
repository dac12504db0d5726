#pragma once

// The channel selector (its name `cSelectorNamePattern` in
// DedodUri/Protocol/ChannelSelectorProtocol.h): the engine-side partner of one
// control surface. It links a per-channel parameter of its own to every
// processing front-end parameter and preamp of every channel, keeps the last
// value seen on each, and relays the selected channel's values to and from
// 131 fixed selected-channel parameters (methods 4096..4226), so a surface
// never relinks when its selection changes.
//
// One class over three files:
//   cChannelSelector.cpp       construction, stores, configuration and expander events
//   cChannelSelectorLinks.cpp  the link table and every link the selector queues
//   cChannelSelectorRelay.cpp  message relay, sync answers, channel select and refresh
//
// Threads: the message-pump thread only. Links are only queued here; the
// system builder makes them later.

#include "DedodUri/Protocol/ChannelSelectorProtocol.h"
#include "KVNet/Core/cNetObject.h"
#include "ZEMCommon/Audio/sAudioSource.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <array>
#include <vector>

class cDravexStatusManager;
class iAudioCorePreampOptions;
enum eAudioChannelType : UBYTE;

// Where a selector reads what feeds its channels and the engine's current
// configurations (the channel mapper in the engine, a stand-in in tests).
class iChannelSelectorSources
{
public:
    virtual ~iChannelSelectorSources() = default;
    virtual sAudioSource GetInputChannelSource(UBYTE input) const = 0;
    virtual sAudioSource GetExternalAudioSourceFromMixNumber(UBYTE mix) const = 0;
    virtual sMixerConfigurationSettings CurrentMixerConfiguration() const = 0;
    virtual sIPStereoConfigurationData CurrentInputStereoConfiguration() const = 0;
};

// The card fitted in each I/O port slot (0..2); 0 while unknown.
class iChannelSelectorOptionCards
{
public:
    virtual ~iChannelSelectorOptionCards() = default;
    virtual UBYTE GetCardID(UBYTE slot) const = 0;
};

class cChannelSelector : public cNetObject
{
public:
    static constexpr UWORD cNumberOfParameters = ChannelSelectorProtocol::cNumberOfParameters;
    static constexpr UWORD cFirstSelectedMethod = ChannelSelectorProtocol::cFirstSelectedMethod;
    static constexpr UWORD cLastSelectedMethod = ChannelSelectorProtocol::cLastSelectedMethod;
    static constexpr UWORD cFirstChannelMethod = ChannelSelectorProtocol::cFirstChannelMethod;
    static constexpr UWORD cLastChannelMethod = ChannelSelectorProtocol::cLastChannelMethod;
    static constexpr UWORD cPAFLClearMethod = ChannelSelectorProtocol::cPAFLClearMethod;
    static constexpr int cNumberOfInputs = 128;
    static constexpr int cNumberOfFXReturns = 16;
    static constexpr int cNumberOfMixes = 64;
    static constexpr int cNumberOfGEQBands = 28;
    static constexpr int cGraphRecordLength = 21;
    static constexpr int cNumberOfPAFLBuses = 10;
    static constexpr UBYTE cRemoveLinks = 255;
    static constexpr UBYTE cChannelNone = 255;

    // Selected-channel parameters with their own handling.
    enum eSelectedMethod : UWORD
    {
        P_PREAMP_GAIN = ChannelSelectorProtocol::P_PREAMP_GAIN,
        P_PHANTOM = ChannelSelectorProtocol::P_PHANTOM,
        P_PAD = ChannelSelectorProtocol::P_PAD,
        P_POLARITY = ChannelSelectorProtocol::P_POLARITY,
        P_IGNORED = ChannelSelectorProtocol::P_IGNORED,
        P_SRC_BYPASS = ChannelSelectorProtocol::P_SRC_BYPASS,
        P_BAND1_Q = ChannelSelectorProtocol::P_BAND1_Q,
        P_BAND4_Q = ChannelSelectorProtocol::P_BAND4_Q,
        P_BAND1_TYPE = ChannelSelectorProtocol::P_BAND1_TYPE,
        P_BAND4_TYPE = ChannelSelectorProtocol::P_BAND4_TYPE,
        P_GEQ_GRAPH = ChannelSelectorProtocol::P_GEQ_GRAPH,
        P_GEQ_REDRAW = ChannelSelectorProtocol::P_GEQ_REDRAW,
        P_CHANNEL_SELECT = ChannelSelectorProtocol::P_CHANNEL_SELECT,
        P_UNLOCK = ChannelSelectorProtocol::P_UNLOCK,
        P_PAFL_NUMBER = ChannelSelectorProtocol::P_PAFL_NUMBER,
        P_PAFL_CLEAR = ChannelSelectorProtocol::P_PAFL_CLEAR,
    };

    // Per-channel bases that other parts of the engine meet.
    enum eChannelBase : UWORD
    {
        B_INPUT_GAIN = ChannelSelectorProtocol::B_INPUT_GAIN,
        B_INPUT_PHANTOM = ChannelSelectorProtocol::B_INPUT_PHANTOM,
        B_INPUT_PAD = ChannelSelectorProtocol::B_INPUT_PAD,
        B_INPUT_DIGITAL = ChannelSelectorProtocol::B_INPUT_DIGITAL,
        B_MIX_GAIN = ChannelSelectorProtocol::B_MIX_GAIN,
        B_MIX_PHANTOM = ChannelSelectorProtocol::B_MIX_PHANTOM,
        B_MIX_PAD = ChannelSelectorProtocol::B_MIX_PAD,
        B_MIX_DIGITAL = ChannelSelectorProtocol::B_MIX_DIGITAL,
        B_GEQ_BANDS = ChannelSelectorProtocol::B_GEQ_BANDS,
        B_GEQ_GRAPH = ChannelSelectorProtocol::B_GEQ_GRAPH,
        B_GEQ_REDRAW = ChannelSelectorProtocol::B_GEQ_REDRAW,
    };

    // prefix goes in front of the front-end names (at most 16 characters).
    // Every pointer may be null: no sources means every channel is fed by
    // nothing, no card managers means no such card is known.
    cChannelSelector(const char* name, const char* prefix, const sMixerConfigurationSettings& mixerConfiguration,
                     const sIPStereoConfigurationData& inputConfiguration, const iChannelSelectorSources* sources,
                     const iAudioCorePreampOptions* preampOptions, const cDravexStatusManager* expanderStatus,
                     const iChannelSelectorOptionCards* optionCards);
    ~cChannelSelector() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Configuration, patch and expander events (through the manager).
    void NewMixerConfigurationPart1();
    void NewMixerConfigurationPart2();
    void NewInputStereoConfiguration();
    void DravexDeviceStatusChanging(UBYTE port) { CreateDravexAssignments(port, cRemoveLinks); }
    void DravexDeviceStatusChanged(UBYTE port) { CreateDravexAssignments(port, 0); }
    void LinkInputMicPre(UBYTE input, UBYTE remove);
    void LinkExternalInput(UBYTE mix, UBYTE remove);

    // The selection (eAudioChannelType; 4 is nothing selected).
    UBYTE GetSelectedChannelNumber() const { return mSelectedChannelNumber; }
    UBYTE GetSelectedChannelType() const { return mSelectedChannelType; }
    bool IsSelectedChannelStereo() const { return mSelectedChannelStereo; }
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    bool ArePreampLinksChanged() const { return mPreampLinksChanged; }
    // The stored bytes of a per-channel parameter (its width; empty outside them).
    std::vector<UBYTE> StoredValue(UWORD method) const;
    // The 21-byte graph record stored for a mix's GEQ band.
    std::vector<UBYTE> StoredGraphRecord(UBYTE mix, UBYTE band) const;
    // What feeds the selected channel: an input's source or a mix's external
    // input; none with an FX return or nothing selected.
    sAudioSource GetAudioSource() const;
    // False only while an input is selected whose preamp is set to be worked
    // on the surface's trim.
    bool GetPreampOnSurfaceOption() const;

private:
    // ---- links (cChannelSelectorLinks.cpp) ----
    void CreateDedodUriAssignments();
    void CreateInputAssignments(UBYTE remove);
    void CreateFXReturnAssignments();
    void CreateMixAssignments();
    void CreateAssignmentsForMixType(UBYTE mix);
    void CreateExternalInAssignments(UBYTE remove);
    void CreateDravexAssignments(UBYTE port, UBYTE remove);
    void CreateDedodUriPreAmpAssignments(UBYTE channelType, UBYTE number, bool stereo, bool rightSide, UBYTE remove);
    void CreateDedodUriDAttenAssignments(UBYTE number, UBYTE channelType, UBYTE remove);
    void CreateDedodUriParametricEQAssignments(UBYTE number, UBYTE channelType);
    void CreateDedodUriCompressorAssignments(UBYTE number, UBYTE channelType);
    void CreateDedodUriGEQAssigments(UBYTE mix);
    // Queues the rows of one block of the link table for channel n.
    void QueueBlock(int block, UBYTE n, UBYTE remove);
    void LinkAnalogueMicPre(UBYTE remove, const char* object, bool stereo, bool rightSide, UWORD gainMethod,
                            UWORD phantomMethod, UWORD padMethod);
    void LinkIOPortDigitalInput(UBYTE slot, UWORD socket, UBYTE remove, UWORD digitalBase, UBYTE channel);
    void LinkDigitalInput(UBYTE remove, const char* object, UWORD selectorMethod, UWORD objectMethod);
    void LinkDirectOutput(UBYTE remove, const char* object, UBYTE input);
    void QueuePAFLClearLink(UBYTE remove);
    void PAFLNumberChanged(const cKVNetMessage& message);
    // The front-end name of a format for channel number n (mix formats take
    // the mix's type name, number and side).
    void FormatName(char* out, const char* format, UBYTE n, bool mixDigitalAttenuator) const;

    // ---- relay (cChannelSelectorRelay.cpp) ----
    void SurfaceMessage(cKVNetMessage& message);
    void BlockMessage(cKVNetMessage& message);
    // Stores the surface's preamp value for every other channel on the
    // selected channel's socket (and its partner socket where one shares it).
    void CopyPreampAcrossSockets(UWORD selectedMethod, const UBYTE* value);
    void SurfacePAFLClear();
    void DedodUriGEQGraphDataReceived(const cKVNetMessage& message, UBYTE mix, bool selected);
    void MorvashChannelSelectSwitchPressed(const cKVNetMessage& message);
    void UpdateMorvashControlSurfaceControls(UBYTE channel, UBYTE channelType);
    void InformMorvashControlSurfacePreAmpControls(UBYTE channel, UBYTE channelType);
    void InformSelected(UWORD selectedMethod, UBYTE channel, UBYTE channelType);
    // The mix's 28 graph records in band order, then the redraw notice.
    void InformMorvashControlSurfaceGEQGraph(UBYTE mix);
    void InformMorvashControlSurfaceGEQGraphBand(UBYTE mix, UBYTE band);
    void InformRedraw();
    void UnlockChannelSelectSwitch();
    // Addresses mOutMessage to every subscriber of method (nobody skipped).
    void PrepareInform(UWORD method, UWORD length);
    // Writes the surface payload of a selected-channel parameter for a channel
    // into mOutMessage; false when that channel type has no such value.
    bool PackSelected(UWORD selectedMethod, UBYTE channel, UBYTE channelType, bool zeroWhenAbsent);
    void SendPerChannel(UWORD method, const cKVNetMessage& payload, int length);

    // The stored bytes of a per-channel method (4 bytes each).
    UBYTE* Store(UWORD method) { return mChannelValues[method - cFirstChannelMethod].data(); }
    const UBYTE* Store(UWORD method) const { return mChannelValues[method - cFirstChannelMethod].data(); }
    UBYTE* GraphRecord(UBYTE mix, UBYTE band) { return mGraphRecords[mix * cNumberOfGEQBands + band].data(); }
    const UBYTE* GraphRecord(UBYTE mix, UBYTE band) const
    {
        return mGraphRecords[mix * cNumberOfGEQBands + band].data();
    }
    void SetInitialValues();

    char mSelectorName[48] = {};
    char mNamePrefix[17] = {};
    sMixerConfigurationSettings mMixerConfiguration;
    sIPStereoConfigurationData mInputStereoConfiguration;
    const iChannelSelectorSources* mSources;
    const iAudioCorePreampOptions* mPreAmpOptionManager;
    const cDravexStatusManager* mDravexStatusManager;
    const iChannelSelectorOptionCards* mPortBPlusManager;
    UBYTE mSelectSwitchStripType = 0;
    UBYTE mSelectSwitchStripNumber = 0;
    UBYTE mSelectSwitchChannelNumber = 0;
    UBYTE mSelectedChannelNumber = 0;
    UBYTE mSelectedChannelType = 4;
    bool mSelectedChannelStereo = false;
    std::vector<std::array<UBYTE, 4>> mChannelValues;
    std::vector<std::array<UBYTE, cGraphRecordLength>> mGraphRecords;
    bool mPreampLinksChanged = false;
    UBYTE mPAFLNumber = 0;
};
