#pragma once

// One fader bank (left, middle or right): six layers over a row of physical
// strips, every strip of every layer assigned one channel. It keeps the
// assignments and freezes in battery-backed storage, shows the current
// layer's channel strip controls on the strips' views, turns the strips' key
// and fader messages into actions on the shown control, the selected channel
// and the selected mix, and publishes what the controls report as its own
// parameters, which the strips' hardware objects are linked to. It also
// acts on the surface's assign modes (mix assign, pre/post, copy/paste/reset,
// talkback, freeze, scene safe; kept by cBankSwitcherAssignModes), hides FX
// strips that are not short and shows the spilled layouts of the spill
// manager.
//
// Threads: message pump only (messages and ticks, under the dispatch lock).

#include "KVNet/Core/cNetObject.h"
#include "Surface/Core/Banks/cBankSwitcherAssignModes.h"
#include "Surface/Core/Banks/cBankSwitcherInterfaces.h"
#include "Surface/Core/Strips/iChannelStripParts.h"
#include "Surface/Protocol/BankSwitcherProtocol.h"

#include <memory>
#include <vector>

class cBankSwitcherSettings;
class cChannelListener;
class cChannelStripControl;
class cNonVolatileStorageManager;

class cBankSwitcher : public cNetObject, public iChannelListenerBank, public cBankSwitcherSpillInterface
{
public:
    // Parameters (method = 0x1000 + parameter; per-strip families add the strip);
    // those the touch screen and the on-screen surface link are numbered by the protocol.
    enum eParameter : UWORD
    {
        P_CONTROL_PRESSED = 0,
        P_SETTINGS = BankSwitcherProtocol::P_STRIP_SETTINGS,
        P_MIX_PRESSED_CONFIG = 3,
        P_LAYER = BankSwitcherProtocol::P_LAYER,
        P_GEQ_ON = 5,
        P_PRESS_RELAY = 6,
        P_LEFT_ASSIGN = 7,
        P_MIDDLE_ASSIGN = 8,
        P_LEFT_PRE_POST = 9,
        P_MIDDLE_PRE_POST = 10,
        P_TALKBACK_ASSIGN = 11,
        P_COPY = 12,
        P_PASTE = 13,
        P_RESET = 14,
        P_FREEZE = 15,
        P_SCENE_SAFE = 16,
        P_FADER = 17,
        P_MUTE = 53,
        P_GAIN_ROTARY = 89,
        P_GAIN_RANGE = 125,
        P_PAN_ROTARY = 161,
        P_PAN_RANGE = 197,
        P_CUSTOM_ROTARY = 233,
        P_SOR_ROTARY = 377,
        P_CUSTOM_RANGE = 413,
        P_SOR_RANGE = 557,
        P_METER = 593,
        P_GATE_ACTIVE = 629,
        P_GR_METER = 665,
        P_PAFL = 701,
        P_SELECT = 737,
        P_MIX = 773,
        P_PRE_KEY = BankSwitcherProtocol::P_PRE_KEY,
        P_PRE_ICON = BankSwitcherProtocol::P_PRE_ICON,
        P_PRE_POST_MODE = BankSwitcherProtocol::P_PRE_POST_MODE,
        P_ASSIGN_KEY = BankSwitcherProtocol::P_ASSIGN_KEY,
        P_ASSIGN_ICON = BankSwitcherProtocol::P_ASSIGN_ICON,
        P_ASSIGN_MODE = BankSwitcherProtocol::P_ASSIGN_MODE,
        P_GEQ_BAND = 1025,
        P_TALKBACK_RESET = 1055,
        P_FX_RETURN_SHORT = 1057,
        P_FX_SEND_SHORT = 1073,
        P_RTA = 1089,
        P_DCA_MUTE = 1090,
        P_IN_DCA = 1126,
        P_SAFE = 1162,
        P_FREEZE_STRIP = 1198,
        P_TEXT = BankSwitcherProtocol::P_TEXT,
        P_COLOUR = BankSwitcherProtocol::P_COLOUR,
        P_ROTARY_COLOUR = 1306,
        P_CHANNEL_TYPE = BankSwitcherProtocol::P_CHANNEL_TYPE,
        P_LAYER_PEAK = 1378,
        P_STRIP_PEAK = BankSwitcherProtocol::P_STRIP_PEAK,
        P_LOWER_DISPLAY = 1420,
        P_VISIBLE_SETTINGS = BankSwitcherProtocol::P_VISIBLE_STRIP_SETTINGS,
        P_NOTIFY = 1457,
        P_HIDE_NOTIFY = 1458,
        P_ROTARY_TYPE = BankSwitcherProtocol::P_ROTARY_TYPE,
        P_SPILL_SHOWN = BankSwitcherProtocol::P_SPILT,
        P_SPILL_LAYOUT = BankSwitcherProtocol::P_SPILL_STRIP_SETTINGS,
        P_MIX_LED = 1473,
        cNumberOfParameters = 1509,
    };
    static constexpr UBYTE cMaxStrips = 36;
    static constexpr int cNumberOfFX = 16;
    static constexpr UWORD Method(int parameter) { return UWORD(PARAMETER_BASE + parameter); }

    // Strip s is hardware strip s + stripOffset, shown by display
    // (s + stripOffset) / 4 of displays at position (s + stripOffset) mod 4.
    cBankSwitcher(const char* name, iBankSwitcherOwner* owner, iStripLEDDriver* leds, eBank bank,
                  iStripDisplayDriver* const* displays, int displayCount, cNonVolatileStorageManager& storage,
                  UBYTE strips, UBYTE stripOffset, UBYTE layers, iBankChannelLookup* channels);
    ~cBankSwitcher() override;

    // From the manager.
    void InitialEnquiryComplete();
    void NewInputConfiguration();
    void NewMixerConfiguration();
    void ClearChannels();
    void OnSelectedChannel(cChannelStripControl* control);
    void UpdateSurfaceToNewLayer();
    void SetCurrentLayer(UBYTE layer, bool spill);
    UBYTE GetCurrentLayer() const;
    void ViewChanged();
    void ResetFreezeInLayers();
    void SetRecallFilter(bool filtered) { mRecallFiltered = filtered; }
    void SetPAFLLinks(bool toSelect, bool inputToMix, bool mixToMix);

    // The selected channel's graphic EQ on the faders, one band per fader,
    // in pages laid out by the surface model (unit type; before the initial
    // enquiry). A flip shows the next page, the first when off, and ends the
    // mode past the last.
    void SetGEQUnitType(int unitType);
    void FlipFaderGEQ();
    void CancelFaderGEQ();
    // 0 while off.
    int GetGEQPage() const { return mGEQPage; }
    int GetGEQPageCount() const { return mGEQPageCount; }
    // The band strip shows on the current page, or -1.
    int GEQBandOfStrip(UBYTE strip) const;
    UWORD GetGEQBandGain(int band) const;

    // cBankSwitcherSpillInterface
    UBYTE GetNumberOfStrips() const override { return mStrips; }
    std::vector<sStripConfig> GetStripConfigs() const override;
    void RemoveSpillConfig() override;
    void UseSpillConfig(const std::vector<sStripConfig>& configs) override;
    void SetCurrentLayer(UBYTE layer) override;

    // iChannelListenerBank
    void UpdateMainFader(UBYTE index, UWORD value) override;
    void UpdateMainFaderRaw(UBYTE index, UWORD value) override;
    void UpdateMixSwitch(UBYTE index, bool on) override;
    void UpdateMixLED(UBYTE index, bool on) override;
    void UpdateMainMute(UBYTE index, bool on) override;
    void UpdatePAFL(UBYTE index, bool on) override;
    void UpdateMeter(UBYTE index, SWORD level, SWORD second) override;
    void UpdateStripText(UBYTE index, const char* text) override;
    void UpdateGainRotaryRange(UBYTE index, UWORD lower, UWORD upper) override;
    void UpdateGainRotary(UBYTE index, UWORD value) override;
    void UpdatePanRotaryRange(UBYTE index, UWORD lower, UWORD upper) override;
    void UpdatePanRotary(UBYTE index, UWORD value) override;
    void UpdateCustomRotaryValue(UBYTE index, eCustomRotaryId id, UWORD value) override;
    void UpdateCustomRotaryRange(UBYTE index, eCustomRotaryId id, UWORD lower, UWORD upper, bool levelType) override;
    void UpdateSORRotary(UBYTE index, UWORD value) override;
    void UpdateMixAssignIcon(UBYTE index, bool on) override;
    void UpdateMixAssignMode(UBYTE index, eChannelStripShiftMode mode) override;
    void UpatePreIcon(UBYTE index, bool on) override;
    void UpdatePrePostMode(UBYTE index, eChannelStripShiftMode mode) override;
    void UpdateLowerDisplayType(UBYTE index, eLowerDisplayType type) override;
    void UpdateChannelType(UBYTE index, eChannelStripType type) override;
    void UpdateDCAInGroup(UBYTE index, bool on) override;
    void UpdateDCAMute(UBYTE index, bool on) override;
    void UpdateSafe(UBYTE index, bool on) override;
    void UpdateColour(UBYTE index, eLCDBacklightColours colour) override;
    void UpdateRotaryColour(UBYTE index, eRGBLEDColours colour) override;
    void UpdateRotaryType(UBYTE index, eChannelRotaryType type) override;
    void UpdateGateActiveLED(UBYTE index, bool on) override;
    void UpdateGRMeter(UBYTE index, SWORD value) override;
    void UpdateStripPeaking(UBYTE index, bool on) override;
    UWORD GetCurrentFaderValue(UBYTE index) const override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override;

    // For the manager and tests.
    cChannelStripControl* GetShownControl(UBYTE strip) const;
    cChannelListener* GetListener(UBYTE strip) const;
    const cBankSwitcherSettings& GetSettings() const { return *mSettings; }
    bool IsSpillShown() const { return !mSpillConfigs.empty(); }
    UWORD GetFaderPosition(UBYTE strip) const;
    bool IsFreezeMode() const { return mModes.IsFreeze(); }
    bool IsTalkbackAssignMode() const { return mModes.IsTalkback(); }
    bool IsSceneSafeMode() const { return mModes.IsSceneSafe(); }
    void SetFreezeStrip(UBYTE strip, bool on);

private:
    struct sStrip;

    sStripConfig StoredOrSpill(UBYTE layer, UBYTE strip) const;
    UBYTE ShownLayer(UBYTE strip) const;
    cChannelStripControl* Lookup(sStripConfig config) const;
    void ReloadStrips();
    void ShowLayer();
    void ShowStrip(cChannelStripControl* control, UBYTE strip);
    void UpdateSelectButton(UBYTE strip);
    bool IsHiddenFX(sStripConfig config) const;
    bool IsGEQShown() const { return mGEQPage != 0; }
    // The strip kept for the selected channel while the GEQ is shown.
    bool IsGEQSelectedStrip(UBYTE strip) const { return mGEQKeepsSelected && strip == mGEQSelectedStrip; }
    void StartGEQFaders();
    void ShowGEQStrips();
    void UpdateGEQFaders();
    void UpdateGEQStrip(UBYTE strip);
    void SetGEQSelectLED(UBYTE strip, bool on);
    void SetGEQFader(UBYTE strip, UBYTE position);
    void ShowGEQGainMoved(UBYTE strip, int band);
    void GEQFaderMoved(UBYTE strip, UWORD position);
    void GEQSelectKey(UBYTE strip, bool on);
    void GEQBandGainMessage(int band, const cKVNetMessage& message);
    void GEQRTAMessage(const cKVNetMessage& message);
    void GEQSelectedChannel();
    void CreateGEQAssignments();
    bool SendStripViewValue(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod);

    void InformByte(int parameter, UBYTE value);
    void InformWord(int parameter, UWORD value);
    void InformBytes(int parameter, const std::vector<UBYTE>& bytes);
    void InformVisibleSettings();
    // The strips' shown settings and the spill layout in the layouts they are
    // informed in, also sent to a new subscriber.
    std::vector<UBYTE> VisibleSettingsBytes() const;
    std::vector<UBYTE> SpillLayoutBytes() const;
    void InformMixKeysWithFreeze();

    void LayerMessage(cKVNetMessage& message);
    void SettingsMessage(cKVNetMessage& message);
    void FaderMoved(UBYTE strip, UWORD position);
    void SelectKey(UBYTE strip, bool on);
    void MixKey(UBYTE strip, bool on);
    void PAFLKey(UBYTE strip, bool on);
    void SelectAsMix(cChannelStripControl* control, UBYTE strip, bool on);
    void PrePostKey(bool left, bool on);
    void TalkbackKey(bool on);
    void FreezeKey(bool on);
    void SceneSafeKey(bool on);
    void ResetAllFreezes();
    void FXShortFlag(bool send, UBYTE index, bool shortFlag);
    void SetStatus(const cKVNetMessage& message);
    void ReplyStatus(const cKVNetMessage& request, bool tracked);
    void CreateAssignments();
    bool StripParameter(UWORD method, int first, UBYTE& strip) const;

    iBankSwitcherOwner* mOwner;
    eBank mBank;
    UBYTE mStrips;
    UBYTE mStripOffset;
    UBYTE mLayers;
    iBankChannelLookup* mChannels;
    iStripLEDDriver* mLEDs;
    std::unique_ptr<cBankSwitcherSettings> mSettings;
    std::vector<sStrip> mStripState;
    // Per layer and strip: the control of that assignment (empty until the
    // strips are loaded).
    std::vector<cChannelStripControl*> mControls;
    UBYTE mCurrentLayer = 0;
    UBYTE mSpillLayer = 0;
    std::vector<sStripConfig> mSpillConfigs;
    cChannelStripControl* mSelected = nullptr;
    bool mPAFLToSelect = false;
    bool mInputPAFLToMix = false;
    bool mMixPAFLToMix = false;
    cBankSwitcherAssignModes mModes;
    bool mFXReturnShort[cNumberOfFX] = {};
    bool mFXSendShort[cNumberOfFX] = {};
    bool mRecallFiltered = false;
    // GEQ on faders: the page shown (0 off), the pages' first and last
    // bands, the strip kept for the selected channel and the bands' gains.
    int mGEQPage = 0;
    int mGEQPageCount = 0;
    UBYTE mGEQPages[4][2] = {};
    bool mGEQKeepsSelected = false;
    UBYTE mGEQSelectedStrip = 0;
    UWORD mGEQGains[28];
    bool mTracking = false;
    bool mChangedSinceTracking = false;
};
