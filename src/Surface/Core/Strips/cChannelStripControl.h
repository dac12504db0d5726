#pragma once

// The surface's control of one channel of the mixer. Towards the engine it is
// a network object whose parameters are linked to the channel's engine
// parameters: values from the engine are stored and shown, actions on the
// surface are stored and sent to every subscriber. Towards the panel it keeps
// the physical strip views that show the channel now, pushes every change of
// state to them and takes their fader, key and rotary events. Each kind of
// channel (input, mix, FX return, DCA ...) derives from it, links its
// parameters when it is built and overrides the virtual operations. Copy,
// paste and reset read and write its mix assignments as an iCopyPasteResetStrip.

#include "KVNet/Core/cNetObject.h"
#include "Surface/Core/CopyPaste/cCopyPasteResetTypes.h"
#include "Surface/Core/Strips/iChannelStripParts.h"
#include "Surface/Protocol/ChannelStripProtocol.h"

#include <string>
#include <vector>

class cChannelListener;
class iSurfaceEngineView;
struct sInputConfigurationSettings;
struct sStripPreAmpSource;
struct sMixerConfigurationSettings;

class cChannelStripControl : public cNetObject, public iCopyPasteResetStrip
{
public:
    // Parameters of the base; every kind passes a larger count.
    enum eParameter : UWORD
    {
        P_MAIN_LEVEL = ChannelStripProtocol::P_MAIN_LEVEL,
        P_MAIN_ASSIGN = ChannelStripProtocol::P_MAIN_ASSIGN,
        P_MAIN_MONO_ASSIGN = ChannelStripProtocol::P_MAIN_MONO_ASSIGN,
        P_MUTE = ChannelStripProtocol::P_MUTE,
        P_IMAGE_CONTROL_1 = ChannelStripProtocol::P_IMAGE_CONTROL_1,
        P_IMAGE_CONTROL_2 = ChannelStripProtocol::P_IMAGE_CONTROL_2,
        P_LCR_MODE = ChannelStripProtocol::P_LCR_MODE,
        P_DIVERGENCE = ChannelStripProtocol::P_DIVERGENCE,
        P_LFE_SEND = ChannelStripProtocol::P_LFE_SEND,
        P_NON_LFE_LEVEL = ChannelStripProtocol::P_NON_LFE_LEVEL,
        P_METER_MONO_LEFT = ChannelStripProtocol::P_METER_MONO_LEFT,
        P_METER_RIGHT = ChannelStripProtocol::P_METER_RIGHT,
        P_GATE_GR = ChannelStripProtocol::P_GATE_GR,
        P_GATE_ENABLED = ChannelStripProtocol::P_GATE_ENABLED,
        P_COMP_GR = ChannelStripProtocol::P_COMP_GR,
        P_COMP_ENABLED = ChannelStripProtocol::P_COMP_ENABLED,
        P_PEAK_MONO_LEFT = ChannelStripProtocol::P_PEAK_MONO_LEFT,
        P_PEAK_RIGHT = ChannelStripProtocol::P_PEAK_RIGHT,
        P_PAFL = ChannelStripProtocol::P_PAFL,
        P_DCA_MUTED = ChannelStripProtocol::P_DCA_MUTED,
        P_MAIN_SCENE_SAFE = ChannelStripProtocol::P_MAIN_SCENE_SAFE,
        P_FIRST_DCA_ASSIGN = ChannelStripProtocol::P_FIRST_DCA_ASSIGN,
        P_WEDGE_ASSIGN = ChannelStripProtocol::P_WEDGE_ASSIGN,
        P_IEM_ASSIGN = ChannelStripProtocol::P_IEM_ASSIGN,
        P_PREAMP_GAIN = ChannelStripProtocol::P_PREAMP_GAIN,
        P_NAME = ChannelStripProtocol::P_NAME,
        P_COLOUR = ChannelStripProtocol::P_COLOUR,
        P_PREAMP_SCENE_SAFE = ChannelStripProtocol::P_PREAMP_SCENE_SAFE,
        P_KIND_OWN = ChannelStripProtocol::P_KIND_OWN,
        P_COMP_TYPE = ChannelStripProtocol::P_COMP_TYPE,
        P_MIX_FLASH = ChannelStripProtocol::P_MIX_FLASH,
        cNumberOfBaseParameters = ChannelStripProtocol::cNumberOfBaseParameters,
    };
    static constexpr UWORD Method(int parameter) { return UWORD(PARAMETER_BASE + parameter); }

    static constexpr int cNumberOfDCAs = ChannelStripProtocol::cNumberOfDCAs;
    static constexpr int cNumberOfMixes = ChannelStripProtocol::cNumberOfMixes;
    static constexpr int cNumberOfInputs = ChannelStripProtocol::cNumberOfInputs;
    static constexpr int cNumberOfFXReturnChannels = ChannelStripProtocol::cNumberOfFXReturns;
    static constexpr int cNameLength = 8;
    static constexpr SWORD cMeterFloor = static_cast<SWORD>(0xA000);
    static constexpr SWORD cGateActiveThreshold = -256;

    // manager and engine are not owned; engine may be null (empty prefix,
    // empty configuration).
    cChannelStripControl(const char* name, UWORD numberOfParameters, bool scanned, sStripConfig config,
                         iChannelStripManager* manager, const iSurfaceEngineView* engine);
    ~cChannelStripControl() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    // ---- operations the kinds extend ----
    virtual void Connect(cChannelListener* listener);
    virtual void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE mixIndex);
    virtual void RotaryFunctionChange() {}
    virtual void NewRotaryMode(eCustomRotaryId /*id*/) {}
    virtual void NoSendsOnFadersChanged() {}
    virtual void NewOutputPatch() {}
    virtual void ChannelColoursChanged() {}
    virtual void CreatePAFLAssignments(UBYTE /*remove*/, UBYTE /*paflNumber*/) {}
    virtual void SurfaceGainRotary(UWORD /*value*/, cChannelListener* /*listener*/) {}
    virtual void SurfacePanRotary(UWORD /*value*/, cChannelListener* /*listener*/) {}
    virtual void SurfaceCustomRotaryValue(eCustomRotaryId id, UWORD value, cChannelListener* listener);
    virtual void SurfaceSORRotary(UWORD /*value*/, cChannelListener* /*listener*/) {}
    virtual void SurfaceFader(UWORD value, cChannelListener* listener);
    virtual void SurfaceFaderRaw(UWORD /*value*/, cChannelListener* /*listener*/) {}
    virtual void SurfaceMute(bool on, cChannelListener* listener);
    virtual void SurfacePAFL(bool on, cChannelListener* listener);
    virtual void SurfaceMix(bool on, cChannelListener* listener);
    virtual void ToggleOn(cChannelListener* /*listener*/) {}
    virtual void TogglePre() {}
    virtual void SurfaceSceneSafe(bool on, cChannelListener* listener);
    virtual void SurfaceTalkback(bool on, cChannelListener* listener);
    virtual void UpdateMainOn() {}
    virtual const char* GetCurrentTextDisplay();
    virtual bool IsMainPan() const { return true; }

    // ---- listeners ----
    void ListenerConnected(cChannelListener* listener);
    void ListenerDisconnected(cChannelListener* listener);
    const std::vector<cChannelListener*>& GetListeners() const { return mListeners; }

    void UpdateListenersFader(cChannelListener* except, UWORD value);
    void UpdateListenersFaderRaw(cChannelListener* except, UWORD value);
    void UpdateListenersMix(cChannelListener* except, bool on);
    void UpdateListenersMute(cChannelListener* except, bool on);
    void UpdateListenersPAFL(cChannelListener* except, bool on);
    void UpdateListenersGainRotaryRange(cChannelListener* except, UWORD lower, UWORD upper);
    void UpdateListenersGainRotary(cChannelListener* except, UWORD value);
    void UpdateListenersPanRotary(cChannelListener* except, UWORD value);
    void UpdateListenersSORRotary(cChannelListener* except, UWORD value);
    void UpdateListenersCustomRotaryValue(cChannelListener* except, eCustomRotaryId id, UWORD value);
    void UpdateListenersText(const char* text);
    void UpdateListenersCustomRotaryRange(eCustomRotaryId id, UWORD lower, UWORD upper, bool levelType);
    void UpdateListenersOnIcon(bool on);
    void UpdateListenersMixAssignMode(eChannelStripShiftMode mode);
    void UpdateListenersPreIcon(bool on);
    void UpdateListenersPrePostMode(eChannelStripShiftMode mode);
    void UpdateListenersMixChannelIcon(eChannelStripType type);
    void UpdateListenersLowerDisplay(eLowerDisplayType type, UBYTE segments);
    void UpdateListenersStereo(bool on);
    void UpdateListenersInDCAGroup(bool on);
    void UpdateListenersMutedByDCA(bool on);
    void UpdateListenersSafeIcon(bool on);
    void UpdateListenersMeter(SWORD level, SWORD second);
    void UpdateListenersGateActive(bool on);
    void UpdateListenersGRMeter(SWORD value);
    void UpdateListenersPeaking(bool on);
    void UpdateListenersColour();
    void UpdateListenersRotaryColour();
    void UpdateListenersRotaryFunctionName();
    void UpdateListenersRotaryType();
    void UpdateListenersOtherCustomRotaryValue(eCustomRotaryId id, eCustomRotaryMode mode, UWORD value);
    void UpdateListenersOfMixFlash(bool on);
    void SendMixLEDMessage(bool on);

    // ---- engine-bound setters (store, then send to every subscriber) ----
    void SetMainGain(UWORD value) override;
    void SetMainAssign(bool on) override;
    void SetMainMonoAssign(bool on) override;
    void SetMainPan(UWORD value) override;
    void SetImageControl1(UWORD value);
    void SetImageControl2(UWORD value) override;
    void SetMainLCRMode(UBYTE mode) override;
    void SetMainDivergence(UWORD value) override;
    void SetMainLFESend(UWORD value) override;
    void SetMainNonLFELevel(UWORD value) override;
    // A DCA of 24 or more is refused (traced; false).
    bool SetDCAAssign(bool on, UBYTE dca) override;
    bool GetDCAAssign(UBYTE dca) const override;
    void SetWedgeAssign(bool on) override;
    void SetIEMAssign(bool on) override;
    void SetPreAmp(UWORD value);

    void ToggleMainOn(cChannelListener* listener);
    void ToggleDCAOn();
    void ToggleWedgeOn();
    void ToggleIEMOn();

    // ---- display ----
    static void GainToString(UWORD gain, char* out);
    static UBYTE CCValueToSegmentCount(UWORD lower, UWORD upper, UWORD value, bool coarse);
    void DisplayPanValueText(cChannelListener* listener, UWORD value);
    void DisplayGainValueText(cChannelListener* listener, UWORD value);
    void DisplayFrquencyValueText(cChannelListener* listener, UWORD value);
    void SetRotaryTypeNameColour(eChannelRotaryType type, eCustomRotaryId id);
    void SetRotarySendTypeNameColour(const sChannelStripKey& key);
    void SetDSPChannelString();
    void ViewChanged();

    // ---- surface-wide notifications ----
    void SceneSafeAssignChanged() { UpdateMixOnAndSafeIcon(); }
    void TalkbackAssignChanged() { UpdateMixOnAndSafeIcon(); }
    void FreezeAssignOff() { UpdateMixOnAndSafeIcon(); }

    // ---- mixer configuration ----
    eChannelStripType GetMixType(UBYTE mixNumber) const;
    UBYTE GetAuxType(UBYTE mixNumber) const override;
    bool UsingMainMonoAssign(UBYTE mainNumber) const override;
    // The mix index of the channel a custom rotary names: false (traced) when
    // the channel is no mix of the current configuration.
    bool GetCustomRotaryMixIndex(eCustomRotaryId id, UBYTE& mixIndex) const;
    // The engine's object-name prefix ("" without an engine).
    std::string GetEnginePrefix() const;

    void LinkIOCardSceneSafe(const char* prefix, const char* managerName, UWORD baseParameter, UBYTE preamp,
                             UBYTE remove);

    // ---- read access to the stored state ----
    sStripConfig GetStripConfig() const { return mStripConfig; }
    UBYTE GetEngineChannelNumber() const { return mEngineChannelNumber; }
    UBYTE GetProcessingChannelNumber() const override { return mProcessingChannelNumber; }
    eChannelStripType GetSelectedMixType() const { return mSelectedMixType; }
    UBYTE GetSelectedMixNumber() const { return mSelectedMixNumber; }
    UBYTE GetSelectedMixIndex() const { return mSelectedMixIndex; }
    eLCDBacklightColours GetLCDColour() const { return mLCDColour; }
    bool IsStereo() const override { return mStereo; }
    const char* GetChannelName() const { return mName.c_str(); }
    const char* GetDSPChannelText() const { return mDSPChannelText.c_str(); }
    const char* GetSocketText() const { return mSocketText.c_str(); }
    bool GetFaderControlsOwnLevel() const { return mFaderControlsOwnLevel; }
    UWORD GetMainLevel() const { return mMainLevel; }
    bool GetMainAssign() const override { return mMainAssign; }
    bool GetMainMonoAssign() const override { return mMainMonoAssign; }
    bool GetMute() const { return mMute; }
    bool GetSelectedMixFlag() const { return mSelectedMixFlag; }
    UWORD GetImageControl1() const override { return mImageControl1; }
    UWORD GetImageControl2() const override { return mImageControl2; }
    UBYTE GetLCRMode() const override { return mLCRMode; }
    UBYTE GetDivergence() const override { return mDivergence; }
    UWORD GetLFESend() const override { return mLFESend; }
    UWORD GetNonLFELevel() const override { return mNonLFELevel; }
    bool GetMainSceneSafe() const { return mMainSceneSafe; }
    bool GetPreAmpSceneSafe() const { return mPreAmpSceneSafe; }
    bool GetPAFL() const { return mPAFL; }
    bool IsMemberOfDCA() const { return mMemberOfDCA; }
    bool GetMutedByDCA() const { return mMutedByDCA; }
    bool GetWedgeAssign() const { return mWedgeAssign; }
    bool GetIEMAssign() const { return mIEMAssign; }
    UWORD GetPreAmpGain() const { return mPreAmpGain; }
    bool GetPeaking() const { return mPeaking; }
    SWORD GetShownMeterLevel() const { return mMeterLevel; }
    SWORD GetShownMeterSecond() const { return mMeterSecond; }
    bool GetGateEnabled() const { return mGateEnabled; }
    bool GetCompressorEnabled() const { return mCompressorEnabled; }
    SWORD GetCompressorReduction() const { return mCompressorReduction; }
    ULONG GetCompressorType() const { return mCompressorType; }
    eChannelRotaryType GetRotaryType() const { return mRotaryType; }
    eRGBLEDColours GetRotaryColour() const { return mRotaryColour; }
    const char* GetRotaryName() const { return mRotaryName.c_str(); }

protected:
    // ---- handlers of incoming parameters (each checks the payload first) ----
    void DedodUriNewMainGain(cKVNetMessage& message);
    void DedodUriNewMainOn(cKVNetMessage& message);
    void DedodUriNewMainMonoOn(cKVNetMessage& message);
    void DedodUriNewMainMute(cKVNetMessage& message);
    void DedodUriNewImageControl1(cKVNetMessage& message);
    void DedodUriNewImageControl2(cKVNetMessage& message);
    void DedodUriNewMainLCRMode(cKVNetMessage& message);
    void DedodUriNewMainDivergence(cKVNetMessage& message);
    void DedodUriNewMainLFESend(cKVNetMessage& message);
    void DedodUriNewMainNonLFELevel(cKVNetMessage& message);
    void DedodUriNewMeterValueMonoLeft(cKVNetMessage& message);
    void DedodUriNewMeterValueRight(cKVNetMessage& message);
    void DedodUriNewGateGRMeterValue(cKVNetMessage& message);
    void DedodUriNewGateEnabled(cKVNetMessage& message);
    void DedodUriNewCompGRMeterValue(cKVNetMessage& message);
    void DedodUriNewCompressorEnabled(cKVNetMessage& message);
    void DedodUriNewCompressorType(cKVNetMessage& message);
    void DedodUriNewPeakMeterValueMonoLeft(cKVNetMessage& message);
    void DedodUriNewPeakMeterValueRight(cKVNetMessage& message);
    void DedodUriNewPAFL(cKVNetMessage& message);
    void DedodUriNewDCAMuted(cKVNetMessage& message);
    void DedodUriNewName(cKVNetMessage& message);
    void DedodUriNewColour(cKVNetMessage& message);
    // The preamp gain and the kind's own parameter, which the kinds that link
    // them take; here they go to the network object.
    virtual void NewPreAmpTrimLevel(cKVNetMessage& message);
    virtual void NewKindOwnParameter(cKVNetMessage& message);
    void DedodUriNewMainSceneSafe(bool on);
    void DedodUriNewPreAmpSceneSafe(bool on);
    void DedodUriNewDCAGroupOn(UBYTE dca, bool on);
    void DedodUriNewWedgeOnSwitch(bool on);
    void DedodUriNewIEMOnSwitch(bool on);

    // False (traced, nothing stored) when the payload holds fewer bytes.
    bool CheckPayload(const cKVNetMessage& message, UWORD length, const char* what) const;
    // The switch byte a checked payload starts with; a byte other than 0 or 1
    // is traced with this strip's name and what it is for.
    bool SwitchByte(const cKVNetMessage& message, const char* what) const;

    void UpdateMixOnAndSafeIcon();
    // Calls show on the one listener, or on every listener when only is null.
    template<typename tShow>
    void ForListeners(cChannelListener* only, tShow&& show)
    {
        if (only)
            show(only);
        else
            for (cChannelListener* listener : mListeners)
                show(listener);
    }
    // The bar under the text on the one listener, or on every listener.
    void ShowLowerDisplay(cChannelListener* only, eLowerDisplayType type, UBYTE segments);
    // The engine's input configuration (empty without an engine).
    sInputConfigurationSettings GetInputConfiguration() const;
    // Stores an incoming preamp gain or trim and moves every gain rotary; true
    // when the strip's rotary shows the gain (its function is gain).
    bool StorePreAmpGain(const cKVNetMessage& message);
    // Every listener's pan rotary, and the pan bar while the rotary function is pan.
    void UpdateListenersPan(UWORD value);
    // The gain or trim bar of the preamp gain (off without a source), on the
    // one listener or on every listener.
    void ShowGainBar(cChannelListener* only);
    // The gain function: the gain bar and the gain, trim or (no source) no
    // function name and colour.
    void ShowGainFunction(cChannelListener* only);
    // After the preamp is linked again: with the gain function and no preamp
    // source, the bar and the function are off on every listener.
    void ClearGainFunctionWithoutSource();
    // Every listener's fader on the strip's own level, or on a send's level.
    void PutFaderOnOwnLevel();
    void PutFaderOnSend(UWORD level);
    // With no sends on faders, the fader goes back to the own level; true
    // when a send may go on the fader (sends on faders, and the rotary
    // function is not the send level).
    bool MayPutSendOnFader();
    // Links the gain rotary to the preamp the source has, or else to the
    // channel's trim object, with its scene safe; sets the preamp flags and,
    // when linking, every listener's gain rotary range.
    void LinkPreAmpSource(const sStripPreAmpSource& preamp, const std::string& trim, UBYTE remove);
    void PerformCustomRotaryFunction(eCustomRotaryId id, cChannelListener* listener, UWORD value);
    sMixerConfigurationSettings GetMixerConfiguration() const;
    iChannelStripManager* GetManager() const { return mManager; }
    // Sends a one-byte or one-word value of a base parameter to every subscriber.
    void SendParameterUBYTE(eParameter parameter, UBYTE value);
    void SendParameterUWORD(eParameter parameter, UWORD value);

    void SetEngineChannelNumber(UBYTE number) { mEngineChannelNumber = number; }
    void SetProcessingChannelNumber(UBYTE number) { mProcessingChannelNumber = number; }
    void SetStereo(bool stereo) { mStereo = stereo; }
    void SetSocketText(const char* text);
    void SetFaderControlsOwnLevel(bool own) { mFaderControlsOwnLevel = own; }
    void SetHasPreAmp(bool hasPreAmp) { mHasPreAmp = hasPreAmp; }
    void SetPreAmpGain(UWORD gain) { mPreAmpGain = gain; }
    void SetPreAmpSourceAbsent(bool absent) { mPreAmpSourceAbsent = absent; }
    void SetPreAmpSafeLinked(bool linked) { mPreAmpSafeLinked = linked; }
    void SetTalkbackAssign(bool on) { mTalkbackAssign = on; }
    bool GetTalkbackAssign() const { return mTalkbackAssign; }
    bool HasPreAmp() const { return mHasPreAmp; }
    bool IsPreAmpSourceAbsent() const { return mPreAmpSourceAbsent; }
    bool IsPreAmpSafeLinked() const { return mPreAmpSafeLinked; }

private:
    void RecomputeMemberOfDCA();
    void UpdateListenersCustomLevelRotaries(UWORD value, cChannelListener* except, eCustomRotaryId skip);
    bool IsCustomRotaryInLevelMode(eCustomRotaryId id) const;
    bool IsSelectedMixFlagFor(eChannelStripType type, UBYTE number) const;

    std::vector<cChannelListener*> mListeners;
    iChannelStripManager* mManager;
    const iSurfaceEngineView* mEngine;
    sStripConfig mStripConfig;
    UBYTE mEngineChannelNumber = 0;
    UBYTE mProcessingChannelNumber = 0;
    eChannelStripType mSelectedMixType = eChannelStripNone;
    UBYTE mSelectedMixNumber = 0;
    UBYTE mSelectedMixIndex = 0;
    eLCDBacklightColours mLCDColour = eLCDBacklightOff;
    bool mStereo = false;
    std::string mName;
    std::string mDSPChannelText;
    std::string mSocketText;
    std::string mFaderText;
    bool mFaderControlsOwnLevel = true;
    UWORD mMainLevel = 0;
    bool mMainAssign = false;
    bool mMainMonoAssign = false;
    bool mMute = false;
    bool mSelectedMixFlag = false;
    UWORD mImageControl1 = 0;
    UWORD mImageControl2 = 0;
    UBYTE mLCRMode = 0;
    UBYTE mDivergence = 0;
    UWORD mLFESend = 0;
    UWORD mNonLFELevel = 0;
    bool mMainSceneSafe = false;
    bool mPreAmpSceneSafe = true;
    bool mPAFL = false;
    bool mDCAAssign[cNumberOfDCAs] = {};
    bool mMemberOfDCA = false;
    bool mMutedByDCA = false;
    bool mWedgeAssign = false;
    bool mIEMAssign = false;
    UWORD mPreAmpGain = 0;
    bool mTalkbackAssign = false;
    bool mPeaking = false;
    bool mPeakLeft = false;
    bool mPeakRight = false;
    SWORD mMeterLevel = cMeterFloor;
    SWORD mMeterLeftLevel = cMeterFloor;
    SWORD mMeterSecond = cMeterFloor;
    SWORD mMeterLeftSecond = cMeterFloor;
    bool mGateReductionActive = false;
    bool mGateEnabled = false;
    SWORD mCompressorReduction = 0;
    bool mCompressorEnabled = false;
    ULONG mCompressorType = 0;
    bool mHasPreAmp = false;
    bool mPreAmpSafeLinked = false;
    bool mPreAmpSourceAbsent = true;
    eChannelRotaryType mRotaryType = ROTARY_TYPE_NONE;
    eRGBLEDColours mRotaryColour{};
    std::string mRotaryName;
};
