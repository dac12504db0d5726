#pragma once

// The surface's own copy of the engine's patching. Its parameters are linked
// one by one to the engine's channel mapper, so the strips, the channel
// selector and the visibility rules can ask which source feeds an input, an
// insert return or a mix's external input, and whether that source has a
// microphone preamp, a trim or a sample-rate converter, without a round trip.
// Every entry that changes is bracketed by two hooks that name the table.
//
// cMorvashChannelMapperDiscovery is the one the surface root builds: its hooks
// keep the preamp links of the strips and of the channel selector in step with
// the patch and set a surface preamp to unity when it becomes an insert return.

#include "Surface/Core/Banks/iSurfaceBankParts.h"
#include "ZEMCommon/Audio/cChannelMapperBase.h"

#include <memory>

class cDravexStatusManager;
class iSurfaceEngineView;

// Which table of the patch changed.
enum ePatchEvent : int
{
    ePatchEventInputChannel = 0,
    ePatchEventVirtualSoundCheck = 1,
    ePatchEventInsertReturn1 = 2,
    ePatchEventInsertReturn2 = 3,
    ePatchEventLocalOutput = 4,
    ePatchEventMixInsertReturn = 5,
    ePatchEventMixExternalInput = 6,
    ePatchEventGVOQOutput = 7,
    ePatchEventDravex1Output = 8,
    ePatchEventDravex2Output = 9,
    ePatchEventQOOutput = 10,
};

// The kinds of channel the patch queries take (the engine's channel kinds).
enum eAudioChannelType : UBYTE;
namespace ChannelMapperChannel
{
constexpr UBYTE cInput = 0;
constexpr UBYTE cFXReturn = 1;
constexpr UBYTE cMix = 2;
constexpr UBYTE cMonitor = 3;
constexpr UBYTE cNone = 4;
} // namespace ChannelMapperChannel

class cChannelMapperDiscovery : public cChannelMapperBase
{
public:
    static constexpr UWORD cNumberOfParameters = 157;
    static constexpr int cNumberOfLocalOutputs = 32;
    static constexpr int cNumberOfGVOQOutputs = 512;
    static constexpr int cNumberOfDravexOutputs = 32;
    static constexpr int cNumberOfQOOutputs = 40;
    static constexpr int cSourceBytes = 3;

    enum eMethod : UWORD
    {
        eInputSourcesMethod = 4096,
        eVirtualSourcesMethod = 4097,
        eRangeStartMethod = 4098,
        eRangeEndMethod = 4099,
        eFirstVirtualFlagMethod = 4100,
        eVirtualModeMethod = 4228,
        eLocalOutputsMethod = 4229,
        eInsertReturn1Method = 4230,
        eInsertReturn2Method = 4231,
        eGVOQOutputsMethod = 4235,
        eDravex1OutputsMethod = 4236,
        eDravex2OutputsMethod = 4237,
        eQOOutputsMethod = 4238,
        eFirstMixInsertMethod = 4239,
        eFirstMixExternalMethod = 4246,
    };

    // engine gives the engine's name prefix and configurations; the status
    // managers describe the surface's expander link (device 0) and the
    // engine's expander ports (devices 0 and 1). None is owned; any may be null.
    cChannelMapperDiscovery(const char* name, const iSurfaceEngineView* engine,
                            const cDravexStatusManager* surfaceExpanders, const cDravexStatusManager* rackExpanders);
    ~cChannelMapperDiscovery() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    // The patch as the kinds and hooks read it.
    virtual void NewIPChannelPatch(cKVNetMessage& message);
    virtual void NewLocalOutputPatch(cKVNetMessage& message);
    virtual void NewGVOQOutputPatch(cKVNetMessage& message);
    virtual void NewDravex1OutputPatch(cKVNetMessage& message);
    virtual void NewDravex2OutputPatch(cKVNetMessage& message);
    virtual void NewQOOutputPatch(cKVNetMessage& message);
    virtual void VirtualSoundCheckUpdated() = 0;
    virtual void VirtualSoundCheckUpdated(UBYTE input) = 0;
    virtual void AboutToChangeSource(ePatchEvent /*event*/, sAudioSource* /*table*/, UWORD /*index*/,
                                     eChannelStripType /*type*/)
    {
    }
    virtual void HaveChangedSource(ePatchEvent /*event*/, sAudioSource* /*table*/, UWORD /*index*/,
                                   eChannelStripType /*type*/)
    {
    }

    bool HasChannelGotMicPre(eAudioChannelType type, UBYTE channel) const;
    bool HasAudioSourceGotMicPre(const sAudioSource& source) const;
    bool HasChannelGotTrim(eAudioChannelType type, UBYTE channel) const;
    static bool HasAudioSourceGotTrim(const sAudioSource& source);
    bool HasChannelGotSRCBypass(eAudioChannelType type, UBYTE channel) const;
    bool HasAudioSourceGotSRCBypass(const sAudioSource& source) const;
    // Stores input's source and sends the whole input table, so that the link
    // carries the change to the engine. An input of 128 or more is refused.
    void SetInputChannelSource(UBYTE input, const sAudioSource& source);

    // The output patch tables (32, 512, 32, 32 and 40 entries).
    const sAudioSource* GetLocalOutputSources() const { return mLocalOutputs; }
    const sAudioSource* GetGVOQOutputSources() const { return mGVOQOutputs; }
    const sAudioSource* GetDravex1OutputSources() const { return mDravex1Outputs; }
    const sAudioSource* GetDravex2OutputSources() const { return mDravex2Outputs; }
    const sAudioSource* GetQOOutputSources() const { return mQOOutputs; }
    sAudioSource GetVirtualSoundCheckSource(UBYTE input) const;
    bool GetVirtualFlag(UBYTE input) const { return input < cNumberOfInputs && mVirtualFlags[input] != 0; }
    UBYTE GetVirtualRangeStart() const { return mVirtualRangeStart; }
    UBYTE GetVirtualRangeEnd() const { return mVirtualRangeEnd; }
    eVirtualSoundCheckMode GetVirtualSoundCheckMode() const { return mVirtualSoundCheckMode; }
    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }

    // Copies the engine's current configurations.
    void CopyMixerConfiguration();
    void CopyInputStereoConfiguration();

protected:
    // Reads a whole table of entries from the message, bracketing every
    // changed entry with the hooks. A message shorter than the table is
    // refused whole (traced): no entry changes and no hook runs.
    bool UpdateTable(const cKVNetMessage& message, sAudioSource* table, int entries, ePatchEvent event,
                     eChannelStripType type, bool virtualSoundCheck = false);
    bool TableComplete(const cKVNetMessage& message, int entries) const;
    std::string GetEnginePrefix() const;

private:
    void CreateAssignments();
    bool HandleParameter(cKVNetMessage& message);
    bool ExpanderCardIs(const cDravexStatusManager* status, UBYTE device, int element, bool analogue) const;

    const iSurfaceEngineView* mEngine;
    const cDravexStatusManager* mSurfaceExpanders;
    const cDravexStatusManager* mRackExpanders;
    sAudioSource mInputSources[cNumberOfInputs];
    sAudioSource mVirtualSources[cNumberOfInputs];
    sAudioSource mInsert1Sources[cNumberOfInputs];
    sAudioSource mInsert2Sources[cNumberOfInputs];
    sAudioSource mLocalOutputs[cNumberOfLocalOutputs];
    sAudioSource mMixInserts[eNumberOfMixTables][64];
    sAudioSource mMixExternals[eNumberOfMixTables][64];
    sAudioSource mGVOQOutputs[cNumberOfGVOQOutputs];
    sAudioSource mDravex1Outputs[cNumberOfDravexOutputs];
    sAudioSource mDravex2Outputs[cNumberOfDravexOutputs];
    sAudioSource mQOOutputs[cNumberOfQOOutputs];
    sAudioSource mVirtualOutputs[cNumberOfOutputs];
    UBYTE mVirtualFlags[cNumberOfInputs];
};

// What the surface's patch copy tells the bank switcher manager, which passes
// the preamp updates on to its registry of strips.
class iChannelMapperBankSwitcher
{
public:
    virtual ~iChannelMapperBankSwitcher() = default;

    virtual void NewIPChannelPatch() = 0;
    virtual void NewLocalOutputPatch() = 0;
    virtual void NewGVOQOutputPatch() = 0;
    virtual void NewDravex1OutputPatch() = 0;
    virtual void NewDravex2OutputPatch() = 0;
    virtual void NewQOOutputPatch() = 0;
    virtual void LinkInputPreAmp(UBYTE input, UBYTE remove) = 0;
    virtual void LinkExternalInput(UBYTE mixNumber, UBYTE remove) = 0;
    // The registry's.
    virtual void UpdateInputPreAmps() = 0;
    virtual void UpdateInputPreAmp(UBYTE input) = 0;
};

// What the patch copy tells the processing-section channel selector.
class iChannelMapperSelector
{
public:
    virtual ~iChannelMapperSelector() = default;

    virtual void UpdateInputPreAmp() = 0;
    virtual void UpdateInputPreAmp(UBYTE input) = 0;
    virtual void LinkInputPreAmp(UBYTE input, UBYTE remove) = 0;
    virtual void LinkMixPreAmp(UBYTE mixNumber, UBYTE remove) = 0;
};

class cMorvashChannelMapperDiscovery : public cChannelMapperDiscovery, public iSurfaceChannelMapperDiscoveryPart
{
public:
    static constexpr const char* cObjectName = "Channel Mapper Discovery";
    static constexpr const char* cZerodBName = "Surace Zero dB Input";

    // bankSwitcher is not owned and may be null (nothing is told).
    cMorvashChannelMapperDiscovery(const char* name, const iSurfaceEngineView* engine,
                                   const cDravexStatusManager* surfaceExpanders,
                                   const cDravexStatusManager* rackExpanders, iChannelMapperBankSwitcher* bankSwitcher);
    ~cMorvashChannelMapperDiscovery() override;

    void NewIPChannelPatch(cKVNetMessage& message) override;
    void NewLocalOutputPatch(cKVNetMessage& message) override;
    void NewGVOQOutputPatch(cKVNetMessage& message) override;
    void NewDravex1OutputPatch(cKVNetMessage& message) override;
    void NewDravex2OutputPatch(cKVNetMessage& message) override;
    void NewQOOutputPatch(cKVNetMessage& message) override;
    void VirtualSoundCheckUpdated() override;
    void VirtualSoundCheckUpdated(UBYTE input) override;
    void AboutToChangeSource(ePatchEvent event, sAudioSource* table, UWORD index, eChannelStripType type) override;
    void HaveChangedSource(ePatchEvent event, sAudioSource* table, UWORD index, eChannelStripType type) override;

    // The surface root's calls. The selector must be an iChannelMapperSelector
    // (anything else, or null, leaves the selector unset).
    void SetChannelSelector(iSurfacePart* channelSelector) override;
    void SetChannelSelector(iChannelMapperSelector* selector) { mSelector = selector; }
    void NewMixerConfiguration() override { CopyMixerConfiguration(); }
    void NewInputStereoConfiguration() override { CopyInputStereoConfiguration(); }

    void LinkInputMicPre(UBYTE input, UBYTE remove);
    void LinkExternalInput(UBYTE mixNumber, UBYTE remove);
    // Sets a surface preamp that has become an insert return to unity once:
    // links from the zero-dB object with sync, then the same links removed.
    static void LinkMicPreToZerodB(const sAudioSource& source, UBYTE remove);

private:
    void LinkMixExternalInputs(eChannelStripType type, UWORD index, UBYTE remove);
    void TellBankSwitcher(void (iChannelMapperBankSwitcher::*news)());

    iChannelMapperBankSwitcher* mBankSwitcher;
    iChannelMapperSelector* mSelector = nullptr;
    std::unique_ptr<cNetObject> mZerodBInput;
};
