#pragma once

// "Control Surface Channel Selector %02d": the engine-side partner of one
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
    static constexpr UWORD cNumberOfParameters = 18036;
    static constexpr UWORD cFirstSelectedMethod = 4096;
    static constexpr UWORD cLastSelectedMethod = 4226;
    static constexpr UWORD cFirstChannelMethod = 4227;
    static constexpr UWORD cLastChannelMethod = 22130;
    static constexpr UWORD cPAFLClearMethod = 22131;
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
        P_PREAMP_GAIN = 4104,
        P_PHANTOM = 4106,
        P_PAD = 4107,
        P_POLARITY = 4108,
        P_IGNORED = 4109,
        P_SRC_BYPASS = 4110,
        P_BAND1_Q = 4137,
        P_BAND4_Q = 4152,
        P_BAND1_TYPE = 4158,
        P_BAND4_TYPE = 4159,
        P_GEQ_GRAPH = 4218,
        P_GEQ_REDRAW = 4219,
        P_CHANNEL_SELECT = 4220,
        P_UNLOCK = 4221,
        P_PAFL_NUMBER = 4225,
        P_PAFL_CLEAR = 4226,
    };

    // Per-channel bases that other parts of the engine meet.
    enum eChannelBase : UWORD
    {
        B_INPUT_GAIN = 5251,
        B_INPUT_PHANTOM = 5379,
        B_INPUT_PAD = 5763,
        B_INPUT_DIGITAL = 5891,
        B_MIX_GAIN = 21555,
        B_MIX_PHANTOM = 21619,
        B_MIX_PAD = 21811,
        B_MIX_DIGITAL = 21875,
        B_GEQ_BANDS = 19507,
        B_GEQ_GRAPH = 21427,
        B_GEQ_REDRAW = 21491,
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
